// Week files and prog.conf that are anything but what the program wrote. Each week shows its
// picture or "Нет картинки", its texts or the fallback line, never crashes nor waits, and the
// default cursor is back afterwards.

#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/timeline.h"
#include "core/week_content.h"
#include "tests/ui/test_main.h"
#include "tests/ui/ui_harness.h"
#include "ui/bevel_panel.h"
#include "ui/picture_view.h"

namespace {

namespace fs = std::filesystem;

const QString kNoDescription = QStringLiteral("Не удалось загрузить описание\n");

enum class Kind { Folder, Fifo, Socket };

bool MakeNode(const fs::path& path, Kind kind) {
    fs::create_directories(path.parent_path());
    switch (kind) {
        case Kind::Folder:
            return fs::create_directory(path);
        case Kind::Fifo:
            return ::mkfifo(path.c_str(), 0644) == 0;
        case Kind::Socket: {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            const bool bound =
                ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            return bound;
        }
    }
    return false;
}

// Every file of one week replaced by something that is no regular file.
void ReplaceWeekFiles(const UiHarness& h, int week, Kind kind) {
    const auto paths = lumerata::WeekFilePaths(h.dir.folder(), week);
    for (const fs::path& path : {paths.picture, paths.mother, paths.baby}) {
        QVERIFY(MakeNode(path, kind));
    }
}

struct WeekCase {
    const char* name;
    int week;
    std::function<void(const UiHarness&, int week)> prepare;
    bool picture;
    QString mother;
    QString baby;
};

QString Mom(int week) {
    return QStringLiteral("mom %1\n").arg(week);
}
QString Baby(int week) {
    return QStringLiteral("baby %1\n").arg(week);
}

std::vector<WeekCase> WeekCases() {
    const auto picture = [](const char* fixture) {
        return [fixture](const UiHarness& h, int week) {
            h.writePicture(week, fixture);
            h.writeTexts(week);
        };
    };
    const auto nodes = [](Kind kind) {
        return [kind](const UiHarness& h, int week) { ReplaceWeekFiles(h, week, kind); };
    };
    const auto both = [](const UiHarness& h, int week) {
        h.writePicture(week, "baseline.jpg");
        h.writeTexts(week);
    };
    std::string nulsAndCrs;
    QString nulsAndCrsShown;
    for (int i = 0; i < 4096; ++i) {
        nulsAndCrs += i % 7 == 6 ? '\r' : '\0';
        nulsAndCrsShown += i % 7 == 6 ? QChar(u'\n') : QChar(u'\0');
    }
    return {
        {"every file missing", 5, [](const UiHarness&, int) {}, false, kNoDescription,
         kNoDescription},
        {"folders", 5, nodes(Kind::Folder), false, kNoDescription, kNoDescription},
        {"FIFOs", 5, nodes(Kind::Fifo), false, kNoDescription, kNoDescription},
        {"UNIX sockets", 5, nodes(Kind::Socket), false, kNoDescription, kNoDescription},
        {"empty files", 5,
         [](const UiHarness& h, int week) {
             h.writePicture(week, "empty.jpg");
             h.dir.write(Utf8(UiHarness::weekFiles(week).mother), "");
             h.dir.write(Utf8(UiHarness::weekFiles(week).baby), "");
         },
         false, QString(), QString()},
        {"PNG named .jpg", 5, picture("png_named.jpg"), false, Mom(5), Baby(5)},
        {"BMP named .jpg", 5, picture("bmp_named.jpg"), false, Mom(5), Baby(5)},
        {"header claiming 30000 x 30000", 5, picture("huge_header.jpg"), false, Mom(5), Baby(5)},
        {"CMYK", 5, picture("cmyk.jpg"), true, Mom(5), Baby(5)},
        {"NUL bytes and lone CRs", 5,
         [nulsAndCrs](const UiHarness& h, int week) {
             h.dir.write(Utf8(UiHarness::weekFiles(week).mother), nulsAndCrs);
             h.dir.write(Utf8(UiHarness::weekFiles(week).baby), "\r\r\r");
         },
         false, nulsAndCrsShown, QStringLiteral("\n\n\n")},
        {"the last week, past the selector", lumerata::timeline::kLastContentWeek, both, true,
         Mom(lumerata::timeline::kLastContentWeek), Baby(lumerata::timeline::kLastContentWeek)},
        {"week INT_MAX", INT_MAX, both, true, Mom(INT_MAX), Baby(INT_MAX)},
    };
}

void CheckWeekShown(const UiHarness& h, MainWindow* mainWindow, bool picture, const QString& mother,
                    const QString& baby) {
    QCOMPARE(h.find<PictureView>(mainWindow, "pictureView")->image().isNull(), !picture);
    QCOMPARE(h.find<BevelPanel>(mainWindow, "picturePanel")->caption(),
             picture ? QString() : QStringLiteral("Нет картинки"));
    QCOMPARE(h.text(mainWindow, "motherText"), mother);
    QCOMPARE(h.text(mainWindow, "babyText"), baby);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The offset of the last scan's data, just past its SOS header.
qsizetype LastScanDataStart(const std::string& jpeg) {
    const auto sos = jpeg.rfind("\xFF\xDA");
    const auto length =
        static_cast<unsigned char>(jpeg[sos + 2]) * 256 + static_cast<unsigned char>(jpeg[sos + 3]);
    return static_cast<qsizetype>(sos + 2 + length);
}

}  // namespace

class HostileDataTest : public QObject {
    Q_OBJECT

private slots:
    void eachWeekFileFallsBackOrShows_data() {
        QTest::addColumn<int>("index");
        const auto cases = WeekCases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QTest::newRow(cases[i].name) << static_cast<int>(i);
        }
    }
    void eachWeekFileFallsBackOrShows() {
        QFETCH(int, index);
        const WeekCase c = WeekCases()[static_cast<std::size_t>(index)];
        UiHarness h;
        c.prepare(h, c.week);
        const auto mainWindow = h.startMainWindow();
        mainWindow->showWeek(c.week);
        CheckWeekShown(h, mainWindow.get(), c.picture, c.mother, c.baby);
    }

    // Cut before the first scan there is no picture. Past the last scan's header libjpeg fills
    // what is missing and the picture shows at its full size; in between, a progressive file
    // may end inside the tables of a later scan, and either may happen.
    void aPictureCutShortShowsWhatWasDecodedOrTheFallback_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("baseline") << "placement_300x400.jpg" << QSize(300, 400);
        QTest::newRow("progressive") << "progressive.jpg" << QSize(48, 32);
    }
    void aPictureCutShortShowsWhatWasDecodedOrTheFallback() {
        QFETCH(QString, fixture);
        QFETCH(QSize, size);
        const std::string whole = UiHarness::fixture(fixture.toLatin1().constData());
        const qsizetype scanStart = static_cast<qsizetype>(whole.find("\xFF\xDA"));
        const qsizetype dataStart = LastScanDataStart(whole);
        UiHarness h;
        const auto mainWindow = h.startMainWindow();
        const auto* view = h.find<PictureView>(mainWindow.get(), "pictureView");
        for (qsizetype cut = 0; cut < static_cast<qsizetype>(whole.size()); cut += 64) {
            h.dir.write(Utf8(UiHarness::weekFiles(7).picture),
                        std::string_view(whole).substr(0, cut));
            mainWindow->showWeek(7);
            const bool shown = !view->image().isNull();
            const QByteArray where = QByteArray::number(cut);
            QVERIFY2(cut >= scanStart || !shown, where);
            QVERIFY2(cut < dataStart || shown, where);
            QVERIFY2(!shown || view->image().size() == size, where);
            QCOMPARE(h.find<BevelPanel>(mainWindow.get(), "picturePanel")->caption(),
                     shown ? QString() : QStringLiteral("Нет картинки"));
            QVERIFY(!QGuiApplication::overrideCursor());
        }
    }

    // A folder is no file: today, without a word. What cannot be opened is reported.
    void aProgConfThatIsNoFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reported");
        QTest::newRow("folder") << static_cast<int>(Kind::Folder) << false;
        QTest::newRow("FIFO") << static_cast<int>(Kind::Fifo) << true;
        QTest::newRow("UNIX socket") << static_cast<int>(Kind::Socket) << true;
    }
    void aProgConfThatIsNoFile() {
        QFETCH(int, kind);
        QFETCH(bool, reported);
        UiHarness h;
        QVERIFY(MakeNode(h.dir.path("prog.conf"), static_cast<Kind>(kind)));
        const auto mainWindow = h.startMainWindow();
        QCOMPARE(mainWindow->lastPeriodStart(), h.now);
        QCOMPARE(h.messages, reported
                                 ? std::vector<std::string>{"Ошибка открытия файла конфигурации"}
                                 : std::vector<std::string>{});
        CheckWeekShown(h, mainWindow.get(), false, kNoDescription, kNoDescription);
    }
};

LUMERATA_UI_TEST_MAIN(HostileDataTest)
#include "hostile_data_test.moc"
