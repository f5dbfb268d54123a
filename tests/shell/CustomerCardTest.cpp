// The customer card of the program started on the demonstration dossier, reached from the
// customers list: a new customer with an address, two contacts, a bank account and sales
// settings, saved and opened again; and the values its save refuses, each with its message.
#include "cards/generic/ProgramCards.h"
#include "cards/parties/AddressPickDlg.h"
#include "cards/parties/ClientBankPage.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FamilyCards.h"
#include "cards/parties/LinkedNotesPage.h"
#include "cards/parties/PartyAddressPage.h"
#include "cards/parties/PartyChoices.h"
#include "cards/parties/PartyContactsPage.h"
#include "cards/parties/ReferenceCard.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Representant.h"
#include "doclists/lines/HistoriqueView.h"
#include "doclists/lists/DocListView.h"
#include "lists/grid/EGridLayout.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/EGridSettings.h"
#include "lists/program/ListTables.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNewPreferences.h"
#include "preferences/PrefTiers.h"
#include "resources/StringIds.h"
#include "shell/app/InstallDocumentLists.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CFactPeriode.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/CPays.h"
#include "tables/reference/CVilles.h"
#include "tests/shell/LinkOpener.h"
#include "tests/shell/PreferencesAppTest.h"
#include "tests/support/Countries.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingOpener.h"
#include "windows/AppointmentRequest.h"
#include "windows/MapRequest.h"
#include "windows/PhoneMenuRequest.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/AddressBookButton.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using tx::rec::Client;
using tx::ui::ModalScript;

class CustomerCardTest : public tx::test::ProgramListsTest {
protected:
    // A new customer's card, opened from the customers list.
    CClientView* NewCustomerCard() { return NewCard<CClientView>(5579, Client::kTable); }
    // The card of the stored customer `code`, opened from the list.
    CClientView* CustomerCard(const char* code) {
        return StoredCard<CClientView>(5579, Client::kTable, code);
    }
    static CWnd* Control(CClientView& card, CClientView::Page page, UINT id) {
        card.ShowPage(page);
        QApplication::processEvents();
        CPropertyPage* shown = card.GetPage(page);
        return shown ? shown->GetDlgItem(int(id)) : nullptr;
    }
    using ProgramListsTest::Type;
    void Type(CClientView& card, CClientView::Page page, UINT id, const char* text) {
        Type(Control(card, page, id), text);
    }
    void TypeHeader(CClientView& card, UINT id, const char* text) {
        Type(card.GetDlgItem(int(id)), text);
    }
    // Stores the customer `code` named `name`, with the account its save requires; `more` fills
    // the rest of its record first.
    static void StoreCustomer(const char* code, const char* name,
                              const std::function<void(Client)>& more = {}) {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(name);
        customers.Rec().SetCompteComptable(std::string("41") + code);
        if (more)
            more(customers.Rec());
        ASSERT_GE(customers.Insert(), 0) << code;
    }
    static Client Stored(GDataTable& customers, const char* code) {
        char key[11] = {};
        std::strncpy(key, code, sizeof key - 1);
        customers.GetEqual(0, key, sizeof key);
        return Client(customers.GetBuffer());
    }
};

enum : UINT {
    kCustomerCode = 26711,
    kCustomerName = 26712,
    kCivility = 26813,
    kAddressText = 26974,
    kBillingPostal = 26858,
    kCity = 26850,
    kAddressCountry = 26864,
    kBillingKind = 26727,
    kDeliveryKind = 26733,
    kPrincipalAddress = 26680,
    kUndeliverable = 26682,
    kMapLink = 26305,
    kFunction = 26976,
    kFirstName = 26982,
    kFax = 26978,
    kMobile = 26979,
    kWebSite = 26981,
    kWebPassword = 26372,
    kPrincipalDelivery = 28051,
    kContactName = 26980,
    kFaxButton = 26300,
    kMobileButton = 26301,
    kEmailButton = 26303,
    kWebSiteButton = 26304,
    kAddressPick = 27320,
    kInterlocutor = 26975,
    kEmail = 26973,
    kPhone = 26977,
    kPhoneButton = 26298,
    kPrincipalBilling = 28050,
    kIbanCountry = 25127,
    kIbanCheck = 26191,
    kIbanAccount = 26190,
    kRibBank = 25111,
    kRibBranch = 26716,
    kRibAccount = 26717,
    kRibKey = 26718,
    kNational = 26719,
    kEuropean = 26983,
    kInternational = 26720,
    kExcludingTax = 25582,
    kIncludingTax = 25583,
    kVatNumber = 26800,
    kBirthDay = 26693,
    kBirthMonth = 26694,
    kBirthYear = 26695,
    kAddContact = 20292,
    kSaveContact = 20293,
    kMandateReference = 26720,
    kBic = 26009,
    kMandateDate = 27299,
    kSequence = 26241,
    kPaymentMethod = 26735,
    kNet = 26884,
    kEndOfMonth = 26885,
    kDecade = 26886,
    kDayOfMonth = 26893,
    kNotes = 26980,
    kSolvencyLinks = 27320,
    kAddressBook = 25926,
    kCustomerFamily = 26713,
    kAccountNumber = 26990,
    kCustomerRelations = 26464,
    kWebAccount = 26521,
    kActivity = 26078,
    kActivityLabel = 26156,
};

// Contacts typed before the code are stored under it; the first address text serves both kinds
// and is the principal one of each; the bank account, the regime and the VAT number (kept without
// blanks) reach the record; the card opened again shows all of it.
TEST_F(CustomerCardTest, ANewCustomerIsSavedWithItsContactsAddressesAndBankAndOpensAgain) {
    CClientView* card = NewCustomerCard();
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "Mme Roux");
    Type(*card, CClientView::kContacts, kEmail, "roux@exemple.fr");
    Click(Control(*card, CClientView::kContacts, kPrincipalBilling));
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "M. Blanc");
    card->SendMessage(WM_COMMAND, kSaveContact);

    TypeHeader(*card, kCustomerCode, "C0200");
    TypeHeader(*card, kCustomerName, "Quincaillerie Neuve");
    // The civility is one of the dossier's, chosen in the list.
    auto* civility = qobject_cast<QComboBox*>(card->GetDlgItem(kCivility)->GetWidget());
    ASSERT_NE(civility, nullptr);
    const int madame = civility->findText("Madame");
    ASSERT_GE(madame, 1) << "after the empty entry";
    civility->setCurrentIndex(madame);
    emit civility->activated(madame);
    Type(*card, CClientView::kAddresses, kAddressText, "4 rue du Lac");
    Type(*card, CClientView::kAddresses, kBillingPostal, "74000");
    Type(*card, CClientView::kAddresses, kCity, "Annecy");
    // Typed in lower case with blanks, the IBAN is kept as the banks' files take it.
    Type(*card, CClientView::kBank, kIbanCountry, "de");
    Type(*card, CClientView::kBank, kIbanCheck, "89");
    Type(*card, CClientView::kBank, kIbanAccount, "3704 0044 0532 0130 00");
    Type(*card, CClientView::kBank, kBic, "coba deff");
    Click(Control(*card, CClientView::kSales, kEuropean));
    Type(*card, CClientView::kSales, kVatNumber, "DE 123 456 789");
    TypeHeader(*card, kCustomerName, "Quincaillerie Neuve");
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(card->IsModified());

    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0200");
    ASSERT_EQ(std::string(stored.sCliCode()), "C0200");
    EXPECT_EQ(std::string(stored.sCliRaisonSoc()), "Quincaillerie Neuve");
    EXPECT_EQ(std::string(stored.Civilite()), "Madame");
    EXPECT_EQ(std::string(stored.NumTVAIntra()), "DE123456789");
    EXPECT_EQ(stored.RegimeTaxe(), 1);
    EXPECT_EQ(std::string(stored.VilleFact()), "Annecy");
    EXPECT_EQ(std::string(stored.AdresseLiv()), "4 rue du Lac") << "the first address serves both";
    unsigned char* record = customers.GetBuffer();
    EXPECT_EQ(std::string(tx::parties::SlotIBAN(record, 0).GetIBAN_Printable().c_str()),
              "DE89 3704 0044 0532 0130 00");

    CContacts contacts;
    contacts.SetRangeClient("C0200");
    std::set<std::string> names;
    int principals = 0;
    for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetNext()) {
        names.insert(std::string(contacts.Rec().Interlocuteur()));
        principals += contacts.Rec().bPrincipal1();
    }
    EXPECT_EQ(names, (std::set<std::string>{"M. Blanc", "Mme Roux"}));
    EXPECT_EQ(principals, 1);
    CAdresses addresses;
    EXPECT_GE(addresses.GetDefautClient1("C0200"), 0);
    EXPECT_EQ(std::string(addresses.Rec().Ville()), "Annecy");
    EXPECT_GE(addresses.GetDefautClient0("C0200"), 0);

    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    CClientView* again = CustomerCard("C0200");
    ASSERT_NE(again, nullptr);
    auto shown = [&](CClientView::Page page, UINT id) {
        CWnd* control = Control(*again, page, id);
        return control ? std::string(control->GetWindowText().c_str()) : "(none)";
    };
    EXPECT_EQ(qobject_cast<QComboBox*>(again->GetDlgItem(kCivility)->GetWidget())->currentText(),
              "Madame");
    EXPECT_EQ(shown(CClientView::kSales, kVatNumber), "DE123456789");
    EXPECT_EQ(shown(CClientView::kAddresses, kCity), "Annecy");
    EXPECT_EQ(shown(CClientView::kContacts, kInterlocutor), "Mme Roux") << "the principal one";
    EXPECT_EQ(shown(CClientView::kBank, kIbanAccount), "370400440532013000");
    EXPECT_EQ(shown(CClientView::kBank, kBic), "COBADEFF");
    EXPECT_FALSE(
        again->GetDlgItem(kCustomerCode)->GetWidget()->isEnabled() &&
        !qobject_cast<QLineEdit*>(again->GetDlgItem(kCustomerCode)->GetWidget())->isReadOnly())
        << "a stored customer's code is not typed";
}

// A postal code of the towns table gives the address its town and country when the field is
// left; a new customer's delivery address, still without one, takes the same, and the customer
// the representative who covers the department.
TEST_F(CustomerCardTest, APostalCodeGivesItsTownToANewCustomersAddresses) {
    const int16_t country = tx::parties::CompanyCountry();
    CVilles towns;
    towns.InitBuffer();
    towns.Rec().SetPaysVille(country);
    towns.Rec().SetCodePostal("69002");
    towns.Rec().SetVille("Lyon");
    ASSERT_GE(towns.Insert(), 0);
    GDataTable representatives{int(tx::rec::Representant::kTable)};
    representatives.InitBuffer();
    tx::rec::Representant(representatives.GetBuffer()).SetCodeRepresentant("RLY");
    ASSERT_GE(representatives.Insert(), 0);
    CDeptCom departments;
    for (const auto& [representative, department] : {std::pair{"RPV", "38"}, {"RLY", "69"}}) {
        departments.InitBuffer();
        departments.Rec().SetCodeRepresentant(representative);
        departments.Rec().SetCodeDepart(department);
        departments.Rec().SetCodePays(country);
        ASSERT_GE(departments.Insert(), 0) << department;
    }
    CClientView* card = NewCustomerCard();
    ASSERT_NE(card, nullptr);
    TypeHeader(*card, kCustomerCode, "C0300");
    TypeHeader(*card, kCustomerName, "Droguerie Bellecour");
    Type(*card, CClientView::kAddresses, kAddressText, "12 rue Grenette");
    Type(*card, CClientView::kAddresses, kBillingPostal, "69002");
    Control(*card, CClientView::kAddresses, kCity)->GetWidget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(std::string(Control(*card, CClientView::kAddresses, kCity)->GetWindowText().c_str()),
              "Lyon");
    EXPECT_EQ(Save(*card), "");

    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0300");
    const struct {
        const char* kind;
        std::string postalCode, city;
        int16_t country;
    } addresses[] = {
        {"billing", std::string(stored.CodePostalFact()), std::string(stored.VilleFact()),
         stored.PaysFact()},
        {"delivery", std::string(stored.CodePostalLiv()), std::string(stored.VilleLiv()),
         stored.PaysLiv()},
    };
    for (const auto& address : addresses) {
        EXPECT_EQ(address.postalCode, "69002") << address.kind;
        EXPECT_EQ(address.city, "Lyon") << address.kind;
        EXPECT_EQ(address.country, country) << address.kind;
    }
    EXPECT_EQ(std::string(stored.CodeRepresentant()), "RLY");
}

// A new customer abroad: a postcode of a country whose towns the dossier lacks is kept as typed
// without opening an empty list, and the delivery address takes the whole billing address,
// street, postcode, town and country, whether the delivery kind is looked at before the save or
// not; the order and the invoice then take that address.
TEST_F(CustomerCardTest, AForeignCustomersDeliveryAddressIsItsWholeBillingAddress) {
    const int16_t germany = tx::test::AddCountry("ALLEMAGNE", "DE");
    ASSERT_GE(germany, 0);
    CPays().LoadListePays();
    for (const bool lookedAt : {false, true}) {
        SCOPED_TRACE(lookedAt);
        const char* code = lookedAt ? "DE002" : "DE001";
        CClientView* card = NewCustomerCard();
        ASSERT_NE(card, nullptr);
        TypeHeader(*card, kCustomerCode, code);
        TypeHeader(*card, kCustomerName, "Stoffhaus M\xC3\xBCller");
        Type(*card, CClientView::kAddresses, kAddressText, "Hauptstra\303\237e 12");
        auto* countries = qobject_cast<QComboBox*>(
            Control(*card, CClientView::kAddresses, kAddressCountry)->GetWidget());
        ASSERT_NE(countries, nullptr);
        const int german = countries->findData(germany);
        ASSERT_GE(german, 0);
        countries->setCurrentIndex(german);
        emit countries->activated(german);
        Type(*card, CClientView::kAddresses, kBillingPostal, "10115");
        Control(*card, CClientView::kAddresses, kCity)->GetWidget()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(m_app->GetMainFrame()->MDIGetActive(), card->GetParentFrame())
            << "no list of towns";
        EXPECT_EQ(Text(Control(*card, CClientView::kAddresses, kBillingPostal)), "10115");
        Type(*card, CClientView::kAddresses, kCity, "Berlin");
        if (lookedAt) {
            Click(Control(*card, CClientView::kAddresses, kDeliveryKind));
            CWnd* page = card->GetPage(CClientView::kAddresses);
            EXPECT_EQ(Text(page->GetDlgItem(kAddressText)), "Hauptstra\337e 12");
            EXPECT_EQ(Text(page->GetDlgItem(26859)), "10115");
            EXPECT_EQ(Text(page->GetDlgItem(kCity)), "Berlin");
            EXPECT_EQ(countries->currentData().toInt(), germany);
        }
        EXPECT_EQ(Save(*card), "");
        GDataTable customers{int(Client::kTable)};
        const Client stored = Stored(customers, code);
        EXPECT_EQ(std::string(stored.AdresseLiv()), "Hauptstra\337e 12");
        EXPECT_EQ(std::string(stored.CodePostalLiv()), "10115");
        EXPECT_EQ(std::string(stored.VilleLiv()), "Berlin");
        EXPECT_EQ(stored.PaysLiv(), germany);
        EXPECT_EQ(stored.PaysFact(), germany);
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
}

// "Nouveau" on a card that shows its delivery address starts the new customer on its billing
// address, empty and in the company's country: what is typed there is the billing address.
TEST_F(CustomerCardTest, ANewCustomerFromACardShowingItsDeliveryAddressStartsOnItsBillingOne) {
    StoreCustomer("C0300", "Verrerie du Lac", [](Client c) {
        c.SetAdresseFact("3 quai Perrache");
        c.SetAdresseLiv("9 rue du Dock");
    });
    CClientView* card = CustomerCard("C0300");
    ASSERT_NE(card, nullptr);
    Click(Control(*card, CClientView::kAddresses, kDeliveryKind));
    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    QApplication::processEvents();
    CWnd* page = card->GetPage(CClientView::kAddresses);
    const auto checked = [page](UINT id) {
        return qobject_cast<QAbstractButton*>(page->GetDlgItem(int(id))->GetWidget())->isChecked();
    };
    EXPECT_TRUE(checked(kBillingKind));
    EXPECT_FALSE(checked(kDeliveryKind));
    EXPECT_EQ(Text(page->GetDlgItem(kAddressText)), "");
    TypeHeader(*card, kCustomerCode, "C0301");
    TypeHeader(*card, kCustomerName, "Verrerie Neuve");
    Type(*card, CClientView::kAddresses, kAddressText, "1 rue Neuve");
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0301");
    EXPECT_EQ(std::string(stored.AdresseFact()), "1 rue Neuve");
    EXPECT_EQ(stored.PaysFact(), tx::parties::CompanyCountry());
    EXPECT_EQ(std::string(stored.AdresseLiv()), "1 rue Neuve") << "the first address serves both";
}

// The VAT regime and the basis of the discounts are two choices of their own: choosing one
// leaves the other as it is, and both are shown again when the card reopens.
TEST_F(CustomerCardTest, TheVatRegimeAndTheDiscountBasisAreChosenApart) {
    StoreCustomer("C0300", "Verrerie du Lac", [](Client c) { c.SetRegimeTaxe(2); });
    CClientView* card = CustomerCard("C0300");
    ASSERT_NE(card, nullptr);
    const auto checked = [&](CClientView& on, UINT id) {
        return qobject_cast<QAbstractButton*>(Control(on, CClientView::kSales, id)->GetWidget())
            ->isChecked();
    };
    EXPECT_TRUE(checked(*card, kInternational));
    EXPECT_TRUE(checked(*card, kExcludingTax));
    Click(Control(*card, CClientView::kSales, kIncludingTax));
    EXPECT_TRUE(checked(*card, kInternational));
    Click(Control(*card, CClientView::kSales, kEuropean));
    EXPECT_TRUE(checked(*card, kIncludingTax));
    EXPECT_FALSE(checked(*card, kInternational));
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0300");
    EXPECT_EQ(stored.RegimeTaxe(), 1);
    EXPECT_EQ(stored.FactureTTC(), 1);
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    CClientView* again = CustomerCard("C0300");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(checked(*again, kEuropean));
    EXPECT_FALSE(checked(*again, kNational));
    EXPECT_TRUE(checked(*again, kIncludingTax));
}

// The keyboard goes through the address zone as it is laid out, on the addresses page and on a
// contact's own address, and through the contact's fields row after row: the fields the page
// makes in place of the template's do not come last.
TEST_F(CustomerCardTest, TabGoesThroughTheAddressZoneAsItIsLaidOut) {
    StoreCustomer("C0300", "Verrerie du Lac");
    CClientView* card = CustomerCard("C0300");
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    const struct {
        CClientView::Page page;
        std::vector<UINT> order;
    } cases[] = {
        {CClientView::kAddresses,
         {kBillingKind, kPrincipalAddress, kAddressText, kMapLink, kBillingPostal, kCity,
          kAddressCountry, kUndeliverable}},
        {CClientView::kContacts,
         {kBillingKind, kAddressPick, kAddressText, kMapLink, kBillingPostal, kCity,
          kAddressCountry, kUndeliverable}},
        // The contact itself, row after row as the page shows it.
        {CClientView::kContacts,
         {kInterlocutor, kContactName, kFirstName, kFunction, kPhoneButton, kPhone, kFaxButton,
          kFax, kMobileButton, kMobile, kEmailButton, kEmail, kAddressBook, kWebSiteButton,
          kWebSite, kWebPassword, kPrincipalBilling, kPrincipalDelivery}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Control(*card, c.page, c.order.front())->GetWidget()->setFocus();
        QApplication::processEvents();
        for (size_t i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), Control(*card, c.page, c.order[i])->GetWidget())
                << "field " << i << ", id " << c.order[i];
        }
    }
}

// Tab from a postcode that names its town goes on to the town, as the page lays its fields out:
// the address typed before stays as it is, and the next word typed goes into the town.
TEST_F(CustomerCardTest, TabFromAPostalCodeGoesOnToTheTownAndLeavesTheAddressAsTyped) {
    CVilles towns;
    towns.InitBuffer();
    towns.Rec().SetPaysVille(tx::parties::CompanyCountry());
    towns.Rec().SetCodePostal("69002");
    towns.Rec().SetVille("Lyon");
    ASSERT_GE(towns.Insert(), 0);
    StoreCustomer("C0300", "Verrerie du Lac");
    CClientView* card = CustomerCard("C0300");
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    for (const CClientView::Page page : {CClientView::kAddresses, CClientView::kContacts}) {
        SCOPED_TRACE(page);
        Type(*card, page, kAddressText, "12 rue Grenette");
        Type(*card, page, kBillingPostal, "69002");
        QTest::keyClick(Control(*card, page, kBillingPostal)->GetWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* city = Control(*card, page, kCity)->GetWidget();
        ASSERT_EQ(QApplication::focusWidget(), city);
        QTest::keyClicks(city, "Lyon Cedex");
        EXPECT_EQ(Text(Control(*card, page, kAddressText)), "12 rue Grenette");
        EXPECT_EQ(Text(Control(*card, page, kCity)), "Lyon Cedex");
    }
}

// A customer kept without address rows (as an import or an older program leaves it) still has
// its billing address in its record: a save of its bank page writes that address back unchanged,
// and the addresses page shows it.
TEST_F(CustomerCardTest, ACustomerWithoutAddressRowsKeepsItsAddressThroughASave) {
    {
        CClient customers;
        customers.MajAdressesDefaut = 0;
        customers.InitBuffer();
        Client c = customers.Rec();
        c.SetsCliCode("C0400");
        c.SetsCliRaisonSoc("Menuiserie Sans Adresse");
        c.SetCompteComptable("411C0400");
        c.SetAdresseFact("7 impasse des Artisans");
        c.SetCodePostalFact("42000");
        c.SetVilleFact("Saint-Etienne");
        ASSERT_GE(customers.Insert(), 0);
    }
    ASSERT_LT(CAdresses().GetDefautClient1("C0400"), 0) << "no address row";
    CClientView* card = CustomerCard("C0400");
    ASSERT_NE(card, nullptr);
    Type(*card, CClientView::kBank, kMandateReference, "RUM-0400");
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(card->IsModified());

    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0400");
    EXPECT_EQ(std::string(stored.AdresseFact()), "7 impasse des Artisans");
    EXPECT_EQ(std::string(stored.CodePostalFact()), "42000");
    EXPECT_EQ(std::string(stored.VilleFact()), "Saint-Etienne");
    CAdresses addresses;
    ASSERT_GE(addresses.GetDefautClient1("C0400"), 0) << "the address is a row of its own now";
    EXPECT_EQ(std::string(addresses.Rec().Ville()), "Saint-Etienne");
    EXPECT_EQ(Text(Control(*card, CClientView::kAddresses, kCity)), "Saint-Etienne");
    EXPECT_EQ(Text(Control(*card, CClientView::kAddresses, kBillingPostal)), "42000");
}

// The pages take the card's room under its header whatever the card's size: no band is left
// above them, and the list of addresses grows with the card instead of being cut. A card made
// smaller than its form keeps the form whole and scrolls to it.
TEST_F(CustomerCardTest, ThePagesFillTheCardAndTheirListsFollowIt) {
    // On screen, as the cards open in the program: as a tab filling the windows' area.
    QWidget* program = AfxGetMainWnd()->GetWidget();
    // The program's window at a size of its own, not the whole screen it takes at its start.
    program->showNormal();
    program->resize(1300, 900);
    CClientView* card = CustomerCard("C0003");
    ASSERT_NE(card, nullptr);
    QApplication::processEvents();
    QWidget* form = card->GetWidget();
    QWidget* sheet = card->GetSheet()->GetWidget();
    auto* frame = qobject_cast<QMdiSubWindow*>(card->GetParentFrame()->GetWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized()) << "the card fills the area at once";
    EXPECT_EQ(form->size(), frame->contentsRect().size());
    frame->showNormal();
    CWnd* list = Control(*card, CClientView::kAddresses, 27208);
    ASSERT_NE(list, nullptr);
    const QSize made = form->minimumSize();
    ASSERT_FALSE(made.isEmpty()) << "the form's own size";
    frame->resize(made + QSize(100, 50));
    QApplication::processEvents();
    const QRect small = list->GetWidget()->geometry();
    const int top = sheet->mapTo(form, QPoint(0, 0)).y();
    frame->resize(made + QSize(400, 250));
    QApplication::processEvents();
    EXPECT_EQ(sheet->mapTo(form, QPoint(0, 0)).y(), top) << "the pages stay under the header";
    EXPECT_EQ(sheet->size(), sheet->parentWidget()->size()) << "the pages fill their place";
    const QRect large = list->GetWidget()->geometry();
    EXPECT_EQ(large.width() - small.width(), 300);
    EXPECT_EQ(large.height() - small.height(), 200);

    frame->resize(made / 2);
    QApplication::processEvents();
    EXPECT_LT(frame->width(), made.width()) << "the card may be smaller than its form";
    EXPECT_EQ(form->size(), made) << "the form stays whole";
    auto* area = qobject_cast<QScrollArea*>(form->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "and is scrolled to";
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

// The addresses page's list takes Insert for a new address of the kind shown and Delete for the
// chosen one, after its question; choosing a row shows its address; the country chosen for an
// address is stored with it.
TEST_F(CustomerCardTest, TheAddressListTakesInsertAndDeleteAndKeepsTheCountryChosen) {
    for (const char* name : {"BELGIQUE", "ITALIE", "SUISSE"}) {
        CPays countries;
        countries.InitBuffer();
        countries.Rec().SetNomPays(name);
        ASSERT_GE(countries.Insert(), 0) << name;
    }
    CPays().LoadListePays();
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(Control(*card, CClientView::kAddresses, kAddressText), nullptr);
    CWnd* page = card->GetPage(CClientView::kAddresses);
    ASSERT_NE(page, nullptr);
    auto* list = qobject_cast<QTableWidget*>(page->GetDlgItem(27208)->GetWidget());
    ASSERT_NE(list, nullptr);
    const int rows = list->rowCount();
    ASSERT_GE(rows, 1) << "the customer's own billing address";
    const std::string first = Text(page->GetDlgItem(kCity));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_EQ(Text(page->GetDlgItem(kAddressText)), "") << "a new address to type";
    Type(*card, CClientView::kAddresses, kAddressText, "2 rue Neuve");
    Type(*card, CClientView::kAddresses, kBillingPostal, "38000");
    Type(*card, CClientView::kAddresses, kCity, "Grenoble");
    auto* countries = qobject_cast<QComboBox*>(page->GetDlgItem(kAddressCountry)->GetWidget());
    ASSERT_NE(countries, nullptr);
    ASSERT_GT(countries->count(), 2) << "the dossier's countries";
    const int other = countries->currentIndex() == 1 ? 2 : 1;
    countries->setCurrentIndex(other);
    emit countries->activated(other);
    const auto chosen = int16_t(countries->itemData(other).toInt());
    EXPECT_EQ(Save(*card), "");
    ASSERT_EQ(list->rowCount(), rows + 1);

    CAdresses addresses;
    addresses.SetRangeType("C0002", 0, 1);
    int16_t stored = -1;
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext())
        if (std::string(addresses.Rec().Ville()) == "Grenoble")
            stored = addresses.Rec().Pays();
    EXPECT_EQ(stored, chosen);

    // Each row chosen shows its own address.
    std::set<std::string> shown;
    for (int row = 0; row < list->rowCount(); ++row) {
        list->setCurrentCell(row, 0);
        shown.insert(Text(page->GetDlgItem(kCity)));
    }
    EXPECT_TRUE(shown.count("Grenoble") && shown.count(first)) << first;
    for (int row = 0; row < list->rowCount(); ++row) {
        list->setCurrentCell(row, 0);
        if (Text(page->GetDlgItem(kCity)) == "Grenoble")
            break;
    }
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "Confirmez-vous la suppression");
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(list->rowCount(), rows);
}

// "&Propriétés" of the addresses and contacts lists' menus opens the display properties on the
// list's columns; the columns the user keeps are stored under the list's name and shown when the
// card reopens.
TEST_F(CustomerCardTest, TheAddressesAndContactsListsKeepTheColumnsChosenInTheirProperties) {
    using tx::parties::PartyAddressPage;
    using tx::parties::PartyContactsPage;
    struct Case {
        CClientView::Page page;
        UINT place;
        const char* layout;
        std::function<void(CWnd&)> menu;
    };
    const Case cases[] = {
        {CClientView::kAddresses, 27208, "Grilles/Client/Adresses",
         [](CWnd& page) { dynamic_cast<PartyAddressPage&>(page).ShowMenu(CPoint(5, 5)); }},
        {CClientView::kContacts, 27207, "Grilles/Client/Contacts",
         [](CWnd& page) { dynamic_cast<PartyContactsPage&>(page).ShowMenu(CPoint(5, 5)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const Chaine layout = EGridLayout::GetLayoutVersionPrefix() + c.layout;
        const auto grid = [&c](CClientView& card) {
            card.ShowPage(c.page);
            QApplication::processEvents();
            return dynamic_cast<EGrid*>(card.GetPage(c.page)->GetDlgItem(int(c.place)));
        };
        CClientView* card = CustomerCard("C0003");
        ASSERT_NE(card, nullptr);
        EGrid* list = grid(*card);
        ASSERT_NE(list, nullptr);
        std::vector<uint32_t> kept = list->GetColumns();
        ASSERT_EQ(kept.size(), c.page == CClientView::kAddresses ? 3u : 5u) << "none stored yet";
        ASSERT_TRUE(list->RemoveCol(kept[1]));
        kept.erase(kept.begin() + 1);
        {
            ModalScript script;
            script.ExpectMenu(PartyAddressPage::kProperties).ExpectDialog(4740, [](CWnd& window) {
                EXPECT_NE(dynamic_cast<EGridPropSheet&>(window).GetFieldsPage(), nullptr);
                return IDCANCEL;
            });
            c.menu(*card->GetPage(c.page));
            EXPECT_EQ(script.Verify(), "");
        }
        EXPECT_EQ(EGridSettings(layout.c_str()).GetColumnCount(), int32_t(kept.size()))
            << "stored before the sheet opens";
        EXPECT_EQ(list->GetColumns(), kept);
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();

        CClientView* again = CustomerCard("C0003");
        ASSERT_NE(again, nullptr);
        EGrid* shown = grid(*again);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetColumns(), kept);
        again->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
}

// The list's menu offers to add or delete only while no address is being typed, and to save only
// the address being typed; "Code Postal  :" shows the address being typed on the map.
TEST_F(CustomerCardTest, TheAddressesMenuFollowsTheTypingAndThePostcodeShowsTheMap) {
    CClientView* card = CustomerCard("C0003");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(Control(*card, CClientView::kAddresses, kAddressText), nullptr);
    auto* page =
        dynamic_cast<tx::parties::PartyAddressPage*>(card->GetPage(CClientView::kAddresses));
    ASSERT_NE(page, nullptr);
    using Page = tx::parties::PartyAddressPage;
    const auto offered = [page] {
        return std::vector<bool>{page->IsCommandEnabled(Page::kAdd),
                                 page->IsCommandEnabled(Page::kSave),
                                 page->IsCommandEnabled(Page::kDelete)};
    };
    EXPECT_EQ(offered(), (std::vector<bool>{true, false, true})) << "its own address chosen";

    std::vector<tx::windows::MapRequest> located;
    tx::windows::SetMapService({[] { return true; },
                                [&located](CWnd*, const tx::windows::MapRequest& request) {
                                    located.push_back(request);
                                }});
    Type(*card, CClientView::kAddresses, kAddressText, "9 rue des Forges");
    EXPECT_EQ(offered(), (std::vector<bool>{false, true, false})) << "an address being typed";
    Click(page->GetDlgItem(26305));
    tx::windows::SetMapService({});
    ASSERT_EQ(located.size(), 1u);
    EXPECT_STREQ(located[0].address.c_str(), "9 rue des Forges");
    EXPECT_STREQ(located[0].postalCode.c_str(), "42000");
    EXPECT_STREQ(located[0].city.c_str(), "Saint-Etienne");
    page->RunCommand(Page::kSave);
    EXPECT_EQ(offered(), (std::vector<bool>{true, false, true})) << "saved";
}

// Each value the save refuses is told, the card keeps what was typed and nothing is written;
// an IBAN whose key is wrong is saved only when the user says it need not be checked.
TEST_F(CustomerCardTest, WrongBankKeysABadBirthdayAndAMissingCodeAreRefused) {
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    auto storedIban = [] {
        GDataTable customers{int(Client::kTable)};
        Stored(customers, "C0002");
        return std::string(IBANText(tx::parties::SlotIBAN(customers.GetBuffer(), 0)).c_str());
    };
    const std::string before = storedIban();
    const struct {
        std::vector<std::pair<UINT, const char*>> typed; // on the bank or the miscellaneous page
        CClientView::Page page;
        const char* message;
    } cases[] = {
        {{{kIbanCountry, "DE"}, {kIbanCheck, "88"}, {kIbanAccount, "370400440532013000"}},
         CClientView::kBank,
         "la clef IBAN est inexacte"},
        // A French account whose check digits were mistyped: told, never computed anew.
        {{{kIbanCountry, "FR"}, {kIbanCheck, "77"}, {kIbanAccount, "30004008230001003397516"}},
         CClientView::kBank,
         "la clef IBAN est inexacte"},
        {{{kRibBank, "30006"}, {kRibBranch, "1"}, {kRibAccount, "12345678901"}, {kRibKey, "00"}},
         CClientView::kBank,
         "Clef R.I.B. inexacte"},
        {{{kBirthDay, "31"}, {kBirthMonth, "4"}},
         CClientView::kMiscellaneous,
         "La date anniversaire est incorrecte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const auto& [id, text] : c.typed)
            Type(*card, c.page, id, text);
        const bool question = c.page == CClientView::kBank;
        EXPECT_EQ(Save(*card, {{question ? IDYES : IDOK, c.message}}), "");
        EXPECT_TRUE(card->IsModified()) << "the card keeps what was typed";
        EXPECT_EQ(card->GetSheet()->GetActivePage(), card->GetPage(c.page))
            << "the page to correct";
        EXPECT_EQ(storedIban(), before);
        if (c.page == CClientView::kBank && c.typed.size() == 4) {
            const std::string branch = Control(*card, c.page, kRibBranch)->GetWindowText();
            EXPECT_EQ(branch, "00001") << "padded with zeros";
        }
        card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
    }

    Type(*card, CClientView::kBank, kIbanCountry, "DE");
    Type(*card, CClientView::kBank, kIbanCheck, "88");
    Type(*card, CClientView::kBank, kIbanAccount, "370400440532013000");
    EXPECT_EQ(Save(*card, {{IDNO, "la clef IBAN est inexacte"}}), "");
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(storedIban(), "DE88370400440532013000");

    CClientView* fresh = NewCustomerCard();
    ASSERT_NE(fresh, nullptr);
    const long customers = long(GDataTable(int(Client::kTable)).GetNbDatas(true));
    TypeHeader(*fresh, kCustomerName, "Sans code");
    EXPECT_EQ(Save(*fresh, {{IDOK, "Vous devez saisir un code"}}), "");
    EXPECT_EQ(long(GDataTable(int(Client::kTable)).GetNbDatas(true)), customers);
}

// The payment method chosen gives the customer its due-date lines; the first line is edited on
// the page only for a method of one line; ten-day terms fall due on no day of the month; the
// signature date of a mandate is entered only with its reference.
TEST_F(CustomerCardTest, APaymentMethodGivesItsTermsAndAMandateNeedsItsReference) {
    GDataTable methods{int(tx::rec::ModeRegl::kTable)};
    for (auto [code, lines] : {std::pair{"UNE", 1}, std::pair{"DEUX", 2}}) {
        methods.InitBuffer();
        tx::rec::ModeRegl method(methods.GetBuffer());
        method.SetCodeModeRegl(code);
        method.SetEcheance(1);
        for (int line = 0; line < lines; ++line) {
            method.SetNbJours(line, uint16_t(30 * (line + 1)));
            method.SetPourcentage(line, uint8_t(100 / lines));
            method.SetTypeEcheance(line, 1);
            method.SetJourDuMois(line, 10);
        }
        ASSERT_GE(methods.Insert(), 0);
    }
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    auto enabled = [&](UINT id) {
        return Control(*card, CClientView::kBank, id)->GetWidget()->isEnabled();
    };
    Type(*card, CClientView::kBank, kPaymentMethod, "DEUX");
    Type(*card, CClientView::kBank, kMandateReference, "");
    EXPECT_FALSE(enabled(kNet)) << "two lines of terms";
    EXPECT_FALSE(enabled(kMandateDate)) << "no mandate reference";
    Type(*card, CClientView::kBank, kPaymentMethod, "UNE");
    Type(*card, CClientView::kBank, kMandateReference, "RUM-0001");
    EXPECT_TRUE(enabled(kNet));
    EXPECT_TRUE(enabled(kMandateDate));
    EXPECT_EQ(Control(*card, CClientView::kBank, kEndOfMonth)->SendMessage(BM_GETCHECK), 1);
    EXPECT_EQ(Control(*card, CClientView::kBank, kDayOfMonth)->GetWindowText(), "10");
    Click(Control(*card, CClientView::kBank, kDecade));
    EXPECT_FALSE(enabled(kDayOfMonth));
    // The mandate's sequence follows the reference: none and greyed without one.
    auto* sequence = dynamic_cast<CComboBox*>(Control(*card, CClientView::kBank, kSequence));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->GetCount(), 5);
    EXPECT_TRUE(enabled(kSequence));
    sequence->SetCurSel(2);
    emit qobject_cast<QComboBox*>(sequence->GetWidget())->activated(2);
    EXPECT_EQ(Save(*card), "");

    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0002");
    EXPECT_EQ(std::string(stored.ModeReglementCond()), "UNE");
    EXPECT_EQ(stored.EcheanceJours(0), 30);
    EXPECT_EQ(stored.EcheanceFinMois(0), 2) << "ten-day terms";
    EXPECT_EQ(stored.EcheanceJourDuMois(0), 0);
    EXPECT_EQ(std::string(stored.MandatRUM(0)), "RUM-0001");
    EXPECT_EQ(stored.MandatSequence(0), 2) << "first of a series";
}

// The notes typed on their page become the customer's memo when the customer is saved; notes
// emptied remove it. The external link typed there is kept with the customer, and the button
// that opens it shows once it is filled.
TEST_F(CustomerCardTest, TheNotesPageKeepsTheCustomersMemo) {
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    auto hasMemo = [] { return CMemos().GetEqualMemo(0, "C0002") >= 0; };
    Type(*card, CClientView::kNotes, kNotes, "Livrer le matin");
    EXPECT_TRUE(card->IsModified());
    EXPECT_FALSE(Control(*card, CClientView::kNotes, 28161)->IsWindowVisible());
    Type(*card, CClientView::kNotes, 28159, "https://exemple.fr/fiche");
    EXPECT_TRUE(Control(*card, CClientView::kNotes, 28161)->IsWindowVisible());
    EXPECT_EQ(Save(*card), "");
    EXPECT_TRUE(hasMemo());
    {
        GDataTable customers{int(Client::kTable)};
        EXPECT_EQ(std::string(Stored(customers, "C0002").LienExterne()),
                  "https://exemple.fr/fiche");
    }
    qobject_cast<QTextEdit*>(Control(*card, CClientView::kNotes, kNotes)->GetWidget())->clear();
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(hasMemo());
}

// The picture of the notes page: chosen from a file and kept under the customer's code; a new
// customer shows none though the page held one; removed, the stored one goes too.
TEST_F(CustomerCardTest, TheNotesPageKeepsTheCustomersPicture) {
    constexpr UINT kInsertPicture = tx::windows::CardPicture::kInsert;
    const QTemporaryDir folder;
    const std::string file = PictureFile(folder, Qt::green);
    ASSERT_FALSE(file.empty());
    auto stored = [] { return CImages().GetEqualImage(0, "C0002") >= 0; };
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    CWnd* insert = Control(*card, CClientView::kNotes, kInsertPicture);
    auto& page = dynamic_cast<tx::parties::LinkedNotesPage&>(*card->GetPage(CClientView::kNotes));
    EXPECT_FALSE(page.HasPicture());
    EXPECT_TRUE(insert->IsWindowVisible());
    EXPECT_EQ(ChoosePicture(page, file), "");
    EXPECT_TRUE(page.HasPicture());
    EXPECT_FALSE(insert->IsWindowVisible());
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    EXPECT_TRUE(stored());

    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    QApplication::processEvents();
    EXPECT_FALSE(page.HasPicture()) << "a new customer";
    EXPECT_TRUE(insert->IsWindowVisible());
    card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);

    card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    Control(*card, CClientView::kNotes, kInsertPicture);
    auto& again = dynamic_cast<tx::parties::LinkedNotesPage&>(*card->GetPage(CClientView::kNotes));
    EXPECT_TRUE(again.HasPicture()) << "read again";
    again.SendMessage(WM_COMMAND, tx::windows::CardPicture::kDelete);
    EXPECT_FALSE(again.HasPicture());
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(stored());
}

// The program's start also installs the document lists, which give the customers list its history.
class CustomerCardHistoryTest : public CustomerCardTest {
protected:
    void BeforeStart() override {
        CustomerCardTest::BeforeStart();
        tx::shell::InstallDocumentLists(*m_app);
    }
    // What they installed outlives the program: the next tests start without it.
    void TearDown() override {
        for (const uint32_t table : {Client::kTable, tx::rec::FamCli::kTable}) {
            RegisterListPeriodic(table, nullptr);
            RegisterListPeriodicPrint(table, nullptr);
        }
        RegisterListHistory(Client::kTable, nullptr);
        CTarlenApp::SetTransferCommands(nullptr);
        CDocListView::SetDealAssigner(nullptr);
        CDocListView::SetDeeeMenuRule(nullptr);
        CustomerCardTest::TearDown();
    }
};

// The card's history (5626, and the frame's 6246) is the customers list's: it opens beside the
// list on the customer shown.
TEST_F(CustomerCardHistoryTest, TheCardsHistoryIsTheListsHistory) {
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    for (const UINT command : {5626u, 6246u}) {
        EXPECT_TRUE(Enabled(*card, command)) << command;
        card->SendMessage(WM_COMMAND, command);
        QApplication::processEvents();
        auto* history = dynamic_cast<CHistoriqueView*>(CardBeside(*m_list));
        ASSERT_NE(history, nullptr) << command;
        EXPECT_NE(std::string(history->GetTitle().c_str()).find("C0002 - "), std::string::npos)
            << history->GetTitle().c_str();
        history->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
}

// A customer whose record has no postcode in either block is placed by its addresses: its
// billing address before its delivery one. Without any address the card says there is no link.
// The company directory is searched by the customer's registration number before its VAT number.
TEST_F(CustomerCardTest, TheMapLinkFallsBackOnTheCustomersAddresses) {
    auto customer = [](const char* code, const char* registration, const char* vat) {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc("Chais du Port");
        customers.Rec().SetSiret(registration);
        customers.Rec().SetNumTVAIntra(vat);
        return customers.GDataTable::Insert() >= 0;
    };
    ASSERT_TRUE(customer("CLNK", "55210055400012", "FR40303265045"));
    ASSERT_TRUE(customer("CBARE", "", "FR40303265045"));
    // Written as an import leaves them: the customer's record keeps its empty blocks.
    CAdresses addresses;
    addresses.SetPropagation(false);
    for (auto [kind, text, postcode, town] :
         {std::tuple{0, "5 place du March\xE9", "69000", "LYON"},
          std::tuple{1, "8 quai des Chartrons", "33000", "BORDEAUX"}}) {
        addresses.InitBuffer();
        tx::rec::Adresses address = addresses.Rec();
        address.SetTypeTiers(0);
        address.SetCodeTiers("CLNK");
        address.SetTypeAdresse(uint8_t(kind));
        address.SetAdresse(text);
        address.SetCodePostal(postcode);
        address.SetVille(town);
        ASSERT_GE(addresses.Insert(), 0);
    }
    tx::test::LinkOpener opener;
    CClientView* card = CustomerCard("CLNK");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(opener.FirstLink([&] { Click(card->GetDlgItem(CClientView::kMapLinks)); }),
              "https://www.openstreetmap.org/search?query="
              "8%20quai%20des%20Chartrons%2C%2033000%20BORDEAUX");
    const char* directory = "https://annuaire-entreprises.data.gouv.fr/rechercher?terme=";
    EXPECT_EQ(opener.FirstLink([&] { Click(Control(*card, CClientView::kSales, kSolvencyLinks)); }),
              std::string(directory) + "552100554");

    CClientView* bare = CustomerCard("CBARE");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(opener.FirstLink([&] { Click(Control(*bare, CClientView::kSales, kSolvencyLinks)); }),
              std::string(directory) + "303265045");
    ModalScript told;
    told.ExpectMessageBox(IDOK, "l'adresse n'est pas renseign");
    Click(bare->GetDlgItem(CClientView::kMapLinks));
    EXPECT_EQ(told.Verify(), "");
}

// The contact's e-mail may be chosen in the address book, which opens on the contact being typed;
// an entry without an address leaves the e-mail as it was.
TEST_F(CustomerCardTest, TheAddressBookGivesTheContactsEmail) {
    struct Book : IAddressBook {
        std::vector<MailRecipient> preset, choice;
        bool SelectRecipients(std::vector<MailRecipient>& recipients, CWnd*) override {
            preset = recipients;
            recipients = choice;
            return true;
        }
        MailRecipient FindRecipient(const Chaine& name) override { return {name, Chaine(), false}; }
    } book;
    IAddressBook* previous = CButtonAdrBook::SetAddressBook(&book);
    CClientView* card = NewCustomerCard();
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "Mme Roux");
    Type(*card, CClientView::kContacts, kEmail, "roux@exemple.fr");
    CWnd* addressBook = Control(*card, CClientView::kContacts, kAddressBook);
    book.choice = {MailRecipient{"Roux", Chaine()}};
    Click(addressBook);
    ASSERT_EQ(book.preset.size(), 1u);
    EXPECT_STREQ(book.preset[0].name.c_str(), "Mme Roux");
    EXPECT_STREQ(book.preset[0].address.c_str(), "roux@exemple.fr");
    EXPECT_STREQ(Control(*card, CClientView::kContacts, kEmail)->GetWindowText().c_str(),
                 "roux@exemple.fr")
        << "no address chosen";
    book.choice = {MailRecipient{"Roux", "direction@exemple.fr"}};
    Click(addressBook);
    CButtonAdrBook::SetAddressBook(previous);
    EXPECT_STREQ(Control(*card, CClientView::kContacts, kEmail)->GetWindowText().c_str(),
                 "direction@exemple.fr");
    card->SendMessage(WM_COMMAND, kSaveContact);
    TypeHeader(*card, kCustomerCode, "C0201");
    TypeHeader(*card, kCustomerName, "Roux et fils");
    EXPECT_EQ(Save(*card), "");
    CContacts contacts;
    contacts.SetRangeClient("C0201");
    ASSERT_GE(contacts.GetFirst(), 0);
    EXPECT_EQ(std::string(contacts.Rec().Email()), "direction@exemple.fr");
}

// A contact keeps an address of its own, typed in its zone with accents: saving the customer
// stores it among the customer's addresses and the contact refers to it by its number; another
// contact takes the customer's billing address from the pick and refers to that one, and a
// contact without an address refers to none.
TEST_F(CustomerCardTest, AContactKeepsAnAddressOfItsOwnOrTakesOneOfTheCustomers) {
    StoreCustomer("C0300", "Verrerie du Lac", [](Client c) {
        c.SetAdresseFact("1 place Bellecour");
        c.SetCodePostalFact("69002");
        c.SetVilleFact("Lyon");
    });
    CClientView* card = CustomerCard("C0300");
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "Mme Dupré");
    Type(*card, CClientView::kContacts, kAddressText, "3 allée des Érables");
    Type(*card, CClientView::kContacts, kBillingPostal, "38000");
    Type(*card, CClientView::kContacts, kCity, "Grenoble");
    card->SendMessage(WM_COMMAND, kSaveContact);

    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "M. Bernard");
    EXPECT_EQ(Text(Control(*card, CClientView::kContacts, kAddressText)), "")
        << "a new contact has no address yet";
    int offered = -1;
    ModalScript picked;
    picked.ExpectDialog(tx::parties::AddressPickDlg::IDD, [&offered](CWnd& dialog) {
        auto* list = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(27208)->GetWidget());
        offered = list ? list->topLevelItemCount() : -1;
        for (int row = 0; row < offered; ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                if (list->topLevelItem(row)->text(column).contains("Bellecour"))
                    list->setCurrentItem(list->topLevelItem(row));
        return IDOK;
    });
    Click(Control(*card, CClientView::kContacts, tx::parties::PartyContactsPage::kPickAddress));
    EXPECT_EQ(picked.Verify(), "");
    EXPECT_EQ(offered, 2) << "the customer's billing address and Mme Dupré's";
    EXPECT_EQ(Text(Control(*card, CClientView::kContacts, kCity)), "Lyon");
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "M. Sans Adresse");
    EXPECT_EQ(Save(*card), "");

    CContacts contacts;
    contacts.SetRangeClient("C0300");
    CAdresses addresses;
    std::map<std::string, std::string> cities;
    for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetNext()) {
        const tx::rec::Contacts contact = contacts.Rec();
        EXPECT_EQ(contact.NumAdresseLiv(), 0) << contact.Interlocuteur();
        const uint8_t number = contact.NumAdresseFact();
        cities[std::string(contact.Interlocuteur())] =
            number == 0 ? "(none)"
            : addresses.GetFirstNumero("C0300", number, 0) < 0
                ? "(lost)"
                : std::string(addresses.Rec().Adresse()) + ", " +
                      std::string(addresses.Rec().Ville());
    }
    EXPECT_EQ(cities, (std::map<std::string, std::string>{
                          {"Mme Dupr\xE9", "3 all\351e des \311rables, Grenoble"},
                          {"M. Bernard", "1 place Bellecour, Lyon"},
                          {"M. Sans Adresse", "(none)"}}));
    EXPECT_GE(addresses.GetDefautClient1("C0300"), 0);
    EXPECT_EQ(std::string(addresses.Rec().Ville()), "Lyon") << "the principal address stays";

    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    CClientView* again = CustomerCard("C0300");
    ASSERT_NE(again, nullptr);
    CWnd* page = again->GetPage(CClientView::kContacts);
    again->ShowPage(CClientView::kContacts);
    QApplication::processEvents();
    auto* list = qobject_cast<QTableWidget*>(page->GetDlgItem(27207)->GetWidget());
    ASSERT_NE(list, nullptr);
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0)->text().startsWith("Mme"))
            list->setCurrentCell(row, 0);
    QApplication::processEvents();
    EXPECT_EQ(Text(page->GetDlgItem(kCity)), "Grenoble") << "the contact's own address shown";
}

// The contact chosen in the list is called and mailed from the buttons beside its fields and
// from the list's commands, each offered only when its field is filled and not while the
// contact is being typed.
TEST_F(CustomerCardTest, TheContactsPageCallsAndMailsTheChosenContact) {
    using tx::parties::PartyContactsPage;
    CClientView* card = NewCustomerCard();
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "Mme Roux");
    Type(*card, CClientView::kContacts, kPhone, "0476050403");
    Type(*card, CClientView::kContacts, kEmail, "roux@exemple.fr");
    PartyContactsPage& contacts = card->Contacts();
    EXPECT_FALSE(contacts.IsCommandEnabled(PartyContactsPage::kDialPhone)) << "being typed";
    card->SendMessage(WM_COMMAND, kSaveContact);
    const std::pair<UINT, bool> offered[] = {{PartyContactsPage::kDialPhone, true},
                                             {PartyContactsPage::kDialFax, false},
                                             {PartyContactsPage::kDialMobile, false},
                                             {PartyContactsPage::kWriteMail, true},
                                             {PartyContactsPage::kOpenWebSite, false}};
    for (auto [command, enabled] : offered)
        EXPECT_EQ(contacts.IsCommandEnabled(command), enabled) << command;

    std::vector<std::string> dialled;
    tx::windows::SetPhoneMenuHandler([&dialled](const tx::windows::PhoneMenuRequest& request) {
        dialled.emplace_back(request.number.c_str());
    });
    card->SendMessage(WM_COMMAND, PartyContactsPage::kDialPhone);
    Click(Control(*card, CClientView::kContacts, kPhoneButton));
    tx::windows::SetPhoneMenuHandler({});
    EXPECT_EQ(dialled, (std::vector<std::string>{"0476050403", "0476050403"}));
    tx::test::RecordingOpener opener(m_folder);
    card->SendMessage(WM_COMMAND, PartyContactsPage::kWriteMail);
    EXPECT_EQ(opener.Opened(1), std::vector<std::string>{"mailto:roux@exemple.fr"});
}

// An appointment is made with the contact chosen, once the customer is stored, while the agenda
// is there to take it.
TEST_F(CustomerCardTest, AnAppointmentIsMadeWithTheChosenContactOfAStoredCustomer) {
    using tx::parties::PartyContactsPage;
    CClientView* card = NewCustomerCard();
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, kAddContact);
    Type(*card, CClientView::kContacts, kInterlocutor, "M. Blanc");
    card->SendMessage(WM_COMMAND, kSaveContact);
    std::vector<std::pair<std::string, std::string>> made;
    tx::windows::SetAppointmentService([&made](uint8_t kind, const unsigned char* party,
                                               const unsigned char* contact) {
        EXPECT_EQ(kind, 0);
        made.emplace_back(Client(const_cast<unsigned char*>(party)).sCliCode(),
                          tx::rec::Contacts(const_cast<unsigned char*>(contact)).Interlocuteur());
    });
    PartyContactsPage& contacts = card->Contacts();
    EXPECT_FALSE(contacts.IsCommandEnabled(PartyContactsPage::kAppointment)) << "not stored yet";
    TypeHeader(*card, kCustomerCode, "C0202");
    TypeHeader(*card, kCustomerName, "Blanc");
    EXPECT_EQ(Save(*card), "");
    Control(*card, CClientView::kContacts, kInterlocutor);
    EXPECT_TRUE(contacts.IsCommandEnabled(PartyContactsPage::kAppointment));
    card->SendMessage(WM_COMMAND, PartyContactsPage::kAppointment);
    tx::windows::SetAppointmentService({});
    EXPECT_FALSE(contacts.IsCommandEnabled(PartyContactsPage::kAppointment)) << "no agenda";
    EXPECT_EQ(made, (std::vector<std::pair<std::string, std::string>>{{"C0202", "M. Blanc"}}));
}

// A family chosen on the card makes the customer's account from its root; when the user says so
// it also gives the customer its settings, and its periodic invoices once the customer is saved.
TEST_F(CustomerCardTest, AFamilyChosenGivesItsSettingsAndPeriodicInvoicesWhenAccepted) {
    GDataTable families{int(tx::rec::FamCli::kTable)};
    families.InitBuffer();
    tx::rec::FamCli family(families.GetBuffer());
    family.SetCodeFam("FGRO");
    family.SetTauxRemise(7.5);
    family.SetRacineCompte("411G");
    family.SetModeCompte(2);
    ASSERT_GE(families.Insert(), 0);
    CFactPeriode invoices;
    invoices.InitBuffer();
    invoices.Rec().SetTypeTiers(CFactPeriode::kTiersFamille);
    invoices.Rec().SetCodeTiers("FGRO");
    invoices.Rec().SetTypePiece(1);
    invoices.Rec().SetPiecePrefixe("FA");
    invoices.Rec().SetPieceNumero(12);
    ASSERT_GE(invoices.Insert(), 0);

    const struct {
        int answer;
        const char* code;
        double discount;
        const char* account;
        int periodic;
    } cases[] = {
        {IDYES, "C0300", 7.5, "411GC0300", 1},
        {IDNO, "C0301", 0, "411GC0301", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CClientView* card = NewCustomerCard();
        ASSERT_NE(card, nullptr);
        TypeHeader(*card, kCustomerCode, c.code);
        ModalScript asked;
        asked.ExpectMessageBox(c.answer, "Voulez-vous appliquer les param\xE8tres");
        TypeHeader(*card, kCustomerFamily, "FGRO");
        TypeHeader(*card, kCustomerName, "Groupement");
        EXPECT_EQ(asked.Verify(), "");
        EXPECT_EQ(Text(Control(*card, CClientView::kAccounting, kAccountNumber)), c.account);
        EXPECT_EQ(Save(*card), "");

        GDataTable customers{int(Client::kTable)};
        const Client stored = Stored(customers, c.code);
        ASSERT_EQ(std::string(stored.sCliCode()), c.code);
        EXPECT_EQ(std::string(stored.CodeFamille()), "FGRO");
        EXPECT_DOUBLE_EQ(stored.TauxRemise(), c.discount);
        EXPECT_EQ(std::string(stored.CompteComptable()), c.account);
        EXPECT_EQ(stored.FactPeriodique(), c.periodic);
        CFactPeriode own;
        own.SetRangeTiers(CFactPeriode::kTiersClient, c.code);
        const bool copied = own.GetFirst() >= 0;
        EXPECT_EQ(copied, c.periodic == 1);
        EXPECT_EQ(copied ? own.Rec().PieceNumero() : 12, 12);
    }
}

// The account follows the code typed; the save refuses an account that does not start with two
// digits and shows the accounting page, and stores the other characters of a good one as "0";
// the save dates the customer's last change.
TEST_F(CustomerCardTest, TheAccountFollowsTheCodeAndABadOneIsRefused) {
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    Type(*card, CClientView::kAccounting, kAccountNumber, "AB12");
    EXPECT_EQ(
        Save(*card, {{IDCANCEL, "le num\xE9ro d'un compte doit commencer par deux chiffres"}}), "");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(card->GetSheet()->GetActivePage(), card->GetPage(CClientView::kAccounting));
    Type(*card, CClientView::kAccounting, kAccountNumber, "411-C/2");
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0002");
    EXPECT_EQ(std::string(stored.CompteComptable()), "4110C02");
    EDate today;
    today.Today();
    EXPECT_TRUE(stored.DateModif() == today);

    CClientView* fresh = NewCustomerCard();
    ASSERT_NE(fresh, nullptr);
    TypeHeader(*fresh, kCustomerCode, "C0302");
    EXPECT_EQ(Text(Control(*fresh, CClientView::kAccounting, kAccountNumber)), "41C0302");
}

// A user whose rights leave out the customers cannot change one: he is told, and the card stays
// as it was.
TEST_F(CustomerCardTest, AUserWithoutTheRightCannotEditACustomer) {
    const LoggedUser bob("BOB");
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("BOB", "34"));
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    ModalScript told;
    told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
    TypeHeader(*card, kCustomerName, "Autre");
    EXPECT_EQ(told.Verify(), "");
    EXPECT_FALSE(card->IsModified());
}

// A new customer begun from the list takes the text searched there as its name and, in capitals
// and cut to ten characters, as its code, with its account, and is being edited; nothing when a
// customer has that code.
TEST_F(CustomerCardTest, ANewCustomerStartsFromTheListsSearchText) {
    const struct {
        const char* searched;
        const char* code; // "" with an empty name and no edit mode
        const char* account;
    } cases[] = {
        {"Boulangerie Martin", "BOULANGERI", "41BOULANGERI"},
        {"c0002", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searched);
        m_list = OpenList(5579);
        ASSERT_NE(m_list, nullptr);
        m_list->SearchBox().SetWindowText(c.searched);
        QApplication::processEvents();
        auto* card = dynamic_cast<CClientView*>(tx::cards::OpenCardFromList(
            *dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate()),
            Client::kTable, -1));
        ASSERT_NE(card, nullptr);
        const bool taken = *c.code != 0;
        EXPECT_EQ(Text(card->GetDlgItem(kCustomerCode)), c.code);
        EXPECT_EQ(Text(card->GetDlgItem(kCustomerName)), taken ? c.searched : "");
        EXPECT_EQ(Text(Control(*card, CClientView::kAccounting, kAccountNumber)), c.account);
        EXPECT_EQ(bool(card->IsModified()), taken);
        card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
        m_app->CloseAllDocuments(TRUE);
        QApplication::processEvents();
    }
}

// The representative, the shipping costs and the price grid of the sales page are looked up in
// their tables, and each button beside opens the card of the code shown; the price list is chosen
// among the dossier's, and the additional discount is typed only on prices excluding tax.
TEST_F(CustomerCardTest, TheSalesPageChoosesItsCodesAndOpensTheirCards) {
    const struct {
        uint32_t table;
        const char* code;
        UINT link, lookup;
    } codes[] = {
        {tx::rec::Representant::kTable, "RPV", 26532, 26982},
        {tx::rec::FraisPort::kTable, "PORT", 26531, 26863},
        {tx::rec::GrilleTarifs::kTable, "GRV", 26529, 26869},
    };
    for (const auto& c : codes) {
        GDataTable records{int(c.table)};
        records.InitBuffer();
        std::strncpy(reinterpret_cast<char*>(records.GetBuffer()), c.code, 6);
        ASSERT_GE(records.Insert(), 0) << c.code;
    }
    CClientView* card = CustomerCard("C0002");
    ASSERT_NE(card, nullptr);
    for (const auto& c : codes)
        Type(*card, CClientView::kSales, c.lookup, c.code);
    auto* lists = qobject_cast<QComboBox*>(Control(*card, CClientView::kSales, 26739)->GetWidget());
    ASSERT_NE(lists, nullptr);
    ASSERT_GE(lists->count(), 3);
    lists->setCurrentIndex(2);
    emit lists->activated(2);
    Click(Control(*card, CClientView::kSales, 25583));
    EXPECT_FALSE(Control(*card, CClientView::kSales, 26738)->IsWindowEnabled()) << "TTC";
    Click(Control(*card, CClientView::kSales, 25582));
    EXPECT_TRUE(Control(*card, CClientView::kSales, 26738)->IsWindowEnabled()) << "HT";
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(Client::kTable)};
    const Client stored = Stored(customers, "C0002");
    EXPECT_EQ(std::string(stored.CodeRepresentant()), "RPV");
    EXPECT_EQ(std::string(stored.CodeFraisPort()), "PORT");
    EXPECT_EQ(std::string(stored.CodeIssuFamille2()), "GRV");
    EXPECT_EQ(stored.NumTarif(), 2);

    // The card the link button opens shows the code.
    const auto follow = [this](CWnd& page, UINT link, const char* code) {
        SCOPED_TRACE(code);
        Click(page.GetDlgItem(int(link)));
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* opened = child ? dynamic_cast<CFichiersView*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(opened, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(opened->GetRecordBuffer()), code);
        child->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    };
    for (const auto& c : codes) {
        card->ShowPage(CClientView::kSales);
        QApplication::processEvents();
        follow(*card->GetPage(CClientView::kSales), c.link, c.code);
    }
    // The customer family's price grid is chosen and opened the same way.
    GDataTable families{int(tx::rec::FamCli::kTable)};
    families.InitBuffer();
    tx::rec::FamCli(families.GetBuffer()).SetCodeFam("FGV");
    tx::rec::FamCli(families.GetBuffer()).SetCodeIssu2("GRV");
    ASSERT_GE(families.Insert(), 0);
    CFamCliView* family = StoredCard<CFamCliView>(6166, tx::rec::FamCli::kTable, "FGV", 7);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(Text(family->GetPage()->GetDlgItem(25039)), "GRV");
    follow(*family->GetPage(), 26529, "GRV");
}

// The dunning type chosen on the accounting page warns when the customer cannot be reached that
// way; the risk and the dunning type are stored with the customer.
TEST_F(CustomerCardTest, TheDunningTypeWarnsWhenTheCustomerCannotBeReached) {
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("CWARN");
        customers.Rec().SetsCliRaisonSoc("Sans adresse");
        customers.Rec().SetCompteComptable("41CWARN");
        ASSERT_GE(customers.GDataTable::Insert(), 0);
    }
    CClientView* card = CustomerCard("CWARN");
    ASSERT_NE(card, nullptr);
    auto choose = [&](UINT id, int index) {
        auto* combo =
            qobject_cast<QComboBox*>(Control(*card, CClientView::kAccounting, id)->GetWidget());
        ASSERT_NE(combo, nullptr);
        ASSERT_LT(index, combo->count());
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    auto warning = [&] {
        CPropertyPage* page = card->GetPage(CClientView::kAccounting);
        UINT shown = 0;
        for (UINT id : {28172u, 28173u, 28174u, 28175u})
            if (!page->GetDlgItem(int(id))->GetWidget()->isHidden())
                shown = shown ? 1 : id;
        return shown;
    };
    const struct {
        int type;
        UINT warning;
    } cases[] = {{2, 28172}, {1, 28174}, {3, 28175}, {0, 0}, {2, 28172}};
    for (const auto& c : cases) {
        choose(26241, c.type);
        EXPECT_EQ(warning(), c.warning) << c.type;
    }
    choose(25448, 3);
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(Client::kTable)};
    EXPECT_EQ(Stored(customers, "CWARN").ModeContact(), 2);
    EXPECT_EQ(Stored(customers, "CWARN").NiveauRisque(), 3);
    // The fax flag follows the dunning type.
    for (const auto& [type, fax] : {std::pair{3, 1}, std::pair{1, 0}}) {
        choose(26241, type);
        EXPECT_EQ(Save(*card), "");
        EXPECT_EQ(Stored(customers, "CWARN").RelanceFax(), fax) << type;
    }
}

// The miscellaneous page shows the customer's statuses, its last invoice, which opens with the
// right to open sales documents, and the day of its last change.
TEST_F(CustomerCardTest, TheMiscellaneousPageShowsTheStatusesAndOpensTheLastInvoice) {
    EDate invoiced;
    invoiced.Today();
    StoreCustomer("CLAST", "Derniere facture", [&](Client customer) {
        customer.SetPrefixeDerniereFacture("FA");
        customer.SetNumDerniereFacture(12);
        customer.SetDateDerniereFacture(invoiced);
    });
    std::vector<std::string> opened;
    tx::parties::SetPieceOpener([&](const sPieceKey& key) {
        opened.push_back(std::to_string(key.type) + " " + std::string(key.Prefixe()) + " " +
                         std::to_string(key.numero));
    });
    CClientView* card = CustomerCard("CLAST");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(Control(*card, CClientView::kMiscellaneous, 26457)),
              LibelleStatutFixe(CStatut::kProspect).c_str());
    EXPECT_EQ(Text(Control(*card, CClientView::kMiscellaneous, 26309)), "FA 12");
    EXPECT_EQ(Text(Control(*card, CClientView::kMiscellaneous, 26328)),
              invoiced.DateToString(229).c_str());
    Click(Control(*card, CClientView::kMiscellaneous, 26309));
    EXPECT_EQ(opened, (std::vector<std::string>{"23 FA 12"}));
    {
        const LoggedUser bob("BOB");
        ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("BOB", "169"));
        ModalScript told;
        told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
        Click(Control(*card, CClientView::kMiscellaneous, 26328));
        EXPECT_EQ(told.Verify(), "");
        EXPECT_EQ(opened.size(), 1u);
    }
    TypeHeader(*card, kCustomerName, "Derniere facture SA");
    // The page's two checks, each stored at its byte of the record.
    const struct {
        UINT check;
        uint32_t offset;
    } checks[] = {{kCustomerRelations, Client::kHistoriserPiecesOffset},
                  {kWebAccount, Client::kClientEnCompteOffset}};
    for (const auto& c : checks)
        Click(Control(*card, CClientView::kMiscellaneous, c.check));
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Text(Control(*card, CClientView::kMiscellaneous, 25703)),
              invoiced.DateToString(229).c_str());
    GDataTable customers{int(Client::kTable)};
    for (const auto& c : checks)
        EXPECT_EQ(Stored(customers, "CLAST").Data()[c.offset], 1) << c.check;
    tx::parties::SetPieceOpener(nullptr);
}

// The activity code typed on the miscellaneous page is looked up in the activity codes and shows
// the label of the code taken; an unknown code offers the list of the activity codes and leaves
// the customer's code as it was. The code and the web account are stored and shown again.
TEST_F(CustomerCardTest, TheMiscellaneousPageKeepsTheActivityCodeAndTheWebAccount) {
    for (const auto& [code, label] :
         {std::pair{"9801A", "Essais en laboratoire"}, std::pair{"9802B", "Conseil en essais"}}) {
        GDataTable activities{int(tx::rec::NAF::kTable)};
        activities.InitBuffer();
        tx::rec::NAF(activities.GetBuffer()).SetCode(code);
        tx::rec::NAF(activities.GetBuffer()).SetLibelle(label);
        ASSERT_GE(activities.Insert(), 0) << code;
    }
    StoreCustomer("CNAF", "Laboratoire");
    CClientView* card = CustomerCard("CNAF");
    ASSERT_NE(card, nullptr);
    CFrameWnd* cardFrame = card->GetParentFrame();
    const auto shown = [&](CClientView& on, UINT id) {
        return Text(Control(on, CClientView::kMiscellaneous, id));
    };
    EXPECT_EQ(shown(*card, kActivityLabel), "");
    const struct {
        const char* typed;
        const char* code;
        const char* label;
        bool listOffered;
    } cases[] = {
        {"9801A", "9801A", "Essais en laboratoire", false},
        {"9802", "9802B", "Conseil en essais", false},
        {"0000Z", "9802B", "Conseil en essais", true},
        {"9801A", "9801A", "Essais en laboratoire", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(*card, CClientView::kMiscellaneous, kActivity, c.typed);
        // Leaving the code takes it.
        auto* lookup =
            dynamic_cast<GEditCombo*>(Control(*card, CClientView::kMiscellaneous, kActivity));
        ASSERT_NE(lookup, nullptr);
        lookup->CheckOnLeave(nullptr);
        QApplication::processEvents();
        CMDIChildWnd* active = m_app->GetMainFrame()->MDIGetActive();
        ASSERT_NE(active, nullptr);
        auto* list = dynamic_cast<CBrowseView*>(active->GetActiveView());
        const bool offered = list && list->GetTable() &&
                             list->GetTable()->GetRubric()->Desc().number == tx::rec::NAF::kTable;
        EXPECT_EQ(offered, c.listOffered);
        if (offered) {
            active->SendMessage(WM_CLOSE);
            QApplication::processEvents();
        }
        EXPECT_EQ(std::string(Client(card->GetRecordBuffer()).CodeNAF()), c.code);
        // The label follows the code taken while the page stays shown.
        EXPECT_EQ(Text(lookup->GetParent()->GetDlgItem(int(kActivityLabel))), c.label);
    }
    Click(Control(*card, CClientView::kMiscellaneous, kWebAccount));
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(Client::kTable)};
    EXPECT_EQ(std::string(Stored(customers, "CNAF").CodeNAF()), "9801A");
    EXPECT_EQ(Stored(customers, "CNAF").ClientEnCompte(), 1);

    cardFrame->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    CClientView* again = CustomerCard("CNAF");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shown(*again, kActivity), "9801A");
    EXPECT_EQ(shown(*again, kActivityLabel), "Essais en laboratoire");
    EXPECT_EQ(Control(*again, CClientView::kMiscellaneous, kWebAccount)->SendMessage(BM_GETCHECK),
              1);
}

// The preferences as the program opens them (its menu command), for the customer card.
class CustomerCardPreferencesTest : public tx::test::WithProgramPreferences<CustomerCardTest> {
protected:
    static EButton& Box(CWnd& page, UINT id) {
        return *dynamic_cast<EButton*>(page.GetDlgItem(int(id)));
    }
    static void Tick(CWnd& page, UINT id, bool on) {
        Box(page, id).SetCheck(on ? 1 : 0);
        Box(page, id).TakeCheck();
    }
};

// Generated customer codes and no typed account, chosen on the parties page for customers only:
// a new customer has no code to type and is given, at save, the next code made from its name on
// the six characters set there; its account, formed from that code, is only shown.
TEST_F(CustomerCardPreferencesTest, ThePartiesPageGivesNewCustomersTheirCodeAndShowsTheirAccount) {
    {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kPrefTitre, [](CWnd& wnd) {
            auto& sheet = static_cast<CNewPreferences&>(wnd);
            CNewPrefTiers& page = sheet.TiersPage();
            sheet.SetActivePage(&page);
            EXPECT_EQ(Box(page, CNewPrefTiers::kCodeAuto).GetCheck(), 0);
            EXPECT_EQ(Box(page, CNewPrefTiers::kSaisieCompte).GetCheck(), 1);
            Tick(page, CNewPrefTiers::kCodeAuto, true);
            Tick(page, CNewPrefTiers::kSaisieCompte, false);
            auto* length = qobject_cast<QLineEdit*>(page.CodeLength()->GetWidget());
            length->selectAll();
            QTest::keyClicks(length, "6");
            page.CodeLength()->ValidateOnLeave(nullptr);
            // The suppliers keep their own settings.
            Click(page.GetDlgItem(int(CNewPrefTiers::kFournisseurs)));
            EXPECT_EQ(Box(page, CNewPrefTiers::kCodeAuto).GetCheck(), 0);
            EXPECT_EQ(Box(page, CNewPrefTiers::kSaisieCompte).GetCheck(), 1);
            sheet.SendMessage(WM_COMMAND, IDOK);
            return IDOK;
        });
        Run(5590);
        ASSERT_EQ(script.Verify(), "");
    }
    const CSociete& company = *AppTables::Get().societe;
    EXPECT_EQ(company.Rec().CodeClientAuto(), 1);
    EXPECT_EQ(company.Rec().SaisieCompteClient(), 0);
    EXPECT_EQ(company.Rec().CodeFournAuto(), 0);
    EXPECT_EQ(company.Rec().SaisieCompteFourn(), 1);

    const struct {
        const char* name;
        const char* code;
    } cases[] = {{"Quincaillerie Neuve", "QUI001"},
                 {"Quincaillerie du Port", "QUI002"},
                 {"A B", "A0B001"},
                 {"L'Atelier", "L0A001"}};
    CClientView* card = NewCustomerCard();
    ASSERT_NE(card, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* code = qobject_cast<QLineEdit*>(card->GetDlgItem(kCustomerCode)->GetWidget());
        EXPECT_TRUE(code->isReadOnly());
        EXPECT_FALSE(card->GetDlgItem(25271)->IsWindowEnabled()) << "its label";
        EXPECT_TRUE(
            Control(*card, CClientView::kAccounting, kAccountNumber)->GetWidget()->isHidden());
        CWnd* shownAccount = Control(*card, CClientView::kAccounting, 25139);
        EXPECT_FALSE(shownAccount->GetWidget()->isHidden());
        TypeHeader(*card, kCustomerName, c.name);
        EXPECT_EQ(Save(*card), "");
        GDataTable customers{int(Client::kTable)};
        const Client stored = Stored(customers, c.code);
        EXPECT_EQ(std::string(stored.sCliRaisonSoc()), c.name);
        EXPECT_EQ(std::string(stored.CompteComptable()), std::string("41") + c.code);
        EXPECT_EQ(Text(Control(*card, CClientView::kAccounting, 25139)),
                  std::string("41") + c.code);
        card->SendMessage(WM_COMMAND, ID_CARD_NEW);
        QApplication::processEvents();
    }
}

} // namespace
