#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// Qt centres a parentless box before it has its final size; this centres the final one.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& text)
        : QMessageBox(icon, QApplication::applicationName(), text, QMessageBox::Ok) {
        setObjectName(QStringLiteral("programMessage"));
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            const QSize outer = frameGeometry().size();
            move(area.x() + qMax(0, (area.width() - outer.width()) / 2),
                 area.y() + qMax(0, (area.height() - outer.height()) / 2));
        }
    }
};

void Show(QMessageBox::Icon icon, const QString& text) {
    CentredMessageBox box(icon, text);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void ShowProgramMessage(const QString& text) {
    Show(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString& text) {
    Show(QMessageBox::Critical, text);
}
