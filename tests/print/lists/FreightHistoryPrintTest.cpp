// The freight-cost history over the program's own start, from the "&Impressions" menu: per
// shipping-cost record within the codes chosen, the documents of the kind and period asked for
// that carry a shipping amount, the documents attached to no record first unless left out, each
// group with the sum of its shipping amounts and a grand total.
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "print/options/RangePages.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::print;
using namespace tx::test;
using namespace tx::documents;
using tx::ui::ModalScript;

constexpr UINT kSalesFreight = 20789, kPurchaseFreight = 20790, kDeliveryFreight = 20791;
constexpr const char* kSalesFreightPdf = "Historique des frais de port pour les Ventes";

class FreightHistoryPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        for (const auto& [code, label] :
             {std::pair{"P1", "Transporteur"}, {"P2", "Coursier"}, {"P3", "Enlevement"}})
            Write(tx::rec::FraisPort::kTable, [&](unsigned char* buffer) {
                tx::rec::FraisPort record(buffer);
                record.SetCode(code);
                record.SetLibelle(label);
            });
        At({2, 2, 2026}, "CLI01", kFacture, "FC", 1, "P1", 12.5);
        At({3, 2, 2026}, "CLI02", kFacture, "FC", 2, "P1", 7.5);
        At({4, 2, 2026}, "CLI01", kFacture, "FC", 3, "P2", 20);
        At({5, 2, 2026}, "CLI02", kFacture, "FC", 4, "", 5);
        // No shipping amount, another period, other kinds.
        At({6, 2, 2026}, "CLI01", kFacture, "FC", 5, "P3", 0);
        At({10, 4, 2026}, "CLI01", kFacture, "FC", 6, "P1", 99);
        At({7, 2, 2026}, "CLI02", kBonLivraison, "BL", 7, "P1", 55);
        At({8, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 8, "P2", 8);
    }
    // Document `kind` of `party` whose shipping costs are `port` under record `code`.
    void At(EDate date, const char* party, int kind, const char* prefix, int32_t number,
            const char* code, double port) {
        m_date = date;
        m_party = party;
        const sPieceKey key = Document(kind, prefix, number, {{"A", "Farine", 1, 100, 1}});
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        tx::rec::Piece document = pieces.Rec();
        document.SetCodeFraisPort(code);
        document.SetMontantPortHT(port);
        EXPECT_GE(pieces.GDataTable::Update(), 0);
    }
    // The history of `command` over February 2026 to its PDF `pdf`, `act` choosing in its
    // dialog; the PDF's text.
    std::string History(UINT command, const std::string& pdf,
                        std::function<void(CPrintDlg&)> act = nullptr) {
        KeepPeriod(("Impression " + pdf).c_str(), "2026-02-01", "2026-02-28");
        ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(pdf);
    }
};

TEST_F(FreightHistoryPrintTest, EachRecordsDocumentsWithAShippingAmountUnattachedOnesFirst) {
    const std::string text = History(kSalesFreight, kSalesFreightPdf);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Frais de port :", "P1", "Transporteur"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"FC", "CLI01", Amount(12.5)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total frais de port", "P1", Amount(20)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total frais de port", "P2", Amount(20)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", Amount(45)}), 1u) << text;
    // The unattached document's group comes first.
    EXPECT_LT(text.find(Amount(5)), text.find("Transporteur")) << text;
    // A record without shipping amounts prints nothing, not even its header; neither do
    // documents of another period or kind.
    EXPECT_EQ(text.find("Enlevement"), std::string::npos) << text;
    for (const char* absent : {"99,00", "55,00", "FRN01"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(FreightHistoryPrintTest, TheCodeRangeAndTheExclusionKeepOnlyTheChosenRecords) {
    const std::string text = History(kSalesFreight, kSalesFreightPdf, [](CPrintDlg& dialog) {
        CWnd& records = ShowPage(dialog, 1);
        EXPECT_TRUE(Shown(records, COptionFraisPort::IDC_EXCLUDE_UNATTACHED));
        Click(records, COptionFraisPort::IDC_EXCLUDE_UNATTACHED);
        TypeText(records, CRangeOptionPage::IDC_CODE_FROM, "P2");
        TypeText(records, CRangeOptionPage::IDC_CODE_TO, "P2");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("Transporteur"), std::string::npos) << text;
    EXPECT_EQ(text.find(Amount(5)), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", Amount(20)}), 1u) << text;
}

TEST_F(FreightHistoryPrintTest, DeliveryNotesAndPurchasesHaveTheirOwnHistories) {
    std::string text =
        History(kDeliveryFreight, "Historique des frais de port pour les Bons de Livraison");
    EXPECT_EQ(LinesWith(text, {"BL", "CLI02", Amount(55)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", Amount(55)}), 1u) << text;
    text = History(kPurchaseFreight, "Historique des frais de port pour les Achats");
    EXPECT_EQ(LinesWith(text, {"FF", "FRN01", Amount(8)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", Amount(8)}), 1u) << text;
}

} // namespace
