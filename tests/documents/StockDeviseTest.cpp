// Lines of a document in a foreign currency post into stock and statistics in the dossier's
// currency, converted at the document's rate; the lines keep their own currency's figures and
// are taken off with the amounts they were posted with, whatever the currency's rate did since.
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tests/documents/StatRecords.h"
#include "tests/support/StockFixture.h"
#include "tests/support/StoreRecord.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

const EDate kDateDevise(12, 3, 2025);

class Cours : public ExchangeRates {
public:
    std::optional<double> RateAt(std::string_view currency, EDate) const override {
        return currency == "USD" ? std::optional<double>(taux) : std::nullopt;
    }
    double taux = 2;
};

class StockDevise : public StockFixture {
protected:
    StockDevise() {
        societe.depots = {"", "D1"};
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().dossierCurrency = "EUR";
        DocumentContext::Get().rates = &m_cours;
        AddItem("A", 4);
        AddItem("B", 10);
    }
    ~StockDevise() override { DocumentContext::Get() = DocumentContext(); }

    // Stored invoice `numero` in `devise` at `taux` (0: none of its own) with two lines: 3 A at 30
    // and 2 B at 25 a unit, the last; `piece` is positioned on it.
    void Facture(CPiece& piece, int32_t numero, const char* devise, double taux) {
        Store<tx::rec::Piece>([&](tx::rec::Piece& p) {
            p.SetTypePiece(kFacture);
            p.SetPrefixe("F");
            p.SetNumero(numero);
            p.SetDatePiece(kDateDevise);
            p.SetCodeDevise(devise);
            p.SetTauxDevise(taux);
            p.SetCodeDepot("D1");
        });
        int n = 0;
        for (auto [code, q, pu] : {std::tuple{"A", 3.0, 30.0}, std::tuple{"B", 2.0, 25.0}}) {
            Store<tx::rec::Ligne>([&](tx::rec::Ligne& l) {
                l.SetTypePiece(kFacture);
                l.SetPrefixe("F");
                l.SetNumero(numero);
                l.SetNumLigne(++n);
                l.SetOrdre(n);
                l.SetTypeLigne(1);
                l.SetCodeArticle(code);
                l.SetQuantite(q);
                l.SetPrixUnitaireHT(pu);
                l.SetDateLigne(kDateDevise);
                l.SetCodeDepot("D1");
                l.SetCodeDevise(devise);
            });
        }
        ASSERT_GE(piece.GetLast(), 0);
    }

    double VentesNetHT(const char* code) {
        return Stat(stock.stats, code, "D1", 2025,
                    tx::rec::StatArt::kVentesNetHTOffset + 8 * (kDateDevise.month - 1));
    }
    // The items' movement counters and every statistics record that holds something.
    std::vector<std::string> Etat() {
        std::vector<std::string> s;
        for (const char* code : {"A", "B"}) {
            const tx::rec::Article a = Item(code);
            for (double x : {a.QteSorties(), a.ValSorties()})
                s.push_back(std::to_string(x));
        }
        for (std::string& record : FilledItemStatistics())
            s.push_back(std::move(record));
        return s;
    }
    void SetPxRevient(const char* code, double px) {
        ASSERT_TRUE(stock.LitArticle(code));
        stock.articles.Rec().SetPxRevient(px);
        ASSERT_GE(stock.articles.Update(), 0);
    }

    Cours m_cours;
};

// 1 EUR = 2 USD: the item costs 4 EUR (8 USD), the line sells 90 USD (45 EUR).
TEST_F(StockDevise, ForeignLinesPostInTheDossierCurrency) {
    struct Case {
        const char* devise;
        double taux;
        double valSorties, ventesA, coutLigne, marge;
    } cases[] = {
        {"USD", 2, 12, 45, 8, 90 - 24 + 50 - 40}, // the document's own rate
        {"USD", 0, 12, 45, 8, 90 - 24 + 50 - 40}, // none: the currency's at the document date
        {"EUR", 0, 12, 90, 4, 90 - 12 + 50 - 20}, // the dossier's currency: nothing converted
    };
    int32_t numero = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.devise << " " << c.taux);
        const std::vector<std::string> avant = Etat();
        CPiece piece;
        Facture(piece, ++numero, c.devise, c.taux);
        ASSERT_TRUE(piece.MajStockLignes(true));
        EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 3);
        EXPECT_DOUBLE_EQ(Item("A").ValSorties(), c.valSorties);
        EXPECT_DOUBLE_EQ(VentesNetHT("A"), c.ventesA);
        // The document's margin total and the lines stay in the document's currency.
        EXPECT_DOUBLE_EQ(piece.Rec().TotalMarge(), c.marge);
        CLigne& lignes = *piece.Lignes();
        ASSERT_GE(lignes.GetFirst(), 0);
        EXPECT_DOUBLE_EQ(lignes.Rec().CoutMoyen(), c.coutLigne);
        EXPECT_DOUBLE_EQ(lignes.Rec().MontantNetHT(), 90);
        piece.AnnuleStockPiece();
        EXPECT_EQ(Etat(), avant);
    }
}

// The currency's rate, the document's rate in an unsaved edit and the items' costs all move
// between posting and taking off: what was added is taken off to the bit, because the written
// document keeps the rate its lines were posted at and its lines keep their costs.
TEST_F(StockDevise, TakingOffUsesTheAmountsThatWerePosted) {
    int32_t numero = 0;
    for (double taux : {2.0, 0.0}) {
        SCOPED_TRACE(taux);
        m_cours.taux = 1.3;
        const std::vector<std::string> avant = Etat();
        CPiece piece;
        Facture(piece, ++numero, "USD", taux);
        ASSERT_TRUE(piece.MajStockLignes(true));
        ASSERT_GE(piece.Update(-1), 0); // as the document is written after its lines post
        ASSERT_NE(Etat(), avant);
        m_cours.taux = 3.7;
        piece.Rec().SetTauxDevise(5.9);
        SetPxRevient("A", 7.77);
        SetPxRevient("B", 1.01);
        piece.AnnuleStockPiece();
        EXPECT_EQ(Etat(), avant);
        SetPxRevient("A", 4);
        SetPxRevient("B", 10);
    }
}

// Posted lines are written with only the tax codes the document rates.
TEST_F(StockDevise, PostedLinesKeepOnlyTaxCodesTheDocumentRates) {
    CPiece piece;
    Facture(piece, 1, "EUR", 0);
    piece.Rec().SetTauxTVA(1, 20);
    CLigne& lignes = *piece.Lignes();
    piece.SetKeyRangeLignes(false);
    const uint8_t codes[] = {1, 7};
    int n = 0;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        ASSERT_TRUE(lignes.Lock(pos));
        lignes.Rec().SetCodeTVA(codes[n++]);
        ASSERT_GE(lignes.Update(pos), 0);
    }
    ASSERT_TRUE(piece.MajStockLignes(true));
    n = 0;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext(), ++n) {
        EXPECT_EQ(lignes.Rec().CodeTVA(), n == 0 ? 1 : 0);
        EXPECT_TRUE(lignes.Rec().DateLivraison().IsValid());
    }
    EXPECT_EQ(n, 2);
}

} // namespace
} // namespace tx::test
