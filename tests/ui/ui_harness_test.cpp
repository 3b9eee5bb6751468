// The harness's own deadline on a case whose answer is known: a dialog that the answer leaves
// open fails the test at the deadline and is closed, so that the test goes on instead of hanging.

#include "tests/ui/ui_harness.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include "tests/ui/test_main.h"

class UiHarnessTest : public QObject {
    Q_OBJECT

private slots:
    void aDialogTheAnswerLeavesOpenFailsTheTestAtTheDeadline() {
        QDialog dialog;
        bool answered = false;
        const auto answer =
            WhenModalShows([&](QWidget*) { answered = true; }, std::chrono::milliseconds(300));
        // Should the watch not close it, this does, and the missing failure shows as XPASS.
        QTimer::singleShot(5000, &dialog, &QDialog::reject);
        QEXPECT_FAIL("", "the watch fails the test at its deadline", Continue);
        dialog.exec();
        QVERIFY(answered);
        QVERIFY(!dialog.isVisible());
    }
};

LUMERATA_UI_TEST_MAIN(UiHarnessTest)
#include "ui_harness_test.moc"
