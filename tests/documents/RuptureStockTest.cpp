// Stock shortage check before sales documents are copied or transferred.
#include "documents/RuptureStock.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepot.h"
#include "tests/support/StockFixture.h"

#include <cstring>
#include <tuple>

using namespace tx::documents;

namespace tx::test {
namespace {

class RuptureStock : public StockFixture {
protected:
    // The shared context is replaced before the base SetUp runs and again on destruction, so
    // neither an earlier test's settings nor this one's carry over.
    RuptureStock() { DocumentContext::Get() = DocumentContext(); }
    ~RuptureStock() override { DocumentContext::Get() = DocumentContext(); }

    // Creates the item and then sets its quantity received on the record that AddItem leaves
    // current, so no other item may be read in between.
    void EnStock(const std::string& code, double quantite) {
        AddItem(code, 1);
        stock.articles.Rec().SetQteEntrees(quantite);
        ASSERT_GE(stock.articles.Update(), 0);
    }
    // A document with its item lines (item, quantity, quantity still to deliver).
    void Piece(CPiece& pieces, int kind, int32_t numero,
               std::vector<std::tuple<std::string, double, double>> lignes) {
        // The piece stays on the new document afterwards, with its key in the buffer. Composant
        // and the checks take the document from there.
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(int8_t(kind));
        pieces.Rec().SetPrefixe("P");
        pieces.Rec().SetNumero(numero);
        pieces.Rec().SetNomTiers("Client");
        ASSERT_GE(pieces.Insert(), 0);
        int n = 0;
        for (const auto& [code, q, reste] : lignes) {
            CLigne& l = *pieces.Lignes();
            l.InitBuffer();
            std::memcpy(l.GetBuffer(), pieces.GetBuffer(), 9);
            l.Rec().SetNumLigne(++n);
            l.Rec().SetOrdre(n);
            l.Rec().SetTypeLigne(CLigne::kArticle);
            l.Rec().SetCodeArticle(code);
            l.Rec().SetQuantite(q);
            l.Rec().SetQuantiteALivrer(reste);
            l.Rec().SetCodeDepot("D1");
            ASSERT_GE(l.Insert(), 0);
        }
    }
    // A component line of the document's first line.
    void Composant(CPiece& pieces, const std::string& code, double q, int16_t numero) {
        CLigneComp& c = *pieces.LignesComp();
        c.InitBuffer();
        std::memcpy(c.GetBuffer(), pieces.GetBuffer(), 9);
        tx::rec::LigneComp r = c.Rec();
        r.SetNumLigne(1);
        r.SetOrdre(1);
        r.SetNumComposant(numero);
        r.SetCodeArticle(code);
        r.SetQuantite(q);
        r.SetCodeDepot("D1");
        ASSERT_GE(c.Insert(), 0);
    }
    // Switches the shortage check on and sets whether availability is kept by warehouse. The
    // company record must already exist, as it is read and updated, not created.
    void Controle(bool parDepot) {
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
        societe.Rec().SetControleRuptureStock(1);
        societe.Rec().SetDispoParDepot(parDepot);
        ASSERT_GE(societe.Update(), 0);
    }
};

// Dialogs that answer as told and remember what they were given.
class Dialogues : public RuptureStockDialogues {
public:
    // Construction installs these dialogs for the whole program and destruction removes them,
    // leaving none installed. Two instances must not overlap, because the end of either would
    // uninstall the other.
    Dialogues() { RuptureStockDialogues::Installes() = this; }
    ~Dialogues() override { RuptureStockDialogues::Installes() = nullptr; }
    // The box is set to the prepared value whatever the answer and even when it was not offered,
    // so the caller's own handling of those cases is put to the test.
    bool Question(const Chaine& texte, const Chaine& d, bool caseDepots, bool& coche) override {
        questions.emplace_back(texte.c_str(), d.c_str(), caseDepots);
        coche = cocher;
        return oui;
    }
    bool DispoParDepot(const ListesDepots& l) override {
        listes.push_back(l);
        return ok;
    }
    bool oui = true, cocher = true, ok = true;
    std::vector<std::tuple<std::string, std::string, bool>> questions;
    std::vector<ListesDepots> listes;
};

// Item A is needed twice, 6 + 5 = 11 against 10 in stock, so neither line alone is short but the
// sum is. For the partly delivered order only 1 + 1 = 2 count, and nothing is short. B needs 5 of
// 100 throughout.
TEST_F(RuptureStock, NeedsAddUpPerItemAcrossLinesAndDocuments) {
    EnStock("A", 10);
    EnStock("B", 100);
    struct Case {
        int kind;
        bool negation;
        bool partielle; // a customer order that needs only what remains to deliver
        std::vector<std::string> ruptures;
    } cases[] = {
        {kFacture, false, false, {"A"}},        {kFacture, true, false, {}},
        {kReception, false, false, {}},         {kCommandeClient, false, true, {}},
        {kCommandeClient, false, false, {"A"}},
    };
    int32_t numero = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CPiece pieces;
        Piece(pieces, c.kind, ++numero, {{"A", 6, 1}, {"B", 5, 1}, {"A", 5, 1}});
        // Set in the buffer after the insert and not written to the table, so it takes effect only
        // as long as the check reads the piece's current buffer.
        pieces.Rec().SetEtatTransfertSuite2(c.partielle);
        CRuptureStock check;
        check.AjoutePiece(pieces, c.negation);
        std::vector<std::string> vus;
        for (const RuptureDocument& d : check.Ruptures())
            for (const auto& [article, depot] : d.articles)
                vus.push_back(article);
        // The names are collected without removing duplicates, so an item listed once for each of
        // its two lines would fail here.
        EXPECT_EQ(vus, c.ruptures);
    }
}

TEST_F(RuptureStock, LaterDocumentsCountTheEarlierNeeds) {
    EnStock("A", 10);
    CPiece p1, p2;
    Piece(p1, kFacture, 1, {{"A", 6, 0}});
    Piece(p2, kBonLivraison, 2, {{"A", 6, 0}});
    CRuptureStock check;
    check.AjoutePiece(p1, false);
    // The first need of 6 fits in the stock of 10. The second document brings the sum to 12, so
    // the shortage appears only then and is put down to that document alone.
    EXPECT_TRUE(check.Ruptures().empty());
    check.AjoutePiece(p2, false);
    ASSERT_EQ(check.Ruptures().size(), 1u);
    EXPECT_DOUBLE_EQ(check.Besoin("A", "D1"), 12);
    // Each document under its title and its party's name.
    EXPECT_EQ(std::string(check.Details(false).c_str()),
              "Bon de livraison N\xB0 P   2 (Client)\n    - A Item A");
    EXPECT_EQ(std::string(check.Details(true).c_str()), "A Item A");
}

TEST_F(RuptureStock, SwitchedOffTheCheckAsksNothing) {
    EnStock("A", 0);
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    CPiece pieces;
    Piece(pieces, kFacture, 1, {{"A", 6, 0}});
    // The need of 6 against an empty stock is the same in both passes, and only the company's
    // switch differs. No dialogs are installed in this test, so the question is counted among the
    // message boxes.
    for (bool controle : {false, true}) {
        societe.Rec().SetControleRuptureStock(controle);
        ASSERT_GE(societe.Update(), 0);
        boxes.shown.clear();
        EXPECT_EQ(pieces.CheckRuptureStock(true, false), !controle);
        EXPECT_EQ(boxes.shown.size(), controle ? 1u : 0u);
    }
}

// The components of a kit need their items as the lines do; an item short in both is listed
// once for the document.
TEST_F(RuptureStock, ComponentLinesNeedTheirItemsToo) {
    EnStock("A", 10);
    EnStock("K", 100);
    CPiece pieces;
    Piece(pieces, kFacture, 1, {{"K", 1, 0}, {"A", 6, 0}});
    Composant(pieces, "A", 3, 1);
    Composant(pieces, "A", 2, 2);
    CRuptureStock check;
    check.AjoutePiece(pieces, false);
    // The line needs 6 and the components 3 + 2, together 11 against 10. Either part alone would
    // fit, so the shortage is found only if both go into the same sum.
    EXPECT_DOUBLE_EQ(check.Besoin("A", "D1"), 11);
    ASSERT_EQ(check.Ruptures().size(), 1u);
    EXPECT_EQ(std::string(check.Details(true).c_str()), "A Item A");
}

// Several warehouses and the availability-by-warehouse switch: the user may ask to adjust the
// quantities; the operation then goes on only when the warehouse dialog is confirmed.
TEST_F(RuptureStock, WarehouseDialogDecidesWhenAskedFor) {
    // The item side follows the warehouses table.
    for (const char* code : {"D1", "D2"}) {
        CDepot depots;
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        ASSERT_GE(depots.Insert(), 0);
    }
    // One more warehouse than the two inserted above. The test stops here if the count differs,
    // since the rest depends on there being several.
    ASSERT_EQ(societe.depots.size(), 3u);
    EnStock("A", 0);
    EnStock("B", 0);
    CPiece pieces;
    Piece(pieces, kBonLivraison, 1, {{"A", 6, 0}, {"B", 2, 0}, {"A", 5, 0}});
    // The first four values are the warehouse switch and the user's three replies, the last two
    // the expected answer and number of warehouse dialogs. That dialog opens only when the switch
    // is on, the answer is Yes and the box is ticked. Its confirmation then decides the result.
    struct Case {
        bool parDepot, oui, cocher, ok;
        bool reponse;
        size_t dialogues;
    } cases[] = {
        {true, true, true, true, true, 1},   {true, true, true, false, false, 1},
        {true, true, false, false, true, 0}, // not ticked: the answer is Yes
        {true, false, true, true, false, 0}, // No stops it, whatever the box says
        {false, true, true, false, true, 0}, // switch off: no lists, no dialog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parDepot << c.oui << c.cocher << c.ok);
        Controle(c.parDepot);
        // Made anew for each row, so the recorded questions and lists start empty and the counts
        // below apply to this row alone.
        Dialogues d;
        d.oui = c.oui;
        d.cocher = c.cocher;
        d.ok = c.ok;
        EXPECT_EQ(pieces.CheckRuptureStock(true, false), c.reponse);
        ASSERT_EQ(d.questions.size(), 1u);
        // The question offers the box only when availability is kept by warehouse, yet the
        // question itself is asked in each row.
        EXPECT_EQ(std::get<2>(d.questions[0]), c.parDepot);
        EXPECT_EQ(std::get<1>(d.questions[0]), "A Item A (D1 )\nB Item B (D1 )");
        // This must stop the test on a mismatch, as the first list is read below without another
        // check.
        ASSERT_EQ(d.listes.size(), c.dialogues);
        if (c.dialogues == 0)
            continue;
        const ListesDepots& l = d.listes[0];
        // The three lists run in parallel, one entry for each item and warehouse. The two lines of
        // A are merged into 6 + 5 = 11 at D1, and B follows with 2.
        EXPECT_EQ(l.articles, (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(l.depots, (std::vector<std::string>{"D1", "D1"}));
        EXPECT_EQ(l.quantites, (std::vector<double>{11, 2}));
    }
}

} // namespace
} // namespace tx::test
