#include "ui/application.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <exception>

#include "ui/message_box.h"

namespace {

constexpr char kApplicationTitle[] = "Лумерата";

// The program is Russian throughout, so Qt's own texts (the memos' context menu among them) are
// Russian whatever the system locale. Qt's own catalogue matches the running Qt; the copy beside
// the executable serves a portable folder on a machine without one.
void InstallQtRussian(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    const QString catalogue = QStringLiteral("qtbase_ru");
    if (translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(catalogue, QDir(QCoreApplication::applicationDirPath())
                                        .filePath(QStringLiteral("translations")))) {
        application.installTranslator(translator);
    } else {
        delete translator;
    }
}

// The window icon from all its PNGs, each read as PNG: app.ico keeps its 256-pixel image as PNG,
// and Qt's ICO reader guesses that image's format by loading every image plugin (SVG, GIF, JPEG:
// 0.2 MB at every start).
QIcon WindowIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"), QStringLiteral("app-*.png"));
    for (const QString& name : icons.entryList()) {
        QImageReader reader(icons.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

LumerataApplication::LumerataApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Lets the desktop match the windows to the installed launcher and its icon.
    setDesktopFileName(QStringLiteral("org.lumerata.Lumerata"));
    setWindowIcon(WindowIcon());
    InstallQtRussian(*this);
}

bool LumerataApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void ShowEscapedError(std::exception_ptr error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Неизвестная ошибка");
    }
    ShowErrorBox(message);
}
