// The lookups of a party's addresses and contacts, off-screen: an address field opens the
// addresses of its party and kind (its another combo widening them), a creator names the party
// of an address lookup without a field, and a contact field hides the kind of party and keeps
// the party's code out of the sort choices when the list is restricted.
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Contacts.h"
#include "lists/browse/BrowseView.h"
#include "lists/lookup/BrowseDlgAdresses.h"
#include "lists/program/ListSeams.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/ModalRunner.h"
#include "tests/lists/ListsFixture.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/LookupDialog.h"
#include "windows/frames/CardPlacement.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using tx::ui::ModalScript;

namespace {

using Strings = std::vector<std::string>;

// A party is known by its kind and code together: "C1" of kind 0 and "C1" of kind 2 are two
// different parties.
struct AddressRow {
    uint8_t partyKind;
    const char* party;
    uint8_t kind; // 1 invoicing, 0 delivery
    const char* text;
};

// The host window and the address table are shared by the tests, while each one creates its own
// field or dialog. Run takes a function that opens the dialog, so the same script serves a direct
// DoModal and the installed opener.
class PartyLookupTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 200, 40), nullptr, 1));
        addressTable = std::make_unique<EDataTable>(22765);
        // Each row after the first differs from it in one respect: the kind of address, the
        // party's code or the kind of party. A lookup that ignored one of these would show a row
        // too many.
        AddAddresses({{0, "C1", 1, "C1 facturation"},
                      {0, "C1", 0, "C1 livraison"},
                      {0, "C2", 1, "C2 facturation"},
                      {2, "C1", 1, "F C1 commande"}});
    }
    // The host goes first, then the process-wide hooks that a test may have installed, then the
    // table, which must be released before the base takes the dossier down. Clearing a hook that
    // was never set does no harm.
    void TearDown() override {
        host.DestroyWindow();
        QApplication::processEvents();
        tx::windows::SetLookupDialogOpener(nullptr);
        tx::windows::SetCardPlacementStore(nullptr);
        CBrowseGridMethod::SetRightCheck(nullptr);
        addressTable.reset();
        ListsTest::TearDown();
    }
    void AddAddresses(std::initializer_list<AddressRow> rows) {
        EDataTable& addresses = *addressTable;
        for (const AddressRow& row : rows) {
            addresses.InitBuffer();
            // The record writes straight into the table's buffer, which Insert then stores.
            // InitBuffer therefore comes first in each round, or values of the previous row would
            // remain.
            tx::rec::Adresses rec(addresses.GetBuffer());
            rec.SetTypeTiers(row.partyKind);
            rec.SetCodeTiers(row.party);
            rec.SetTypeAdresse(row.kind);
            rec.SetAdresse(row.text);
            // The counter is a member, so numbers go on from one call to the next, starting at 1.
            // It has eight bits and would repeat after 255 rows.
            rec.SetNumAdresse(++m_numbers); // unique per party
            ASSERT_GE(addresses.Insert(), 0);
        }
    }
    // Runs `dlg` (or whatever `open` runs) with `act` working it, then cancels.
    static void Run(const std::function<void()>& open,
                    const std::function<void(CBrowseDlg&)>& act) {
        ModalScript script;
        script.ExpectDialog(IDD_BROWSE, [&](CWnd& wnd) {
            act(dynamic_cast<CBrowseDlg&>(wnd));
            QApplication::processEvents();
            return IDCANCEL;
        });
        open();
        EXPECT_EQ(script.Verify(), "");
    }
    // The text field `name` of every row's record.
    static Strings Rows(CBrowseDlg& dlg, const char* name) {
        Strings rows;
        EDataTable& table = *dlg.GetTable();
        // The field must exist and hold zero-terminated text, as its bytes are read directly at
        // its offset in the record. Rows whose record can't be reached are left out, so the result
        // may be shorter than the grid.
        const DVariable* field = table.GetRubric()->FindVariable(name);
        CGridData& data = *dlg.Grid().GetGridData();
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (table.RePos(data.GetPosition(row)) >= 0)
                rows.emplace_back(
                    reinterpret_cast<const char*>(table.GetBuffer() + field->GetOffset()));
        return rows;
    }
    static Strings Choices(CComboBox& combo) {
        Strings texts;
        for (int i = 0; i < combo.GetCount(); ++i)
            texts.push_back(combo.GetLBText(i));
        return texts;
    }
    // The sort choices show titles, not variable names, so the name is first turned into its
    // title: the header, or the name itself when the header is empty. The whole title must match.
    static bool Offers(CBrowseDlg& dlg, const char* variable) {
        const DVariable* v = dlg.GetTable()->GetRubric()->FindVariable(variable);
        const std::string title =
            (v->GetHeader().IsEmpty() ? v->GetName() : v->GetHeader()).c_str();
        const Strings choices = Choices(dlg.SortCombo());
        return std::find(choices.begin(), choices.end(), title) != choices.end();
    }

    CWnd host;
    std::unique_ptr<EDataTable> addressTable;
    uint8_t m_numbers = 0;
};

TEST_F(PartyLookupTest, AnAddressFieldOpensItsPartysAddressesOfItsKind) {
    EEditComboAdresse field;
    char value[40] = "";
    ASSERT_TRUE(field.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 90));
    ASSERT_TRUE(field.Bind(kTypeZString, value, sizeof value));
    field.AttachTable(addressTable.get(), 0, -1);
    const char owner[] = "C1";
    // Owner code, owner kind and address level must be set before the lookup opens. With "C1", 0
    // and 1, only "C1 facturation" fits.
    field.m_ownerCode = owner;
    field.m_ownerKind = 0;
    field.m_addressLevel = 1;
    field.SetWindowText("C1 fact");
    tx::lists::InstallListSeams();
    // Every address of the party is walked in an order the file may lack: the user may build it.
    CBrowseGridMethod::SetRightCheck([](int right, CWnd*) { return right == 192; });
    Run([&] { tx::windows::OpenLookupDialog(field, &host); },
        [](CBrowseDlg& dlg) {
            // The opener has to choose the address dialog from the type of the field.
            EXPECT_NE(dynamic_cast<CBrowseDlgAdresses*>(&dlg), nullptr);
            EXPECT_EQ(Rows(dlg, "Adresse"), Strings{"C1 facturation"});
            EXPECT_EQ(dlg.SearchBox().GetWindowText(), "")
                << "an address field gives no search text";
            // "Tous" in the another combo: every address of the party.
            CComboBox& kinds = dlg.AnotherCombo();
            ASSERT_FALSE(kinds.GetWidget()->isHidden());
            // Selecting by code sends no notification, so the command follows by hand.
            kinds.SetCurSel(0);
            dlg.SendMessage(WM_COMMAND, WPARAM((UINT(CBN_SELCHANGE) << 16) | IDC_LIST_ANOTHER),
                            LPARAM(&kinds));
            // The rows come with the dialog's index timer, by name.
            const Strings all{"C1 facturation", "C1 livraison"};
            // qWaitFor handles events until the rows match or five seconds have passed. The
            // addresses of C2 and of the other kind of party must stay out even with "Tous".
            EXPECT_TRUE(QTest::qWaitFor([&] { return Rows(dlg, "Adresse") == all; }, 5000))
                << Rows(dlg, "Adresse").size();
        });
    field.DestroyWindow();
}

TEST_F(PartyLookupTest, ACreatorNamesThePartyOfAnAddressLookup) {
    const struct {
        uint8_t partyKind;
        uint8_t kind;
        const char* party;
        Strings rows;
    } cases[] = {
        {0, 0, "C1", {"C1 livraison", "C1 facturation"}},
        {0, 1, "C1", {"C1 facturation"}},
        {2, 0, "C1", {"F C1 commande"}},
        {0, 1, "C2", {"C2 facturation"}},
    };
    for (const auto& c : cases) {
        // There is no field here, so SetParty alone says whose addresses to list and must come
        // before DoModal. Kind 1 narrows to the invoicing addresses, while kind 0 leaves every
        // address of the party: C1 then gives two rows, and party kind 2 gives its only address
        // although that one has kind 1. The order of the rows is compared too.
        CBrowseDlgAdresses dlg(false, nullptr);
        dlg.SetParty(c.partyKind, c.kind, c.party);
        Run([&] { dlg.DoModal(); },
            [&](CBrowseDlg& shown) { EXPECT_EQ(Rows(shown, "Adresse"), c.rows) << c.party; });
    }
}

TEST_F(PartyLookupTest, AContactFieldHidesTheKindOfPartyAndARestrictedListThePartysCode) {
    EDataTable contacts(14979);
    const struct {
        uint8_t kind;
        const char* party;
        const char* name;
    } people[] = {{0, "C1", "Dupont"}, {0, "C2", "Durand"}, {3, "X1", "Martin"}};
    for (const auto& p : people) {
        contacts.InitBuffer();
        tx::rec::Contacts rec(contacts.GetBuffer());
        rec.SetTypeTiers(p.kind);
        rec.SetCodeTiers(p.party);
        rec.SetNom(p.name);
        ASSERT_GE(contacts.Insert(), 0);
    }
    const struct {
        uint8_t kind;
        const char* party; // null: the field names none
        Strings rows;
        bool codeOffered;
    } cases[] = {
        {0, nullptr, {"Dupont", "Durand"}, true},
        {0, "C1", {"Dupont"}, false},
        {3, nullptr, {"Martin"}, false},
    };
    // Kind 0 without a party lists Dupont and Durand, who belong to different parties, so sorting
    // by party code is offered. Naming C1 leaves Dupont alone and removes that choice, and kind 3
    // is without it even when no party is named.
    for (const auto& c : cases) {
        EEditComboContact field;
        char value[40] = "";
        ASSERT_TRUE(field.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 91));
        ASSERT_TRUE(field.Bind(kTypeZString, value, sizeof value));
        field.AttachTable(&contacts, 0, -1);
        // The owner must be set before the dialog is built from the field.
        field.SetOwner(c.kind, c.party);
        CBrowseDlgTarlen dlg(&field, &host);
        Run([&] { dlg.DoModal(); },
            [&](CBrowseDlg& shown) {
                EXPECT_TRUE(shown.AnotherCombo().GetWidget()->isHidden());
                Strings rows = Rows(shown, "Nom");
                // Sorted so that the comparison depends on who is listed and not on the dialog's
                // current order.
                std::sort(rows.begin(), rows.end());
                EXPECT_EQ(rows, c.rows) << int(c.kind);
                EXPECT_EQ(Offers(shown, "CodeTiers"), c.codeOffered) << int(c.kind);
            });
        field.DestroyWindow();
    }
}

} // namespace
