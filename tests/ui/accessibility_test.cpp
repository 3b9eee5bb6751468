// What a screen reader gets from the main window: a Russian name for every control that shows no
// text, picture buttons it can press, and descriptions of the week picture and the age.

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "tests/ui/test_main.h"
#include "tests/ui/ui_harness.h"
#include "ui/picture_button.h"

namespace {

// What a screen reader is given for the named control of the window.
QAccessibleInterface* AccessibleChild(const ShownMainWindow& w, const char* name) {
    return QAccessible::queryAccessibleInterface(
        UiHarness::find<QWidget>(w.mainWindow.get(), name));
}

void Press(QAccessibleInterface* button) {
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsWithoutTextHaveRussianNames() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        const QRegularExpression russian(QStringLiteral("^[\\p{Cyrillic} ]*\\p{Cyrillic}$"));
        for (const char* name : {"motherText", "babyText", "pictureView", "ageBar",
                                 "settingsButton", "helpButton", "quitButton"}) {
            QAccessibleInterface* accessible = AccessibleChild(w, name);
            QVERIFY2(accessible, name);
            const QString text = accessible->text(QAccessible::Name);
            QVERIFY2(russian.match(text).hasMatch(),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(name), text)));
        }
    }

    void pictureButtonsArePushButtonsWithAPressAction_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("settings") << "settingsButton"
                                  << "Настройки";
        QTest::newRow("help") << "helpButton"
                              << "О программе";
        QTest::newRow("quit") << "quitButton"
                              << "Выход";
    }
    void pictureButtonsArePushButtonsWithAPressAction() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        QAccessibleInterface* accessible = AccessibleChild(w, qPrintable(button));
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(accessible->actionInterface());
        QCOMPARE(accessible->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(!accessible->state().focusable);
    }

    void pressingOpensTheDialogAClickOpens_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("settings") << "settingsButton"
                                  << "SettingsDialog";
        QTest::newRow("help") << "helpButton"
                              << "AboutDialog";
    }
    void pressingOpensTheDialogAClickOpens() {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        auto* picture = UiHarness::find<PictureButton>(w.mainWindow.get(), qPrintable(button));
        const QPoint home = picture->pos();
        QString opened;
        QPoint whileOpen;
        const auto answer = WhenModalShows([&](QWidget* modal) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            whileOpen = picture->pos();
            modal->close();
        });
        Press(AccessibleChild(w, qPrintable(button)));
        QTRY_COMPARE(opened, dialog);
        // The same pressed look a click gives while its dialog is open.
        QCOMPARE(whileOpen, home + QPoint(2, 2));
        QTRY_COMPARE(picture->pos(), home);
    }

    void aButtonBehindAModalWindowCannotBePressed() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        int aboutShown = 0;
        const auto answer = WhenModalShows([&](QWidget* modal) {
            ++aboutShown;
            Press(AccessibleChild(w, "quitButton"));
            Press(AccessibleChild(w, "helpButton"));
            QApplication::processEvents();
            modal->close();
        });
        Press(AccessibleChild(w, "helpButton"));
        QTRY_COMPARE(aboutShown, 1);
        QApplication::processEvents();
        QVERIFY(w.mainWindow->isVisible());
        QCOMPARE(aboutShown, 1);
    }

    void theWeekPictureIsDescribedByItsComment_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("description");
        QTest::newRow("comment") << "comment_cp1251.jpg"
                                 << "Плод на 29-й неделе";
        QTest::newRow("no comment") << "baseline.jpg"
                                    << "";
        QTest::newRow("failed load") << ""
                                     << "Нет картинки";
    }
    void theWeekPictureIsDescribedByItsComment() {
        QFETCH(QString, fixture);
        QFETCH(QString, description);
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        w.h.writePicture(5, "comment_utf8.jpg");
        if (!fixture.isEmpty()) {
            w.h.writePicture(7, qPrintable(fixture));
        }
        w.mainWindow->showWeek(5);
        w.mainWindow->showWeek(7);
        QAccessibleInterface* picture = AccessibleChild(w, "pictureView");
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description), description);
    }

    // Written out in full: the hint is the program's own text, kept character for character.
    void theAgeIsDescribedByItsHintAsOneText() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        QCOMPARE(AccessibleChild(w, "ageLabel")->text(QAccessible::Description),
                 QStringLiteral("В акушерстве традиционно срок беременности считается не по "
                                "зачатию, а по дате первого дня последней менструации. В скобках "
                                "указан срок беременности по зачатию, который примерно на 2 "
                                "недели меньше."));
    }

    // Last: it ends the application's event loop.
    void pressingQuitEndsTheEventLoop() {
        ShownMainWindow w;
        QVERIFY(w.waitExposed());
        QTimer::singleShot(0, [&] { Press(AccessibleChild(w, "quitButton")); });
        // The loop's deadline goes with this test, so no later test meets it.
        const QObject loopDeadline;
        QTimer::singleShot(5000, &loopDeadline, [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!w.mainWindow->isVisible());
    }
};

LUMERATA_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
