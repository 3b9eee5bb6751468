// The main window's layout, picture buttons, dragging, hint and quitting.

#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

#include "tests/ui/test_main.h"
#include "tests/ui/ui_harness.h"
#include "ui/picture_button.h"

namespace {

// The shown main window and its help picture; counts the times the About box opens and where
// the picture stood while it was open.
struct HelpWindow : ShownMainWindow {
    PictureButton* help = UiHarness::find<PictureButton>(mainWindow.get(), "helpButton");
    int aboutShown = 0;
    std::unique_ptr<QObject> pendingAnswer;
    QPoint helpWhileOpen;

    // Answers the next About box, if one opens, by closing it.
    void closeAboutWhenItOpens() {
        pendingAnswer = WhenModalShows([this](QWidget* modal) {
            ++aboutShown;
            helpWhileOpen = help->pos();
            modal->close();
        });
    }
};

// Counts the times a picture moves into its pressed place.
struct PressedMoves : QObject {
    QPoint pressedPlace;
    int count = 0;

    PressedMoves(QWidget* picture, QPoint place) : pressedPlace(place) {
        picture->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move &&
            static_cast<QWidget*>(watched)->pos() == pressedPlace) {
            ++count;
        }
        return false;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFacts() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        QCOMPARE(w.mainWindow->size(), QSize(678, 472));
        QVERIFY(w.mainWindow->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.mainWindow->windowTitle(), QStringLiteral("Лумерата"));
        auto* weeks = UiHarness::find<QComboBox>(w.mainWindow.get(), "weekSelector");
        QCOMPARE(weeks->count(), 43);
        QCOMPARE(weeks->itemText(0), QStringLiteral("Текущая неделя"));
        QCOMPARE(weeks->itemText(1), QStringLiteral("1-я неделя"));
        QCOMPARE(weeks->itemText(42), QStringLiteral("42-я неделя"));
        QCOMPARE(weeks->maxVisibleItems(), 8);
        QVERIFY(!weeks->isEditable());
        for (const char* name : {"settingsButton", "helpButton", "quitButton"}) {
            auto* button = UiHarness::find<PictureButton>(w.mainWindow.get(), name);
            QCOMPARE(button->size(), QSize(32, 32));
            QCOMPARE(button->image().size(), QSize(32, 32));
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!button->accessibleName().isEmpty());
        }
    }

    void tabWalksTheTwoTextsAndTheSelectorOnly() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        auto* mother = UiHarness::find<QPlainTextEdit>(w.mainWindow.get(), "motherText");
        auto* baby = UiHarness::find<QPlainTextEdit>(w.mainWindow.get(), "babyText");
        auto* weeks = UiHarness::find<QComboBox>(w.mainWindow.get(), "weekSelector");
        w.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.mainWindow.get()));
        for (QWidget* control : {static_cast<QWidget*>(mother), static_cast<QWidget*>(baby),
                                 static_cast<QWidget*>(weeks)}) {
            QVERIFY(!control->hasFocus());
        }
        const auto tab = [&](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            return QApplication::focusWidget();
        };
        QCOMPARE(tab(), mother);
        QCOMPARE(tab(), baby);
        QCOMPARE(tab(), weeks);
        QCOMPARE(tab(), mother);
        QCOMPARE(tab(Qt::ShiftModifier), weeks);
    }

    void pressEffect_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("opened");
        QTest::newRow("left, inside")
            << QPoint(16, 16) << QPoint(16, 16) << int(Qt::LeftButton) << 1;
        QTest::newRow("left, released outside")
            << QPoint(16, 16) << QPoint(60, 60) << int(Qt::LeftButton) << 0;
        // The picture moves 2 pixels away from a pointer at rest on its top-left pixel.
        QTest::newRow("left, top-left pixel")
            << QPoint(0, 0) << QPoint(0, 0) << int(Qt::LeftButton) << 0;
        QTest::newRow("right") << QPoint(16, 16) << QPoint(16, 16) << int(Qt::RightButton) << 0;
        QTest::newRow("middle") << QPoint(16, 16) << QPoint(16, 16) << int(Qt::MiddleButton) << 0;
    }
    void pressEffect() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, button);
        QFETCH(int, opened);
        HelpWindow w;
        QVERIFY(w.waitExposed());
        const QPoint home = w.help->pos();
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        // Points are in the main window, which does not move.
        const QPoint pressAt = w.help->mapTo(w.mainWindow.get(), press);
        const QPoint releaseAt = w.help->mapTo(w.mainWindow.get(), release);
        w.closeAboutWhenItOpens();
        QTest::mousePress(w.mainWindow->window()->windowHandle(), mouseButton, {}, pressAt);
        QCOMPARE(w.help->pos(), home + QPoint(2, 2));
        QTest::mouseRelease(w.mainWindow->window()->windowHandle(), mouseButton, {}, releaseAt);
        QCOMPARE(w.aboutShown, opened);
        if (opened) {
            QCOMPARE(w.helpWhileOpen, home + QPoint(2, 2));
        }
        QCOMPARE(w.help->pos(), home);
    }

    void aDoubleClickOpensTheAboutBoxOnce() {
        HelpWindow w;
        QVERIFY(w.waitExposed());
        const QPoint home = w.help->pos();
        const QPoint at = w.help->mapTo(w.mainWindow.get(), QPoint(16, 16));
        QWindow* window = w.mainWindow->windowHandle();
        PressedMoves moves(w.help, home + QPoint(2, 2));
        // The first click opens the box; the second press arrives as a double click.
        w.closeAboutWhenItOpens();
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QCOMPARE(w.aboutShown, 1);
        QCOMPARE(moves.count, 2);
        QCOMPARE(w.help->pos(), home);
    }

    void aPressCancelledByAnotherWindowMovesBackWithoutAClick() {
        HelpWindow w;
        QVERIFY(w.waitExposed());
        w.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.mainWindow.get()));
        const QPoint home = w.help->pos();
        const QPoint at = w.help->mapTo(w.mainWindow.get(), QPoint(16, 16));
        QTest::mousePress(w.mainWindow->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(w.help->pos(), home + QPoint(2, 2));
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(w.help->pos(), home);
        w.closeAboutWhenItOpens();
        QTest::mouseRelease(w.mainWindow->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QCOMPARE(w.aboutShown, 0);
        QCOMPARE(w.help->pos(), home);
    }

    void draggingTheBareSurfaceMovesTheWindow_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left margin") << QPoint(3, 200) << true;
        QTest::newRow("gap between the group boxes") << QPoint(266, 30) << true;
        QTest::newRow("right bevel") << QPoint(677, 200) << true;
        QTest::newRow("age text") << QPoint(100, 30) << false;
        QTest::newRow("group box caption") << QPoint(30, 66) << false;
        QTest::newRow("age bar") << QPoint(300, 460) << false;
        QTest::newRow("picture area") << QPoint(500, 300) << false;
    }
    void draggingTheBareSurfaceMovesTheWindow() {
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        const QPoint start = w.mainWindow->pos();
        QWindow* window = w.mainWindow->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, press + QPoint(40, 25));
        // The pointer is back over the same spot of a window that followed it.
        const QPoint releaseAt = moves ? press : press + QPoint(40, 25);
        QTest::mouseRelease(window, Qt::LeftButton, {}, releaseAt);
        QCOMPARE(w.mainWindow->pos(), moves ? start + QPoint(40, 25) : start);
    }

    // The hint is the program's own text, kept character for character: its length, its five
    // lines and its ends are pinned here, its words in accessibility_test.cpp.
    void theAgeHasAFiveLineHint() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        auto* age = UiHarness::find<QLabel>(w.mainWindow.get(), "ageLabel");
        const QString hint = age->toolTip();
        QCOMPARE(hint.size(), 204);
        QCOMPARE(hint.split(QStringLiteral("\r\n")).size(), 5);
        QVERIFY(hint.startsWith(QStringLiteral("В акушерстве традиционно срок беременности \r\n")));
        QVERIFY(hint.endsWith(QStringLiteral("который примерно на 2 недели меньше.")));
        QCOMPARE(age->toolTipDuration(), 2500);
        QCOMPARE(age->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
        QVERIFY(
            UiHarness::find<QLabel>(w.mainWindow.get(), "birthWindowLabel")->toolTip().isEmpty());

        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), age->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(age, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(!QToolTip::text().contains(QLatin1Char('\r')));
        QCOMPARE(QToolTip::text().count(QLatin1Char('\n')), 4);
        QToolTip::hideText();
    }

    // The button icons hold one drawing twice at 32 × 32, 256 colours with a 1-bit mask and 32
    // bits with alpha, then at 48 × 48 and 64 × 64 for 150 % and 200 %. The application icon holds
    // 32, 16, 48, 64 and 256 pixels square in true colour, the last as PNG.
    void iconImages_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("bitsPerPixel");
        for (const char* button : {"settings", "help", "quit"}) {
            QTest::newRow(button) << QStringLiteral(":/icons/%1.ico").arg(QLatin1String(button))
                                  << QList<int>{32, 32, 48, 64} << QList<int>{8, 32, 32, 32};
        }
        QTest::newRow("application")
            << QStringLiteral(":/icons/app.ico") << QList<int>{32, 16, 48, 64, 256}
            << QList<int>{32, 32, 32, 32, 32};
    }

    void iconImages() {
        QFETCH(QString, file);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, bitsPerPixel);
        QFile icon(file);
        QVERIFY(icon.open(QIODevice::ReadOnly));
        const QByteArray bytes = icon.readAll();
        const auto byteAt = [&bytes](qsizetype at) { return static_cast<uchar>(bytes.at(at)); };
        // The directory: a 6-byte header whose last two bytes count the images, then 16 bytes an
        // image: width, height (0 for 256), …, the bits per pixel at 6.
        QVERIFY(bytes.size() >= 6 + 16 * sizes.size());
        QCOMPARE(byteAt(4) | byteAt(5) << 8, sizes.size());
        QImageReader reader(file, "ico");
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(byteAt(entry), sizes[i] % 256);
            QCOMPARE(byteAt(entry + 1), sizes[i] % 256);
            QCOMPARE(byteAt(entry + 6) | byteAt(entry + 7) << 8, bitsPerPixel[i]);

            QVERIFY(reader.jumpToImage(static_cast<int>(i)));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
            // Transparent around the drawing, opaque in its middle: the mask and the alpha hold.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(sizes[i] / 2, sizes[i] / 2)), 255);
        }
    }

    // The icon the desktop shows, at every size tools/icons/make_icons draws it.
    void theWindowIconHasEverySize() {
        QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(sizes, expected);
    }

    // Last: it ends the application's event loop.
    void quittingEndsTheEventLoopWithZeroAndWritesNothing() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        auto* quit = UiHarness::find<PictureButton>(w.mainWindow.get(), "quitButton");
        const QPoint home = quit->pos();
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(w.mainWindow->windowHandle(), Qt::LeftButton, {},
                              quit->mapTo(w.mainWindow.get(), QPoint(16, 16)));
        });
        // The loop's deadline goes with this test, so no later test meets it.
        const QObject loopDeadline;
        QTimer::singleShot(5000, &loopDeadline, [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!w.mainWindow->isVisible());
        QCOMPARE(quit->pos(), home);
        QVERIFY(!std::filesystem::exists(w.h.dir.path("prog.conf")));
    }
};

LUMERATA_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
