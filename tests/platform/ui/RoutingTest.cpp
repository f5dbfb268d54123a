// Message maps, command routing through view, document, child frame, main frame and
// application, command updates, posted messages, timers and the idle rotation.
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WinApp.h"
#include "tests/support/RecordingCmdUI.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Drives a small application, main frame, child frame, document and view through their message
// maps and reads back what ran. Handlers append a word to the shared Log, and the tests tell from
// it who answered and how often. The fixture builds the main window, hands it to the application
// and registers a document template; opening a document from that template gives the child frame
// and the active view. Posted messages and the closing of frames take effect while events are
// processed, so those tests call processEvents before they look.
enum : UINT {
    // Handled by the view, the document and the application alike, so the log shows which of them
    // the route reached first.
    kCmdAll = 40001,
    kCmdDocOnly = 40002,
    kCmdAppOnly = 40003,
    kCmdMainOnly = 40004,
    // Listed in no message map here, so that a command without any handler can be tried.
    kCmdNobody = 40005,
    kCmdDisabled = 40006,
    kMsgPrivate = 2125,
    kMsgPostThenClose = 2126
};

// The list outlives each test, which is why the fixture empties it before each one.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class TestApp : public CWinApp {
public:
    std::vector<LONG> idleCounts;
    // Records the count modulo 6 and asks for more until the count is 7. Counts 0 to 7 therefore
    // leave 0, 1, 2, 3, 4, 5, 0, 1, the last call being the one that returns FALSE.
    BOOL OnIdle(LONG lCount) override {
        CWinApp::OnIdle(lCount);
        idleCounts.push_back(lCount % 6);
        return lCount < 7;
    }
    void OnAppOnly() { Log().push_back("app"); }
    void OnAll() { Log().push_back("app:all"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(kCmdAppOnly, OnAppOnly)
ON_COMMAND(kCmdAll, OnAll)
END_MESSAGE_MAP()

class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)
public:
    // Number of documents now in existence; the tests compare it with the value they read at their
    // start to see that a document was deleted.
    static int alive;
    TestDoc() { ++alive; }
    ~TestDoc() override { --alive; }
    void OnDocOnly() { Log().push_back("doc"); }
    void OnAll() { Log().push_back("doc:all"); }
    DECLARE_MESSAGE_MAP()
};
int TestDoc::alive = 0;
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND(kCmdDocOnly, OnDocOnly)
ON_COMMAND(kCmdAll, OnAll)
END_MESSAGE_MAP()

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    // The hints received, in order. Showing a view may add some, so a test clears the list before
    // the update it wants to watch.
    std::vector<LPARAM> hints;
    int timerCount = 0;
    bool viewHandlesAll = true;
    void OnAll() { Log().push_back("view:all"); }
    // State 2 is neither checked nor unchecked; a toolbar button shows it through its
    // txIndeterminate property.
    void OnUpdateAll(CCmdUI* ui) {
        ui->Enable(TRUE);
        ui->SetCheck(2);
    }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    LRESULT OnPrivate(WPARAM w, LPARAM l) {
        Log().push_back("private " + std::to_string(w) + "," + std::to_string(l));
        // A value no default answer would give, to show that SendMessage hands the handler's
        // result back.
        return 42;
    }
    // Posts itself a message, then closes its window, as a key closing a document may.
    LRESULT OnPostThenClose(WPARAM, LPARAM) {
        // Queued before the close, so the message is already waiting when the window goes. Had it
        // been delivered, the log would hold "private 7,8".
        PostMessage(kMsgPrivate, 7, 8);
        // The close goes to the frame, since closing the view alone would leave the frame and its
        // document open.
        GetParentFrame()->SendMessage(WM_CLOSE);
        return 0;
    }
    // Stops its own timer, so that one SetTimer gives one tick however long the events are
    // processed.
    void OnTimer(UINT_PTR id) {
        ++timerCount;
        Log().push_back("timer " + std::to_string(id));
        KillTimer(id);
    }
    // Does not call the base class: an update leaves its hint and does nothing else.
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND(kCmdAll, OnAll)
ON_UPDATE_COMMAND_UI(kCmdAll, OnUpdateAll)
ON_UPDATE_COMMAND_UI(kCmdDisabled, OnUpdateDisabled)
ON_MESSAGE(kMsgPrivate, OnPrivate)
ON_MESSAGE(kMsgPostThenClose, OnPostThenClose)
ON_WM_TIMER()
END_MESSAGE_MAP()

class TestChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(TestChild)
public:
    // Bound to kCmdDocOnly + 100, that is 40102, which no other map here lists.
    void OnChildAll() { Log().push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(TestChild, CMDIChildWnd)
ON_COMMAND(kCmdDocOnly + 100, OnChildAll)
END_MESSAGE_MAP()

class TestMain : public CMDIFrameWnd {
    DECLARE_DYNCREATE(TestMain)
public:
    void OnMainOnly() { Log().push_back("main"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestMain, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(TestMain, CMDIFrameWnd)
ON_COMMAND(kCmdMainOnly, OnMainOnly)
END_MESSAGE_MAP()

using tx::test::RecordingCmdUI;

class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        main = new TestMain;
        // A fatal failure in SetUp makes gtest skip the test's body, so the tests may use main
        // without checking it.
        ASSERT_TRUE(main->LoadFrame(1, WS_VISIBLE, nullptr, nullptr));
        app.m_pMainWnd = main;
        tmpl = new CMultiDocTemplate(4590, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChild),
                                     RUNTIME_CLASS(TestView));
        app.AddDocTemplate(tmpl);
    }
    void TearDown() override {
        // SetUp may have stopped before handing over the window, so the application's own pointer
        // is tested rather than main.
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        // Lets what the destruction queued run while the application object, a member of the
        // fixture, still exists.
        QApplication::processEvents();
    }
    // Null when no view is active or when the active one is of another class.
    TestView* ActiveView() { return dynamic_cast<TestView*>(main->GetActiveView()); }

    TestApp app;
    TestMain* main = nullptr;
    CMultiDocTemplate* tmpl = nullptr;
};

TEST(RuntimeClassTest, DynamicCreationAndKinds) {
    CObject* obj = RUNTIME_CLASS(TestView)->CreateObject();
    ASSERT_NE(obj, nullptr);
    // The check climbs the base classes: a TestView is a CView and, through it, a CWnd, but not a
    // CDocument.
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(obj->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_EQ(CRuntimeClass::FromName("TestView"), RUNTIME_CLASS(TestView));
    EXPECT_EQ(RUNTIME_CLASS(CDocument)->CreateObject(), nullptr); // not creatable by class
    // The object made by CreateObject belongs to its caller.
    delete obj;
}

TEST_F(RoutingTest, NewDocumentsAreNumberedUnderTheDefaultTitle) {
    // A null path asks for a new document instead of one read from a file.
    CDocument* first = tmpl->OpenDocumentFile(nullptr);
    CDocument* second = tmpl->OpenDocumentFile(nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTitle(), "Sans titre1");
    EXPECT_EQ(second->GetTitle(), "Sans titre2");
    // The last document opened is the active one, and its frame carries the document's title.
    EXPECT_EQ(ActiveView()->GetParentFrame()->GetWindowText(), "Sans titre2");
}

TEST_F(RoutingTest, CommandsGoViewDocumentChildMainApplication) {
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(ActiveView(), nullptr);

    // The rows go down the route. The first id has three handlers and must stop at the view; each
    // of the others is listed at one level and must travel that far.
    const struct {
        UINT id;
        const char* handler;
    } cases[] = {
        {kCmdAll, "view:all"},  {kCmdDocOnly, "doc"}, {kCmdDocOnly + 100, "child"},
        {kCmdMainOnly, "main"}, {kCmdAppOnly, "app"},
    };
    for (const auto& c : cases) {
        Log().clear();
        EXPECT_EQ(main->SendMessage(WM_COMMAND, c.id), 1) << c.id;
        // Exactly one entry: once a handler has answered, the command goes no further, although
        // the document and the application list kCmdAll too.
        ASSERT_EQ(Log().size(), 1u) << c.id;
        EXPECT_EQ(Log()[0], c.handler);
    }
    Log().clear();
    EXPECT_EQ(main->SendMessage(WM_COMMAND, kCmdNobody), 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(RoutingTest, WithoutChildTheApplicationAnswers) {
    // With no child open there is neither view nor document on the route, and the main frame does
    // not list this command, so it falls through to the application.
    main->SendMessage(WM_COMMAND, kCmdAll);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0], "app:all");
}

TEST_F(RoutingTest, CommandUpdatesFollowTheRoute) {
    tmpl->OpenDocumentFile(nullptr);
    RecordingCmdUI all;
    all.m_nID = kCmdAll;
    all.DoUpdate(main, TRUE);
    EXPECT_EQ(all.enabled, 1);
    EXPECT_EQ(all.check, 2); // indeterminate

    RecordingCmdUI disabled;
    disabled.m_nID = kCmdDisabled;
    disabled.DoUpdate(main, TRUE);
    EXPECT_EQ(disabled.enabled, 0);

    // No update handler: enabled when somebody handles the command, else disabled.
    RecordingCmdUI docOnly, nobody;
    docOnly.m_nID = kCmdDocOnly;
    nobody.m_nID = kCmdNobody;
    // TRUE asks for the item to be disabled when nobody handles it. kCmdDocOnly has a command
    // handler in the document and ends at 1; kCmdNobody has none and ends at 0.
    docOnly.DoUpdate(main, TRUE);
    nobody.DoUpdate(main, TRUE);
    EXPECT_EQ(docOnly.enabled, 1);
    EXPECT_EQ(nobody.enabled, 0);
}

// A sub-menu is greyed while none of its commands may be chosen, and comes back with them.
TEST_F(RoutingTest, ASubMenuOfGreyedCommandsIsGreyed) {
    tmpl->OpenDocumentFile(nullptr);
    QMenu menu;
    QMenu* states = menu.addMenu("Etat");
    // The txCmdId property is what ties a Qt action to a command; the update reads the id from
    // there, not from the text.
    auto addCommand = [](QMenu* to, UINT id) {
        to->addAction(QString::number(id))->setProperty("txCmdId", id);
    };
    addCommand(states, kCmdDisabled);
    addCommand(states, kCmdNobody);
    // Left empty on purpose of the check below: a menu without entries stays enabled, or the user
    // could never open it to have it filled.
    QMenu* dynamic = menu.addMenu("Filled when it opens");

    tx::ui::UpdateCommandActions(menu.actions(), main);
    EXPECT_FALSE(states->menuAction()->isEnabled());
    EXPECT_TRUE(dynamic->menuAction()->isEnabled());

    // One command that may be chosen is enough, although the two greyed ones are still there.
    addCommand(states, kCmdDocOnly);
    tx::ui::UpdateCommandActions(menu.actions(), main);
    EXPECT_TRUE(states->menuAction()->isEnabled());
}

TEST_F(RoutingTest, IdleRefreshesToolbarButtons) {
    tmpl->OpenDocumentFile(nullptr);
    // Made a child of the main window's widget, which is where the idle refresh finds it.
    auto* bar = new QToolBar(main->GetWidget());
    QAction* all = bar->addAction("all");
    all->setProperty("txCmdId", kCmdAll);
    QAction* none = bar->addAction("none");
    none->setProperty("txCmdId", kCmdNobody);
    // Stands for a message having arrived; without it DoIdleProcessing has nothing to do, as the
    // last lines of this test show.
    app.ResetIdle();
    app.DoIdleProcessing();
    EXPECT_TRUE(all->isEnabled());
    EXPECT_TRUE(all->property("txIndeterminate").toBool());
    EXPECT_FALSE(none->isEnabled());
    // The rotation runs 0..7 and stops when the program asks for no more.
    EXPECT_EQ(app.idleCounts, (std::vector<LONG>{0, 1, 2, 3, 4, 5, 0, 1}));
    app.idleCounts.clear();
    app.DoIdleProcessing();
    EXPECT_TRUE(app.idleCounts.empty()); // no message since: no idle work
}

TEST_F(RoutingTest, ToolbarButtonsAndShortcutsSendTheirCommands) {
    // The entry with command 0 is a separator. It counts as a button, hence the 3 in the resource
    // below and in GetCount.
    static const tx::ui::ToolbarButton buttons[] = {
        {kCmdDocOnly, 4014}, {0, 0}, {kCmdDisabled, 4010}};
    static const tx::ui::ToolbarResource bars[] = {{30401, buttons, 3}};
    tx::ui::RegisterToolbarResources(bars, 1);
    tmpl->OpenDocumentFile(nullptr);
    CToolBar bar;
    ASSERT_TRUE(bar.Create(main));
    ASSERT_TRUE(bar.LoadToolBar(30401));
    EXPECT_EQ(bar.GetCount(), 3);
    QAction* doc = qobject_cast<QToolBar*>(bar.GetWidget())->actions()[0];
    // Triggering the action does what a click on the button does; the document logs the command it
    // receives.
    doc->trigger();
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0], "doc");
    // A shortcut runs an enabled command, never a disabled one.
    Log().clear();
    EXPECT_TRUE(tx::ui::SendEnabledCommand(main, kCmdDocOnly));
    // The refusal comes from the view's OnUpdateDisabled: the command's state is asked for first,
    // and the result tells whether it was sent.
    EXPECT_FALSE(tx::ui::SendEnabledCommand(main, kCmdDisabled));
    EXPECT_EQ(Log(), std::vector<std::string>{"doc"});
}

// A toolbar button names its command, in its tooltip and to a screen reader: from the
// command's prompt, else from the frame's menus. Greyed, it looks greyed even when its
// picture is black.
TEST_F(RoutingTest, ToolbarButtonsNameTheirCommandAndLookGreyedWhenGreyed) {
    QTemporaryDir folder;
    const QString black = folder.filePath("black.png");
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(black));
    // The picture is registered under the command's own id, while the button below gives 0 as its
    // image: the button then takes the picture of its command.
    tx::ui::RegisterImageResource(kCmdDisabled, black.toUtf8().constData());
    static const tx::ui::ToolbarButton buttons[] = {{kCmdDisabled, 0}};
    static const tx::ui::ToolbarResource bars[] = {{30402, buttons, 1}};
    tx::ui::RegisterToolbarResources(bars, 1);
    tmpl->OpenDocumentFile(nullptr);
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    // The caption is in Windows-1252 and cut in two literals, since the final e would otherwise be
    // read as a digit of the escape \xE9.
    file.AppendMenu(MF_STRING, kCmdDisabled,
                    "&D\xE9sactiv\xE9"
                    "e\tCtrl+D");
    auto* menu = new CMenu;
    ASSERT_TRUE(menu->CreatePopupMenu());
    // The command sits one level down, in a popup of the frame's menu, so finding its name takes a
    // search through the submenus.
    menu->InsertMenu(0, MF_BYPOSITION | MF_POPUP, &file, "&Fichier");
    main->SetMenu(menu);
    CToolBar bar;
    ASSERT_TRUE(bar.Create(main));
    ASSERT_TRUE(bar.LoadToolBar(30402));
    bar.SetTips(true, false);
    QAction* button = qobject_cast<QToolBar*>(bar.GetWidget())->actions()[0];
    // The caption loses its & and everything from the tab on: "&Désactivée", tab, "Ctrl+D" gives
    // "Désactivée".
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("D\u00e9sactiv\u00e9e"));
    EXPECT_EQ(button->text(), button->toolTip());
    app.ResetIdle();
    // The idle pass is what greys the button, through the view's update handler.
    app.DoIdleProcessing();
    ASSERT_FALSE(button->isEnabled());
    // The picture's mean grey as it shows over a white bar.
    const auto shown = [&](QIcon::Mode mode) {
        // Painting over white makes transparency count: a see-through pixel comes out light, as it
        // would on the bar.
        QImage over(24, 24, QImage::Format_ARGB32);
        over.fill(Qt::white);
        QPainter painter(&over);
        painter.drawPixmap(0, 0, button->icon().pixmap(24, 24, mode));
        painter.end();
        long sum = 0;
        for (int y = 0; y < over.height(); ++y)
            for (int x = 0; x < over.width(); ++x)
                sum += qGray(over.pixel(x, y));
        // The mean of 24 x 24 = 576 pixels, from 0 for solid black to 255 for bare white.
        return sum / (over.width() * over.height());
    };
    EXPECT_LT(shown(QIcon::Normal), 30);
    // Merely taking the colours out of a black picture would leave it black, near 0; it has to be
    // lightened or made partly transparent to pass 150.
    EXPECT_GT(shown(QIcon::Disabled), 150);
}

TEST_F(RoutingTest, SendAndPostReachTheMessageMap) {
    tmpl->OpenDocumentFile(nullptr);
    TestView* view = ActiveView();
    // Sent, not posted: the handler has run by the time the call returns, with 42 as its result.
    EXPECT_EQ(view->SendMessage(kMsgPrivate, 3, 4), 42);
    ASSERT_EQ(Log().size(), 1u);
    Log().clear();
    EXPECT_TRUE(view->PostMessage(kMsgPrivate, 5, 6));
    EXPECT_TRUE(Log().empty()); // not before the event loop runs
    QApplication::processEvents();
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0], "private 5,6");
}

TEST_F(RoutingTest, TimersArriveWithTheirId) {
    tmpl->OpenDocumentFile(nullptr);
    TestView* view = ActiveView();
    // The id is 2000 and the delay 1 ms; SetTimer gives back the id it was passed.
    EXPECT_EQ(view->SetTimer(2000, 1), 2000u);
    // Waits for the first tick and no longer than needed, but gives up after 1000 rounds of at
    // least 2 ms, about two seconds.
    for (int i = 0; i < 1000 && view->timerCount == 0; ++i) {
        QThread::msleep(2);
        QApplication::processEvents();
    }
    ASSERT_EQ(view->timerCount, 1);
    EXPECT_EQ(Log().back(), "timer 2000");
    EXPECT_FALSE(view->KillTimer(2000)); // the handler killed it
}

TEST_F(RoutingTest, UpdateAllViewsSkipsTheSender) {
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    // Taken before the second frame is made, because the active view changes once that frame is
    // shown.
    TestView* first = ActiveView();
    // A second frame on the same document.
    CFrameWnd* second = tmpl->CreateNewFrame(doc, nullptr);
    ASSERT_NE(second, nullptr);
    // CreateNewFrame builds the frame and its view; this call then gives the view its first update
    // and shows the frame.
    tmpl->InitialUpdateFrame(second, doc, TRUE);
    auto* other = dynamic_cast<TestView*>(second->GetActiveView());
    ASSERT_NE(other, nullptr);
    // The first updates have already left hints in the views, which would hide what the next call
    // sends.
    first->hints.clear();
    other->hints.clear();
    // The view given as sender is the one passed over; the hint 7 must reach the other.
    doc->UpdateAllViews(first, 7);
    EXPECT_TRUE(first->hints.empty());
    EXPECT_EQ(other->hints, std::vector<LPARAM>{7});
}

TEST_F(RoutingTest, ClosingTheLastFrameDeletesTheDocument) {
    // A difference is tested rather than a fixed number, so documents left from elsewhere would
    // not upset the result.
    const int before = TestDoc::alive;
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    ASSERT_EQ(TestDoc::alive, before + 1);
    CFrameWnd* second = tmpl->CreateNewFrame(doc, nullptr);
    tmpl->InitialUpdateFrame(second, doc, TRUE);
    second->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_EQ(TestDoc::alive, before + 1); // still shown by the first frame
    ASSERT_NE(main->MDIGetActive(), nullptr);
    // With the second frame gone, the active child is the first one, the last to show the
    // document.
    main->MDIGetActive()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_EQ(TestDoc::alive, before);
    // The template must forget the document too, or its list would keep a pointer to a deleted
    // object.
    EXPECT_TRUE(tmpl->GetDocuments().empty());
}

TEST_F(RoutingTest, MdiChildrenAsTabsOrWindows) {
    tmpl->OpenDocumentFile(nullptr);
    tmpl->OpenDocumentFile(nullptr);
    EXPECT_EQ(main->GetMdiArea()->subWindowList().size(), 2);
    // Tabs are the starting mode; nothing in the fixture asks for them.
    EXPECT_EQ(main->GetMdiArea()->viewMode(), QMdiArea::TabbedView);
    main->SetTabbedChildren(false);
    EXPECT_EQ(main->GetMdiArea()->viewMode(), QMdiArea::SubWindowView);
}

// A tab shows its window's title as it is, an "&" of a customer's name included.
TEST_F(RoutingTest, ATabShowsTheAmpersandOfItsTitle) {
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    CFrameWnd* frame = ActiveView()->GetParentFrame();
    frame->SetWindowText("Relation Client : C7 - Durand & Fils");
    QApplication::processEvents();
    const QTabBar* tabs = main->GetMdiArea()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // The tabs stand in the order of the area's window list, so the frame's place in that list is
    // also the number of its tab.
    const int at = int(main->GetMdiArea()->subWindowList().indexOf(
        qobject_cast<QMdiSubWindow*>(frame->GetWidget())));
    ASSERT_GE(at, 0);
    // A tab bar takes a single & as the mark of a mnemonic and would swallow it. The tab's text
    // therefore holds it twice, while the window's own title keeps it once.
    EXPECT_EQ(tabs->tabText(at).toStdString(), "Relation Client : C7 - Durand && Fils");
    EXPECT_EQ(frame->GetWindowText(), "Relation Client : C7 - Durand & Fils");
}

// As a tab, a window fitted to its view before it shows still takes the whole area at once, also
// one marked maximised while it was hidden.
TEST_F(RoutingTest, ATabFittedToItsViewTakesTheWholeAreaWhenItShows) {
    main->GetWidget()->resize(900, 700);
    // Shown first, so that the area has its real size when the child is laid out in it.
    main->GetWidget()->show();
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    CFrameWnd* frame = tmpl->CreateNewFrame(doc, nullptr);
    ASSERT_NE(frame, nullptr);
    // The order matters to this case: the frame is fitted to 200 x 100 and marked maximised while
    // still hidden, and InitialUpdateFrame shows it afterwards.
    frame->FitPaneTo({200, 100}, FALSE);
    frame->GetWidget()->setWindowState(Qt::WindowMaximized);
    tmpl->InitialUpdateFrame(frame, doc, TRUE);
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(frame->GetWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // Being marked maximised is not enough: the window must really have left its fitted size for
    // that of the area.
    EXPECT_EQ(sub->size(), main->GetMdiArea()->viewport()->size());
}

// A view closed on its own inside a frame that stays open is never routed to again: the
// frame's commands and idle updates go on without it (they went to the deleted view).
// A window closed while it handles one of its own events goes once the event is over; what was
// posted to it meanwhile never reaches a view whose document is already deleted.
TEST_F(RoutingTest, MessagesPostedToAWindowClosedDuringItsEventAreDropped) {
    const int before = TestDoc::alive;
    tmpl->OpenDocumentFile(nullptr);
    TestView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    Log().clear();
    // Posted, so that the close happens inside an event of the view itself.
    view->PostMessage(kMsgPostThenClose, 0, 0);
    QApplication::processEvents();
    // The second round gives anything still queued for the closed window its chance to arrive and
    // be logged.
    QApplication::processEvents();
    EXPECT_EQ(TestDoc::alive, before);
    // The text after << is evaluated only when the check fails, so front is never called on an
    // empty log.
    EXPECT_TRUE(Log().empty()) << Log().front();
}

TEST_F(RoutingTest, AViewClosedInsideItsFrameIsNoLongerRoutedTo) {
    tmpl->OpenDocumentFile(nullptr);
    CMDIChildWnd* child = main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->GetActiveView(), nullptr);
    // Closes the view and not its frame, which stays open with no active view.
    child->GetActiveView()->SendMessage(WM_CLOSE);
    // Checked before any event is processed: the frame must drop its pointer during the close
    // itself.
    EXPECT_EQ(child->GetActiveView(), nullptr);
    Log().clear();
    EXPECT_TRUE(main->OnCmdMsg(kCmdAll, CN_COMMAND, nullptr, nullptr));
    // The document lists kCmdAll as well, yet the application answers: the document is reached
    // through the view and leaves the route with it.
    EXPECT_EQ(Log(), (std::vector<std::string>{"app:all"}));
    RecordingCmdUI ui;
    ui.m_nID = kCmdAll;
    // No result is checked from here on; the update and the idle pass have to get through without
    // touching the view that is gone.
    ui.DoUpdate(main, TRUE);
    main->OnIdleUpdateCmdUI();
}

// Closing a window brings back the one the user came from, as tabs and as windows.
TEST_F(RoutingTest, ClosingAWindowReturnsToTheOneBefore) {
    // Both modes run in the same main window, so each round must leave it without children for the
    // next.
    for (const bool tabbed : {true, false}) {
        main->SetTabbedChildren(tabbed);
        std::vector<CMDIChildWnd*> frames;
        for (int i = 0; i < 3; ++i) {
            tmpl->OpenDocumentFile(nullptr);
            QApplication::processEvents();
            frames.push_back(main->MDIGetActive());
        }
        // The order of use becomes 1, 0, 2. When 2 closes, the window before it is 0, while its
        // neighbour in the order of opening would be 1; a choice made by position would fail here.
        main->MDIActivate(frames[0]);
        main->MDIActivate(frames[2]);
        QApplication::processEvents();
        frames[2]->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        EXPECT_EQ(main->MDIGetActive(), frames[0]) << (tabbed ? "tabs" : "windows");
        // Closes the two that are left, so that the next round starts from an empty area.
        for (CMDIChildWnd* left : {frames[0], frames[1]})
            left->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
}

// Tiling windows whose contents are larger than the main window keeps the main window's size:
// the windows are scrolled to, the main window never leaves the screen.
TEST_F(RoutingTest, TilingKeepsTheMainWindowsSize) {
    main->GetWidget()->resize(800, 600);
    QApplication::processEvents();
    // Measured once the resize has been processed, so that the comparison starts from the size the
    // window really took.
    const QSize before = main->GetWidget()->size();
    for (int i = 0; i < 3; ++i) {
        tmpl->OpenDocumentFile(nullptr);
        // Each view demands 1200 x 900, more than the whole 800 x 600 main window, so a minimum
        // size passed up to the main window would make it grow.
        main->MDIGetActive()->GetActiveView()->GetWidget()->setMinimumSize(1200, 900);
    }
    main->MDITile();
    QApplication::processEvents();
    EXPECT_EQ(main->GetWidget()->size(), before);
}

} // namespace
