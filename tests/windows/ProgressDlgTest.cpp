// Progress dialogs: range scaling and counted steps, cancel by Escape, Enter ignored, owner
// disabling, a long operation stopped by the user, the archiving export's window and the
// status-bar progress bar.
#include "MainFrameTest.h"
#include "documents/DocumentContext.h"
#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "windows/controls/ProgressBar.h"
#include "windows/controls/ProgressDialogs.h"
#include "windows/frames/ArchiveProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Finds the bar by its control id and casts its widget to the Qt class, so the tests compare the
// value and maximum that Qt really holds. The dialog must have been created first, as neither the
// control nor the cast is checked.
QProgressBar* Bar(CProgressDlg& dlg) {
    return qobject_cast<QProgressBar*>(dlg.GetDlgItem(IDC_PROGRESS_BAR)->GetWidget());
}

// The key is posted, not sent: it waits in the Qt queue until something processes events, and the
// tests use that delay to see whether the dialog fetches its own input. Qt owns and deletes the
// posted event.
void Press(CWnd& dlg, Qt::Key key) {
    QApplication::postEvent(dlg.GetWidget(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

using ProgressTest = MainFrameTest;

TEST_F(ProgressTest, LargeRangesCountSeveralStepsPerStepOfTheBar) {
    CProgressClient dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    IProgressDlg& progress = dlg;
    progress.SetRange(0, 65535);
    EXPECT_EQ(Bar(dlg)->maximum(), 65535);
    // 65535 is still taken as is; one more and the range is divided by 2, giving 32768.
    progress.SetRange(0, 65536);
    EXPECT_EQ(Bar(dlg)->maximum(), 32768);
    progress.SetStep(1);
    // With a divisor of 2 the first step leaves the bar at 0 and the second moves it to 1.
    progress.StepIt();
    EXPECT_EQ(Bar(dlg)->value(), 0); // counted only
    progress.StepIt();
    EXPECT_EQ(Bar(dlg)->value(), 1);
    progress.SetPos(500); // positions are not scaled
    EXPECT_EQ(Bar(dlg)->value(), 500);
    // Dividing 200000 by 3 would give 66666, still above 65535, so the divisor is 4 and the
    // maximum 50000.
    progress.SetRange(0, 200000);
    EXPECT_EQ(Bar(dlg)->maximum(), 50000);

    // A range of 0 shows the bar with a maximum of 0, which Qt draws as a busy indicator when the
    // minimum is 0 too.
    progress.ShowProgressBar(TRUE, 0);
    EXPECT_EQ(Bar(dlg)->maximum(), 0);
    EXPECT_FALSE(Bar(dlg)->isHidden());
    progress.ShowProgressBar(FALSE, 0);
    EXPECT_TRUE(Bar(dlg)->isHidden());
    EXPECT_TRUE(dlg.IsWindowVisible()); // the dialog itself stays
}

// The window a document deletion opens once the program installed it: titled, with its icon.
TEST_F(ProgressTest, DocumentDeletionOpensTheCheckingWindowWithItsIcon) {
    InstalleProgressionDocuments();
    const auto open = DocumentContext::Get().ouvreProgression;
    ASSERT_NE(open, nullptr);
    std::unique_ptr<IProgressDlg> progress = open("Suppression en cours...");
    ASSERT_NE(progress, nullptr);
    // The hook hands back the bare interface; the cast proves which dialog class stands behind it
    // and gives access to its window and icon.
    auto* dlg = dynamic_cast<CProgressClientIcon*>(progress.get());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWidget()->windowTitle(), "Suppression en cours...");
    EXPECT_NE(dlg->m_hIcon, nullptr);
    // The hook lives in the shared context and outlasts this test, so it is emptied for the tests
    // that follow.
    DocumentContext::Get().ouvreProgression = nullptr;
}

TEST_F(ProgressTest, EscapeCancelsOnceAndEnterNeverCloses) {
    CProgressClient dlg; // template 4646 has no Cancel button
    ASSERT_TRUE(dlg.Create(nullptr));
    Press(dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.IsCancelled());
    EXPECT_TRUE(dlg.IsWindowVisible());
    Press(dlg, Qt::Key_Escape);
    // The Escape is still queued here, so CheckCancel has to deliver it before it can answer true.
    EXPECT_TRUE(dlg.CheckCancel(42));
    // Reading the cancel request uses it up: the second question gets false, and the window still
    // exists until its owner destroys it.
    EXPECT_FALSE(dlg.IsCancelled());
    EXPECT_TRUE(dlg.IsWindow());
}

TEST_F(ProgressTest, TheOwnerIsDisabledWhileTheDialogExists) {
    EXPECT_TRUE(main->IsWindowEnabled());
    {
        CProgressFacture dlg;
        // No owner is given, and it is the main frame that gets disabled.
        ASSERT_TRUE(dlg.Create(nullptr));
        EXPECT_FALSE(main->IsWindowEnabled());
        EXPECT_TRUE(dlg.IsWindowEnabled());
        // Destroying the window gives the owner back at once, without waiting for the destructor
        // at the end of the block.
        dlg.DestroyWindow();
        EXPECT_TRUE(main->IsWindowEnabled());
    }
    // An owner already disabled stays so.
    main->EnableWindow(FALSE);
    {
        CProgressFacture dlg;
        // This dialog is left to its destructor. The frame was disabled before Create, so closing
        // must not enable it.
        ASSERT_TRUE(dlg.Create(nullptr));
    }
    EXPECT_FALSE(main->IsWindowEnabled());
    main->EnableWindow(TRUE);
}

TEST_F(ProgressTest, ALongOperationStopsWhenTheUserCancels) {
    // TRUE makes the dialog process events itself, the opposite of the FALSE used in
    // WithoutPumpingTheCancelIsSeenOnlyLater.
    CProgressPrintDlg dlg(nullptr, TRUE);
    ASSERT_TRUE(dlg.Create(nullptr));
    IProgressDlg& progress = dlg;
    progress.ShowProgressBar(TRUE, 100);
    int done = 0;
    for (int item = 0; item < 100; ++item) {
        dlg.SetOperationText("Impression");
        // The literal is cut after the accented byte because a hex escape takes in all the hex
        // digits that follow, and the c and e of the next letters would be read as part of it.
        dlg.SetDetailText(("Pi\xE8"
                           "ce " +
                           std::to_string(item))
                              .c_str());
        ++done;
        progress.StepIt();
        if (item == 9) // the user presses Cancel while the tenth document prints
            qobject_cast<QAbstractButton*>(dlg.GetDlgItem(IDCANCEL)->GetWidget())->click();
        // Asked after the step, so the item under way is counted: the click at item 9 ends the
        // loop with 10 items done and the bar at 10.
        if (progress.IsCancelled())
            break;
    }
    EXPECT_EQ(done, 10);
    EXPECT_EQ(Bar(dlg)->value(), 10);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROGRESS_DETAIL), "Pi\xE8"
                                                       "ce 9");
}

TEST_F(ProgressTest, WithoutPumpingTheCancelIsSeenOnlyLater) {
    CProgressPrintDlg dlg(nullptr, FALSE);
    ASSERT_TRUE(dlg.Create(nullptr));
    Press(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.IsCancelled()); // nothing reached the dialog yet
    // The test empties the queue in the dialog's place; the Escape arrives and the next question
    // answers true.
    QApplication::processEvents();
    EXPECT_TRUE(dlg.IsCancelled());
}

TEST_F(ProgressTest, TheArchivingExportDrivesItsOwnDialogAndCanBeCancelled) {
    ArchiveProgressWindow window;
    // The returned pointer is for driving the dialog; it is closed through the window object's
    // Destroy, not by deleting the pointer.
    IProgressDlg* progress = window.Create();
    ASSERT_NE(progress, nullptr);
    auto* dlg = dynamic_cast<CProgressDlg*>(progress);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Bar(*dlg)->maximum(), 100);
    EXPECT_EQ(Bar(*dlg)->value(), 0);
    EXPECT_FALSE(main->IsWindowEnabled());
    progress->SetPos(40);
    EXPECT_EQ(Bar(*dlg)->value(), 40);
    qobject_cast<QAbstractButton*>(dlg->GetDlgItem(IDCANCEL)->GetWidget())->click();
    EXPECT_TRUE(progress->IsCancelled());
    // The click is reported a single time, as with Escape in the other dialogs.
    EXPECT_FALSE(progress->IsCancelled());
    window.Destroy();
    EXPECT_TRUE(main->IsWindowEnabled());
}

TEST_F(ProgressTest, StatusBarProgressNeedsAStatusBar) {
    CProgressBar none("Calcul", 50, 10);
    EXPECT_EQ(none.StepIt(), 0); // no status bar: nothing created

    CStatusBar status;
    ASSERT_TRUE(status.Create(main));
    // The frame gets a real size and is shown so that the status bar is laid out and the progress
    // bar can have a width above 0.
    main->GetWidget()->resize(600, 400);
    main->ShowWindow(SW_SHOW);
    {
        CProgressBar bar("Calcul", 50, 10);
        EXPECT_EQ(status.GetPaneText(0), "Calcul");
        bar.StepIt();
        bar.StepIt();
        EXPECT_EQ(qobject_cast<QProgressBar*>(bar.GetWidget())->value(), 2);
        CRect pane, r;
        status.GetItemRect(0, &pane);
        bar.GetWindowRect(&r);
        EXPECT_GT(r.Width(), 0);
    }
    // The end of the block destroyed the bar, which puts the ready text back in the pane it had
    // taken over.
    EXPECT_EQ(status.GetPaneText(0), "Pr\xEAt");
}

} // namespace
