// Kit lines given their component lines. A document whose components were entered as flagged
// lines under their kit line (and every manufacturing order) turns those lines into component
// lines of the kit line above them; every other document gets, for each kit line, one
// component line per component of the kit, its quantity scaled by the line's. A component line
// already there is kept, so the step can run again. Only the documents with a marked line or a
// line of a kit's item are read.
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Composant.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/engine/Status.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "upgrade/StepSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

using tx::documents::kOrdreFabrication;

namespace tx::upgrade {

namespace {

constexpr uint8_t kLigneDArticle = 1;
constexpr uint8_t kArticleKit = 1;

class Composants {
public:
    explicit Composants(const CPiece& pieces) : m_pieces(pieces) {
        m_composants.SetHeader(pieces.GetBuffer());
    }

    // Reads the item of `code`; false when it does not exist.
    bool LitArticle(std::string_view code) {
        unsigned char key[17] = {};
        std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
        return m_articles.GetEqual(0, key, sizeof key) >= 0;
    }
    bool EstKit() const { return m_articles.Rec().TypeArticle() == kArticleKit; }
    // Whether the item of `code` exists and is a kit, read through a table object that works
    // out none of its computed fields (a read of an item leaves its kind as stored).
    bool EstUnKit(std::string_view code) {
        unsigned char key[17] = {};
        std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
        return m_kits.GetEqual(0, key, sizeof key) >= 0 &&
               tx::rec::Article(m_kits.GetBuffer()).TypeArticle() == kArticleKit;
    }

    // Inserts the component `index` of kit line `numLigne` of the document for the item read
    // last (`quantite` of it), in the place of line `ligne`; false when the insert failed for
    // another reason than a component line already there.
    bool Ecrit(const tx::rec::Ligne& ligne, int32_t numLigne, int16_t index, double quantite) {
        std::memset(m_composants.GetBuffer(), 0, tx::rec::LigneComp::kStoredLength);
        const tx::rec::Piece piece = m_pieces.Rec();
        m_composants.InitFromArticle(m_articles, m_pieces.GetBuffer());
        tx::rec::LigneComp c = m_composants.Rec();
        c.SetTypePiece(ligne.TypePiece());
        c.SetPrefixe(ligne.Prefixe());
        c.SetNumero(ligne.Numero());
        c.SetNumLigne(numLigne);
        c.SetOrdre(ligne.Ordre());
        c.SetNumComposant(index);
        c.SetDateLigne(piece.DatePiece());
        c.SetCodeTiers(piece.CodeTiers());
        c.SetCodeRepresentant(piece.CodeRepresentant());
        if (!c.DateLivraison().IsValid())
            c.SetDateLivraison(piece.DateSeconde());
        c.SetQuantite(quantite);
        double tva[10], tpf[10];
        TauxPiece(m_pieces, tva, tpf);
        m_composants.CalcComposant(tva, tpf, 0, false);
        return Written(m_composants.Insert()) ||
               m_composants.IsError() == tx::engine::kDuplicateKey;
    }

    // The kits' components, read for their item and quantity alone: through a table object
    // that works out none of their computed fields.
    EDataTable& Definitions() { return m_definitions; }

private:
    const CPiece& m_pieces;
    CArticle m_articles;
    EDataTable m_kits{int(tx::rec::Article::kTable)};
    CLigneComp m_composants;
    EDataTable m_definitions{int(tx::rec::Composant::kTable)};
};

// The flagged lines of the document become component lines of the kit line above them and
// leave the lines.
bool ConvertitLignesMarquees(CPiece& pieces, Composants& composants) {
    pieces.SetKeyRangeLignes(true);
    CLigne& lignes = *pieces.Lignes();
    int32_t numKit = 1;
    int16_t index = 1;
    lignes.BeginDelete();
    bool ok = true;
    for (int32_t pos : PositionsOf(lignes)) {
        if (!(ok = lignes.RePos(pos) >= 0))
            break;
        const tx::rec::Ligne l = lignes.Rec();
        const bool existe = composants.LitArticle(l.CodeArticle());
        if (existe && composants.EstKit()) {
            numKit = l.NumLigne();
            index = 1;
        }
        // Byte 411 marks a line entered as a component of the kit line above it.
        if (!existe || l.HorsStatistiques() == 0)
            continue;
        if (!(ok = composants.Ecrit(l, numKit, index++, l.Quantite()) &&
                   lignes.EDataTable::DeleteOne(pos)))
            break;
    }
    lignes.EndDelete();
    return ok;
}

// Each kit line of the document gets the components of its kit. A component whose item is
// gone is left out: nothing of it can be valued or stocked.
bool AjouteComposantsDesKits(CPiece& pieces, Composants& composants) {
    pieces.SetKeyRangeLignes(true);
    CLigne& lignes = *pieces.Lignes();
    EDataTable& definitions = composants.Definitions();
    return ForEachRecord(lignes, [&] {
        const tx::rec::Ligne l = lignes.Rec();
        if (l.TypeLigne() != kLigneDArticle || !composants.EstUnKit(l.CodeArticle()))
            return true;
        SetRangeCode(definitions, 0, l.CodeArticle(), 17);
        int16_t index = 1;
        return ForEachRecord(definitions, [&] {
            const tx::rec::Composant d(definitions.GetBuffer());
            return !composants.LitArticle(d.CodeArticle()) ||
                   composants.Ecrit(l, l.NumLigne(), index++, d.Quantite() * l.Quantite());
        });
    });
}

// The keys (ClePiece) of the documents that have a line the step may change: a line marked as a
// component, or one of a kit's item (its code as the items' key compares it). Found in one walk
// over the items and one over the lines, through table objects that work out none of their
// computed fields: the other documents are not read.
std::unordered_set<std::string> PiecesAvecKitsOuMarquees() {
    EDataTable articles{int(tx::rec::Article::kTable)};
    WalkWholeTable(articles, 0);
    std::unordered_set<std::string> kits;
    ForEachRecord(articles, [&] {
        const tx::rec::Article a(articles.GetBuffer());
        if (a.TypeArticle() == kArticleKit)
            kits.insert(CodeSansCasse(a.Code()));
        return true;
    });
    EDataTable lignes{int(tx::rec::Ligne::kTable)};
    return PiecesAvec(lignes, [&] {
        const tx::rec::Ligne l(lignes.GetBuffer());
        return l.HorsStatistiques() != 0 || kits.contains(CodeSansCasse(l.CodeArticle()));
    });
}

} // namespace

bool RebuildLignesComposants(IProgressDlg* dialog) {
    CPiece pieces;
    Composants composants(pieces);
    const std::unordered_set<std::string> aTraiter = PiecesAvecKitsOuMarquees();
    EDataTable ordre{int(tx::rec::Piece::kTable)};
    WalkWholeTable(ordre, 0);
    PhaseProgress progress(dialog, 0);
    const auto texts = [&] { return TextesPiece(tx::rec::Piece(ordre.GetBuffer())); };
    return ForEachRecord(ordre, progress, 0, texts, [&] {
        if (!aTraiter.contains(ClePiece(ordre.GetBuffer())))
            return true;
        if (!Relit(pieces, ordre))
            return false;
        const tx::rec::Piece p = pieces.Rec();
        if (p.ComposantsEnLignes() != 0 || p.TypePiece() == kOrdreFabrication)
            return ConvertitLignesMarquees(pieces, composants);
        return AjouteComposantsDesKits(pieces, composants);
    });
}

} // namespace tx::upgrade
