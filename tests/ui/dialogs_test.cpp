// The settings dialog and the About box, driven as a user would while they are modal.

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/ui/test_main.h"
#include "tests/ui/ui_harness.h"
#include "ui/about_dialog.h"
#include "ui/settings_dialog.h"

namespace {

struct Program {
    UiHarness h;
    std::unique_ptr<MainWindow> mainWindow;
    AboutDialog* about = nullptr;
    SettingsDialog* settings = nullptr;

    explicit Program(std::string_view config = {}) {
        if (!config.empty()) {
            h.writeConfig(config);
        }
        mainWindow = h.startMainWindow();
        about = &mainWindow->aboutDialog();
        settings = &mainWindow->settingsDialog();
        mainWindow->show();
    }

    template <typename T>
    T* inSettings(const char* name) {
        return UiHarness::find<T>(settings, name);
    }

    // Opens the settings dialog, lets the test act in it, and closes it if it is still open.
    void withSettings(const std::function<void()>& act) {
        const auto answer = WhenModalShows([&](QWidget*) {
            act();
            if (settings->isVisible()) {
                settings->reject();
            }
        });
        settings->pickDay(mainWindow->lastPeriodStart());
    }
};

// A mailto handler standing in for the desktop's mail program.
class MailCounter : public QObject {
    Q_OBJECT

public:
    int requests = 0;
    QUrl last;

public slots:
    void open(const QUrl& url) {
        ++requests;
        last = url;
    }
};

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void settingsKeyboard_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");
        const int none = Qt::NoModifier;
        QTest::newRow("Enter on Ок") << "okButton" << int(Qt::Key_Return) << none << "okButton";
        QTest::newRow("Enter on Отмена")
            << "cancelButton" << int(Qt::Key_Return) << none << "cancelButton";
        QTest::newRow("Enter on the picker")
            << "datePicker" << int(Qt::Key_Enter) << none << "cancelButton";
        QTest::newRow("Esc on Ок") << "okButton" << int(Qt::Key_Escape) << none << "cancelButton";
        QTest::newRow("Esc on the picker")
            << "datePicker" << int(Qt::Key_Escape) << none << "cancelButton";
        QTest::newRow("Shift+Enter")
            << "okButton" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "";
        QTest::newRow("Ctrl+Enter")
            << "okButton" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
        QTest::newRow("Alt+Esc") << "datePicker" << int(Qt::Key_Escape) << int(Qt::AltModifier)
                                 << "";
    }
    void settingsKeyboard() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        Program p;
        QString clicked;
        for (const char* name : {"okButton", "cancelButton"}) {
            connect(p.inSettings<QPushButton>(name), &QPushButton::clicked,
                    [&clicked, name] { clicked = QString::fromLatin1(name); });
        }
        bool stillOpen = false;
        p.withSettings([&] {
            QWidget* target = p.settings->findChild<QWidget*>(focus);
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            stillOpen = p.settings->isVisible();
        });
        QCOMPARE(clicked, pressed);
        QCOMPARE(stillOpen, pressed.isEmpty());
    }

    void settingsFocusOrder() {
        Program p;
        auto* ok = p.inSettings<QPushButton>("okButton");
        auto* cancel = p.inSettings<QPushButton>("cancelButton");
        auto* picker = p.inSettings<QDateEdit>("datePicker");
        QWidget* initial = nullptr;
        QList<QWidget*> walk;
        bool cancelIsDefaultOnPicker = false;
        p.withSettings([&] {
            initial = QApplication::focusWidget();
            const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                walk << QApplication::focusWidget();
            };
            press(Qt::Key_Tab);
            press(Qt::Key_Tab);
            cancelIsDefaultOnPicker = cancel->isDefault() && !ok->isDefault();
            press(Qt::Key_Tab);
            press(Qt::Key_Tab, Qt::ShiftModifier);
            press(Qt::Key_Tab);
            press(Qt::Key_Right);
            press(Qt::Key_Left);
            press(Qt::Key_Up);
        });
        QCOMPARE(initial, ok);
        QCOMPARE(walk, (QList<QWidget*>{cancel, picker, ok, picker, ok, cancel, ok, picker}));
        QVERIFY(cancelIsDefaultOnPicker);
    }

    void thePickerMovesByFieldAndOpensItsCalendar() {
        Program p;
        auto* picker = p.inSettings<QDateEdit>("datePicker");
        int afterRight = -1, afterLeft = -1, afterLeftAtTheStart = -1;
        bool calendarShown = false, calendarShownByAltDown = false;
        QFont calendarFont;
        p.withSettings([&] {
            picker->setFocus();
            picker->setCurrentSectionIndex(0);
            QTest::keyClick(picker, Qt::Key_Right);
            afterRight = picker->currentSectionIndex();
            QTest::keyClick(picker, Qt::Key_Left);
            afterLeft = picker->currentSectionIndex();
            QTest::keyClick(picker, Qt::Key_Left);
            afterLeftAtTheStart = picker->currentSectionIndex();
            QTest::keyClick(picker, Qt::Key_F4);
            calendarShown = picker->calendarWidget()->isVisible();
            calendarFont = picker->calendarWidget()->font();
            picker->calendarWidget()->window()->hide();
            QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
            calendarShownByAltDown = picker->calendarWidget()->isVisible();
            picker->calendarWidget()->window()->hide();
        });
        QCOMPARE(afterRight, 1);
        QCOMPARE(afterLeft, 0);
        QCOMPARE(afterLeftAtTheStart, 0);
        QVERIFY(calendarShown);
        QVERIFY(calendarShownByAltDown);
        // The calendar speaks in the dialog's regular font, not the picker's large bold one.
        QCOMPARE(calendarFont.pixelSize(), 11);
        QVERIFY(!calendarFont.bold());
        QVERIFY(picker->displayFormat().contains(QStringLiteral("yyyy")));
    }

    void okStoresThePickedDayRefreshesAndSaves() {
        Program p;
        auto* weeks = UiHarness::find<QComboBox>(p.mainWindow.get(), "weekSelector");
        weeks->setCurrentIndex(5);
        p.withSettings([&] {
            p.inSettings<QDateEdit>("datePicker")->setDate(QDate(2025, 6, 1));
            QTest::keyClick(p.inSettings<QPushButton>("okButton"), Qt::Key_Return);
        });
        QCOMPARE(p.mainWindow->lastPeriodStart(), Midnight(2025, 6, 1));
        QCOMPARE(UiHarness::find<QLabel>(p.mainWindow.get(), "ageLabel")->text(),
                 QStringLiteral("14 (0) дней / 2 (0) недель"));
        QCOMPARE(weeks->currentIndex(), 5);
        QCOMPARE(
            TempDir::read(p.h.dir.path("prog.conf")),
            std::string("\xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0 LASTMDAY \r\nLASTMDAY:01/06/2025\r\n"));
        QVERIFY(p.h.messages.empty());
    }

    void cancelAndTheCloseBoxChangeNothing() {
        Program p("LASTMDAY:01/03/2025\r\n");
        const std::string before = TempDir::read(p.h.dir.path("prog.conf"));
        auto* picker = p.inSettings<QDateEdit>("datePicker");
        p.withSettings([&] {
            picker->setDate(QDate(2020, 1, 1));
            p.inSettings<QPushButton>("cancelButton")->click();
        });
        p.withSettings([&] {
            QCOMPARE(picker->date(), QDate(2025, 3, 1));  // not the abandoned day
            picker->setDate(QDate(2020, 1, 1));
            p.settings->close();
        });
        QCOMPARE(p.mainWindow->lastPeriodStart(), Midnight(2025, 3, 1));
        QCOMPARE(TempDir::read(p.h.dir.path("prog.conf")), before);
    }

    void aReadOnlyFileReportsTheSaveAndKeepsTheNewDay() {
        Program p("LASTMDAY:01/03/2025\r\n");
        const std::filesystem::path path = p.h.dir.path("prog.conf");
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        // The message comes over the open dialog, after the display has taken the new day.
        bool dialogOpenAtMessage = false;
        lumerata::DateTime dayAtMessage;
        p.h.onMessage = [&] {
            dialogOpenAtMessage = p.settings->isVisible();
            dayAtMessage = p.mainWindow->lastPeriodStart();
        };
        p.withSettings([&] {
            p.inSettings<QDateEdit>("datePicker")->setDate(QDate(2025, 6, 1));
            p.inSettings<QPushButton>("okButton")->click();
        });
        QCOMPARE(p.h.messages, std::vector<std::string>{"Не удалось сохранить файл конфигурации!"});
        QVERIFY(dialogOpenAtMessage);
        QCOMPARE(dayAtMessage, Midnight(2025, 6, 1));
        QVERIFY(!p.settings->isVisible());
        QCOMPARE(p.mainWindow->lastPeriodStart(), Midnight(2025, 6, 1));
        QCOMPARE(TempDir::read(path), std::string("LASTMDAY:01/03/2025\r\n"));
    }

    void placeAndFocusCarryOverBetweenOpenings() {
        Program p;
        p.mainWindow->move(100, 80);
        QPoint first;
        p.withSettings([&] {
            first = p.settings->frameGeometry().topLeft();
            p.settings->move(37, 41);
            p.inSettings<QPushButton>("cancelButton")->setFocus();
        });
        const QRect main = p.mainWindow->frameGeometry();
        const QSize outer = p.settings->frameGeometry().size();
        QCOMPARE(first, QPoint(main.x() + (main.width() - outer.width()) / 2,
                               main.y() + (main.height() - outer.height()) / 2));
        p.mainWindow->move(300, 200);
        QPoint second;
        QWidget* focused = nullptr;
        p.withSettings([&] {
            second = p.settings->pos();
            focused = QApplication::focusWidget();
        });
        QCOMPARE(second, QPoint(37, 41));
        QCOMPARE(focused, p.inSettings<QPushButton>("cancelButton"));
    }

    void aDateBeyondThePickerShowsTheNearestDay() {
        Program p("LASTMDAY:01/01/0001\r\n");
        QDate shown;
        p.withSettings([&] { shown = p.inSettings<QDateEdit>("datePicker")->date(); });
        QCOMPARE(shown, QDate(100, 1, 1));
        QCOMPARE(p.mainWindow->lastPeriodStart(), Midnight(1, 1, 1));
    }

    // The About box's texts are the program's own and stay character for character as it has
    // always shown them, the misspelt «инофрмация» too: written out here so that no edit of the
    // form changes them unseen.
    void theAboutBoxKeepsItsExactTexts() {
        Program p;
        auto* comments = UiHarness::find<QLabel>(p.about, "commentsLabel");
        QCOMPARE(comments->text(),
                 QStringLiteral("Для всех беременных или планирующих беременность пар.\r\n"
                                "Буду рад, если эта программа вас чем-нибудь поможет или просто "
                                "будет интересна.\r\n"
                                "Здоровья вам и вашим детям!\r\n"
                                "При разработке программы была использована \r\n"
                                "инофрмация с сайта lumerata.example"));
        QCOMPARE(p.about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(UiHarness::find<QLabel>(p.about, "productNameLabel")->text(),
                 QStringLiteral("Лумерата"));
        QCOMPARE(UiHarness::find<QLabel>(p.about, "versionLabel")->text(),
                 QStringLiteral("Версия 1.0b"));
        QCOMPARE(UiHarness::find<QLabel>(p.about, "authorLink")->cursor().shape(),
                 Qt::PointingHandCursor);
    }

    void aboutBoxEscapeStaysEnterCloses() {
        Program p;
        bool openAfterEscape = false;
        bool openAfterEnter = true;
        const auto answer = WhenModalShows([&](QWidget* modal) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            openAfterEscape = modal->isVisible();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            openAfterEnter = modal->isVisible();
            modal->close();
        });
        p.about->exec();
        QVERIFY(openAfterEscape);
        QVERIFY(!openAfterEnter);
    }

    void everyReleaseOverTheAuthorAsksForMailAgain() {
        Program p;
        MailCounter mail;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
        auto* author = UiHarness::find<QLabel>(p.about, "authorLink");
        bool stillOpen = false;
        const auto answer = WhenModalShows([&](QWidget* modal) {
            for (const Qt::MouseButton button :
                 {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                QTest::mouseClick(author, button);
            }
            stillOpen = modal->isVisible();
            modal->close();
        });
        p.about->exec();
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(mail.requests, 3);
        QCOMPARE(mail.last.scheme(), QStringLiteral("mailto"));
        QVERIFY(stillOpen);
    }
};

LUMERATA_UI_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
