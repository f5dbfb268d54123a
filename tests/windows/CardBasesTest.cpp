// The MDI child's minimum size and the card page and sheet relays.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/WinApp.h"
#include "tests/support/RecordingHelpApp.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/EFormView.h"
#include "windows/frames/EMDIChildWnd.h"
#include "windows/frames/EPropertyPage.h"
#include "windows/frames/EPropertySheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>

using tx::test::RecordingHelpApp;
using tx::ui::ControlKind;

namespace {

// The two ids differ because they come back in the help topics checked below. Both templates use
// the same control table, so kField exists in the page and in the form.
enum : UINT { kCardPage = 30201, kForm = 30202, kField = 1200 };

// A card view that records what reaches it: the bases know the card view by its runtime class.
class RecordingCardView : public CFichiersView {
    DECLARE_DYNAMIC(RecordingCardView)
public:
    RecordingCardView() : CFichiersView(kForm) {}
    std::vector<std::pair<UINT, WPARAM>> received;
    // Returns 7 so that a relay which passed the view's answer on would be noticed: the page has
    // to give 0.
    LRESULT OnRelay(WPARAM w, LPARAM) {
        received.push_back({2125, w});
        return 7;
    }
    LRESULT OnOpenList(WPARAM w, LPARAM) {
        received.push_back({2128, w});
        return 0;
    }
    // Keys go into the same list as the relayed messages, marked WM_KEYDOWN, and the base is not
    // called, so one list shows what arrived and how often.
    void OnKeyDown(UINT key, UINT, UINT) { received.push_back({WM_KEYDOWN, key}); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNAMIC(RecordingCardView, CFichiersView)
BEGIN_MESSAGE_MAP(RecordingCardView, CFichiersView)
ON_MESSAGE(2125, OnRelay)
ON_MESSAGE(2128, OnOpenList)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

const tx::ui::DialogControl kPageControls[] = {
    {kField, ControlKind::Edit, "", 0, 5, 5, 80, 12, nullptr, nullptr, 0},
};
const tx::ui::DialogTemplate kTemplates[] = {
    {kCardPage, "Infos", nullptr, 8, 150, 60, tx::ui::DS_CHILD, kPageControls, 1},
    {kForm, "", nullptr, 8, 200, 100, tx::ui::DS_CHILD, kPageControls, 1},
};
// The constructor runs during static initialisation, so both templates are registered before a
// test names one by its id.
struct Registrar {
    Registrar() { tx::ui::RegisterDialogTemplates(kTemplates, std::size(kTemplates)); }
} registrar;

// A card: view, page holder, embedded sheet, page.
struct Card {
    // Members are destroyed in reverse order: page and sheet first, then the holder, then the top
    // window they hang under. Keep this order when adding a member.
    CWnd top;
    RecordingCardView* view = new RecordingCardView;
    CWnd holder;
    EPropertySheet sheet{0, &holder, 0};
    EPropertyPage page{kCardPage, 0};
    Card() {
        top.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0);
        // The qualified name picks the plain window creation with a rectangle and a parent, not
        // the Create of CFichiersView that takes a context, so no document or frame is needed.
        view->CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 400, 300}, &top, 1);
        holder.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{10, 10, 300, 200}, view, 2);
        sheet.AddPage(&page);
        sheet.CreateInParent(WS_CHILD | WS_VISIBLE, 0);
    }
};

TEST(CardBasesTest, PageRelaysReachTheCardView) {
    Card card;
    EXPECT_EQ(card.page.SendMessage(2125, 3, 4), 0); // the relay answers 0, whatever the view says
    EXPECT_EQ(card.page.SendMessage(2128, 5, 0), 0);
    ASSERT_EQ(card.view->received.size(), 2u);
    EXPECT_EQ(card.view->received[0], (std::pair<UINT, WPARAM>{2125, 3}));
    EXPECT_EQ(card.view->received[1], (std::pair<UINT, WPARAM>{2128, 5}));
    // The sheet fills its parent.
    EXPECT_EQ(card.sheet.GetWidget()->size(), card.holder.GetWidget()->size());
    // Card asks for neither extended style, so CreateInParent has to set both. Tab navigation
    // enters a window's children only when that window carries WS_EX_CONTROLPARENT, hence the need
    // on the holder as well as on the sheet.
    EXPECT_TRUE(card.sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_TRUE(card.holder.GetExStyle() & WS_EX_CONTROLPARENT);
}

TEST(CardBasesTest, PageOutsideACardRelaysNothing) {
    CWnd top;
    top.Create(nullptr, "", 0, CRect{0, 0, 300, 200}, nullptr, 0);
    EPropertySheet sheet(0, &top, 0);
    EPropertyPage page(kCardPage, 0);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.CreateInParent(WS_CHILD | WS_VISIBLE, 0));
    // No CFichiersView stands above this page, so the relay has nobody to send to and must still
    // answer 0.
    EXPECT_EQ(page.SendMessage(2125, 1, 1), 0);
}

TEST(CardBasesTest, PageKeysGoToTheCardViewAndF1ToHelp) {
    RecordingHelpApp app;
    Card card;
    CWnd* field = card.page.GetDlgItem(kField);
    ASSERT_NE(field, nullptr);
    // Hands a key aimed at the page's field to the application's pre-translation. TRUE means the
    // key is used up, FALSE that it still goes on to the field.
    auto press = [&](UINT vk) {
        MSG msg{field, WM_KEYDOWN, vk, 0};
        return app.PreTranslateMessage(&msg);
    };
    EXPECT_TRUE(press(VK_F1));
    // 0x20000 is the base MFC adds to a dialog's resource id to form its help topic: 30201 +
    // 131072 = 161273.
    EXPECT_EQ(app.topics, std::vector<DWORD_PTR>{kCardPage + 0x20000});
    EXPECT_TRUE(card.view->received.empty());
    EXPECT_FALSE(press(VK_TAB));
    EXPECT_TRUE(card.view->received.empty()); // Tab stays in the page
    // The view is told of the letter and the result is still FALSE, so the field gets to handle it
    // as typing.
    EXPECT_FALSE(press('A'));
    ASSERT_EQ(card.view->received.size(), 1u);
    EXPECT_EQ(card.view->received[0], (std::pair<UINT, WPARAM>{WM_KEYDOWN, 'A'}));
}

TEST(CardBasesTest, EscapeInTheSheetIsPostedToTheCardView) {
    RecordingHelpApp app;
    Card card;
    card.view->received.clear();
    MSG msg{&card.sheet, WM_KEYDOWN, VK_ESCAPE, 0};
    card.sheet.PreTranslateMessage(&msg);
    EXPECT_TRUE(card.view->received.empty()); // posted: after the sheet's own processing
    QApplication::processEvents();
    ASSERT_EQ(card.view->received.size(), 1u);
    EXPECT_EQ(card.view->received[0].second, WPARAM(VK_ESCAPE));
}

TEST(CardBasesTest, RealKeyPressesGoThroughPreTranslation) {
    RecordingHelpApp app;
    Card card;
    card.view->received.clear();
    QWidget* edit = card.page.GetDlgItem(kField)->GetWidget();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent returns once the event has been handled, so the help topic can be checked without
    // running the event loop.
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(app.topics.size(), 1u);
}

// --- frames fitted by their form ---

class DemoForm : public EFormView {
    DECLARE_DYNCREATE(DemoForm)
public:
    DemoForm() : EFormView(kForm) {}
};
IMPLEMENT_DYNCREATE(DemoForm, EFormView)

class DemoDoc : public CDocument {
    DECLARE_DYNCREATE(DemoDoc)
};
IMPLEMENT_DYNCREATE(DemoDoc, CDocument)

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        main->GetWidget()->resize(1000, 800);
        // TearDown destroys the main window through this pointer. When LoadFrame fails above,
        // SetUp leaves before this line and the pointer is never given the window.
        app.m_pMainWnd = main;
        tmpl = new CMultiDocTemplate(4590, RUNTIME_CLASS(DemoDoc), RUNTIME_CLASS(EMDIChildWnd),
                                     RUNTIME_CLASS(DemoForm));
        app.AddDocTemplate(tmpl);
    }
    void TearDown() override {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        QApplication::processEvents();
    }
    RecordingHelpApp app;
    CMDIFrameWnd* main = nullptr;
    CMultiDocTemplate* tmpl = nullptr;
};

TEST_F(FrameTest, WithoutTheFormsSizeTheFrameHasNoMinimum) {
    auto* frame = new EMDIChildWnd; // frames delete themselves with their window
    ASSERT_TRUE(frame->LoadFrame(4590, 0, main, nullptr));
    MINMAXINFO mmi{};
    // Starts from 50 by 50 so that the zeros expected below can only come from the frame's
    // handler.
    mmi.ptMinTrackSize = {50, 50};
    frame->SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize, (CPoint{0, 0}));
    frame->DestroyWindow();
}

TEST_F(FrameTest, TheFormFitsItsFrameOnceAndFixesTheMinimum) {
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<EMDIChildWnd*>(main->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    auto* form = dynamic_cast<DemoForm*>(frame->GetActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->createSize.cx, tx::ui::DluToPixelsX(200));
    EXPECT_EQ(form->createSize.cy, tx::ui::DluToPixelsY(100));
    CRect r;
    frame->GetWindowRect(&r);
    // The minimum is the outer size of the fitted frame, borders and caption included, which is
    // why it may exceed the form's own size but not fall below it.
    EXPECT_EQ(frame->minTrackWidth, r.Width());
    EXPECT_EQ(frame->minTrackHeight, r.Height());
    EXPECT_GE(frame->minTrackWidth, form->createSize.cx);
    EXPECT_EQ(frame->GetWidget()->minimumWidth(), frame->minTrackWidth);

    // A later initial update neither refits the frame nor resends the size.
    frame->GetWidget()->resize(frame->minTrackWidth + 100, frame->minTrackHeight + 50);
    const int width = frame->GetWidget()->width();
    form->OnInitialUpdate();
    EXPECT_EQ(frame->GetWidget()->width(), width);
    EXPECT_EQ(frame->minTrackWidth, r.Width());

    // A second 2339 takes the frame's size at that moment.
    frame->SendMessage(2339, 0, 0);
    // The minimum grows from the fitted width to the enlarged one, so this message must not be
    // sent after the user has resized the frame unless that is wanted.
    EXPECT_EQ(frame->minTrackWidth, width);
}

TEST_F(FrameTest, HelpCommandOpensTheFormsTopic) {
    tmpl->OpenDocumentFile(nullptr);
    main->SendMessage(WM_COMMAND, ID_HELP);
    // The topic comes from the active form, not from the frame's 4590: 30202 + 131072 = 161274.
    EXPECT_EQ(app.topics, std::vector<DWORD_PTR>{kForm + 0x20000});
}

} // namespace
