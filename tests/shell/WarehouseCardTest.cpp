// The warehouse card of the program started on the demonstration dossier, opened from the
// warehouses list as the menu opens it: one main warehouse, the last inventory's summary, the
// warehouse's address and contact; the list's command that makes the selected warehouse the
// default one.
#include "cards/commerce/CDepotView.h"
#include "cards/parties/ReferenceCard.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depot.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CVilles.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/PhoneMenuRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tx::rec::Depot;

constexpr unsigned kWarehousesList = 20520, kMakeDefault = 20523;

class WarehouseCardTest : public tx::test::ProgramListsTest {
protected:
    // The main mark of the stored warehouse `code`; -1 when there is no such warehouse.
    static int Principal(const char* code) {
        CDepot warehouses;
        char key[CDepot::kCodeLength] = {};
        std::strncpy(key, code, sizeof key - 1);
        return warehouses.GetEqual(0, key, sizeof key) >= 0 ? warehouses.Rec().bPrincipal() : -1;
    }
};

// A new warehouse made the main one takes the mark from the former main warehouse when it is
// saved, and its box is then greyed: a main warehouse is never unmade from its card.
TEST_F(WarehouseCardTest, AWarehouseMadeMainTakesTheMarkFromTheFormerOne) {
    ASSERT_EQ(Principal("1"), 1);
    CDepotView* card = NewCard<CDepotView>(kWarehousesList, Depot::kTable);
    ASSERT_NE(card, nullptr);
    CWnd* box = card->GetDlgItem(CDepotView::kPrincipal);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsWindowEnabled());
    Type(card->GetDlgItem(CDepotView::kCode), "B");
    Type(card->GetDlgItem(CDepotView::kLabel), "Annexe");
    Click(box);
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Principal("B"), 1);
    EXPECT_EQ(Principal("1"), 0);
    EXPECT_FALSE(box->IsWindowEnabled());
    EXPECT_FALSE(card->GetDlgItem(CDepotView::kInventoryNumber)->IsWindowEnabled())
        << "no inventory yet";
}

// With several warehouses, a warehouse made the main one from its card has every item
// rewritten, as the list's command does: an item's stored stock follows its rules again; the
// user without a warehouse of their own now works in the new main one.
TEST_F(WarehouseCardTest, AMainWarehouseMadeFromItsCardRewritesTheItems) {
    {
        CDepot warehouses;
        warehouses.InitBuffer();
        warehouses.Rec().SetCode("C");
        warehouses.Rec().SetLibelle("Entrep\xF4t");
        ASSERT_GE(warehouses.Insert(), 0);
        warehouses.LoadListeDepots();
        GDataTable items{int(tx::rec::Article::kTable)};
        items.InitBuffer();
        tx::rec::Article item(items.GetBuffer());
        item.SetCode("ZCARTE");
        item.SetQteStock(99);
        ASSERT_GE(items.Insert(), 0);
    }
    ASSERT_TRUE(AppTables::Get().PlusieursDepots());
    ASSERT_NE(TarlenApp(), nullptr);
    ASSERT_STREQ(TarlenApp()->GetDepotDefaut().c_str(), "1");
    CDepotView* card = StoredCard<CDepotView>(kWarehousesList, Depot::kTable, "C", 5);
    ASSERT_NE(card, nullptr);
    Click(card->GetDlgItem(CDepotView::kPrincipal));
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Principal("C"), 1);
    EXPECT_STREQ(TarlenApp()->GetDepotDefaut().c_str(), "C");
    CArticle items;
    ASSERT_GE(items.GetEqualCode("ZCARTE"), 0);
    EXPECT_EQ(items.Rec().QteStock(), items.Rec().StockReel());
}

// A warehouse's last inventory shows its document and state; a copy of the warehouse has no
// code, no inventory and is not the main one.
TEST_F(WarehouseCardTest, TheLastInventoryIsShownAndACopyHasNone) {
    {
        CDepot warehouses;
        char key[CDepot::kCodeLength] = {'1'};
        ASSERT_GE(warehouses.GetEqual(0, key, sizeof key), 0);
        Depot stored = warehouses.Rec();
        stored.SetDateDernierInventaire(EDate(31, 12, 2025));
        stored.SetPrefixeDernierInventaire("INV");
        stored.SetNumDernierInventaire(7);
        stored.SetbInventaireValide(1);
        ASSERT_GE(warehouses.GDataTable::Update(), 0);
    }
    CDepotView* card = StoredCard<CDepotView>(kWarehousesList, Depot::kTable, "1", 5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->GetDlgItem(CDepotView::kInventoryNumber)), "INV 7");
    EXPECT_EQ(Text(card->GetDlgItem(CDepotView::kInventoryDate)), "31/12/2025");
    EXPECT_EQ(Text(card->GetDlgItem(CDepotView::kInventoryState)), "Valid\xE9");
    EXPECT_TRUE(card->GetDlgItem(CDepotView::kInventoryDate)->IsWindowEnabled());
    EXPECT_FALSE(card->GetDlgItem(CDepotView::kPrincipal)->IsWindowEnabled());

    m_list->SendMessage(WM_COMMAND, ID_LIST_DUPLICATE);
    QApplication::processEvents();
    auto* copy = dynamic_cast<CDepotView*>(CardBeside(*m_list));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, card);
    const Depot record(copy->GetRecordBuffer());
    EXPECT_EQ(copy->GetPosition(), -1);
    EXPECT_EQ(std::string(record.Code()), "");
    EXPECT_EQ(record.bPrincipal(), 0);
    EXPECT_EQ(record.NumDernierInventaire(), 0);
    EXPECT_TRUE(record.DateDernierInventaire().IsEmpty());
    EXPECT_EQ(Text(copy->GetDlgItem(CDepotView::kInventoryNumber)), "");
    EXPECT_TRUE(copy->GetDlgItem(CDepotView::kPrincipal)->IsWindowEnabled());
    EXPECT_EQ(Save(*copy, {{IDOK, "Vous devez saisir un code"}}), "");
}

// "Définir comme dépôt par défaut" is offered for a warehouse that is not the default one; it
// moves the mark, the dossier's default warehouse follows, and every item is rewritten.
TEST_F(WarehouseCardTest, TheListMakesTheSelectedWarehouseTheDefaultAndRewritesTheItems) {
    {
        CDepot warehouses;
        warehouses.InitBuffer();
        warehouses.Rec().SetCode("B");
        warehouses.Rec().SetLibelle("Annexe");
        ASSERT_GE(warehouses.Insert(), 0);
        // An item whose stored stock no longer is the one its rules give.
        GDataTable items{int(tx::rec::Article::kTable)};
        items.InitBuffer();
        tx::rec::Article item(items.GetBuffer());
        item.SetCode("ZDEPOT");
        item.SetQteStock(99);
        ASSERT_GE(items.Insert(), 0);
    }
    m_list = OpenList(kWarehousesList);
    ASSERT_NE(m_list, nullptr);
    for (const auto& [code, offered] : {std::pair{"1", false}, {"B", true}}) {
        m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(Depot::kTable, code, 5)));
        EXPECT_EQ(Enabled(*m_list, kMakeDefault), offered) << code;
    }
    m_list->SendMessage(WM_COMMAND, kMakeDefault);
    QApplication::processEvents();
    EXPECT_EQ(Principal("B"), 1);
    EXPECT_EQ(Principal("1"), 0);
    EXPECT_STREQ(AppTables::Get().DepotDefaut().c_str(), "B");
    EXPECT_FALSE(Enabled(*m_list, kMakeDefault)) << "B is the default one now";
    CArticle items;
    ASSERT_GE(items.GetEqualCode("ZDEPOT"), 0);
    EXPECT_EQ(items.Rec().QteStock(), items.Rec().StockReel());
}

// A warehouse keeps its address and its contact: a postcode of the towns table brings its town
// and country once left, and the phone button asks the phone menu for the number typed, with
// the warehouse's contact.
TEST_F(WarehouseCardTest, TheAddressAndContactAreKeptAndThePhoneButtonCallsTheNumber) {
    const int16_t country = tx::parties::CompanyCountry();
    {
        CVilles towns;
        towns.InitBuffer();
        towns.Rec().SetPaysVille(country);
        towns.Rec().SetCodePostal("38599");
        towns.Rec().SetVille("Voiron");
        ASSERT_GE(towns.Insert(), 0);
    }
    CDepotView* card = StoredCard<CDepotView>(kWarehousesList, Depot::kTable, "1", 5);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(CDepotView::kAddress), "Zone des Blanchisseries");
    Type(card->GetDlgItem(CDepotView::kPostalCode), "38599");
    Type(card->GetDlgItem(CDepotView::kInterlocutor), "Paul Girard");
    EXPECT_EQ(Text(card->GetDlgItem(CDepotView::kCity)), "Voiron");
    Type(card->GetDlgItem(CDepotView::kPhone), "0476050403");
    Type(card->GetDlgItem(CDepotView::kEmail), "depot@exemple.fr");

    tx::windows::PhoneMenuRequest asked;
    tx::windows::SetPhoneMenuHandler(
        [&asked](const tx::windows::PhoneMenuRequest& request) { asked = request; });
    card->SendMessage(WM_COMMAND, CDepotView::kPhoneButton);
    tx::windows::SetPhoneMenuHandler({});
    EXPECT_STREQ(asked.number.c_str(), "0476050403");
    ASSERT_NE(asked.contactBlock, nullptr);
    EXPECT_STREQ(asked.contactBlock + (tx::rec::Contacts::kInterlocuteurOffset -
                                       tx::rec::Contacts::kDonneesContactOffset),
                 "Paul Girard")
        << "the contact block is laid out as a contact's";
    EXPECT_EQ(Save(*card), "");

    CDepot warehouses;
    char key[CDepot::kCodeLength] = {'1'};
    ASSERT_GE(warehouses.GetEqual(0, key, sizeof key), 0);
    const Depot stored = warehouses.Rec();
    EXPECT_EQ(std::string(stored.Adresse()), "Zone des Blanchisseries");
    EXPECT_EQ(std::string(stored.CodePostal()), "38599");
    EXPECT_EQ(std::string(stored.Ville()), "Voiron");
    EXPECT_EQ(stored.Pays(), country);
    EXPECT_EQ(std::string(stored.Interlocuteur()), "Paul Girard");
    EXPECT_EQ(std::string(stored.Telephone()), "0476050403");
    EXPECT_EQ(std::string(stored.Email()), "depot@exemple.fr");
    EXPECT_EQ(stored.bPrincipal(), 1) << "the main mark is kept";
}

// The user of a dossier with one warehouse works in it at every start, not only at the first
// (the start works it out before the company's default warehouse is known).
TEST_F(WarehouseCardTest, TheOnlyWarehouseIsTheUsersOneAtEachStart) {
    ASSERT_FALSE(AppTables::Get().PlusieursDepots());
    EXPECT_STREQ(TarlenApp()->GetDepotDefaut().c_str(), "1");
    CTarlenApp::SetListWindows(nullptr);
    m_app->ExitInstance();
    m_app = std::make_unique<tx::test::ShellTestApp>(std::vector<std::string>{});
    tx::shell::InstallListWindows(*m_app);
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_STREQ(TarlenApp()->GetDepotDefaut().c_str(), "1") << "started again";
}

} // namespace
