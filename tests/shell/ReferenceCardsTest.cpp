// The bank, address, deal, delivery-terms and levy-scale cards of the program started on the
// demonstration dossier, each opened from its list as the menu opens it: what they save, what
// they refuse with the program's messages, and the right each asks; and the print models pages
// of the customer and customer-family cards, which need the program's prints.
#include "cards/generic/ProgramCards.h"
#include "cards/parties/AdresseView.h"
#include "cards/parties/AffaireView.h"
#include "cards/parties/BanqueView.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FamilyCards.h"
#include "cards/parties/ReferenceCard.h"
#include "cards/parties/SepaOptionsDlg.h"
#include "cards/parties/TermsCards.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Fourn.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintServices.h"
#include "shell/app/InstallPrints.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/payments/CBanque.h"
#include "tables/reference/CMemos.h"
#include "tests/support/Countries.h"
#include "tests/support/ProgramListsTest.h"
#include "users/UserLogin.h"
#include "windows/controls/ModelesCombo.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>

namespace {

using tx::rec::Banque;
using tx::ui::ModalScript;

enum : UINT {
    kBankCode = 26949,
    kBankLabel = 26952,
    kIbanCountry = 25127,
    kIbanCheck = 26191,
    kIbanAccount = 26190,
    kRibBank = 26957,
    kRibBranch = 26960,
    kRibAccount = 26961,
    kRibKey = 26964,
    kRibGroup = 27000,
    kBic = 26009,
    kNotes = 26980,
    kTermCode = 25262,
    kTermLabel = 25264,
    kFlatRate = 26369,
    kLevyBody = 26241,
    kLevyAmount = 26533,
    kDealCode = 25262,
    kDealLabel = 25264,
    kCreated = 26458,
    kClosing = 26459,
    kState = 26230,
    kCustomerOwner = 25933,
    kSupplierOwner = 25934,
    kBillingKind = 27650,
    kDeliveryKind = 26554,
    kOwnerCode = 26712,
    kAddressText = 26974,
    kQuoteModel = 26241,
};

class ReferenceCardsTest : public tx::test::ProgramListsTest {
protected:
    static CWnd* Page(CBanqueView& card, CBanqueView::Page page, UINT id) {
        card.ShowPage(page);
        QApplication::processEvents();
        CPropertyPage* shown = card.GetSheet()->GetPage(int(page));
        return shown ? shown->GetDlgItem(int(id)) : nullptr;
    }
    static Banque StoredBank(GDataTable& banks, const char* code) {
        char key[7] = {};
        std::strncpy(key, code, sizeof key - 1);
        banks.GetEqual(0, key, sizeof key);
        return Banque(banks.GetBuffer());
    }
    static bool HasMemo(const char* code) { return CMemos().GetEqualMemo(6, code) >= 0; }
};

// The four RIB parts typed (the branch padded with zeros) make the IBAN; a BIC that is none is
// told and dropped while the rest is saved; the country chosen on the address page is the
// bank's; the notes typed become the bank's memo, and notes emptied remove it.
TEST_F(ReferenceCardsTest, ANewBankIsSavedWithItsIbanFromTheRibAndItsNotes) {
    const int16_t belgium = tx::test::AddCountry("BELGIQUE", "BE");
    ASSERT_GE(belgium, 0);
    CBanqueView* card = NewCard<CBanqueView>(5601, Banque::kTable);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kBankCode), "BQ9");
    Type(card->GetDlgItem(kBankLabel), "Banque du Lac");
    auto* countries =
        qobject_cast<QComboBox*>(Page(*card, CBanqueView::kAddress, 26956)->GetWidget());
    ASSERT_NE(countries, nullptr);
    const int chosen = countries->findData(belgium);
    ASSERT_GE(chosen, 0);
    countries->setCurrentIndex(chosen);
    emit countries->activated(chosen);
    Type(Page(*card, CBanqueView::kDetails, kRibBank), "30006");
    Type(Page(*card, CBanqueView::kDetails, kRibBranch), "1");
    Type(Page(*card, CBanqueView::kDetails, kRibAccount), "12345678901");
    Type(Page(*card, CBanqueView::kDetails, kRibKey), "89");
    Type(Page(*card, CBanqueView::kDetails, kBic), "XYZ");
    Type(Page(*card, CBanqueView::kNotes, kNotes), "Agence du centre");
    EXPECT_EQ(Save(*card, {{IDOK, "La valeur du BIC est inexacte"}}), "");
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(Text(Page(*card, CBanqueView::kDetails, kRibBranch)), "00001");
    EXPECT_EQ(Text(Page(*card, CBanqueView::kDetails, kBic)), "");

    CBanque banks; // the IBAN as text is computed when the bank is read
    const Banque stored = StoredBank(banks, "BQ9");
    ASSERT_EQ(std::string(stored.CodeBanque()), "BQ9");
    EXPECT_EQ(std::string(stored.NomBanque()), "Banque du Lac");
    EXPECT_EQ(stored.Pays(), belgium);
    EXPECT_EQ(std::string(stored.TexteIBAN()), "FR76 3000 6000 0112 3456 7890 189");
    EXPECT_EQ(std::string(stored.TexteBIC()), "");
    EXPECT_TRUE(HasMemo("BQ9"));

    auto* notes = qobject_cast<QTextEdit*>(Page(*card, CBanqueView::kNotes, kNotes)->GetWidget());
    ASSERT_NE(notes, nullptr);
    notes->clear();
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(HasMemo("BQ9")) << "emptied notes remove the memo";
}

// A foreign IBAN hides the RIB and empties it; a RIB whose key does not hold is asked about:
// Yes keeps the card to correct it, No saves it as typed; a bank without code is refused.
TEST_F(ReferenceCardsTest, AWrongRibKeyIsAskedAboutAndABankWithoutCodeIsRefused) {
    CBanqueView* card = NewCard<CBanqueView>(5601, Banque::kTable);
    ASSERT_NE(card, nullptr);
    Type(Page(*card, CBanqueView::kDetails, kRibBank), "30006");
    Type(Page(*card, CBanqueView::kDetails, kIbanCountry), "DE");
    EXPECT_FALSE(Page(*card, CBanqueView::kDetails, kRibGroup)->IsWindowVisible());
    EXPECT_EQ(Text(Page(*card, CBanqueView::kDetails, kRibBank)), "");
    Type(Page(*card, CBanqueView::kDetails, kIbanCountry), "FR");
    EXPECT_TRUE(Page(*card, CBanqueView::kDetails, kRibGroup)->IsWindowVisible());

    Type(card->GetDlgItem(kBankLabel), "Sans code");
    EXPECT_EQ(Save(*card, {{IDOK, "Vous devez saisir un code"}}), "");
    EXPECT_TRUE(card->IsModified());

    Type(card->GetDlgItem(kBankCode), "BQ8");
    for (auto [id, text] : {std::pair{kRibBank, "30006"}, std::pair{kRibBranch, "00001"},
                            std::pair{kRibAccount, "12345678901"}, std::pair{kRibKey, "00"}})
        Type(Page(*card, CBanqueView::kDetails, id), text);
    EXPECT_EQ(Save(*card, {{IDYES, "Clef R.I.B. inexacte"}}), "");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(card->GetSheet()->GetActiveIndex(), int(CBanqueView::kDetails));
    EXPECT_LT(PositionOf(Banque::kTable, "BQ8", 7), 0);
    EXPECT_EQ(Save(*card, {{IDNO, "Clef R.I.B. inexacte"}}), "");
    EXPECT_FALSE(card->IsModified());
    GDataTable banks{int(Banque::kTable)};
    EXPECT_EQ(std::string(StoredBank(banks, "BQ8").IBANCompte()), "30006000011234567890100");
}

// "Options avancées SEPA" of the bank details: the identifier templates show their expansion
// for today as they are typed (the payment's identifier as "IdPaiement"), the file-name
// template is off while the message identification names the file, and the options chosen are
// saved with the bank.
TEST_F(ReferenceCardsTest, SepaOptionsOfABankPreviewTheirTemplatesAndAreSaved) {
    CBanqueView* card = NewCard<CBanqueView>(5601, Banque::kTable);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kBankCode), "BQ7");
    sDate today{};
    today.Today();
    char day[16];
    std::snprintf(day, sizeof day, "%02d%03d", today.year % 100, today.GetDayOfYear());
    {
        // The day's count restarts with a new day: the first file of the day is 001.
        CSociete company;
        ASSERT_GE(company.ReadSociete(nullptr), 0);
        ASSERT_TRUE(company.SetJourFichiersSepa(today.GetDayOfYear() == 1 ? 2 : 1));
    }
    ModalScript script;
    script.ExpectDialog(CSepaOptions::IDD, [&](CWnd& dialog) {
        EXPECT_EQ(Text(dialog.GetDlgItem(CSepaOptions::kExempleMessage)), "");
        EXPECT_TRUE(dialog.GetDlgItem(CSepaOptions::kModeleFichier)->IsWindowEnabled());
        dialog.GetDlgItem(CSepaOptions::kModeleMessage)->SetWindowText("VIR$A$J$X.xml");
        EXPECT_EQ(Text(dialog.GetDlgItem(CSepaOptions::kExempleMessage)),
                  std::string("VIR") + day + "001");
        dialog.GetDlgItem(CSepaOptions::kModeleBout)->SetWindowText("$J-$J-$P");
        EXPECT_EQ(Text(dialog.GetDlgItem(CSepaOptions::kExempleBout)),
                  std::string(day + 2) + "-$J-IdPaiement")
            << "only the first of each variable is replaced";
        Click(dialog.GetDlgItem(CSepaOptions::kMessageCommeFichier));
        EXPECT_FALSE(dialog.GetDlgItem(CSepaOptions::kModeleFichier)->IsWindowEnabled());
        dialog.GetDlgItem(CSepaOptions::kCategorie)->SetWindowText("SUPPL");
        auto* priority = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CSepaOptions::kPriorite));
        EXPECT_EQ(priority ? priority->GetCurSel() : -2, 0);
        if (priority)
            priority->SetCurSel(2);
        return IDOK;
    });
    Click(Page(*card, CBanqueView::kDetails, 64460));
    EXPECT_EQ(script.Verify(), "");
    QApplication::processEvents();
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");

    GDataTable banks{int(Banque::kTable)};
    const Banque stored = StoredBank(banks, "BQ7");
    EXPECT_EQ(std::string(stored.OptionSepa(0)), "VIR$A$J$X.xml");
    EXPECT_EQ(std::string(stored.OptionSepa(1)), "$J-$J-$P");
    EXPECT_EQ(std::string(stored.OptionSepa(2)), "");
    EXPECT_EQ(stored.bOptionsSepa(), 1);
    EXPECT_EQ(std::string(stored.CodeSepa()), "SUPP") << "four characters at most";
    EXPECT_EQ(std::string(stored.PrioriteSepa()), "HIGH");

    // Opened again, the dialog shows what the bank keeps.
    ModalScript again;
    again.ExpectDialog(CSepaOptions::IDD, [](CWnd& dialog) {
        auto* priority = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CSepaOptions::kPriorite));
        EXPECT_EQ(priority ? priority->GetCurSel() : -2, 2);
        EXPECT_EQ(Text(dialog.GetDlgItem(CSepaOptions::kModeleBout)), "$J-$J-$P");
        EXPECT_FALSE(dialog.GetDlgItem(CSepaOptions::kModeleFichier)->IsWindowEnabled());
        return IDCANCEL;
    });
    Click(Page(*card, CBanqueView::kDetails, 64460));
    EXPECT_EQ(again.Verify(), "");
    EXPECT_FALSE(card->IsModified());
}

// A delivery term keeps its flat rate and its code once stored; a levy scale stores its body's
// value; a user without the table's right cannot start editing.
TEST_F(ReferenceCardsTest, TermsAndLevyScalesAreSavedAndAskTheirRight) {
    CCondLivView* term = NewCard<CCondLivView>(20029, tx::rec::CondLiv::kTable);
    ASSERT_NE(term, nullptr);
    Type(term->GetDlgItem(kTermCode), "EXP");
    Type(term->GetDlgItem(kTermLabel), "Express");
    Type(term->GetDlgItem(kFlatRate), "12,5");
    EXPECT_EQ(Save(*term), "");
    GDataTable terms{int(tx::rec::CondLiv::kTable)};
    ASSERT_GE(terms.GetEqual(0, "EXP\0\0", 5), 0);
    EXPECT_DOUBLE_EQ(tx::rec::CondLiv(terms.GetBuffer()).ForfaitFraisAccessoires(), 12.5);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(term->GetDlgItem(kTermCode)->GetWidget())->isReadOnly());
    term->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    CBaremeEcoMobilierView* scale =
        NewCard<CBaremeEcoMobilierView>(20796, tx::rec::BaremeEcoMobilier::kTable);
    ASSERT_NE(scale, nullptr);
    Type(scale->GetDlgItem(kTermCode), "B7");
    auto* body = qobject_cast<QComboBox*>(scale->GetDlgItem(kLevyBody)->GetWidget());
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->count(), 2);
    body->setCurrentIndex(1);
    emit body->activated(1);
    QApplication::processEvents();
    Type(scale->GetDlgItem(kLevyAmount), "3");
    EXPECT_EQ(Save(*scale), "");
    GDataTable scales{int(tx::rec::BaremeEcoMobilier::kTable)};
    ASSERT_GE(scales.GetEqual(1, "B7\0\0", 4), 0);
    EXPECT_EQ(tx::rec::BaremeEcoMobilier(scales.GetBuffer()).Organisme(), 1);
    scale->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    LoggedUser alice("ALICE");
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("ALICE", "98"));
    CCondLivView* refused = StoredCard<CCondLivView>(20029, tx::rec::CondLiv::kTable, "EXP", 5);
    ASSERT_NE(refused, nullptr);
    ModalScript told;
    told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
    Type(refused->GetDlgItem(kTermLabel), "Autre");
    EXPECT_EQ(told.Verify(), "");
    EXPECT_FALSE(refused->IsModified());
}

// Opening a deal seeds the three states; a closing date before the creation date is refused,
// the same day is accepted; a state name typed that does not exist becomes a state of the deal.
TEST_F(ReferenceCardsTest, ADealIsSavedWithANewStateAndItsClosingDateChecked) {
    CAffaireView* deal = NewCard<CAffaireView>(20215, tx::rec::Affaire::kTable);
    ASSERT_NE(deal, nullptr);
    GDataTable states{int(tx::rec::EtatAffaire::kTable)};
    EXPECT_EQ(states.GetNbDatas(true), 3);
    EXPECT_EQ(Text(deal->GetDlgItem(kState)), "Aucun");
    Type(deal->GetDlgItem(kDealCode), "AF1");
    Type(deal->GetDlgItem(kDealLabel), "Agrandissement");
    Type(deal->GetDlgItem(kCreated), "05/03/2026");
    Type(deal->GetDlgItem(kClosing), "04/03/2026");
    EXPECT_EQ(Save(*deal, {{IDOK, "La date de cl\xF4ture est inf\xE9rieure"}}), "");
    EXPECT_TRUE(deal->IsModified());
    Type(deal->GetDlgItem(kClosing), "05/03/2026");
    Type(deal->GetDlgItem(kState), "Relance");
    EXPECT_EQ(Save(*deal), "");
    EXPECT_FALSE(deal->IsModified());

    GDataTable deals{int(tx::rec::Affaire::kTable)};
    ASSERT_GE(deals.GetEqual(0, "AF1\0\0\0", 7), 0);
    const int16_t state = tx::rec::Affaire(deals.GetBuffer()).NumEtatAffaire();
    ASSERT_NE(state, 0);
    ASSERT_GE(states.GetEqual(0, &state, 2), 0);
    EXPECT_EQ(std::string(tx::rec::EtatAffaire(states.GetBuffer()).LibelleEtat()), "Relance");
    EXPECT_EQ(states.GetNbDatas(true), 4);
}

// A new address needs its owner's code; switching it to a supplier empties the code and names
// the two kinds for a supplier; the kind chosen is stored at save.
TEST_F(ReferenceCardsTest, ASupplierAddressIsSavedWithItsKind) {
    GDataTable suppliers{int(tx::rec::Fourn::kTable)};
    ASSERT_GE(suppliers.GetFirst(), 0);
    const std::string supplier(tx::rec::Fourn(suppliers.GetBuffer()).sFrnCode());
    CAdresseView* card = NewCard<CAdresseView>(20468, tx::rec::Adresses::kTable);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kAddressText), "Zone des Iles");
    EXPECT_EQ(Save(*card, {{IDOK, "Vous devez saisir un code"}}), "");

    Type(card->GetDlgItem(kOwnerCode), "C0002");
    qobject_cast<QAbstractButton*>(card->GetDlgItem(kSupplierOwner)->GetWidget())->click();
    QApplication::processEvents();
    EXPECT_EQ(Text(card->GetDlgItem(kOwnerCode)), "");
    EXPECT_EQ(Text(card->GetDlgItem(kBillingKind)), "Commande");
    EXPECT_EQ(Text(card->GetDlgItem(kDeliveryKind)), "Enl\xE8vement");
    Type(card->GetDlgItem(kOwnerCode), supplier.c_str());
    qobject_cast<QAbstractButton*>(card->GetDlgItem(kDeliveryKind)->GetWidget())->click();
    QApplication::processEvents();
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(card->IsModified());

    CAdresses addresses;
    bool found = false;
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext()) {
        const tx::rec::Adresses address(addresses.GetBuffer());
        if (address.Adresse() != "Zone des Iles")
            continue;
        found = true;
        EXPECT_EQ(address.TypeTiers(), 2);
        EXPECT_EQ(std::string(address.CodeTiers()), supplier);
        EXPECT_EQ(address.TypeAdresse(), 0) << "the pick-up kind";
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(card->GetDlgItem(kCustomerOwner)->IsWindowEnabled())
        << "a stored address keeps its owner";
}

// A postcode of the towns, typed on the bank card and on the address card and left, is kept as
// typed and brings its town and the town's country, without opening the towns' list: a new
// bank is sought in the company's country.
TEST_F(ReferenceCardsTest, APostcodeTypedBringsItsTownOnTheBankAndAddressCards) {
    const int16_t france = tx::parties::CompanyCountry();
    ASSERT_TRUE(tx::test::AddTown(france, "13099", "Marseille Essai"));
    const auto leave = [this](CWnd* postal, CWnd* city, CFichiersView& card) {
        Type(postal, "13099");
        city->GetWidget()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(m_app->GetMainFrame()->MDIGetActive(), card.GetParentFrame())
            << "no list to choose from";
        EXPECT_EQ(Text(postal), "13099");
        EXPECT_EQ(Text(city), "Marseille Essai");
    };

    CBanqueView* bank = NewCard<CBanqueView>(5601, Banque::kTable);
    ASSERT_NE(bank, nullptr);
    Type(bank->GetDlgItem(kBankCode), "BQM");
    leave(Page(*bank, CBanqueView::kAddress, 26954), Page(*bank, CBanqueView::kAddress, 26955),
          *bank);
    EXPECT_EQ(Save(*bank), "");
    GDataTable banks{int(Banque::kTable)};
    const Banque stored = StoredBank(banks, "BQM");
    EXPECT_EQ(std::string(stored.CodePostalBanque()), "13099");
    EXPECT_EQ(std::string(stored.Ville()), "Marseille Essai");
    EXPECT_EQ(stored.Pays(), france);

    CAdresseView* address = NewCard<CAdresseView>(20468, tx::rec::Adresses::kTable);
    ASSERT_NE(address, nullptr);
    Type(address->GetDlgItem(kOwnerCode), "C0002");
    Type(address->GetDlgItem(kAddressText), "Quai du Port");
    leave(address->GetDlgItem(26858), address->GetDlgItem(26850), *address);
    EXPECT_EQ(Save(*address), "");
    CAdresses addresses;
    bool found = false;
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext())
        if (const tx::rec::Adresses a(addresses.GetBuffer()); a.Adresse() == "Quai du Port") {
            found = true;
            EXPECT_EQ(std::string(a.CodePostal()), "13099");
            EXPECT_EQ(std::string(a.Ville()), "Marseille Essai");
        }
    EXPECT_TRUE(found);
}

// Tab goes through a reference card as its form lays it out, the fields the card makes in place
// of the form's among the others: on the address card from the code to the address, the map
// link, the postcode, the town, the country and the undeliverable mark; on the deal card from
// the code down to its notes.
TEST_F(ReferenceCardsTest, TabGoesThroughACardAsItsFormIsLaidOut) {
    const struct {
        unsigned command;
        uint32_t table;
        std::vector<UINT> order;
    } cases[] = {
        {20468,
         tx::rec::Adresses::kTable,
         {kOwnerCode, kAddressText, 26305, 26858, 26850, 26864, 26682}},
        {20215,
         tx::rec::Affaire::kTable,
         {kDealCode, kDealLabel, kCreated, kClosing, 26373, 26377, 26460, kState, 26827}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CFichiersView* card = NewCard<CFichiersView>(c.command, c.table);
        ASSERT_NE(card, nullptr);
        card->GetDlgItem(int(c.order.front()))->GetWidget()->setFocus();
        QApplication::processEvents();
        for (size_t i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), card->GetDlgItem(int(c.order[i]))->GetWidget())
                << "field " << i << ", id " << c.order[i];
        }
    }
}

// The program with its prints, as it starts; what they leave installed is taken back, so that
// no later test sees this program's print engine.
class CustomerCardPrintsTest : public ReferenceCardsTest {
protected:
    void BeforeStart() override {
        ReferenceCardsTest::BeforeStart();
        tx::shell::InstallPrints(*m_app);
    }
    void TearDown() override {
        ReferenceCardsTest::TearDown();
        CTarlenApp::SetPrintCommands(nullptr);
        tx::print::InstallPrintHost({});
    }
};

// With a model kept per document, the customer card has its print models page: the model chosen
// for quotes excluding tax is stored as the customer's; choosing it again changes nothing.
TEST_F(CustomerCardPrintsTest, APrintModelChosenForQuotesIsTheCustomers) {
    ASSERT_NE(AppTables::Get().societe, nullptr);
    AppTables::Get().societe->Rec().SetModeleParPiece(1);
    CClientView* card = StoredCard<CClientView>(5579, tx::rec::Client::kTable, "C0002", 11);
    ASSERT_NE(card, nullptr);
    CPropertyPage* models = card->GetPage(CClientView::kModels);
    ASSERT_NE(models, nullptr);
    card->ShowPage(CClientView::kModels);
    auto* quotes = dynamic_cast<CModelesCombo*>(models->GetDlgItem(kQuoteModel));
    ASSERT_NE(quotes, nullptr);
    ASSERT_GT(quotes->GetCount(), 1) << "the empty entry, then the quote models";
    EXPECT_EQ(quotes->GetCurSel(), 0);
    auto choose = [&](int index) {
        quotes->SetCurSel(index);
        models->SendMessage(WM_COMMAND, WPARAM(kQuoteModel | (CBN_SELCHANGE << 16)), 0);
    };
    choose(0);
    EXPECT_FALSE(card->IsModified()) << "the model already stored";
    choose(1);
    EXPECT_TRUE(card->IsModified());
    const uint64_t chosen = quotes->GetSelectedMUID();
    ASSERT_NE(chosen, 0u);
    EXPECT_EQ(Save(*card), "");
    GDataTable customers{int(tx::rec::Client::kTable)};
    char key[11] = "C0002";
    ASSERT_GE(customers.GetEqual(0, key, sizeof key), 0);
    uint64_t stored = 0;
    std::memcpy(&stored, customers.GetBuffer() + tx::rec::Client::kModelesPiecesOffset,
                sizeof stored);
    EXPECT_EQ(stored, chosen);
}

// A customer family's print models page, there only with a model kept per document: the invoice
// model and the number of copies chosen for the family, once applied to its customer, are the
// customer's invoice model (not its delivery-note one) and copies.
TEST_F(CustomerCardPrintsTest, AFamilysInvoiceModelBecomesItsCustomersInvoiceModel) {
    constexpr UINT kFamilyInvoiceModel = 26243, kFamilyCopies = 25508, kModelsChoice = 27578;
    GDataTable families{int(tx::rec::FamCli::kTable)};
    families.InitBuffer();
    tx::rec::FamCli(families.GetBuffer()).SetCodeFam("FAMM");
    tx::rec::FamCli(families.GetBuffer()).SetRacineCompte("411");
    ASSERT_GE(families.Insert(), 0);
    GDataTable customers{int(tx::rec::Client::kTable)};
    customers.InitBuffer();
    tx::rec::Client(customers.GetBuffer()).SetsCliCode("FMM1");
    tx::rec::Client(customers.GetBuffer()).SetCodeFamille("FAMM");
    ASSERT_GE(customers.Insert(), 0);
    ASSERT_NE(AppTables::Get().societe, nullptr);
    AppTables::Get().societe->Rec().SetModeleParPiece(0);
    auto* card = StoredCard<CFamCliView>(6166, tx::rec::FamCli::kTable, "FAMM", 7);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetModelsPage(), nullptr) << "no model kept per document";
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    AppTables::Get().societe->Rec().SetModeleParPiece(1);
    card = StoredCard<CFamCliView>(6166, tx::rec::FamCli::kTable, "FAMM", 7);
    ASSERT_NE(card, nullptr);
    CPropertyPage* models = card->GetModelsPage();
    ASSERT_NE(models, nullptr);
    card->GetSheet()->SetActivePage(models);
    QApplication::processEvents();
    auto* invoices = dynamic_cast<CModelesCombo*>(models->GetDlgItem(kFamilyInvoiceModel));
    ASSERT_NE(invoices, nullptr);
    ASSERT_GT(invoices->GetCount(), 1) << "the empty entry, then the invoice models";
    invoices->SetCurSel(1);
    models->SendMessage(WM_COMMAND, WPARAM(kFamilyInvoiceModel | (CBN_SELCHANGE << 16)), 0);
    const uint64_t chosen = invoices->GetSelectedMUID();
    ASSERT_NE(chosen, 0u);
    Type(models->GetDlgItem(int(kFamilyCopies)), "3");
    bool modelsTicked = false;
    ModalScript script;
    script.ExpectDialog(4446, [&](CWnd& dialog) {
        CWnd* box = dialog.GetDlgItem(int(kModelsChoice));
        modelsTicked = box && box->SendMessage(BM_GETCHECK) == 1;
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "1 Fiche(s) Client");
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(modelsTicked);

    auto model = [](const unsigned char* record, uint32_t offset) {
        uint64_t id = 0;
        std::memcpy(&id, record + offset, sizeof id);
        return id;
    };
    char familyKey[7] = "FAMM";
    ASSERT_GE(families.GetEqual(0, familyKey, sizeof familyKey), 0);
    // The family's invoice model excluding tax lies after its order models.
    EXPECT_EQ(model(families.GetBuffer(), tx::rec::FamCli::kModelesPiecesOffset + 32), chosen);
    EXPECT_EQ(tx::rec::FamCli(families.GetBuffer()).NbExemplaires(), 3);
    char customerKey[11] = "FMM1";
    ASSERT_GE(customers.GetEqual(0, customerKey, sizeof customerKey), 0);
    const uint32_t customerModels = tx::rec::Client::kModelesPiecesOffset;
    EXPECT_EQ(model(customers.GetBuffer(), customerModels + 48), chosen) << "invoice";
    EXPECT_EQ(model(customers.GetBuffer(), customerModels + 32), 0u) << "delivery note";
    EXPECT_EQ(tx::rec::Client(customers.GetBuffer()).NbExemplaires(), 3);
}

} // namespace
