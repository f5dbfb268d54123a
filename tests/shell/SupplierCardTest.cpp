// The supplier card of the program started on the demonstration dossier, opened from the
// suppliers list as the menu opens it: a new supplier saved with its addresses, contacts, bank
// and notes; the bank and code checks; a family's settings taken on request; the payment terms;
// an outside document's link; the right the card asks; the map and solvency links opened in
// the browser; the commands the card leaves to the list.
#include "cards/consult/HistoriqueFourn.h"
#include "cards/parties/FournItemsPage.h"
#include "cards/parties/FournPages.h"
#include "cards/parties/FournView.h"
#include "cards/parties/GridLineMenu.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/NAF.h"
#include "lists/lookup/BrowseDlg.h"
#include "lists/program/ListTables.h"
#include "shell/app/InstallConsultations.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tests/shell/LinkOpener.h"
#include "tests/support/Countries.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/ScriptedDialogs.h"
#include "users/UserLogin.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/EPropertySheet.h"

#include <QAbstractButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>

namespace {

using tx::rec::Fourn;

enum : UINT {
    kSupSupplierCode = 25128,
    kSupSupplierName = 25130,
    kSupSupplierFamily = 26713,
    kSupAddressText = 25125,
    kSupOrderPostal = 25126,
    kSupAddressCity = 26872,
    kSupContactName = 26825,
    kSupContactPhone = 25134,
    kSupRibBank = 25222,
    kSupRibBranch = 25223,
    kSupRibAccount = 25224,
    kSupRibKey = 25225,
    kSupIbanCountry = 25127,
    kSupRibGroup = 26812,
    kSupBic = 26009,
    kSupPaymentMethod = 25205,
    kSupBankName = 25498,
    kSupTermNet = 26899,
    kSupTermEndOfMonth = 26901,
    kSupDayOfMonth = 26893,
    kSupNotes = 26980,
    kSupLink = 28159,
    kSupOpenLink = 28161,
    kSupTradeEu = 25504,
    kSupLinkItem = 31830,
    kSupLinkWaste = 31835,
    kSupLinkFurniture = 31838,
    kSupActivity = 26078,
    kSupActivityLabel = 26156,
};

class SupplierCardTest : public tx::test::ProgramListsTest {
protected:
    CFournView* NewSupplier() { return NewCard<CFournView>(5595, Fourn::kTable); }
    static CWnd* Control(CFournView& card, CFournView::Page page, UINT id) {
        card.ShowPage(page);
        QApplication::processEvents();
        CPropertyPage* shown = card.GetPage(page);
        return shown ? shown->GetDlgItem(int(id)) : nullptr;
    }
    static void Click(CWnd* button) {
        ASSERT_NE(button, nullptr);
        qobject_cast<QAbstractButton*>(button->GetWidget())->click();
        QApplication::processEvents();
    }
    static bool Stored(CFourn& suppliers, const char* code) {
        char key[11] = {};
        std::strncpy(key, code, sizeof key - 1);
        return suppliers.GetEqual(0, key, sizeof key) >= 0;
    }
    // A French RIB typed part by part.
    void TypeRib(CFournView& card, const char* key) {
        for (auto [id, text] :
             {std::pair{kSupRibBank, "30006"}, std::pair{kSupRibBranch, "1"},
              std::pair{kSupRibAccount, "12345678901"}, std::pair{kSupRibKey, key}})
            Type(Control(card, CFournView::kBank, id), text);
    }
};

// A new supplier typed with one order address (also its pick-up address), a contact, a RIB (the
// branch padded once left), a BIC that is none, notes and a picture: the BIC is told and
// dropped, the rest is stored, the principal addresses fill the supplier's address blocks and
// the last change is stamped.
TEST_F(SupplierCardTest, ANewSupplierIsSavedWithItsAddressesContactsBankAndNotes) {
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kSupSupplierCode), "ATL");
    Type(card->GetDlgItem(kSupSupplierName), "Ateliers du Nord");
    Type(Control(*card, CFournView::kAddresses, kSupAddressText), "3 rue des Forges");
    Type(Control(*card, CFournView::kAddresses, kSupOrderPostal), "59000");
    Type(Control(*card, CFournView::kAddresses, kSupAddressCity), "Lille");
    Type(Control(*card, CFournView::kContacts, kSupContactName), "Durand");
    Type(Control(*card, CFournView::kContacts, kSupContactPhone), "0320000000");
    TypeRib(*card, "89");
    Type(Control(*card, CFournView::kBank, kSupBic), "XYZ");
    EXPECT_EQ(Text(Control(*card, CFournView::kBank, kSupRibBranch)), "00001");
    Type(Control(*card, CFournView::kNotes, kSupNotes), "Livre le mardi");
    const QTemporaryDir folder;
    EXPECT_EQ(ChoosePicture(*card->GetPage(CFournView::kNotes), PictureFile(folder, Qt::red)), "");
    EXPECT_EQ(Save(*card, {{IDOK, "La valeur du BIC est inexacte"}}), "");
    EXPECT_FALSE(card->IsModified());

    CFourn suppliers;
    ASSERT_TRUE(Stored(suppliers, "ATL"));
    const Fourn stored(suppliers.GetBuffer());
    EXPECT_EQ(std::string(stored.sFrnRaisonSoc()), "Ateliers du Nord");
    EXPECT_EQ(std::string(stored.IBANCompte()), "30006000011234567890189");
    EXPECT_EQ(std::string(stored.TexteBIC()), "");
    EXPECT_EQ(std::string(stored.AdresseCommande()), "3 rue des Forges");
    EXPECT_EQ(std::string(stored.CodePostalCommande()), "59000");
    EXPECT_EQ(std::string(stored.AdresseEnlevement()), "3 rue des Forges")
        << "a new supplier's first address serves both kinds";
    EXPECT_FALSE(stored.CompteComptable().empty()) << "the account is built from the code";
    EDate today;
    today.Today();
    EXPECT_TRUE(stored.DateModif() == today);
    EXPECT_GE(CMemos().GetEqualMemo(1, "ATL"), 0);
    EXPECT_GE(CImages().GetEqualImage(1, "ATL"), 0);

    CContacts contacts;
    contacts.SetRangeFourn("ATL");
    ASSERT_GE(contacts.GetFirst(), 0);
    EXPECT_EQ(std::string(contacts.Rec().Nom()), "Durand");
    EXPECT_LT(contacts.GetNext(), 0);
    CAdresses addresses;
    addresses.SetRangeFourn("ATL");
    int principal = 0;
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext())
        principal += addresses.Rec().Defaut();
    EXPECT_EQ(principal, 2) << "one principal address of each kind";
}

// The code is required; a RIB whose key does not hold is asked about (Yes keeps the card to
// correct it, No saves); a foreign IBAN hides and empties the RIB; the code changed after a
// contact was typed keeps the contact.
TEST_F(SupplierCardTest, TheCodeIsRequiredAndAWrongRibKeyIsAskedAbout) {
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kSupSupplierName), "Sans code");
    Type(Control(*card, CFournView::kContacts, kSupContactName), "Martin");
    card->SendMessage(WM_COMMAND, tx::parties::PartyContactsPage::kSave);
    EXPECT_EQ(Save(*card, {{IDOK, "Vous devez saisir un code"}}), "");
    EXPECT_TRUE(card->IsModified());

    Type(card->GetDlgItem(kSupSupplierCode), "SCO");
    TypeRib(*card, "00");
    EXPECT_EQ(Save(*card, {{IDYES, "Clef R.I.B. inexacte"}}), "");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(card->GetSheet()->GetActivePage(), card->GetPage(CFournView::kBank));
    EXPECT_LT(PositionOf(Fourn::kTable, "SCO"), 0);
    EXPECT_EQ(Save(*card, {{IDNO, "Clef R.I.B. inexacte"}}), "");
    EXPECT_FALSE(card->IsModified());
    EXPECT_GE(PositionOf(Fourn::kTable, "SCO"), 0);
    CContacts contacts;
    contacts.SetRangeFourn("SCO");
    ASSERT_GE(contacts.GetFirst(), 0) << "the contact followed the code typed";
    EXPECT_EQ(std::string(contacts.Rec().Nom()), "Martin");

    Type(Control(*card, CFournView::kBank, kSupIbanCountry), "DE");
    EXPECT_FALSE(Control(*card, CFournView::kBank, kSupRibGroup)->IsWindowVisible());
    EXPECT_EQ(Text(Control(*card, CFournView::kBank, kSupRibBank)), "");
}

// A family chosen offers its settings: Yes gives the supplier the family's trade type; a payment
// method of one line gives its terms and lets the first line be edited; "Net" clears the day of
// the month.
TEST_F(SupplierCardTest, AFamilyGivesItsSettingsAndAMethodItsTerms) {
    GDataTable families{int(tx::rec::FamilleFourn::kTable)};
    families.InitBuffer();
    tx::rec::FamilleFourn family(families.GetBuffer());
    family.SetCodeFam("EUR");
    family.SetRegimeTaxe(1);
    ASSERT_GE(families.Insert(), 0);
    GDataTable methods{int(tx::rec::ModeRegl::kTable)};
    methods.InitBuffer();
    tx::rec::ModeRegl method(methods.GetBuffer());
    method.SetCodeModeRegl("F30");
    method.SetEcheance(1);
    method.SetNbJours(0, 30);
    method.SetPourcentage(0, 100);
    method.SetTypeEcheance(0, 1);
    method.SetJourDuMois(0, 10);
    ASSERT_GE(methods.Insert(), 0);

    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kSupSupplierCode), "FAM");
    tx::ui::ModalScript asked;
    asked.ExpectMessageBox(IDYES, "Voulez-vous appliquer les param\xE8tres");
    Type(card->GetDlgItem(kSupSupplierFamily), "EUR");
    Type(card->GetDlgItem(kSupSupplierName), "Famille");
    EXPECT_EQ(asked.Verify(), "");
    EXPECT_EQ(Control(*card, CFournView::kPurchase, kSupTradeEu)->SendMessage(BM_GETCHECK), 1);

    Type(Control(*card, CFournView::kBank, kSupPaymentMethod), "F30");
    Type(Control(*card, CFournView::kBank, kSupBankName), "Banque du Nord");
    EXPECT_TRUE(Control(*card, CFournView::kBank, kSupTermNet)->IsWindowEnabled());
    EXPECT_EQ(Control(*card, CFournView::kBank, kSupTermEndOfMonth)->SendMessage(BM_GETCHECK), 1);
    Click(Control(*card, CFournView::kBank, kSupTermNet));
    EXPECT_FALSE(Control(*card, CFournView::kBank, kSupDayOfMonth)->IsWindowEnabled());
    EXPECT_EQ(Save(*card), "");

    CFourn suppliers;
    ASSERT_TRUE(Stored(suppliers, "FAM"));
    const Fourn stored(suppliers.GetBuffer());
    EXPECT_EQ(stored.RegimeTaxe(), 1);
    EXPECT_EQ(std::string(stored.ModeReglementCond()), "F30");
    EXPECT_EQ(stored.EcheanceJours(0), 30);
    EXPECT_EQ(stored.EcheanceFinMois(0), 0) << "net";
    EXPECT_EQ(stored.EcheanceJourDuMois(0), 0);
}

// A link of 127 characters is taken as it is; one more character pasted is told and cut; the
// button that opens the document shows only with a link.
TEST_F(SupplierCardTest, ALinkLongerThanItsFieldIsToldAndCut) {
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Control(*card, CFournView::kNotes, kSupOpenLink)->IsWindowVisible());
    const std::string link(127, 'a');
    Type(Control(*card, CFournView::kNotes, kSupLink), link.c_str());
    EXPECT_TRUE(Control(*card, CFournView::kNotes, kSupOpenLink)->IsWindowVisible());
    tx::ui::ModalScript told;
    told.ExpectMessageBox(IDOK, "Lien trop long (128 caract\xE8res)");
    // Typing stops at the field's width: a longer text comes pasted.
    qobject_cast<QLineEdit*>(Control(*card, CFournView::kNotes, kSupLink)->GetWidget())
        ->insert("b");
    EXPECT_EQ(told.Verify(), "");
    EXPECT_EQ(std::string(Fourn(card->GetRecordBuffer()).LienExterne()), link);
}

// The activity code taken on the miscellaneous page shows its label at once, the page still
// shown.
TEST_F(SupplierCardTest, TheActivityCodeTakenShowsItsLabel) {
    GDataTable activities{int(tx::rec::NAF::kTable)};
    activities.InitBuffer();
    tx::rec::NAF(activities.GetBuffer()).SetCode("9801A");
    tx::rec::NAF(activities.GetBuffer()).SetLibelle("Essais en laboratoire");
    ASSERT_GE(activities.Insert(), 0);
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(Control(*card, CFournView::kMiscellaneous, kSupActivity), "9801A");
    auto* lookup =
        dynamic_cast<GEditCombo*>(Control(*card, CFournView::kMiscellaneous, kSupActivity));
    ASSERT_NE(lookup, nullptr);
    lookup->CheckOnLeave(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(std::string(Fourn(card->GetRecordBuffer()).CodeNAF()), "9801A");
    EXPECT_EQ(Text(lookup->GetParent()->GetDlgItem(int(kSupActivityLabel))),
              "Essais en laboratoire");
}

// On the items page a line naming no item is refused; a line naming an item comes with the
// item's purchase price, the grid's menu inserts and deletes lines, and the supplier's links are
// stored when the supplier is saved.
TEST_F(SupplierCardTest, TheItemsBoughtFromTheSupplierAreStoredWithIt) {
    GDataTable items{int(tx::rec::Article::kTable)};
    ASSERT_GE(items.GetFirst(), 0);
    const std::string item(tx::rec::Article(items.GetBuffer()).Code());
    const double price = tx::rec::Article(items.GetBuffer()).PxAchat();
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kSupSupplierCode), "ITM");
    Type(card->GetDlgItem(kSupSupplierName), "Grossiste");
    card->ShowPage(CFournView::kItems);
    QApplication::processEvents();
    EGrid& grid =
        static_cast<tx::parties::CFrnArticles*>(card->GetPage(CFournView::kItems))->Grid();
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "Code article incorrect");
        ASSERT_TRUE(grid.OnInsert(-1));
        grid.SetCellText(kSupLinkItem, "INCONNU");
        EXPECT_FALSE(grid.SaveCurrent());
        EXPECT_EQ(script.Verify(), "");
    }
    grid.SetCellText(kSupLinkItem, item.c_str());
    EXPECT_TRUE(grid.SaveCurrent());
    // The grid's menu inserts a line beside the one chosen (left empty, it is dropped) and
    // deletes the one chosen.
    CWnd* page = card->GetPage(CFournView::kItems);
    grid.SetSelectedRows({0});
    page->SendMessage(WM_COMMAND, tx::parties::kGridInsertLine);
    EXPECT_EQ(grid.GetRowCount(), 2);
    grid.OnDelete();
    grid.SetSelectedRows({0});
    page->SendMessage(WM_COMMAND, tx::parties::kGridDeleteLine);
    EXPECT_EQ(grid.GetRowCount(), 0);
    ASSERT_TRUE(grid.OnInsert(-1));
    grid.SetCellText(kSupLinkItem, item.c_str());
    EXPECT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(Save(*card), "");

    GDataTable links{int(tx::rec::ArtFourn::kTable)};
    char key[28] = {};
    std::strncpy(key, item.c_str(), 16);
    std::strncpy(key + 17, "ITM", 10);
    ASSERT_GE(links.GetEqual(0, key, sizeof key), 0);
    EXPECT_DOUBLE_EQ(tx::rec::ArtFourn(links.GetBuffer()).PxAchatFourn(), price);
}

// A line's electrical-waste and furniture levies are picked in the program's lookup of each,
// which gives the cell the levy's number and the line its label; the link keeps both numbers.
TEST_F(SupplierCardTest, TheLeviesOfAnItemBoughtArePickedByTheirNumbers) {
    {
        GDataTable waste{int(tx::rec::DEEE::kTable)};
        waste.InitBuffer();
        tx::rec::DEEE(waste.GetBuffer()).SetNumDEEE(7);
        tx::rec::DEEE(waste.GetBuffer()).SetLibelleDEEE("Petit \xE9lectrom\xE9nager");
        ASSERT_GE(waste.Insert(), 0);
        GDataTable furniture{int(tx::rec::EcoMobilier::kTable)};
        furniture.InitBuffer();
        tx::rec::EcoMobilier(furniture.GetBuffer()).SetCodeEcoMobilier(4);
        tx::rec::EcoMobilier(furniture.GetBuffer()).SetCodeEco("MEU01");
        ASSERT_GE(furniture.Insert(), 0);
    }
    GDataTable items{int(tx::rec::Article::kTable)};
    ASSERT_GE(items.GetFirst(), 0);
    const std::string item(tx::rec::Article(items.GetBuffer()).Code());
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kSupSupplierCode), "LEV");
    Type(card->GetDlgItem(kSupSupplierName), "Meubles du Nord");
    card->ShowPage(CFournView::kItems);
    QApplication::processEvents();
    EGrid& grid =
        static_cast<tx::parties::CFrnArticles*>(card->GetPage(CFournView::kItems))->Grid();
    ASSERT_TRUE(grid.OnInsert(-1));
    grid.SetCellText(kSupLinkItem, item.c_str());
    const auto pick = [&grid](uint32_t column, uint32_t table) {
        tx::ui::ModalScript lookup;
        lookup.ExpectDialog(IDD_BROWSE, [table](CWnd& browse) {
            EXPECT_EQ(dynamic_cast<CBrowseDlg&>(browse).GetTableId(), table);
            return IDOK;
        });
        EXPECT_TRUE(grid.OpenList(column, ""));
        EXPECT_EQ(lookup.Verify(), "");
    };
    pick(kSupLinkWaste, tx::rec::DEEE::kTable);
    pick(kSupLinkFurniture, tx::rec::EcoMobilier::kTable);
    const tx::rec::ArtFourn line(grid.GetData()->GetBuffer());
    EXPECT_EQ(line.CodeDEEE(), 7);
    EXPECT_EQ(std::string(line.LibelleDEEE()), "Petit \xE9lectrom\xE9nager");
    EXPECT_EQ(line.CodeEcoMobilier(), 4);
    EXPECT_EQ(std::string(line.LibelleEcoMobilier()), "MEU01");
    EXPECT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(Save(*card), "");

    GDataTable links{int(tx::rec::ArtFourn::kTable)};
    char key[28] = {};
    std::strncpy(key, item.c_str(), 16);
    std::strncpy(key + 17, "LEV", 10);
    ASSERT_GE(links.GetEqual(0, key, sizeof key), 0);
    EXPECT_EQ(tx::rec::ArtFourn(links.GetBuffer()).CodeDEEE(), 7);
    EXPECT_EQ(tx::rec::ArtFourn(links.GetBuffer()).CodeEcoMobilier(), 4);
}

// A supplier's contact keeps an order address of its own, stored among the supplier's
// addresses and named by the contact's number; it has no pick-up address.
TEST_F(SupplierCardTest, AContactKeepsAnOrderAddressOfItsOwn) {
    CFournView* card = NewSupplier();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kSupSupplierCode), "CTA");
    Type(card->GetDlgItem(kSupSupplierName), "Scierie");
    Type(Control(*card, CFournView::kContacts, kSupContactName), "Lef\xC3\xA8vre");
    Type(Control(*card, CFournView::kContacts, kSupAddressText), "2 chemin du Moulin");
    Type(Control(*card, CFournView::kContacts, kSupOrderPostal), "88000");
    Type(Control(*card, CFournView::kContacts, kSupAddressCity), "\xC3\x89pinal");
    EXPECT_EQ(Save(*card), "");

    CContacts contacts;
    contacts.SetRangeFourn("CTA");
    ASSERT_GE(contacts.GetFirst(), 0);
    EXPECT_EQ(std::string(contacts.Rec().Nom()), "Lef\xE8vre");
    EXPECT_EQ(contacts.Rec().NumAdresseLiv(), 0);
    const uint8_t number = contacts.Rec().NumAdresseFact();
    ASSERT_NE(number, 0);
    CAdresses addresses;
    ASSERT_GE(addresses.GetFirstNumero("CTA", number, 2), 0);
    EXPECT_EQ(std::string(addresses.Rec().Ville()), "\xC9pinal");
    EXPECT_EQ(addresses.Rec().TypeAdresse(), 1) << "an order address";
}

// A user denied the suppliers' right cannot start editing a supplier.
TEST_F(SupplierCardTest, AUserWithoutTheRightCannotEditASupplier) {
    struct LoggedUser {
        LoggedUser() {
            EUserLogin::Instance().SetUser("BOB", "secret");
            EUserLogin::Instance().SetCurrentUser("BOB");
        }
        ~LoggedUser() {
            EUserLogin::Instance().SetCurrentUser("");
            EUserLogin::Instance().DeleteUser("BOB");
        }
    } bob;
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("BOB", "42"));
    CFournView* card = StoredCard<CFournView>(5595, Fourn::kTable, "F0001", 11);
    ASSERT_NE(card, nullptr);
    tx::ui::ModalScript told;
    told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
    Type(card->GetDlgItem(kSupSupplierName), "Autre");
    EXPECT_EQ(told.Verify(), "");
    EXPECT_FALSE(card->IsModified());
}

// The links of the card open the browser on an https address where each value is
// percent-encoded: the supplier's order address on the map, its registration number (from its
// French VAT number) in the company directory. A supplier without an address is told there is no
// link.
TEST_F(SupplierCardTest, TheLinksOpenTheBrowserOnTheSuppliersPlaceAndNumber) {
    const int16_t belgium = tx::test::AddCountry("BELGIQUE", "BE");
    ASSERT_GE(belgium, 0);
    {
        CFourn suppliers;
        suppliers.InitBuffer();
        Fourn record(suppliers.GetBuffer());
        record.SetsFrnCode("FLNK");
        record.SetsFrnRaisonSoc("Ateliers & Fils");
        record.SetAdresseCommande("12 rue de l'\xC9glise");
        record.SetCodePostalCommande("59000");
        record.SetVilleCommande("LILLE");
        record.SetPaysCommande(belgium);
        record.SetNumTVAIntra("FR40303265045");
        ASSERT_GE(suppliers.GDataTable::Insert(), 0);
    }
    tx::test::LinkOpener opener;
    auto follow = [&](CWnd* button) { return opener.FirstLink([&] { Click(button); }); };
    CFournView* card = StoredCard<CFournView>(5595, Fourn::kTable, "FLNK", 11);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(follow(card->GetDlgItem(CFournView::kMapLinks)),
              "https://www.openstreetmap.org/search?query="
              "12%20rue%20de%20l%27%C3%89glise%2C%2059000%20LILLE%2C%20BE");
    EXPECT_EQ(follow(Control(*card, CFournView::kPurchase, 27320)),
              "https://annuaire-entreprises.data.gouv.fr/rechercher?terme=303265045");

    CFournView* bare = NewSupplier();
    ASSERT_NE(bare, nullptr);
    tx::ui::ModalScript told;
    told.ExpectMessageBox(IDOK, "l'adresse n'est pas renseign");
    Click(bare->GetDlgItem(CFournView::kRouteLinks));
    EXPECT_EQ(told.Verify(), "");
}

// The program's start also installs the consultations, which give the suppliers list its history.
class SupplierCardHistoryTest : public SupplierCardTest {
protected:
    void BeforeStart() override {
        SupplierCardTest::BeforeStart();
        tx::shell::InstallConsultations();
    }
    void TearDown() override {
        for (const uint32_t table : {tx::rec::Article::kTable, Fourn::kTable})
            RegisterListHistory(table, nullptr);
        SupplierCardTest::TearDown();
    }
};

// Payments, a new document and the purchase history are the suppliers list's commands: the card
// enables and runs them as its list does; its "Historique" (6241) is the list's 6246.
TEST_F(SupplierCardHistoryTest, TheCardLeavesItsListsCommandsToTheList) {
    CFournView* card = StoredCard<CFournView>(5595, Fourn::kTable, "F0001", 11);
    ASSERT_NE(card, nullptr);
    for (const UINT command : {5541u, 6268u, 6173u, 6177u, 6246u})
        EXPECT_EQ(Enabled(*card, command), Enabled(*m_list, command)) << command;
    EXPECT_TRUE(Enabled(*card, 6268));
    EXPECT_TRUE(Enabled(*card, 6241));
    card->SendMessage(WM_COMMAND, 6241);
    QApplication::processEvents();
    auto* history = dynamic_cast<CHistoriqueFourn*>(CardBeside(*m_list));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(std::string(history->GetTitle().c_str()).rfind("Historique : F0001 - ", 0), 0u)
        << history->GetTitle().c_str();
}

} // namespace
