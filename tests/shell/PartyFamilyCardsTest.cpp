// The customer-family and supplier-family cards of the program started on the demonstration
// dossier, opened from their lists as the menu opens them: a save that changed settings the
// members copy offers to apply them, OK changes every member and tells how many, Cancel none;
// a label alone offers nothing; a propagation cancelled half-way leaves every member as it was;
// the goods declaration defaults are checked for the family's flow before the family is written.
#include "cards/parties/FamilyCards.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "resources/StringIds.h"
#include "tables/parties/FamilyPropagation.h"
#include "tables/reference/CFactPeriode.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/frames/EPropertySheet.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using tx::rec::Client;
using tx::rec::FamCli;

enum : UINT {
    kFamCardFamilyLabel = 25264,
    kFamCardFamilyDiscount = 25507,
    kFamCardFamilyInternational = 25312,
    kFamCardDiscountChoice = 25740,
    kFamCardTypeChoice = 26044,
    kFamCardAccountChoice = 26045,
};

class PartyFamilyCardsTest : public tx::test::ProgramListsTest {
protected:
    // A customer family "FAMX" and `members` customers of it, each with no discount.
    static void CustomerFamily(int members) {
        GDataTable families{int(FamCli::kTable)};
        families.InitBuffer();
        FamCli(families.GetBuffer()).SetCodeFam("FAMX");
        FamCli(families.GetBuffer()).SetLibFam("Boulangeries");
        FamCli(families.GetBuffer()).SetRacineCompte("411");
        ASSERT_GE(families.Insert(), 0);
        GDataTable customers{int(Client::kTable)};
        for (int i = 0; i < members; ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "FX%03d", i % 1000);
            customers.InitBuffer();
            Client customer(customers.GetBuffer());
            customer.SetsCliCode(code);
            customer.SetCodeFamille("FAMX");
            ASSERT_GE(customers.Insert(), 0);
        }
    }
    static int CustomersWithDiscount(double discount) {
        GDataTable customers{int(Client::kTable)};
        int count = 0;
        for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext())
            count += Client(customers.GetBuffer()).CodeFamille() == "FAMX" &&
                     Client(customers.GetBuffer()).TauxRemise() == discount;
        return count;
    }
    static bool Ticked(CWnd& dialog, UINT box) {
        CWnd* check = dialog.GetDlgItem(int(box));
        return check && check->SendMessage(BM_GETCHECK) == 1;
    }
};

// A discount changed: the dialog comes with "Remise" ticked alone; OK gives the three customers
// the new discount and tells it; a later change cancelled changes none; the label alone asks
// nothing.
TEST_F(PartyFamilyCardsTest, ACustomerFamilysNewDiscountIsAppliedToItsCustomersOnRequest) {
    CustomerFamily(3);
    CFamCliView* card = StoredCard<CFamCliView>(6166, FamCli::kTable, "FAMX", 7);
    ASSERT_NE(card, nullptr);
    bool discountTicked = false, typeTicked = true;
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(4446, [&](CWnd& dialog) {
            discountTicked = Ticked(dialog, kFamCardDiscountChoice);
            typeTicked = Ticked(dialog, kFamCardTypeChoice);
            return IDOK;
        });
        script.ExpectMessageBox(IDOK, "3 Fiche(s) Client");
        Type(card->GetPage()->GetDlgItem(int(kFamCardFamilyDiscount)), "12");
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_TRUE(discountTicked);
    EXPECT_FALSE(typeTicked);
    EXPECT_EQ(CustomersWithDiscount(12), 3);
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(4446, IDCANCEL);
        Type(card->GetPage()->GetDlgItem(int(kFamCardFamilyDiscount)), "15");
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(CustomersWithDiscount(12), 3) << "cancelled: the customers keep their discount";
    Type(card->GetDlgItem(int(kFamCardFamilyLabel)), "Boulangeries du Nord");
    EXPECT_EQ(Save(*card), "") << "the label is not given to the customers";
    EXPECT_FALSE(card->IsModified());
}

// A supplier family's type changed is offered alone and given to its two suppliers.
TEST_F(PartyFamilyCardsTest, ASupplierFamilysNewTypeIsAppliedToItsSuppliers) {
    GDataTable families{int(tx::rec::FamilleFourn::kTable)};
    families.InitBuffer();
    tx::rec::FamilleFourn(families.GetBuffer()).SetCodeFam("FFX");
    tx::rec::FamilleFourn(families.GetBuffer()).SetRacineCompte("401");
    ASSERT_GE(families.Insert(), 0);
    GDataTable suppliers{int(tx::rec::Fourn::kTable)};
    for (const char* code : {"FFX1", "FFX2"}) {
        suppliers.InitBuffer();
        tx::rec::Fourn supplier(suppliers.GetBuffer());
        supplier.SetsFrnCode(code);
        supplier.SetCodeFamille("FFX");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    CFamilleFournView* card =
        StoredCard<CFamilleFournView>(6289, tx::rec::FamilleFourn::kTable, "FFX", 7);
    ASSERT_NE(card, nullptr);
    bool typeTicked = false, accountTicked = true;
    tx::ui::ModalScript script;
    script.ExpectDialog(4447, [&](CWnd& dialog) {
        typeTicked = Ticked(dialog, kFamCardTypeChoice);
        accountTicked = Ticked(dialog, kFamCardAccountChoice);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "2 Fiche(s) Fournisseur");
    qobject_cast<QAbstractButton*>(
        card->GetPage()->GetDlgItem(int(kFamCardFamilyInternational))->GetWidget())
        ->click();
    QApplication::processEvents();
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(typeTicked);
    EXPECT_FALSE(accountTicked);
    for (const char* code : {"FFX1", "FFX2"}) {
        ASSERT_GE(PositionOf(tx::rec::Fourn::kTable, code), 0);
        GDataTable stored{int(tx::rec::Fourn::kTable)};
        char key[11] = {};
        std::strncpy(key, code, sizeof key - 1);
        ASSERT_GE(stored.GetEqual(0, key, sizeof key), 0);
        EXPECT_EQ(tx::rec::Fourn(stored.GetBuffer()).RegimeTaxe(), 2) << code;
    }
}

// The progress window cancelled at the third customer: the propagation answers -1 and no
// customer changed; run to its end it changes the four, whose periodic invoices become the
// family's model.
TEST_F(PartyFamilyCardsTest, APropagationCancelledHalfWayChangesNoMember) {
    CustomerFamily(4);
    CFactPeriode invoices;
    invoices.InitBuffer();
    invoices.Rec().SetTypeTiers(1);
    invoices.Rec().SetCodeTiers("FAMX");
    invoices.Rec().SetFrequence(2);
    ASSERT_GE(invoices.Insert(), 0);
    class CancelAt : public IProgressDlg {
    public:
        explicit CancelAt(int member) : m_member(member) {}
        bool IsCancelled() override { return ++m_seen > m_member; }
        void SetRange(int, int) override {}
        void SetStep(int) override {}
        void SetPos(int) override {}
        void StepIt() override {}
        void ShowProgressBar(bool, int) override {}

    private:
        int m_member;
        int m_seen = 0;
    };
    std::vector<unsigned char> record(FamCli::kBufferLength);
    FamCli family(record.data());
    family.SetCodeFam("FAMX");
    family.SetTauxRemise(30);
    CClient::ChoixFamille choices{};
    choices.remise = true;
    CancelAt halfWay(2);
    EXPECT_EQ(tx::parties::PropagateCustomerFamily(family, choices, &halfWay), -1);
    EXPECT_EQ(CustomersWithDiscount(30), 0);
    CancelAt never(1000);
    EXPECT_EQ(tx::parties::PropagateCustomerFamily(family, choices, &never), 4);
    EXPECT_EQ(CustomersWithDiscount(30), 4);
    invoices.SetRangeTiers(0, "FX002");
    ASSERT_GE(invoices.GetFirst(), 0);
    EXPECT_EQ(invoices.Rec().Frequence(), 2);
    EXPECT_LT(invoices.GetNext(), 0);
}

// The goods declaration defaults: a customer family declares dispatches, a supplier family
// arrivals; a regime of the other flow, of documents or of credit notes, or a delivery-terms
// number above 2 is told and refused with the declaration page in view and the focus on the
// field; the values allowed are written without offering them to the members.
TEST_F(PartyFamilyCardsTest, TheDeclarationDefaultsAreCheckedForTheFamilysFlow) {
    using Page = tx::parties::FamilyDeclarationPage;
    using namespace tx::res::ids;
    // Members on both sides: the defaults are not offered to them.
    CustomerFamily(1);
    GDataTable supplierFamilies{int(tx::rec::FamilleFourn::kTable)};
    supplierFamilies.InitBuffer();
    tx::rec::FamilleFourn(supplierFamilies.GetBuffer()).SetCodeFam("FFD");
    tx::rec::FamilleFourn(supplierFamilies.GetBuffer()).SetRacineCompte("401");
    ASSERT_GE(supplierFamilies.Insert(), 0);
    GDataTable suppliers{int(tx::rec::Fourn::kTable)};
    suppliers.InitBuffer();
    tx::rec::Fourn(suppliers.GetBuffer()).SetsFrnCode("FFD1");
    tx::rec::Fourn(suppliers.GetBuffer()).SetCodeFamille("FFD");
    ASSERT_GE(suppliers.Insert(), 0);
    const struct {
        bool customers;
        UINT field;
        const char* text;
        uint32_t refusal; // 0: written
    } cases[] = {
        {true, Page::kRegime, "28", kRegimesExpedition},
        {true, Page::kRegime, "11", kRegimesExpedition},
        {true, Page::kRegime, "21", 0},
        {true, Page::kCreditRegime, "30", kRegimesExpedition},
        {true, Page::kCreditRegime, "34", 0},
        {true, Page::kTermsNumber, "3", kCondLivInvalide},
        {true, Page::kTermsNumber, "2", 0},
        {false, Page::kRegime, "21", kRegimesIntroduction},
        {false, Page::kCreditRegime, "12", kRegimesIntroduction},
        {false, Page::kRegime, "19", 0},
        {false, Page::kTermsNumber, "3", kCondLivInvalide},
    };
    tx::parties::FamilyCard* customerCard =
        StoredCard<CFamCliView>(6166, FamCli::kTable, "FAMX", 7);
    tx::parties::FamilyCard* supplierCard =
        StoredCard<CFamilleFournView>(6289, tx::rec::FamilleFourn::kTable, "FFD", 7);
    ASSERT_NE(customerCard, nullptr);
    ASSERT_NE(supplierCard, nullptr);
    for (const auto& c : cases) {
        tx::parties::FamilyCard& card = c.customers ? *customerCard : *supplierCard;
        Page* page = card.GetDeclarationPage();
        card.GetSheet()->SetActivePage(card.GetPage());
        Type(page->GetDlgItem(int(c.field)), c.text);
        if (c.refusal == 0) {
            EXPECT_EQ(Save(card), "") << c.text;
            EXPECT_FALSE(card.IsModified()) << c.text;
            continue;
        }
        const std::string message(tx::core::ResourceText(c.refusal).c_str());
        EXPECT_EQ(Save(card, {{IDOK, message.c_str()}}), "") << c.text;
        EXPECT_TRUE(card.IsModified()) << c.text;
        EXPECT_EQ(card.GetSheet()->GetActivePage(), page) << c.text;
        QWidget* field = page->GetDlgItem(int(c.field))->GetWidget();
        EXPECT_EQ(field->window()->focusWidget(), field) << c.text;
        // Allowed in both flows, so that the next case finds the card saved.
        Type(page->GetDlgItem(int(c.field)), "0");
        EXPECT_EQ(Save(card), "") << c.text;
    }
    GDataTable families{int(FamCli::kTable)};
    char key[7] = "FAMX";
    ASSERT_GE(families.GetEqual(0, key, sizeof key), 0);
    EXPECT_EQ(FamCli(families.GetBuffer()).ReglNbJours(), 21);
    EXPECT_EQ(FamCli(families.GetBuffer()).ReglFinMois(), 34);
    EXPECT_EQ(FamCli(families.GetBuffer()).ReglValeur1(), 2);
    char supplierKey[7] = "FFD";
    ASSERT_GE(supplierFamilies.GetEqual(0, supplierKey, sizeof supplierKey), 0);
    EXPECT_EQ(tx::rec::FamilleFourn(supplierFamilies.GetBuffer()).ReglNbJours(), 19);
}

// A user denied a family card's right cannot start editing the family.
TEST_F(PartyFamilyCardsTest, AUserWithoutTheFamilysRightCannotEditIt) {
    CustomerFamily(0);
    GDataTable families{int(tx::rec::FamilleFourn::kTable)};
    families.InitBuffer();
    tx::rec::FamilleFourn(families.GetBuffer()).SetCodeFam("FFR");
    ASSERT_GE(families.Insert(), 0);
    const LoggedUser bob("BOB");
    for (const char* denied : {"72", "76"}) {
        ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("BOB", denied));
        const bool customers = std::string(denied) == "72";
        tx::parties::FamilyCard* card =
            customers
                ? static_cast<tx::parties::FamilyCard*>(
                      StoredCard<CFamCliView>(6166, FamCli::kTable, "FAMX", 7))
                : StoredCard<CFamilleFournView>(6289, tx::rec::FamilleFourn::kTable, "FFR", 7);
        ASSERT_NE(card, nullptr) << denied;
        tx::ui::ModalScript told;
        told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
        Type(card->GetDlgItem(int(kFamCardFamilyLabel)), "Autre");
        EXPECT_EQ(told.Verify(), "") << denied;
        EXPECT_FALSE(card->IsModified()) << denied;
    }
}

} // namespace
