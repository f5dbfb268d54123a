// The label edits of the range pages on a real dossier: a "from" edit starts empty, a "to"
// edit on the last label of its key (whatever that record's code), and the range reads the
// label of the record an edit holds; a label typed that no record has opens the table's list
// and, nothing chosen there, is refused: the edit shows again the record it held.
#include "print/options/LabelEdits.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/DialogTemplate.h"
#include "print/framework/DlgPrintDefault.h"
#include "tests/support/FramedTablesFixture.h"
#include "windows/controls/LookupDialog.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace tx::print;

constexpr uint32_t kCustomers = 1190;
constexpr int kFrom = 101, kTo = 102, kOther = 103;

// A print dialog holding a range of customer names and another edit to leave them for.
const tx::ui::DialogControl kControls[] = {
    {kFrom, tx::ui::ControlKind::Edit, "", 0, 7, 7, 100, 12, nullptr, nullptr, 0},
    {kTo, tx::ui::ControlKind::Edit, "", 0, 7, 23, 100, 12, nullptr, nullptr, 0},
    {kOther, tx::ui::ControlKind::Edit, "", 0, 7, 39, 100, 12, nullptr, nullptr, 0},
};
const tx::ui::DialogTemplate kRange{64599, "Bornes",  "MS Sans Serif",     8, 120, 60,
                                    0,     kControls, std::size(kControls)};

class RangeDialog : public CDlgPrintDefault {
public:
    RangeDialog() : CDlgPrintDefault(kCustomers, nullptr, kRange.id) {}
    EEditRsCli from, to;
    RangeBound fromBound, toBound;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDlgPrintDefault::DoDataExchange(pDX);
        DDX_Control(pDX, kFrom, from);
        DDX_Control(pDX, kTo, to);
    }
    BOOL OnInitDialog() override {
        CDlgPrintDefault::OnInitDialog();
        EXPECT_TRUE(InitRangeEdit(from, fromBound, LookupRef::LibClient, LookupEnd::kPlain));
        EXPECT_TRUE(InitRangeEdit(to, toBound, LookupRef::LibClient, LookupEnd::kShowLast));
        return TRUE;
    }
};

class LabelEditsTest : public FramedTablesFixture {
protected:
    void SetUp() override {
        FramedTablesFixture::SetUp();
        tx::ui::RegisterDialogTemplates(&kRange, 1);
        for (const auto& [code, name] :
             {std::pair{"C1", "Boulangerie Martin"}, std::pair{"C2", "Epicerie Dubois"},
              std::pair{"C3", "Moulin Arnaud"}, std::pair{"C4", "Alimentation Roux"}}) {
            EDataTable customers(kCustomers);
            customers.InitBuffer();
            std::strcpy(reinterpret_cast<char*>(customers.GetBuffer()), code);
            std::strcpy(reinterpret_cast<char*>(customers.GetBuffer() + 11), name);
            ASSERT_GE(customers.Insert(), 0);
        }
        tx::windows::SetLookupDialogOpener([this](GEditCombo&, CWnd*) { ++lookups; });
    }
    void TearDown() override {
        tx::windows::SetLookupDialogOpener(nullptr);
        FramedTablesFixture::TearDown();
    }
    int lookups = 0;
};

TEST_F(LabelEditsTest, ARangeStartsOnTheWholeTableAndRefusesALabelNoRecordHas) {
    RangeDialog dialog;
    ASSERT_TRUE(dialog.Create(kRange.id, main));
    EXPECT_EQ(dialog.from.GetWindowText(), "");
    EXPECT_EQ(RangeLabel(dialog.from), "");
    EXPECT_EQ(dialog.to.GetWindowText(), "Moulin Arnaud");
    EXPECT_EQ(RangeLabel(dialog.to), "Moulin Arnaud");

    // A label the table has is taken.
    dialog.to.SetWindowText("Epicerie Dubois");
    dialog.to.CheckOnLeave(dialog.GetDlgItem(kOther));
    EXPECT_EQ(RangeLabel(dialog.to), "Epicerie Dubois");
    EXPECT_EQ(lookups, 0);

    // One no record has opens the list; nothing chosen, the edit keeps the record it held.
    dialog.to.SetWindowText("Zinc et Cie");
    dialog.to.CheckOnLeave(dialog.GetDlgItem(kOther));
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(dialog.to.GetWindowText(), "Epicerie Dubois");
    EXPECT_EQ(RangeLabel(dialog.to), "Epicerie Dubois");
    dialog.DestroyWindow();
}

} // namespace
