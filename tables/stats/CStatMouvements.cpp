// Posting of a line into an item-side statistics table.
#include "tables/stats/CStatMouvements.h"

#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"

#include <cstring>

namespace kinds = tx::documents;

namespace tx::stats {

CStatMouvements::CStatMouvements(int table, const StatLayout& layout, const StatRegles& regles,
                                 int placement)
    : CStatAnnee(table, layout, placement), m_regles(regles) {}

// kAucun falls through to true: tables with that rule treat every item as stock-managed.
bool CStatMouvements::Stocke(const StatMouvement& m) const {
    switch (m_regles.stocke) {
    case StatRegles::kArticle:
        return m.articleStocke;
    case StatRegles::kFamille:
        return m.familleStocke;
    case StatRegles::kAucun:
        break;
    }
    return true;
}

// The item table's base is the last count posted; the other tables sum their items' counts.
// Taking a count off subtracts it in both cases: a base set by this count goes back to zero.
void CStatMouvements::PosteInventaire(const StatMouvement& m, bool add) {
    const Precisions& p = AppContext::Get().precisions;
    const StatLayout& l = m_layout;
    // With a base of 10 and a count of 7, the item table ends at 7 because the base is cleared
    // first, while a summing table reaches 17. Taking off must not clear, or 7 would be subtracted
    // from 0.
    if (m_regles.baseFixee && add) {
        EcritDouble(GetBuffer(), l.inventaireQte, 0);
        EcritDouble(GetBuffer(), l.inventaireVal, 0);
    }
    Cumule(l.inventaireQte, m.quantite, p.quantite, add);
    Cumule(l.inventaireVal, m.valeur, p.montant, add);
}

void CStatMouvements::PosteVentes(const StatMouvement& m, int month, bool add) {
    const Precisions& p = AppContext::Get().precisions;
    const StatLayout& l = m_layout;
    CumulePaire(l.ventes, month, m.quantite, m.valeur, add);
    CumuleMois(l.ventesQteBase, month, m.quantiteBase, p.quantite, add);
    const bool ticket = m.kind == kinds::kTicket;
    // A till receipt goes into the sales arrays and the till arrays alike, so the till figures are
    // a part of the sales and must not be added to them.
    if (ticket)
        CumulePaire(l.caisse, month, m.quantite, m.valeur, add);
    // Quantities and values are posted by now; only the amounts depend on this test, for the till
    // as for the sales.
    if (!m.avecMontants && !m_regles.montantsToujours)
        return;
    if (ticket) {
        CumuleMois(l.caisseNetHT, month, m.netHT, p.montant, add);
        CumuleMois(l.caisseMarge, month, m.marge, p.montant, add);
    }
    CumuleMois(l.ventesNetHT, month, m.netHT, p.montant, add);
    CumuleMois(l.ventesNetTTC, month, m.netTTC, p.montant, add);
    CumuleMois(l.ventesMarge, month, m.marge, p.montant, add);
}

bool CStatMouvements::Poste(const StatMouvement& recu, bool add) {
    if (!LockStat())
        return false;
    // Works on a copy because the movement date may be cleared below, while the caller's movement
    // must stay intact for other tables.
    StatMouvement m = recu;
    if (m_regles.dateLigne) {
        m.dateMouvement = EDate();
        uint16_t annee = 0;
        // The year is copied out bytewise, as its offset in the buffer need not be aligned for a
        // 16-bit read.
        std::memcpy(&annee, GetBuffer() + m_layout.annee, sizeof annee);
        if (annee != m.dateLigne.year && !SwitchYear(m.dateLigne.year, false))
            return false;
    }
    const StatLayout& l = m_layout;
    const int mois = m.MoisMouvement();
    const int moisLigne = m.dateLigne.month;
    bool ok = true;
    switch (m.kind) {
    case kinds::kInventaire:
        if (Stocke(m))
            PosteInventaire(m, add);
        break;
    case kinds::kCommandeFournisseur:
    case kinds::kCommandeClient:
        if (m_stockSeul)
            break;
        // Orders count in the line's year. Nothing has been posted into the current record at this
        // point, unlike in the two invoice cases below, which pass true.
        if (m.ChangeAnnee())
            ok = SwitchYear(m.dateLigne.year, false);
        if (ok)
            CumulePaire(m.kind == kinds::kCommandeFournisseur ? l.cdeFourn : l.cdeClients,
                        moisLigne, m.quantite, m.valeur, add);
        break;
    case kinds::kReception:
    case kinds::kEntreeStock:
        // A receipt is posted whatever Stocke answers; a plain stock entry must pass that test
        // too.
        if (m.apresInventaire && (m.kind == kinds::kReception || Stocke(m)))
            CumulePaire(l.entrees, mois, m.quantite, m.valeur, add);
        break;
    case kinds::kFactureFournisseur:
        // The entry must be posted before the year changes. For goods moved in December 2023 and
        // invoiced in January 2024, it goes into December of the 2023 record, then the purchase
        // into January of the 2024 one.
        if (Stocke(m) && m.apresInventaire)
            CumulePaire(l.entrees, mois, m.quantite, m.valeur, add);
        if (m_stockSeul)
            break;
        if (m.ChangeAnnee())
            ok = SwitchYear(m.dateLigne.year, true);
        if (ok)
            CumulePaire(l.achats, moisLigne, m.quantite, m.valeur, add);
        break;
    case kinds::kBonLivraison:
    case kinds::kSortieStock:
        if (m.apresInventaire)
            CumulePaire(l.sorties, mois, m.quantite, m.valeur, add);
        break;
    case kinds::kFacture:
    case kinds::kTicket:
        if (m.apresInventaire)
            CumulePaire(l.sorties, mois, m.quantite, m.valeur, add);
        if (m_stockSeul)
            break;
        // As for purchases, the exit above belongs to the movement's year and the sale to the
        // line's, so the switch has to stand between them.
        if (m.ChangeAnnee())
            ok = SwitchYear(m.dateLigne.year, true);
        if (ok)
            PosteVentes(m, moisLigne, add);
        break;
    default:
        break;
    }
    // After a failed switch the buffer may not hold the line's year, so it is not written.
    if (!ok)
        return false;
    // Writes the record now open, which is the line year's one after a switch. Kinds that posted
    // nothing come here as well.
    return WriteStat(m_pos) >= 0;
}

} // namespace tx::stats
