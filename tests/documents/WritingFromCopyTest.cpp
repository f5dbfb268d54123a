// A document written from its working copy: numbering, lines and their stock, line identifiers
// kept across saves, orders delivered in full, and a failed save that leaves everything as it was.
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatFamArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/EcritureReglements.h"
#include "dossier/AppContext.h"
#include "tables/company/CSociete.h"
#include "tests/support/StockFixture.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

struct LigneCopie {
    const char* article;
    double quantite;
    double livree = 0;
    double prix = 0;
};

class WritingFromCopy : public StockFixture {
protected:
    WritingFromCopy() { DocumentContext::Get() = DocumentContext(); }
    ~WritingFromCopy() override { DocumentContext::Get() = DocumentContext(); }

    // A working copy of document (kind, prefixe, numero) holding `lignes`.
    std::unique_ptr<CPieceTemp> Copie(int kind, int32_t numero,
                                      const std::vector<LigneCopie>& lignes,
                                      std::string_view prefixe = "") {
        auto copie = std::make_unique<CPieceTemp>();
        copie->InitBuffer();
        tx::rec::Piece p = copie->Rec();
        p.SetTypePiece(int8_t(kind));
        p.SetPrefixe(prefixe);
        p.SetNumero(numero);
        p.SetCodeTiers("C1");
        p.SetDatePiece(EDate(2, 3, 2026));
        copie->SetKeyRangeLignes(false);
        CLigne& l = *copie->Lignes();
        int32_t n = 0;
        for (const LigneCopie& c : lignes) {
            l.InitBuffer();
            std::memcpy(l.GetBuffer(), copie->GetBuffer(), sizeof(sPieceKey));
            tx::rec::Ligne r = l.Rec();
            r.SetNumLigne(++n);
            r.SetOrdre(CLigne::kOrdreMax);
            r.SetTypeLigne(CLigne::kArticle);
            r.SetCodeArticle(c.article);
            r.SetQuantite(c.quantite);
            r.SetQuantiteLivree(c.livree);
            r.SetPrixUnitaireHT(c.prix);
            r.SetCodeDepot("D1");
            EXPECT_GE(l.InsertLigne(0), 0);
        }
        return copie;
    }
    // Saves `copie` into `piece` as the document window does.
    static bool Ecrit(CPiece& piece, CPieceTemp& copie, bool existe) {
        std::memcpy(piece.GetBuffer(), copie.GetBuffer(), size_t(piece.GetSizeBuffer()));
        return piece.EcritDepuisCopie(existe, copie, DecisionsAcompte());
    }
    // The stored lines of the document in `piece`: (kind, quantity, identifier).
    static std::vector<std::tuple<int, double, int32_t>> Lignes(CPiece& piece) {
        std::vector<std::tuple<int, double, int32_t>> lues;
        CPiece lecture;
        if (lecture.GetEqualPiece(piece.Key()) < 0)
            return lues;
        lecture.SetKeyRangeLignes(false);
        CLigne& l = *lecture.Lignes();
        for (int32_t pos = l.GetFirst(); pos >= 0; pos = l.GetNext())
            lues.emplace_back(l.Rec().TypeLigne(), l.Rec().Quantite(), l.Rec().IdLigne());
        return lues;
    }
    double Sorties(const std::string& article) { return Item(article).QteSorties(); }
};

TEST_F(WritingFromCopy, NewDocumentNumberedPostedThenRewrittenAsAMirror) {
    AddItem("A", 4);
    CPiece piece;
    auto copie = Copie(kBonLivraison, 7777, {{"A", 3}, {"", 1}});
    ASSERT_TRUE(Ecrit(piece, *copie, false));
    EXPECT_NE(piece.Rec().Numero(), 7777) << "a new delivery note takes the next number";
    auto lignes = Lignes(piece);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(std::get<0>(lignes[1]), CLigne::kTexte) << "an item line without item";
    EXPECT_DOUBLE_EQ(Sorties("A"), 3);
    EXPECT_EQ(std::get<2>(lignes[0]), 0) << "a new line gets no identifier";
    // Carried over once, the line has an identifier, which a rewrite keeps.
    const int32_t id = 41;
    {
        CPiece lecture;
        ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
        lecture.SetKeyRangeLignes(false);
        ASSERT_GE(lecture.Lignes()->GetFirst(), 0);
        lecture.Lignes()->Rec().SetIdLigne(id);
        ASSERT_GE(lecture.Lignes()->GDataTable::Update(-1), 0);
    }
    copie.reset();

    // Saved again with another quantity: the stored version leaves the stock first, and the
    // line keeps its identifier under the same key.
    auto seconde = Copie(kBonLivraison, piece.Rec().Numero(), {{"A", 5}}, piece.Rec().Prefixe());
    ASSERT_TRUE(Ecrit(piece, *seconde, true));
    lignes = Lignes(piece);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<1>(lignes[0]), 5);
    EXPECT_EQ(std::get<2>(lignes[0]), id);
    EXPECT_DOUBLE_EQ(Sorties("A"), 5);
}

// Lines on the same items are posted into records kept through the save and written once
// each: every line's quantity reaches the item, its statistics and its family's, and saving
// again takes off exactly what the first save posted.
TEST_F(WritingFromCopy, LinesOnTheSameItemsPostTheirSumIntoEachRecord) {
    AddFamille("F1");
    AddItem("A", 4, "F1");
    AddItem("B", 2, "F1");
    // The year's exits (quantity then value, month by month), whatever the movement's month;
    // the documents are of today.
    EDate today;
    today.Today();
    const auto sorties = [&](tx::stats::CStatAnnee& table, const char* code, uint32_t offset) {
        double total = 0;
        for (uint32_t mois = 0; mois < 12; ++mois)
            total += Stat(table, code, "D1", today.year, offset + 16 * mois);
        return total;
    };
    const auto sortiesArticle = [&](const char* article) {
        return sorties(stock.stats, article, tx::rec::StatArt::kSortiesOffset);
    };
    const auto sortiesFamille = [&] {
        return sorties(*stock.stats.Familles(), "F1", tx::rec::StatFamArt::kSortiesOffset);
    };
    CPiece piece;
    auto copie = Copie(kBonLivraison, 1, {{"A", 3}, {"B", 1}, {"A", 2}, {"A", 4}});
    ASSERT_TRUE(Ecrit(piece, *copie, false));
    EXPECT_DOUBLE_EQ(Sorties("A"), 9);
    EXPECT_DOUBLE_EQ(Sorties("B"), 1);
    EXPECT_DOUBLE_EQ(sortiesArticle("A"), 9);
    EXPECT_DOUBLE_EQ(sortiesFamille(), 10);
    copie.reset();

    auto seconde =
        Copie(kBonLivraison, piece.Rec().Numero(), {{"A", 1}, {"A", 1}}, piece.Rec().Prefixe());
    ASSERT_TRUE(Ecrit(piece, *seconde, true));
    EXPECT_DOUBLE_EQ(Sorties("A"), 2);
    EXPECT_DOUBLE_EQ(Sorties("B"), 0);
    EXPECT_DOUBLE_EQ(sortiesArticle("A"), 2);
    EXPECT_DOUBLE_EQ(sortiesArticle("B"), 0);
    EXPECT_DOUBLE_EQ(sortiesFamille(), 2);
}

TEST_F(WritingFromCopy, AFailedSaveLeavesTheStoredVersionAndItsStock) {
    AddItem("A", 4);
    CPiece piece;
    auto copie = Copie(kBonLivraison, 1, {{"A", 3}});
    ASSERT_TRUE(Ecrit(piece, *copie, false));
    const auto avant = Lignes(piece);
    CPiece lecture;
    ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
    const std::vector<unsigned char> enregistrement(
        lecture.GetBuffer(), lecture.GetBuffer() + tx::rec::Piece::kStoredLength);
    copie.reset();
    // An item that no longer exists stops the save after the old lines went.
    auto seconde =
        Copie(kBonLivraison, piece.Rec().Numero(), {{"A", 2}, {"PARTI", 1}}, piece.Rec().Prefixe());
    std::memcpy(piece.GetBuffer(), seconde->GetBuffer(), size_t(piece.GetSizeBuffer()));
    EXPECT_FALSE(piece.EcritDepuisCopie(true, *seconde, DecisionsAcompte()));
    EXPECT_EQ(Lignes(piece), avant);
    EXPECT_DOUBLE_EQ(Sorties("A"), 3);
    ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
    EXPECT_EQ(
        std::memcmp(lecture.GetBuffer(), enregistrement.data(), tx::rec::Piece::kStoredLength), 0);
}

TEST_F(WritingFromCopy, AnOrderDeliveredInFullBecomesTransferred) {
    AddItem("A", 4);
    const struct {
        std::vector<LigneCopie> lignes;
        bool transferee;
    } cases[] = {
        {{{"A", 3, 3}, {"A", 2, 2}}, true},
        {{{"A", 3, 3}, {"A", 0, 0}}, false},
        {{{"A", 3, 2}}, false},
        {{}, false},
    };
    int32_t numero = 1;
    for (const auto& c : cases) {
        CPiece piece;
        auto copie = Copie(kCommandeClient, numero++, c.lignes);
        ASSERT_TRUE(Ecrit(piece, *copie, false));
        CPiece lecture;
        ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
        EXPECT_EQ(lecture.Rec().EtatTransfert() != 0, c.transferee) << c.lignes.size();
    }
}

TEST_F(WritingFromCopy, SavedUnderTheUserOutsideBatchWork) {
    AddItem("A", 4);
    DocumentContext::Get().currentUser = "MARIE";
    const struct {
        bool lot;
        const char* attendu;
    } cases[] = {{false, "MARIE"}, {true, "ANCIEN"}};
    int32_t numero = 1;
    for (const auto& c : cases) {
        AppContext::Get().traitementLot = c.lot;
        CPiece piece;
        for (bool existe : {false, true}) {
            auto copie = Copie(kBonLivraison, existe ? piece.Rec().Numero() : numero++, {{"A", 1}},
                               existe ? piece.Rec().Prefixe() : "");
            copie->Rec().SetCodeUtilisateur("ANCIEN");
            ASSERT_TRUE(Ecrit(piece, *copie, existe));
            CPiece lecture;
            ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
            EXPECT_EQ(lecture.Rec().CodeUtilisateur(), c.attendu) << c.lot << existe;
        }
    }
    AppContext::Get().traitementLot = false;
}

TEST_F(WritingFromCopy, ANewDocumentNeverReplacesAStoredOne) {
    AddItem("A", 4);
    // Delivery notes numbered beforehand keep the number they were given.
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    societe.Rec().SetNumeroteAvantClient(1);
    ASSERT_GE(societe.Update(), 0);
    CPiece piece;
    auto copie = Copie(kBonLivraison, 5, {{"A", 3}});
    ASSERT_TRUE(Ecrit(piece, *copie, false));
    EXPECT_EQ(piece.Rec().Numero(), 5);
    const auto avant = Lignes(piece);
    copie.reset();
    CPiece autre;
    auto doublon = Copie(kBonLivraison, 5, {{"A", 1}, {"A", 1}});
    EXPECT_FALSE(Ecrit(autre, *doublon, false));
    EXPECT_EQ(Lignes(piece), avant);
    EXPECT_DOUBLE_EQ(Sorties("A"), 3);
}

// A quote moves no stock and no statistics whether it is written from its working copy or
// recalculated and written again, while its lines take their costs and it keeps its margin; a
// delivery note written the same ways posts exactly once.
TEST_F(WritingFromCopy, AQuoteMovesNoStockWhicheverWayItIsWritten) {
    AddItem("A", 4);
    const struct {
        int kind;
        double sorties;
        bool statistiques;
    } cases[] = {{kDevis, 0, false}, {kBonLivraison, 2, true}};
    int32_t numero = 1;
    for (const auto& c : cases) {
        const tx::rec::Article article = Item("A");
        const std::vector<unsigned char> avant(article.Data(),
                                               article.Data() + tx::rec::Article::kStoredLength);
        const int64_t stats = tx::stats::CStatArt().GetNbDatas(true);
        CPiece piece;
        auto copie = Copie(c.kind, numero++, {{"A", 2, 0, 25}});
        ASSERT_TRUE(Ecrit(piece, *copie, false));
        double marge = 0;
        // From the working copy, then recalculated, then from the working copy again.
        for (int etape = 0; etape < 3; ++etape) {
            CPiece lecture;
            ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
            if (etape == 1) {
                // As its callers do: the stored version leaves the stock first.
                lecture.AnnuleStockPiece();
                ASSERT_GE(lecture.CalcAndWrite(false, true, nullptr, 0), 0);
                ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
            }
            if (etape == 2) {
                auto seconde = Copie(c.kind, piece.Rec().Numero(), {}, piece.Rec().Prefixe());
                CLigne& source = *lecture.Lignes();
                lecture.SetKeyRangeLignes(false);
                ASSERT_GE(source.GetFirst(), 0);
                CLigne& cible = *seconde->Lignes();
                cible.InitBuffer();
                std::memcpy(cible.GetBuffer(), source.GetBuffer(), tx::rec::Ligne::kStoredLength);
                ASSERT_GE(cible.InsertLigne(0), 0);
                ASSERT_TRUE(Ecrit(piece, *seconde, true));
                ASSERT_GE(lecture.GetEqualPiece(piece.Key()), 0);
            }
            if (etape == 0)
                marge = lecture.Rec().TotalMarge();
            EXPECT_DOUBLE_EQ(lecture.Rec().TotalMarge(), marge) << c.kind << " " << etape;
            EXPECT_DOUBLE_EQ(Sorties("A"), c.sorties) << c.kind << " " << etape;
            lecture.SetKeyRangeLignes(false);
            ASSERT_GE(lecture.Lignes()->GetFirst(), 0);
            EXPECT_DOUBLE_EQ(lecture.Lignes()->Rec().PrixRevient(), 4) << c.kind << " " << etape;
        }
        EXPECT_DOUBLE_EQ(marge, 50 - 2 * 4) << c.kind;
        EXPECT_EQ(tx::stats::CStatArt().GetNbDatas(true) > stats, c.statistiques) << c.kind;
        if (!c.statistiques) {
            const tx::rec::Article apres = Item("A");
            EXPECT_EQ(std::vector<unsigned char>(apres.Data(),
                                                 apres.Data() + tx::rec::Article::kStoredLength),
                      avant);
        }
    }
}

} // namespace
} // namespace tx::test
