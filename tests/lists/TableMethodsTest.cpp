// The controllers of the restricted lists, off-screen over small tables: what the another
// combo offers and starts on, which records each choice lists, what is kept from one opening
// to the next, and what the code field that opened a list imposes.
#include "lists/browse/TableMethods.h"
#include "lists/browse/methods/MethodAdresses.h"
#include "lists/browse/methods/MethodArticles.h"
#include "lists/browse/methods/MethodClients.h"
#include "lists/browse/methods/MethodContacts.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CStatut.h"
#include "tests/lists/ListsFixture.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/LookupEdits.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Villes.h"
#include "tables/parties/CObjet.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// Opens the list of one table through the controller that MakeBrowseGridMethod picks from the
// table's number, then compares the combo's entries and the grid's rows with a few known records.
// Open builds fresh controls and a fresh controller each time, but its settings use the same
// registry key, so what one opening stores reaches the next. Choose plays the user's selection and
// Rows reads back the result. The right check is shared by all controllers, so it is set before
// each test and removed after it. Tests with a field pass it through Open's callback, because the
// restriction must be in place before Init.
class TableMethodsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // Grants right 192 and refuses the others. A test that needs a refusal replaces this
        // check, and TearDown clears whichever one is set.
        CBrowseGridMethod::SetRightCheck([](int right, CWnd*) { return right == 192; });
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 400}, nullptr, 0));
    }
    // Close comes first because the grid, the combo and the warning are children of top.
    void TearDown() override {
        Close();
        top.DestroyWindow();
        QApplication::processEvents();
        CBrowseGridMethod::SetRightCheck(nullptr);
        ListsTest::TearDown();
    }

    // Binds the list of `table` as an owner does: the another combo filled before Init, the
    // field's restriction (through `before`) between them.
    void Open(EDataTable& table, const char* column,
              const std::function<void(CBrowseGridMethod&)>& before = {}) {
        // Lets a test call Open again to play a second opening, with nothing left of the previous
        // controls.
        Close();
        grid = std::make_unique<CGridCtrl>();
        another = std::make_unique<CComboBox>();
        warning = std::make_unique<CStatic>();
        // A new object over the same key, so a reopened list reads values stored earlier. Close
        // leaves it alone, which lets a test write to its key between two openings.
        settings = std::make_unique<CGridSettings>(Chaine("Listes/Restreinte"));
        ASSERT_TRUE(
            grid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 500, 300}, &top, 1));
        ASSERT_TRUE(another->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, &top, 26805));
        ASSERT_TRUE(warning->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, &top, 26860));
        list = &table;
        method = MakeBrowseGridMethod(uint32_t(table.GetTableNumber()), &top);
        method->SetTable(&table);
        method->SetAnotherCombo(another.get());
        method->SetWarning(warning.get());
        method->FillAnother();
        if (before)
            before(*method);
        // Columns are named by the tests but passed to Init as accelerators. The name must exist
        // in the table, since the result of FindVariable is used directly.
        const uint32_t id = table.GetRubric()->FindVariable(column)->GetAccelerator();
        ASSERT_TRUE(method->Init(grid.get(), settings.get(), {id}, {}));
        QApplication::processEvents();
    }
    // The controller goes before the controls it was given. The null tests allow a call before the
    // first Open or a second one in a row.
    void Close() {
        method.reset();
        if (grid != nullptr)
            grid->DestroyWindow();
        if (another != nullptr)
            another->DestroyWindow();
        if (warning != nullptr)
            warning->DestroyWindow();
        grid.reset();
        another.reset();
        warning.reset();
    }
    // The text of the first column of every row.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        CGridData& data = *grid->GetGridData();
        // Reads the loaded rows only, which is enough for tables of a few records.
        for (long row = 0; row < data.GetRowsLoaded(); ++row) {
            CUGCell cell;
            data.GetCell(0, row, cell);
            rows.push_back(cell.text.c_str());
        }
        return rows;
    }
    // Takes the position of the entry in the combo. SetCurSel notifies nobody, so the controller's
    // handler is called directly.
    void Choose(int entry) {
        another->SetCurSel(entry);
        method->OnSelchangeAnother();
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> texts;
        for (int i = 0; i < another->GetCount(); ++i)
            texts.push_back(another->GetLBText(i));
        return texts;
    }
    // Whether `control` shows once its window is shown.
    bool Shown(CWnd& control) const { return control.GetWidget()->isVisibleTo(top.GetWidget()); }
    // Returns the value stored with the selected entry, not its position. In the supplier list
    // "Actif" is entry 1 but carries 0, so Chosen gives 0 where Choose would need 1.
    int Chosen() const { return int(intptr_t(another->GetItemData(another->GetCurSel()))); }

    CWnd top;
    std::unique_ptr<CGridCtrl> grid;
    std::unique_ptr<CComboBox> another;
    std::unique_ptr<CStatic> warning;
    std::unique_ptr<CGridSettings> settings;
    std::unique_ptr<CBrowseGridMethod> method;
    EDataTable* list = nullptr;
};

using Strings = std::vector<std::string>;

// One address to insert. The party is identified by kind and code together: kind 0 goes with the
// customers here and kind 2 with the suppliers, and both may use the same code.
struct AddressLine {
    uint8_t partyKind;
    const char* party;
    uint8_t billing; // the record's address kind: 1 invoicing, 0 delivery
    const char* text;
    uint8_t number;
};

// The table has a single record buffer and rec writes straight into it, so InitBuffer must clear
// it before each row or values of the previous address would remain. Insert returns a negative
// number on failure.
void AddAddresses(EDataTable& table, std::initializer_list<AddressLine> rows) {
    for (const AddressLine& row : rows) {
        table.InitBuffer();
        tx::rec::Adresses rec(table.GetBuffer());
        rec.SetTypeTiers(row.partyKind);
        rec.SetCodeTiers(row.party);
        rec.SetTypeAdresse(row.billing);
        rec.SetAdresse(row.text);
        rec.SetNumAdresse(row.number);
        ASSERT_GE(table.Insert(), 0);
    }
}

TEST_F(TableMethodsTest, AnAddressFieldListsItsPartysAddressesOfItsKind) {
    EDataTable addresses(22765);
    // The last row has the code C1 under another party kind. It would show up if the restriction
    // compared the code alone.
    AddAddresses(addresses, {{0, "C1", 1, "C1 facturation", 1},
                             {0, "C1", 0, "C1 livraison", 2},
                             {0, "C2", 1, "C2 facturation", 1},
                             {2, "C1", 1, "F C1 commande", 1}});
    EEditComboAdresse field;
    const char owner[] = "C1";
    field.m_ownerCode = owner;
    field.m_ownerKind = 0;
    // Level 1 makes the list start on the entry that carries 1, "Facturation".
    field.m_addressLevel = 1;
    Open(addresses, "Adresse", [&](CBrowseGridMethod& m) { m.SetRestriction(&field); });
    EXPECT_EQ(Entries(), (Strings{"Tous", "Facturation", "Livraison"}));
    EXPECT_EQ(Chosen(), 1);
    EXPECT_EQ(Rows(), Strings{"C1 facturation"});

    // "Tous" drops the address kind but keeps the party, so the addresses of C2 and of the
    // supplier C1 stay out.
    Choose(0);
    EXPECT_EQ(Rows(), (Strings{"C1 facturation", "C1 livraison"})) << "all of C1's addresses";
    Choose(2);
    EXPECT_EQ(Rows(), Strings{"C1 livraison"});
}

// With no field to name a party, customers and suppliers are listed together and each entry
// carries the wording of both. Entry 2 leaves only the F1 address, the one row with address kind
// 0.
TEST_F(TableMethodsTest, AnAddressListWithoutFieldJoinsTheKindsOfBothParties) {
    EDataTable addresses(22765);
    AddAddresses(addresses, {{0, "C1", 1, "C1 facturation", 1}, {2, "F1", 0, "F1 enlevement", 1}});
    Open(addresses, "Adresse");
    // The list texts use one byte per character, with E8 for the accented e. The escape ends at
    // the "v", which is not a hexadecimal digit.
    EXPECT_EQ(Entries(), (Strings{"Tous", "Facturation / Commande", "Livraison / Enl\xE8vement"}));
    EXPECT_EQ(Rows(), (Strings{"C1 facturation", "F1 enlevement"}));
    Choose(2);
    EXPECT_EQ(Rows(), Strings{"F1 enlevement"}) << "delivery and pick-up of every party";
}

// Inserts through a table object of its own, so a test can fill the items before it opens its
// CArticle.
void AddItem(const char* code, int16_t nature, const char* barcode = "", bool nonStock = false) {
    EDataTable items(1116);
    items.InitBuffer();
    tx::rec::Article rec(items.GetBuffer());
    rec.SetCode(code);
    rec.SetStatut(nature);
    rec.SetCodeBarre(barcode);
    rec.SetbNonStocke(nonStock ? 1 : 0);
    // Every item gets a quantity, even one that is not stocked, so an empty stock cell cannot come
    // from a missing figure.
    rec.SetQteStock(5);
    ASSERT_GE(items.Insert(), 0);
}

// Follows the stored nature through three openings: nothing stored gives the active items, the
// choice of entry 2 is found again by the second opening, and a stored 7 restricts nothing, so A1
// to A3 are all listed.
TEST_F(TableMethodsTest, TheItemsNatureIsKeptFromOneOpeningToTheNext) {
    AddItem("A1", 1);
    AddItem("A2", 2);
    AddItem("A3", 0);
    CArticle items;
    Open(items, "Code");
    EXPECT_EQ(Entries(), (Strings{"Tous", "Actifs", "En sommeil", "Non facturables"}));
    EXPECT_EQ(Chosen(), 1) << "a list never closed starts on the active items";
    EXPECT_EQ(Rows(), Strings{"A1"});
    Choose(2);
    EXPECT_EQ(Rows(), Strings{"A2"});

    Open(items, "Code");
    EXPECT_EQ(Chosen(), 2) << "reopened on the dormant items";
    EXPECT_EQ(Rows(), Strings{"A2"});
    Close();

    // Written after Close and before Open, so the next controller reads it when it starts.
    ERegValue(settings->Key(), "Etat").Set(int32_t(7));
    Open(items, "Code");
    EXPECT_EQ(Chosen(), -1) << "a nature out of range opens on all items";
    EXPECT_EQ(Rows(), (Strings{"A1", "A2", "A3"}));
}

TEST_F(TableMethodsTest, ItemsByBarcodeLeaveOutTheItemsWithoutOne) {
    AddItem("A1", 1, "300");
    AddItem("A2", 1, "");
    AddItem("A3", 1, "100");
    CArticle items;
    // Uses the path Open gives its settings, because the settings object does not exist yet. With
    // -1 stored no nature is restricted, so the barcode alone decides which items are left out.
    ERegValue(ERegKey(kRegAppUser, "Listes/Restreinte"), "Etat").Set(int32_t(-1));
    Open(items, "Code");
    // Once sorted by barcode the order is "100" then "300", so A3 comes before A1, and A2 with no
    // barcode disappears.
    ASSERT_TRUE(
        method->AddSortVariable(items.GetRubric()->FindVariable("CodeBarre")->GetAccelerator()));
    EXPECT_EQ(Rows(), (Strings{"A3", "A1"}));
    method->SetSearchText("3");
    EXPECT_EQ(Rows(), Strings{"A1"}) << "a typed barcode searches as usual";
}

TEST_F(TableMethodsTest, ANonStockItemShowsNoStockFigures) {
    AddItem("A1", 1, "", false);
    AddItem("A2", 1, "", true);
    CArticle items;
    ERegValue(ERegKey(kRegAppUser, "Listes/Restreinte"), "Etat").Set(int32_t(-1));
    Open(items, "Code");
    const uint32_t stock = items.GetRubric()->FindVariable("QteStock")->GetAccelerator();
    // Becomes column 1, as the code is column 0. Rows follow the codes: row 0 is A1 and row 1 is
    // A2.
    ASSERT_TRUE(grid->GetGridData()->AddVariableColumn(stock));
    std::vector<std::string> cells;
    for (long row = 0; row < 2; ++row) {
        CUGCell cell;
        grid->GetGridData()->GetCell(1, row, cell);
        cells.push_back(cell.text.c_str());
    }
    EXPECT_NE(cells[0], "");
    EXPECT_EQ(cells[1], "") << "A2 does not move stock";

    // Over another table every cell says so.
    CClient clients;
    AddClients(clients, 1);
    CBrowseGridDataArticles data;
    data.SetData(&clients);
    ASSERT_TRUE(
        data.AddVariableColumn(clients.GetRubric()->FindVariable("sCliCode")->GetAccelerator()));
    // GetCellText takes a column but no row, so a record has to be current first.
    ASSERT_GE(clients.GetFirst(), 0);
    EXPECT_EQ(data.GetCellText(0), Chaine("Err"));
}

// Creates the fixed statuses and turns on the customer status mode in the company record. The
// record is updated if there is one and inserted otherwise. InitBuffer runs only in the second
// case, because it would wipe the fields GetFirst has just read.
void UseStatuses() {
    CStatut statuses;
    ASSERT_TRUE(statuses.CreeStatutsFixes());
    CSociete company;
    const bool exists = company.GetFirst() >= 0;
    if (!exists)
        company.InitBuffer();
    company.Rec().SetModeStatutsClient(1);
    ASSERT_GE(exists ? company.Update() : company.Insert(), 0);
}

TEST_F(TableMethodsTest, ACustomerFieldOfADocumentKeepsTheStatusOfItsKind) {
    UseStatuses();
    CClient clients;
    const int16_t statuses[] = {CStatut::kProspect, CStatut::kClient, CStatut::kClient};
    for (int n = 0; n < 3; ++n) {
        ASSERT_GE(AddClient(clients, Code(n), n), 0);
        // The buffer still holds the client just inserted, so setting the status and calling
        // Update changes that same record.
        clients.Rec().SetStatut(statuses[n]);
        ASSERT_GE(clients.Update(), 0);
    }
    ERegKey settingsKey(kRegAppUser, "Settings");
    ERegValue(settingsKey, "Statut Commande").Set(int32_t(CStatut::kProspect));
    // The source is in place only while the field is constructed. The order status still applies
    // in Open below, so the field takes its document kind at construction and keeps it.
    SetCurrentPieceKindSource([] { return uint8_t(21); });
    EEditComboClientPiece orderField;
    SetCurrentPieceKindSource(nullptr);
    Open(clients, "sCliCode", [&](CBrowseGridMethod& m) { m.SetRestriction(&orderField); });
    EXPECT_EQ(Chosen(), CStatut::kProspect) << "the status saved for orders";
    EXPECT_EQ(Rows(), Strings{Code(0)});
    // The entry is looked up by its text because its position depends on the statuses. -1 searches
    // from the start.
    const int customers = another->FindStringExact(-1, "Client");
    ASSERT_GE(customers, 0);
    Choose(customers);
    EXPECT_EQ(Rows(), (Strings{Code(1), Code(2)}));
    // The choice is stored as soon as it is made, while the list is still open.
    EXPECT_EQ(ERegValue(settingsKey, "Statut Commande").Get(int32_t(0)), CStatut::kClient);

    // A plain customer field saves nothing.
    EEditComboClientPiece plainField;
    Open(clients, "sCliCode", [&](CBrowseGridMethod& m) { m.SetRestriction(&plainField); });
    EXPECT_EQ(Chosen(), 0) << "Tous";
    Choose(customers);
    for (const char* name : {"Statut Devis", "Statut BL", "Statut Facture"})
        EXPECT_FALSE(settingsKey.HasValue(name)) << name;
    EXPECT_EQ(ERegValue(settingsKey, "Statut Commande").Get(int32_t(0)), CStatut::kClient);
}

// State 0 is active and 1 inactive, so F1 and F3 are the active suppliers and F2 is the odd one
// out.
void AddSuppliers(EDataTable& suppliers) {
    const std::pair<const char*, int16_t> rows[] = {{"F1", 0}, {"F2", 1}, {"F3", 0}};
    for (const auto& [code, state] : rows) {
        suppliers.InitBuffer();
        tx::rec::Fourn rec(suppliers.GetBuffer());
        rec.SetsFrnCode(code);
        rec.SetEtat(state);
        ASSERT_GE(suppliers.Insert(), 0);
    }
}

TEST_F(TableMethodsTest, ARestrictionWhoseOrderCannotBeBuiltListsNothing) {
    EDataTable suppliers(1427);
    AddSuppliers(suppliers);
    // Replaces the fixture's check, so the order that the active restriction needs cannot be
    // built. The list must then stay empty, because showing every supplier under "Actif" would be
    // wrong.
    CBrowseGridMethod::SetRightCheck([](int, CWnd*) { return false; });
    Open(suppliers, "sFrnCode");
    EXPECT_EQ(Chosen(), 0) << "Actif";
    EXPECT_EQ(Rows(), Strings{}) << "no inactive supplier shown as active";
    // The user is told why the list is blank, in place of the grid.
    EXPECT_TRUE(Shown(*warning));
    EXPECT_FALSE(Shown(*grid));
    // rfind with position 0 can only match at the start, so this tests the beginning of the
    // message.
    EXPECT_EQ(std::string(warning->GetWindowText().c_str()).rfind("L'index que vous avez", 0), 0u);
    // Entry 0 is "Tous", unlike the value 0 checked above, which belongs to "Actif". The change
    // must also bring the grid back in place of the warning.
    Choose(0);
    EXPECT_EQ(Rows(), (Strings{"F1", "F2", "F3"})) << "all of them need no other order";
    EXPECT_FALSE(Shown(*warning));
    EXPECT_TRUE(Shown(*grid));
}

// The counterpart of the refused case: with right 192 granted, the same opening lists the active
// suppliers F1 and F3.
TEST_F(TableMethodsTest, ASupplierListOpensOnTheActiveOnes) {
    EDataTable suppliers(1427);
    AddSuppliers(suppliers);
    Open(suppliers, "sFrnCode");
    EXPECT_EQ(Entries(), (Strings{"Tous", "Actif", "Inactif"}));
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(Rows(), (Strings{"F1", "F3"}));
    Choose(0);
    EXPECT_EQ(Rows(), (Strings{"F1", "F2", "F3"}));
}

// Kinds 4 and 5 share the single entry "E-mail", which carries 4, so choosing it must list both.
// Kind 6 is found under "Courrier", and the note of kind 3 must appear in neither.
TEST_F(TableMethodsTest, TheMailEntryListsOutgoingAndIncomingObjects) {
    CObjet objects; // brings its default objects (calls and meetings)
    const std::pair<int16_t, const char*> rows[] = {
        {4, "Mail envoye"}, {5, "Mail recu"}, {6, "Lettre"}, {3, "Note"}};
    for (const auto& [kind, label] : rows)
        ASSERT_GE(objects.FindOrInsert(kind, label), 0);
    Open(objects, "Libelle");
    const int mail = another->FindStringExact(-1, "E-mail");
    ASSERT_GE(mail, 0);
    EXPECT_EQ(int(intptr_t(another->GetItemData(mail))), 4);
    EXPECT_EQ(another->FindStringExact(-1, "E-mail sortant"), -1) << "one entry for both";
    Choose(mail);
    EXPECT_EQ(Rows(), (Strings{"Mail envoye", "Mail recu"}));
    Choose(another->FindStringExact(-1, "Courrier"));
    EXPECT_EQ(Rows(), Strings{"Lettre"});
}

TEST_F(TableMethodsTest, APostcodeFieldListsTheTownsOfItsCountry) {
    EDataTable towns(2145);
    const std::pair<int16_t, const char*> rows[] = {{1, "75001"}, {2, "1000"}, {1, "69001"}};
    for (const auto& [country, code] : rows) {
        towns.InitBuffer();
        tx::rec::Villes rec(towns.GetBuffer());
        rec.SetPaysVille(country);
        rec.SetCodePostal(code);
        ASSERT_GE(towns.Insert(), 0);
    }
    EEditComboCP field;
    const int16_t country = 2;
    // The field holds a pointer to the country, not its value, so this variable must live as long
    // as the list may read it.
    field.m_country = &country;
    Open(towns, "CodePostal", [&](CBrowseGridMethod& m) { m.SetRestriction(&field); });
    EXPECT_EQ(Rows(), Strings{"1000"});
    EXPECT_EQ(method->GetExtraMenu(), 4495u) << "the towns' own menu";
}

// Here "Fournisseur actuel" is entry 0 and "Tous" entry 1, the reverse of the lists that begin
// with "Tous", so Choose(1) is what widens the list to A1, the item of F2.
TEST_F(TableMethodsTest, ASupplierItemFieldListsItsSuppliersItemsFirst) {
    EDataTable supplierItems(1097);
    const std::pair<const char*, const char*> rows[] = {{"A1", "F2"}, {"A2", "F1"}, {"A3", "F1"}};
    for (const auto& [item, supplier] : rows) {
        supplierItems.InitBuffer();
        tx::rec::ArtFourn rec(supplierItems.GetBuffer());
        rec.SetCodeArticle(item);
        rec.SetCodeFournisseur(supplier);
        ASSERT_GE(supplierItems.Insert(), 0);
    }
    EEditComboArtFourn field;
    field.m_supplierCode = "F1";
    Open(supplierItems, "CodeArticle", [&](CBrowseGridMethod& m) { m.SetRestriction(&field); });
    EXPECT_EQ(Entries(), (Strings{"Fournisseur actuel", "Tous"}));
    EXPECT_EQ(Rows(), (Strings{"A2", "A3"}));
    Choose(1);
    EXPECT_EQ(Rows(), (Strings{"A1", "A2", "A3"}));
}

TEST_F(TableMethodsTest, AContactsListStartsOnThePartyKindItWasOpenedFor) {
    EDataTable contacts(14979);
    const std::tuple<uint8_t, const char*, const char*> rows[] = {
        {0, "C1", "Client un"}, {2, "F1", "Fourn un"}, {2, "F2", "Fourn deux"}, {3, "X1", "Autre"}};
    for (const auto& [kind, party, name] : rows) {
        contacts.InitBuffer();
        tx::rec::Contacts rec(contacts.GetBuffer());
        rec.SetTypeTiers(kind);
        rec.SetCodeTiers(party);
        rec.SetNom(name);
        ASSERT_GE(contacts.Insert(), 0);
    }
    // The kind is set between FillAnother and Init, so Init can start on it. The cast to a
    // reference throws if the factory made some other controller for this table.
    Open(contacts, "Nom",
         [](CBrowseGridMethod& m) { dynamic_cast<CBrowseGridMethodContacts&>(m).m_partyKind = 2; });
    EXPECT_EQ(Chosen(), 2);
    // F1 comes before F2, so the rows are not in name order, where "Fourn deux" would be first.
    EXPECT_EQ(Rows(), (Strings{"Fourn un", "Fourn deux"}));
    // Position 2 is not the kind 2 checked above: this entry lists the other parties, here X1 with
    // kind 3.
    Choose(2);
    EXPECT_EQ(Rows(), Strings{"Autre"});
}

} // namespace
