// Opening documents over the demonstration dossier: one window per document (the key compared
// with its kind), the new-document commands reaching the document windows with their kind and,
// from the customers' and suppliers' lists, with the selected party, the currency chosen first
// in an empty dossier without one, and the rate the currency needs.
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/PieceWindows.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/ProgramListsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace ids = tx::res::ids;

std::string OpeningMessageText(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text.c_str();
}

sPieceKey Key(int8_t kind, const char* prefix, int32_t number) {
    sPieceKey key;
    key.type = kind;
    key.SetPrefixe(prefix);
    key.numero = number;
    return key;
}

struct FakeWindows final : tx::shell::PieceWindows {
    bool Activate(const sPieceKey& key) override {
        log.push_back("activate");
        return shown && std::memcmp(&*shown, &key, sizeof key) == 0;
    }
    bool Open(const sPieceKey* key) override {
        log.push_back(key ? "open" : "new");
        return true;
    }
    std::optional<sPieceKey> shown;
    std::vector<std::string> log;
};

void SetCurrency(const char* code) {
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetCodeDevise(code);
    ASSERT_GE(company.Update(), 0);
}

// The user's answer to the currency dialog; accepted, the dialog sets the code it was given.
struct FakeCurrency final : tx::shell::CurrencyDialog {
    bool Run() override {
        ++runs;
        if (accept && !code.empty())
            SetCurrency(code.c_str());
        return accept;
    }
    bool accept = false;
    std::string code;
    int runs = 0;
};

class PieceOpeningTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        CTarlenApp::SetPieceWindows(&m_sales, &m_stock);
        CTarlenApp::SetCurrencyDialog(&m_currency);
    }
    void TearDown() override {
        CTarlenApp::SetPieceWindows(nullptr, nullptr);
        CTarlenApp::SetCurrencyDialog(nullptr);
        ProgramListsTest::TearDown();
    }
    // No customer, supplier or item left, and no currency.
    void EmptyDossierWithoutCurrency() {
        tx::test::DeleteAllRecords<CClient>();
        tx::test::DeleteAllRecords<CFourn>();
        tx::test::DeleteAllRecords<CArticle>();
        SetCurrency("");
    }
    std::string Currency() const {
        CSociete company;
        company.ReadSociete();
        return TexteChamp(company.Rec().CodeDevise()).c_str();
    }
    FakeWindows m_sales, m_stock;
    FakeCurrency m_currency;
};

TEST_F(PieceOpeningTest, NewDocumentCommandsOpenANewDocumentOfTheirKind) {
    struct Case {
        unsigned command;
        uint8_t opening;
    } const cases[] = {{6212, 23}, {6218, 20}, {6238, 10}, {6240, 12}};
    for (const Case& c : cases) {
        m_sales.log.clear();
        Run(c.command);
        EXPECT_EQ(m_sales.log, std::vector<std::string>{"new"}) << c.command;
        EXPECT_EQ(m_app->m_nOpeningKind, c.opening) << c.command;
    }
    EXPECT_EQ(m_app->m_nSalesKind, 20);
    EXPECT_EQ(m_app->m_nPurchaseKind, 12);
}

// From a list, the customer or supplier selected is the new document's party once its checks
// pass; a blocked customer opens nothing, and a delivery note takes no supplier.
TEST_F(PieceOpeningTest, TheListsGiveTheirSelectedPartyToTheNewDocument) {
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("ZBLOQUE");
        customers.Rec().SetCompteBloque(1);
        ASSERT_GE(customers.Insert(), 0);
    }
    struct Case {
        unsigned list;
        uint32_t table;
        const char* code;
        unsigned command;
        const char* message; // the refusal shown, or none
        const char* customer;
        const char* supplier;
    } const cases[] = {
        {5579, tx::rec::Client::kTable, "C0001", 6212, nullptr, "C0001", ""},
        {5579, tx::rec::Client::kTable, "ZBLOQUE", 5541, "bloqu", "", ""},
        {5595, tx::rec::Fourn::kTable, "F0001", 6228, nullptr, "", "F0001"},
        {5595, tx::rec::Fourn::kTable, "F0001", 6213, nullptr, "", ""},
    };
    // The party code at the start of a record, empty without one.
    const auto code = [](const std::vector<unsigned char>& record) {
        const std::string start(record.begin(),
                                record.begin() + ptrdiff_t(std::min<size_t>(record.size(), 11)));
        return start.substr(0, start.find('\0'));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        m_sales.log.clear();
        m_app->m_newPieceCustomer.clear();
        m_app->m_newPieceSupplier.clear();
        CBrowseViewTarlen* list = OpenList(c.list);
        ASSERT_NE(list, nullptr);
        list->Grid().GotoRow(RowOf(*list, PositionOf(c.table, c.code)));
        tx::ui::ModalScript script;
        if (c.message)
            script.ExpectMessageBox(IDOK, c.message);
        list->SendMessage(WM_COMMAND, c.command);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(m_sales.log.size(), c.message ? 0u : 1u);
        EXPECT_EQ(code(m_app->m_newPieceCustomer), c.customer);
        EXPECT_EQ(code(m_app->m_newPieceSupplier), c.supplier);
    }
}

TEST_F(PieceOpeningTest, ADocumentAlreadyShownIsBroughtForwardNotOpenedAgain) {
    m_sales.shown = Key(23, "FA", 7);
    const sPieceKey same = Key(23, "FA", 7);
    m_app->OpenSalesPiece(&same);
    EXPECT_EQ(m_sales.log, std::vector<std::string>{"activate"});

    // Same number and prefix of another kind: another document.
    m_sales.log.clear();
    const sPieceKey other = Key(22, "FA", 7);
    m_app->OpenSalesPiece(&other);
    EXPECT_EQ(m_sales.log, (std::vector<std::string>{"activate", "open"}));
}

TEST_F(PieceOpeningTest, ANewStockDocumentKeepsTheKindItsCallerSet) {
    m_app->SetCurrentStockPieceKind(25);
    m_app->m_bAskStockKind = true;
    m_app->OpenStockPiece(nullptr);
    EXPECT_EQ(m_stock.log, std::vector<std::string>{"new"});
    EXPECT_EQ(m_app->m_nStockKind, 25);
    EXPECT_FALSE(m_app->m_bAskStockKind);

    m_stock.log.clear();
    const sPieceKey transfer = Key(27, "", 3);
    m_app->OpenStockPiece(&transfer);
    EXPECT_EQ(m_stock.log, (std::vector<std::string>{"activate", "open"}));
    EXPECT_EQ(m_app->m_nStockKind, 27);
}

TEST_F(PieceOpeningTest, WithoutARateForTheCurrencyNothingOpens) {
    CHistDev rates;
    for (int32_t pos = rates.GetFirst(); pos >= 0; pos = rates.GetFirst())
        ASSERT_TRUE(rates.DeleteOne(pos));
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, OpeningMessageText(ids::kDefinirUnCours));
    m_app->OpenSalesPiece(nullptr);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(m_sales.log.empty());
}

TEST_F(PieceOpeningTest, ADossierWithCustomersButNoCurrencyIsNotAskedForOne) {
    const std::string currency = Currency();
    SetCurrency("");
    EXPECT_FALSE(m_app->IsDossierEmpty());
    EXPECT_TRUE(m_app->CheckDocumentPrerequisites());
    EXPECT_EQ(m_currency.runs, 0);
    SetCurrency(currency.c_str());
}

TEST_F(PieceOpeningTest, AnEmptyDossierChoosesItsCurrencyFirst) {
    const std::string currency = Currency();
    ASSERT_FALSE(currency.empty());
    EmptyDossierWithoutCurrency();
    ASSERT_TRUE(m_app->IsDossierEmpty());

    // Cancelled, or accepted without a currency: nothing opens, nothing said.
    m_currency.accept = false;
    m_app->OpenSalesPiece(nullptr);
    m_currency.accept = true;
    m_app->OpenSalesPiece(nullptr);
    EXPECT_EQ(m_currency.runs, 2);
    EXPECT_TRUE(m_sales.log.empty());

    m_currency.code = currency;
    m_app->OpenSalesPiece(nullptr);
    EXPECT_EQ(m_currency.runs, 3);
    EXPECT_EQ(m_sales.log, std::vector<std::string>{"new"});
    // Chosen once: the next document asks nothing.
    m_app->OpenSalesPiece(nullptr);
    EXPECT_EQ(m_currency.runs, 3);
}

TEST_F(PieceOpeningTest, WithoutTheCurrencyDialogAnEmptyDossierSaysWhatItWaitsFor) {
    CTarlenApp::SetCurrencyDialog(nullptr);
    EmptyDossierWithoutCurrency();
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, OpeningMessageText(ids::kWaitsPreferences));
    m_app->OpenSalesPiece(nullptr);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(m_sales.log.empty());
}

TEST_F(PieceOpeningTest, TheDossierDocumentWhileTheDossierIsOpen) {
    EXPECT_NE(m_app->GetDossierDocument(), nullptr);
    ASSERT_EQ(m_app->CloseDossier(), 1);
    EXPECT_EQ(m_app->GetDossierDocument(), nullptr);
}

} // namespace
