// The bases of the program's dialogs and pages: help topics, the popup-menu flag, a wizard
// page's lookup edit opening the modal lookup dialog, and a card page's Ctrl+S and F2.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndBridge.h"
#include "tests/support/RecordingHelpApp.h"
#include "windows/CardView.h"
#include "windows/WindowAppState.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/CWizPropertyPage.h"
#include "windows/frames/EPropertySheet.h"
#include "windows/frames/GDialog.h"
#include "windows/frames/GResizablePage.h"

#include <gtest/gtest.h>

#include <vector>

using tx::test::RecordingHelpApp;
using tx::ui::ControlKind;

namespace {

// The ids are used both to find a template and to work out its help topic, so a changed id moves
// the expected topics too.
enum : UINT { kDialog = 30501, kPage = 30502, kView = 30503, kField = 1200 };
const tx::ui::DialogControl kControls[] = {
    {kField, ControlKind::Edit, "", 0, 5, 5, 80, 12, nullptr, nullptr, 0},
};
const tx::ui::DialogTemplate kBaseTemplates[] = {
    {kDialog, "Dialogue", nullptr, 8, 150, 60, 0, kControls, 1},
    {kPage, "Page", nullptr, 8, 150, 60, tx::ui::DS_CHILD, kControls, 1},
    {kView, "", nullptr, 8, 200, 100, tx::ui::DS_CHILD, nullptr, 0},
};
// The constructor of the global object registers the templates during static initialization,
// before a test body can create a dialog or page by its id.
struct BasesRegistrar {
    BasesRegistrar() { tx::ui::RegisterDialogTemplates(kBaseTemplates, std::size(kBaseTemplates)); }
} basesRegistrar;

TEST(DialogBasesTest, ADialogOpensItsHelpTopicAndEndsAPopupsTracking) {
    RecordingHelpApp app;
    GDialog dialog(kDialog);
    ASSERT_TRUE(dialog.Create(kDialog));
    auto& state = tx::windows::GetWindowAppState();
    // The flag is raised by hand in the shared application state, so the message sent next is what
    // has to clear it.
    state.m_bPopupMenuTracking = true;
    dialog.SendMessage(tx::windows::kMsgPopupMenuEnded);
    EXPECT_FALSE(state.m_bPopupMenuTracking);
    dialog.SendMessage(WM_COMMAND, ID_HELP);
    EXPECT_EQ(dialog.SendMessage(WM_HELP), TRUE);
    // The topic is the template id plus 0x20000, here 30501 + 131072 = 161573. It appears twice
    // because the help command and WM_HELP each open it once.
    EXPECT_EQ(app.topics, (std::vector<DWORD_PTR>{kDialog + 0x20000, kDialog + 0x20000}));
    dialog.DestroyWindow();
}

TEST(DialogBasesTest, AWizardPagesLookupEditOpensTheLookupDialog) {
    CWnd top;
    ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0));
    CPropertySheet sheet(0u, &top);
    CWizPropertyPage page(kPage);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&top, WS_CHILD | WS_VISIBLE));
    GEditCombo edit;
    std::vector<const GEditCombo*> looked;
    // The lookup callback is static, thus shared by the pages of this class, and the lambda holds
    // references to locals of this test. It has to be cleared before the test returns.
    CWizPropertyPage::SetLookupDialog([&](GEditCombo& asking, CWnd& over) {
        looked.push_back(&asking);
        EXPECT_EQ(&over, &page);
    });
    // The edit is cast to CWnd* before it becomes an integer, so both sends carry the same pointer
    // type and the page has to find out for itself whether the window is a lookup edit. The reply
    // is -1 in either case, so only the callback tells them apart.
    EXPECT_EQ(page.SendMessage(tx::windows::kMsgOpenList, 0, LPARAM(static_cast<CWnd*>(&edit))),
              -1);
    // Something that is no lookup edit opens nothing.
    EXPECT_EQ(page.SendMessage(tx::windows::kMsgOpenList, 0, LPARAM(&top)), -1);
    // A single entry shows that the first send reached the callback and the second, with a plain
    // window, did not.
    EXPECT_EQ(looked, std::vector<const GEditCombo*>{&edit});
    CWizPropertyPage::SetLookupDialog(nullptr);
}

// A card page in its card: view, page holder, embedded sheet, page.
class SavingView : public CFichiersView {
public:
    // Stands in for the card: it counts saves instead of writing a record and keeps the keys that
    // reach it through its message map.
    SavingView() : CFichiersView(kView) {}
    BOOL SaveRecord() override {
        ++saves;
        return TRUE;
    }
    void OnKeyDown(UINT key, UINT, UINT) { keys.push_back(key); }
    int saves = 0;
    std::vector<UINT> keys;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SavingView, CFichiersView)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST(DialogBasesTest, ACardPageSavesOnCtrlSAndLeavesF2ToTheCard) {
    RecordingHelpApp app;
    CWnd top;
    ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0));
    auto* view = new SavingView;
    ASSERT_TRUE(
        view->CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 400, 300}, &top, 1));
    CWnd holder;
    holder.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{10, 10, 300, 200}, view, 2);
    // The page sits several windows below the view (view, holder, sheet, page), so a key or a save
    // has to travel up through the holder and the sheet to reach the card.
    EPropertySheet sheet(0, &holder, 0);
    GResizablePage page(kPage, 0);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.CreateInParent(WS_CHILD | WS_VISIBLE, 0));
    CWnd* field = page.GetDlgItem(kField);
    ASSERT_NE(field, nullptr);
    MSG f2{field, WM_KEYDOWN, VK_F2, 0};
    // FALSE together with an empty key list means that the page neither consumes F2 nor passes it
    // to the view itself.
    EXPECT_FALSE(page.PreTranslateMessage(&f2));
    EXPECT_TRUE(view->keys.empty());
    MSG other{field, WM_KEYDOWN, 'A', 0};
    // An ordinary key is passed on to the view. Without Ctrl it must not save, so the save count
    // stays at 0.
    page.PreTranslateMessage(&other);
    EXPECT_EQ(view->keys, std::vector<UINT>{'A'});
    EXPECT_EQ(view->saves, 0);
    // Ctrl+S saves the card and goes no further.
    tx::ui::SetKeyModifiers(true, false, false);
    MSG save{field, WM_KEYDOWN, 'S', 0};
    EXPECT_TRUE(page.PreTranslateMessage(&save));
    // The modifier state is global to the program. It is released before the checks so that later
    // tests do not run with Ctrl held down.
    tx::ui::SetKeyModifiers(false, false, false);
    EXPECT_EQ(view->saves, 1);
    // The list still holds only the earlier 'A', so the S was used up by the save and not
    // forwarded as a key.
    EXPECT_EQ(view->keys, std::vector<UINT>{'A'});
}

} // namespace
