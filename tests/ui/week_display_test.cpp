// The age, the bar, the birth window and the week content as the main window shows them.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "core/timeline.h"
#include "tests/support/leaks_ignored.h"
#include "tests/ui/test_main.h"
#include "tests/ui/ui_harness.h"
#include "ui/bevel_panel.h"
#include "ui/picture_view.h"

class WeekDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void startupWithoutFilesShowsDayZeroWeekOneAndEveryFallback() {
        UiHarness h;
        const auto mainWindow = h.startMainWindow();
        QCOMPARE(mainWindow->lastPeriodStart(), h.now);
        QCOMPARE(h.find<QLabel>(mainWindow.get(), "ageLabel")->text(),
                 QStringLiteral("0 (-14) дней / 0 (-2) недель"));
        QCOMPARE(h.find<QProgressBar>(mainWindow.get(), "ageBar")->value(), 0);
        QCOMPARE(h.find<QLabel>(mainWindow.get(), "birthWindowLabel")->text(),
                 QStringLiteral("08.03.2026   -   05.04.2026"));
        QCOMPARE(h.find<BevelPanel>(mainWindow.get(), "picturePanel")->caption(),
                 QStringLiteral("Нет картинки"));
        QVERIFY(h.find<PictureView>(mainWindow.get(), "pictureView")->image().isNull());
        QCOMPARE(h.text(mainWindow.get(), "motherText"),
                 QStringLiteral("Не удалось загрузить описание\n"));
        QCOMPARE(h.text(mainWindow.get(), "babyText"),
                 QStringLiteral("Не удалось загрузить описание\n"));
        const auto* weeks = h.find<QComboBox>(mainWindow.get(), "weekSelector");
        QCOMPARE(weeks->currentIndex(), 0);
        QCOMPARE(weeks->currentText(), QStringLiteral("Текущая неделя"));
        QVERIFY(!std::filesystem::exists(h.dir.path("prog.conf")));
    }

    // The numbers themselves are core/timeline's (timeline_test.cpp); here, how the label
    // writes them: below zero, and with three and four digits.
    void theAgeTextCountsFromThePeriodAndFromConception_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("13") << 13 << QStringLiteral("13 (-1) дней / 1 (-1) недель");
        QTest::newRow("294") << 294 << QStringLiteral("294 (280) дней / 42 (40) недель");
        QTest::newRow("3000") << 3000 << QStringLiteral("3000 (2986) дней / 428 (426) недель");
    }
    void theAgeTextCountsFromThePeriodAndFromConception() {
        QFETCH(int, days);
        QFETCH(QString, text);
        UiHarness h;
        const auto mainWindow = h.startMainWindow();
        mainWindow->setLastPeriodStart(kTestToday - std::chrono::days{days});
        QCOMPARE(h.find<QLabel>(mainWindow.get(), "ageLabel")->text(), text);
    }

    // A value past the bar's maximum would be ignored by the bar and leave the one before.
    void theBarIsFullFrom292Days_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("shown");
        QTest::newRow("291") << 291 << 291;
        QTest::newRow("3000") << 3000 << 292;
    }
    void theBarIsFullFrom292Days() {
        QFETCH(int, days);
        QFETCH(int, shown);
        UiHarness h;
        const auto mainWindow = h.startMainWindow();
        mainWindow->setLastPeriodStart(kTestToday - std::chrono::days{days});
        const auto* bar = h.find<QProgressBar>(mainWindow.get(), "ageBar");
        QCOMPARE(bar->maximum(), 292);
        QCOMPARE(bar->value(), shown);
    }

    // The last week the selector lists, and the one shown only as the current week.
    void theCurrentWeekFollowsTheDayCount_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("week");
        QTest::newRow("day 293") << 293 << 42;
        QTest::newRow("day 294") << 294 << 43;
    }
    void theCurrentWeekFollowsTheDayCount() {
        QFETCH(int, days);
        QFETCH(int, week);
        UiHarness h;
        for (int n : {1, 2, 42, 43}) {
            h.writeTexts(n);
        }
        const auto mainWindow = h.startMainWindow();
        mainWindow->setLastPeriodStart(kTestToday - std::chrono::days{days});
        h.find<QPlainTextEdit>(mainWindow.get(), "motherText")
            ->setPlainText(QStringLiteral("typed"));
        mainWindow->showCurrentWeek();
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("mom %1\n").arg(week));
        QCOMPARE(h.text(mainWindow.get(), "babyText"), QStringLiteral("baby %1\n").arg(week));
    }

    void eachLoadFallsBackByItself_data() {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("mother");
        QTest::addColumn<bool>("baby");
        for (int mask = 0; mask < 8; ++mask) {
            QTest::addRow("picture %d mother %d baby %d", mask & 1, (mask >> 1) & 1,
                          (mask >> 2) & 1)
                << bool(mask & 1) << bool(mask & 2) << bool(mask & 4);
        }
    }
    void eachLoadFallsBackByItself() {
        QFETCH(bool, picture);
        QFETCH(bool, mother);
        QFETCH(bool, baby);
        UiHarness h;
        if (picture) {
            h.writePicture(5, "baseline.jpg");
        }
        if (mother) {
            h.dir.write(Utf8(UiHarness::weekFiles(5).mother), "\xcc\xe0\xec\xe0\nline 2");
        }
        if (baby) {
            h.dir.write(Utf8(UiHarness::weekFiles(5).baby), "");
        }
        const auto mainWindow = h.startMainWindow();
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        mainWindow->showWeek(5);
        const QString fallback = QStringLiteral("Не удалось загрузить описание\n");
        QCOMPARE(h.find<BevelPanel>(mainWindow.get(), "picturePanel")->caption(),
                 picture ? QString() : QStringLiteral("Нет картинки"));
        QCOMPARE(h.find<PictureView>(mainWindow.get(), "pictureView")->image().isNull(), !picture);
        QCOMPARE(h.text(mainWindow.get(), "motherText"),
                 mother ? QStringLiteral("Мама\nline 2") : fallback);
        QCOMPARE(h.text(mainWindow.get(), "babyText"), baby ? QString() : fallback);
        // The default cursor, not the one that was set before the call.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aWeekWithoutPictureAfterOneWithClearsIt() {
        UiHarness h;
        h.writePicture(3, "baseline.jpg");
        const auto mainWindow = h.startMainWindow();
        auto* view = h.find<PictureView>(mainWindow.get(), "pictureView");
        auto* panel = h.find<BevelPanel>(mainWindow.get(), "picturePanel");
        mainWindow->showWeek(3);
        QVERIFY(!view->image().isNull());
        mainWindow->showWeek(4);
        QVERIFY(view->image().isNull());
        QCOMPARE(panel->caption(), QStringLiteral("Нет картинки"));
        mainWindow->showWeek(3);
        QCOMPARE(panel->caption(), QString());
    }

    void picturesAreCentredAtNaturalSize_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("200x300") << "placement_200x300.jpg" << QPoint(27, 13);
        QTest::newRow("300x400") << "placement_300x400.jpg" << QPoint(-22, -36);
    }
    void picturesAreCentredAtNaturalSize() {
        QFETCH(QString, fixture);
        QFETCH(QPoint, origin);
        UiHarness h;
        h.writePicture(9, fixture.toLatin1().constData());
        const auto mainWindow = h.startMainWindow();
        mainWindow->showWeek(9);
        auto* view = h.find<PictureView>(mainWindow.get(), "pictureView");
        QCOMPARE(view->imageOrigin(), origin);
        const QImage shown = view->grab().toImage();
        const QImage picture = view->image();
        QCOMPARE(shown.size(), QSize(255, 327));
        // Every visible pixel is the picture's pixel at the offset; outside it, the panel shows.
        for (const QPoint& p : {QPoint(0, 0), QPoint(254, 326), QPoint(127, 163)}) {
            const QPoint source = p - origin;
            if (picture.rect().contains(source)) {
                QCOMPARE(QColor(shown.pixel(p)), QColor(picture.pixel(source)));
            } else {
                QCOMPARE(QColor(shown.pixel(p)), view->palette().color(QPalette::Button));
            }
        }
        if (origin.x() > 0) {
            QCOMPARE(QColor(shown.pixel(origin)), QColor(picture.pixel(0, 0)));
            QCOMPARE(QColor(shown.pixel(origin - QPoint(1, 1))),
                     view->palette().color(QPalette::Button));
        }
    }

    void choosingAWeekShowsItAndTheCurrentWeekComesBack() {
        UiHarness h;
        for (int n : {1, 2, 3}) {
            h.writeTexts(n);
        }
        const auto mainWindow = h.startMainWindow();
        mainWindow->show();
        auto* weeks = h.find<QComboBox>(mainWindow.get(), "weekSelector");
        weeks->setFocus();
        QTest::keyClick(weeks, Qt::Key_Down);
        QTest::keyClick(weeks, Qt::Key_Down);
        QTest::keyClick(weeks, Qt::Key_Down);
        QCOMPARE(weeks->currentText(), QStringLiteral("3-я неделя"));
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("mom 3\n"));
        // A new date shows the current week and leaves the user's item in place.
        mainWindow->setLastPeriodStart(Midnight(2025, 6, 8));
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("mom 2\n"));
        QCOMPARE(weeks->currentIndex(), 3);
        QTest::keyClick(weeks, Qt::Key_Home);
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("mom 2\n"));
    }

    // While the list is open, each key that moves in it shows the week it reaches at once;
    // closing the list on that week does not load it again.
    void theOpenListShowsEachWeekTheKeysReach_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("down, down, up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << QList<int>{1, 2, 1};
        QTest::newRow("end, page up")
            << QList<int>{Qt::Key_End, Qt::Key_PageUp} << QList<int>{42, 35};
        QTest::newRow("page down, home")
            << QList<int>{Qt::Key_PageDown, Qt::Key_Home} << QList<int>{7, 0};
        QTest::newRow("up at the top") << QList<int>{Qt::Key_Up} << QList<int>{};
    }
    void theOpenListShowsEachWeekTheKeysReach() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, shown);
        constexpr int kCurrentWeek = 28;
        UiHarness h;
        for (int week = 1; week <= lumerata::timeline::kLastSelectableWeek; ++week) {
            h.writeTexts(week);
        }
        const auto mainWindow = h.startMainWindow();
        mainWindow->setLastPeriodStart(
            kTestToday - std::chrono::days{lumerata::timeline::FirstDayOfWeek(kCurrentWeek)});
        mainWindow->show();
        auto* weeks = h.find<QComboBox>(mainWindow.get(), "weekSelector");
        weeks->showPopup();
        QTRY_VERIFY(weeks->view()->isVisible());
        QString last = h.text(mainWindow.get(), "motherText");
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // Typed text shows whether the week is loaded again.
            h.find<QPlainTextEdit>(mainWindow.get(), "motherText")
                ->setPlainText(QStringLiteral("typed"));
            QTest::keyClick(weeks->view(), Qt::Key(keys[i]));
            if (i < shown.size()) {
                QCOMPARE(weeks->currentIndex(), shown[i]);
                last = QStringLiteral("mom %1\n").arg(shown[i] == 0 ? kCurrentWeek : shown[i]);
            } else {
                last = QStringLiteral("typed");
            }
            QCOMPARE(h.text(mainWindow.get(), "motherText"), last);
        }
        QTest::keyClick(weeks->view(), Qt::Key_Return);
        QTRY_VERIFY(!weeks->view()->isVisible());
        // Closing on an item no key has reached shows it, as a click on it does.
        QCOMPARE(h.text(mainWindow.get(), "motherText"),
                 shown.isEmpty() ? QStringLiteral("mom %1\n").arg(kCurrentWeek) : last);
    }

    // A click on another item shows it once; one on the item a key has just reached, not again.
    void aClickInTheOpenListShowsItsWeekOnce() {
        UiHarness h;
        for (int week = 1; week <= 3; ++week) {
            h.writeTexts(week);
        }
        const auto mainWindow = h.startMainWindow();
        mainWindow->show();
        auto* weeks = h.find<QComboBox>(mainWindow.get(), "weekSelector");
        auto* mother = h.find<QPlainTextEdit>(mainWindow.get(), "motherText");
        const auto clickOn = [&](int row) {
            QAbstractItemView* list = weeks->view();
            const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTRY_VERIFY(!list->isVisible());
        };
        weeks->showPopup();
        QTRY_VERIFY(weeks->view()->isVisible());
        clickOn(3);
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("mom 3\n"));
        weeks->showPopup();
        QTRY_VERIFY(weeks->view()->isVisible());
        QTest::keyClick(weeks->view(), Qt::Key_Up);
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("mom 2\n"));
        mother->setPlainText(QStringLiteral("typed"));
        clickOn(2);
        QCOMPARE(h.text(mainWindow.get(), "motherText"), QStringLiteral("typed"));
        QCOMPARE(weeks->currentIndex(), 2);
    }

    void anErrorEscapingAHandlerIsShownAndTheProgramGoesOn() {
        // The widget's guard too: the event left behind still points at it.
        const LeaksIgnored unwoundThroughQt;
        class Throwing : public QWidget {
        protected:
            void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("broken"); }
        } widget;
        widget.show();
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const auto answer = WhenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            shown = box->text();
            icon = box->icon();
            box->accept();
        });
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("broken"));
        QCOMPARE(icon, QMessageBox::Critical);
    }
};

LUMERATA_UI_TEST_MAIN(WeekDisplayTest)
#include "week_display_test.moc"
