// Stock posting of document lines on the item side.
#include "tables/stats/SArticleStock.h"

#include "core/Expect.h"
#include "core/Rounding.h"
#include "dictionary/rec/ArtDepot.h"
#include "dictionary/rec/ArtMaster.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/stats/CompteursArticle.h"
#include "tables/stats/Inventaire.h"

#include <cstring>

namespace kinds = tx::documents;
using tx::engine::View;

namespace tx::stats {

namespace {

// Names a document by date, prefix and number, the form in which the item keeps its last purchase,
// sale and count.
struct Reference {
    EDate date;
    std::string prefixe;
    int32_t numero;
};

// Strict order by date, then prefix as text, then number: on one date, number 12 comes after 11 of
// the same prefix. Equal references give false, so a second line of the same document does not
// count as later.
bool Apres(const Reference& a, const Reference& b) {
    if (!(a.date == b.date))
        return b.date < a.date;
    if (a.prefixe != b.prefixe)
        return a.prefixe > b.prefixe;
    return a.numero > b.numero;
}

Reference ReferenceLigne(const tx::rec::Ligne& l) {
    return {l.DateLigne(), std::string(l.Prefixe()), l.Numero()};
}

} // namespace

CArtDepot::CArtDepot() : GDataTable(tx::rec::ArtDepot::kTable) {}

bool CArtDepot::GetOrCreate(std::string_view article, std::string_view depot) {
    // Fixed widths of 17 and 5 give a 22-character key, used both for the search on index 0 and
    // for the remembered pairs.
    std::string key = KeyText(article, 17) + KeyText(depot, 5);
    if (m_retient && m_connues.count(key) != 0)
        return true;
    bool ok = GetEqual(0, key.data(), int(key.size())) >= 0;
    if (!ok) {
        // The buffer is initialised before the two codes go in, because the view writes straight
        // into it and the new record must carry nothing from an earlier read.
        InitBuffer();
        auto r = View<tx::rec::ArtDepot>(*this);
        r.SetCodeArticleAD(article);
        r.SetCodeDepotAD(depot);
        ok = Insert() >= 0;
    }
    // Only a pair found or inserted is remembered; after a failed insertion the next call tries
    // again.
    if (ok && m_retient)
        m_connues.insert(std::move(key));
    return ok;
}

void CArtDepot::Retient(bool on) {
    m_retient = on;
    if (!on)
        m_connues.clear();
}

SArticleStock::SArticleStock() : m_lignes(tx::rec::Ligne::kTable) {
    // A posting reads a line's item, then locks it to post into it.
    articles.KeepReadForLock(true);
}

// Tries the remembered position first and trusts it only if the record there still has the same
// code. Otherwise it searches by code and has the deferred records cover what was read, so that
// postings not yet written are seen. On success the item is the current record of `articles`,
// which the posting methods rely on.
bool SArticleStock::LitArticle(std::string_view code) {
    const std::string key = KeyText(code, 17);
    const auto known = m_positions.find(key);
    int32_t pos = -1;
    // The position kept still holds the item unless it was deleted or renamed since.
    if (known != m_positions.end() &&
        m_articlesDifferes.Relit(known->second, false) == known->second &&
        KeyText(articles.Rec().Code(), 17) == key)
        pos = known->second;
    else if ((pos = articles.GetEqual(0, key.data(), 17)) >= 0)
        m_articlesDifferes.Recouvre(pos);
    if (pos < 0)
        return false;
    m_positions[key] = pos;
    return true;
}

// A negative position, meaning no current record, fails before any read. Changes made to the item
// buffer before this call may be replaced by the reread, so callers set their fields after it.
bool SArticleStock::RelitArticle(int32_t pos) {
    return pos >= 0 && m_articlesDifferes.Relit(pos, true) == pos;
}

void SArticleStock::DiffereEcritures() {
    m_articlesDifferes.Active(true);
    artDepots.Retient(true);
    stats.DiffereEcritures();
}

// During a pass, true can mean that the records were merely kept. With a ceiling of 1000, 600
// items and 399 statistics records return here; one more record makes the call write everything. A
// ceiling of 0 is never undercut, so each call writes.
bool SArticleStock::EcritDifferees() {
    if (m_passe && m_articlesDifferes.Gardes() + stats.Gardes() < m_plafondPasse)
        return true;
    m_articlesDifferes.Active(false);
    artDepots.Retient(false);
    const bool articlesEcrits = m_articlesDifferes.Vide();
    // The statistics call stands first in the condition so that it still runs when writing the
    // items failed.
    const bool ecrits = stats.EcritDifferees() && articlesEcrits;
    // A pass goes on after a write, so deferring is switched on again for its next documents.
    if (m_passe)
        DiffereEcritures();
    return ecrits;
}

void SArticleStock::DebutPasse(size_t plafond) {
    m_passe = true;
    m_plafondPasse = plafond;
    DiffereEcritures();
}

bool SArticleStock::FinPasse() {
    // Clearing the flag first makes EcritDifferees ignore the ceiling and leave deferring off
    // afterwards.
    m_passe = false;
    return EcritDifferees();
}

bool SArticleStock::GardeArticle(int32_t pos, const unsigned char* record) {
    // With a ceiling of 1000, a record is accepted while 499 are kept and refused from 500 on.
    if (!m_passe || 2 * (m_articlesDifferes.Gardes() + stats.Gardes()) >= m_plafondPasse)
        return false;
    m_articlesDifferes.GardeCommeStocke(pos, record);
    return true;
}

void SArticleStock::StockSeul() {
    m_stockSeul = true;
    stats.StockSeul();
}

bool SArticleStock::MajStatsLigne(tx::rec::Ligne ligne, bool add) {
    TX_EXPECT(ligne.TypePiece() >= kinds::kInventaire && ligne.TypePiece() <= kinds::kTransfert,
              "only a document's line moves stock");
    // The pair is made sure of before the stock test, so an item that is not stock-managed gets
    // one too.
    if (!LitArticle(ligne.CodeArticle()) ||
        !artDepots.GetOrCreate(ligne.CodeArticle(), ligne.CodeDepot()))
        return false;
    if (articles.IsNonStocke(false))
        return true;
    const Precisions& p = AppContext::Get().precisions;
    // The cost goes into the line before the value is computed, and removal reads it back from
    // there. Three pieces posted at 12.50 add 37.50; if the item's cost has since become 13,
    // removal still takes off 37.50.
    if (add) {
        double cout = articles.CoutUnitaire();
        RoundDecimals(cout, p.prix);
        ligne.SetCoutMoyen(cout);
    }
    // Counts and purchases come in at their own cost (what moves the weighted average cost);
    // everything else goes out at the cost the line kept.
    const int kind = ligne.TypePiece();
    const bool entree = kinds::IsEntreeStock(kind);
    const double unitaire = entree ? ligne.PrixRevient() : ligne.CoutMoyen();
    double valeur = ligne.Quantite() * unitaire;
    RoundDecimals(valeur, p.montant);
    return PosteLigne(ligne, ligne.Quantite(), valeur, 0, add, false);
}

bool SArticleStock::PosteLigne(const tx::rec::Ligne& ligne, double quantite, double valeur,
                               double marge, bool add, bool avecMontants) {
    bool ok = PosteCote(ligne, quantite, valeur, marge, add, avecMontants, false);
    // The receiving side is posted even when the first side failed, since the call stands before
    // `&& ok`.
    if (ligne.TypePiece() == kinds::kTransfert)
        ok = PosteCote(ligne, quantite, valeur, marge, add, avecMontants, true) && ok;
    return ok;
}

bool SArticleStock::Bouge() const {
    // A null set lets every item move; an empty set lets none.
    return m_seulement == nullptr ||
           m_seulement->count(std::string(TexteChampZ(articles.Rec().Code()))) != 0;
}

// Posts one side of a line: makes sure of the pair and the statistics record, then updates the
// statistics, then the item's counters. The item must be the current record of `articles`. Lines
// that move nothing return true, so false is left for real failures.
bool SArticleStock::PosteCote(const tx::rec::Ligne& ligne, double quantite, double valeur,
                              double marge, bool add, bool avecMontants, bool reception) {
    if (!Bouge())
        return true;
    const std::string depot = DepotPoste(ligne, reception);
    const tx::rec::Article a = articles.Rec();
    if (!artDepots.GetOrCreate(a.Code(), depot))
        return false;
    const EDate mouvement = ligne.DateLivraison();
    // The delivery date picks the year and the line's date serves only when there is none: a line
    // written in December and delivered in January posts into the new year.
    const int year = mouvement.IsValid() ? mouvement.year : ligne.DateLigne().year;
    if (!stats.OpenStat(a, depot, year, true))
        return false;
    // A line kept out of the statistics stops here, so it leaves the item's counters alone too,
    // unless it belongs to a manufacturing order. The pair and the statistics record have been
    // provided for by then.
    if (ligne.HorsStatistiques() != 0 && ligne.TypePiece() != kinds::kOrdreFabrication)
        return true;
    // A till line of type 3 moves nothing (the transfer's receiving side is never one).
    if (!reception && ligne.TypePiece() == kinds::kTicket && ligne.TypeCaisse() == 3)
        return true;
    const tx::rec::Famille f = articles.Famille().Rec();
    PostageLigne p;
    p.quantite = quantite;
    p.valeur = valeur;
    p.marge = marge;
    p.avecMontants = avecMontants;
    p.reception = reception;
    // The family cursor may stand on another family, so its flag counts only when the codes match;
    // otherwise the family is taken as stocked.
    p.familleStocke = !(f.CodeFam() == a.CodeFam() && f.bNonStocke() != 0);
    stats.MajStatLigne(ligne, a, p, add);
    return MajStockLigne(ligne, quantite, valeur, add, reception);
}

bool SArticleStock::ApresInventaire(const tx::rec::Ligne& ligne, std::string_view depot) {
    return IsDateApresInventaire(m_inventaires, articles.Rec().Code(), depot, ligne.DateLigne(),
                                 ligne.DateLivraison());
}

// Only a line with a generic code and at least one of the three Gamme values reaches the generic
// item. If that item is not found, nothing is posted on it and the caller is not told.
void SArticleStock::PosteMaster(const tx::rec::Ligne& ligne, int kind, double q, double v,
                                bool add) {
    if (ligne.CodeArtMaster().empty() ||
        (ligne.Gamme1().empty() && ligne.Gamme2().empty() && ligne.Gamme3().empty()))
        return;
    const std::string key = KeyText(ligne.CodeArtMaster(), tx::rec::ArtMaster::kCodeMasterWidth);
    // A till receipt moving the stock alone goes out as an invoice does, without its till sale.
    if (m_stockSeul && kind == kinds::kTicket)
        kind = kinds::kFacture;
    if (m_masters.GetEqual(0, key.data(), int(key.size())) >= 0)
        m_masters.MajStock(uint8_t(kind), q, v, add, articles.Rec().bNonStocke() != 0,
                           ligne.NetTTCApresRemises());
}

// Turns the line into a kind of movement, applies it to the counters and the last-document
// references, then writes the item. The item is reread under its lock first, so amounts are added
// to its latest figures.
bool SArticleStock::MajStockLigne(const tx::rec::Ligne& ligne, double q, double v, bool add,
                                  bool destination) {
    const int32_t pos = articles.GetCurrent();
    if (!RelitArticle(pos))
        return false;
    tx::rec::Article a = articles.Rec();
    int kind = ligne.TypePiece();
    // An item whose type is not 0 enters stock; one of type 0 leaves it with its signs turned, so
    // a line of -4 becomes an exit of 4.
    if (kind == kinds::kOrdreFabrication) {
        if (a.TypeArticle() != 0) {
            kind = kinds::kEntreeStock;
        } else {
            kind = kinds::kSortieStock;
            q = -q;
            v = -v;
        }
    } else if (kind == kinds::kTransfert) {
        // One transfer line gives an exit on its first side and an entry on its receiving side.
        kind = destination ? kinds::kEntreeStock : kinds::kSortieStock;
    }
    const bool stocke = a.bNonStocke() == 0;
    // The test uses the warehouse of the side being posted, so the two sides of a transfer can
    // differ. A movement from before the last count is already contained in the counted base and
    // must not be added again.
    const bool apres = ApresInventaire(ligne, DepotPoste(ligne, destination));
    auto paire = [&](const Compteur& c) { Cumule(a, c, q, v, add); };
    switch (kind) {
    case kinds::kInventaire:
        if (!stocke)
            break;
        PosteMaster(ligne, kind, q, v, add);
        paire(kInventaire);
        if (add) {
            a.SetDateInventaire(ligne.DateLigne());
            a.SetPrefixeInventaire(ligne.Prefixe());
            a.SetNumeroInventaire(ligne.Numero());
        } else {
            MajDernierInventaire(ligne);
        }
        break;
    case kinds::kReception:
    case kinds::kFactureFournisseur:
    case kinds::kEntreeStock:
        // Only the counters depend on the count's date; the last purchase below is updated either
        // way, since an older purchase may still be the latest one.
        if (stocke && apres) {
            PosteMaster(ligne, kind, q, v, add);
            paire(kEntrees);
        }
        if (kind != kinds::kEntreeStock)
            MajDernierAchat(ligne, q, add);
        break;
    case kinds::kCommandeFournisseur:
    case kinds::kCommandeClient:
        // Orders are not tested against the count, because a count says nothing about what is
        // still to be delivered.
        if (!stocke)
            break;
        PosteMaster(ligne, kind, q, v, add);
        if (kind == kinds::kCommandeFournisseur)
            paire(kCdeFourn);
        else
            paire(kCdeClient);
        break;
    case kinds::kBonLivraison:
    case kinds::kFacture:
    case kinds::kTicket:
    case kinds::kSortieStock:
        // Before the last count, neither the exits nor the last sale change.
        if (!apres)
            break;
        PosteMaster(ligne, kind, q, v, add);
        // A non-stock item counts its invoiced and till-receipt sales only; what a posting
        // added, the removal takes off again, values included.
        if (stocke || kinds::IsVenteFacturee(kind)) {
            // A till sale is counted twice on purpose: here at its net amount with tax, and below
            // among the exits at its cost value.
            if (kind == kinds::kTicket && !m_stockSeul)
                Cumule(a, kVentesTickets, q, ligne.NetTTCApresRemises(), add);
            paire(kSorties);
        }
        if (kinds::IsVenteFacturee(kind))
            MajDerniereVente(ligne, add);
        break;
    default:
        break;
    }
    // Every branch of the switch ends here, so a record locked above is written back even when its
    // kind changed nothing.
    return EcritArticle(pos);
}

// The record keeps the figures its counters give, the stock kept first since the
// replenishment proposal of a multi-warehouse dossier starts from it.
bool SArticleStock::EcritArticle(int32_t pos) {
    articles.CalcStocks();
    articles.Rec().SetQteStock(articles.Rec().StockReel());
    articles.CalcFiguresStock();
    return m_articlesDifferes.Ecrit(pos);
}

bool SArticleStock::DerniereAutreLigne(int kind, const tx::rec::Ligne& retiree) {
    // The padded code followed by the kind as one byte serves as both lower and upper bound, which
    // limits the walk to one item's lines of one kind.
    const std::string low = KeyText(articles.Rec().Code(), 17) + char(kind);
    m_lignes.SetCurKey(7);
    m_lignes.SetKeyRange(7, low.data(), int(low.size()), low.data(), int(low.size()));
    bool found = false;
    for (int32_t pos = m_lignes.GetLast(); !found && pos >= 0; pos = m_lignes.GetPrevious()) {
        const auto autre = View<tx::rec::Ligne>(m_lignes);
        found = !(autre.Prefixe() == retiree.Prefixe() && autre.Numero() == retiree.Numero());
    }
    m_lignes.SetKeyRange(7, nullptr, 0, nullptr, 0);
    return found;
}

void SArticleStock::MajDernierAchat(const tx::rec::Ligne& ligne, double quantite, bool add) {
    tx::rec::Article a = articles.Rec();
    const int kind = ligne.TypePiece();
    // A null line empties the reference: type 0, no date, no prefix, number 0. The quantity is
    // passed apart because a posting records the quantity it posted, which may differ from the one
    // on the line.
    auto ecrit = [&](const tx::rec::Ligne* l, double q) {
        a.SetTypeDernierAchat(uint8_t(l != nullptr ? kind : 0));
        a.SetDateDernierAchat(l != nullptr ? l->DateLigne() : EDate());
        a.SetPrefixeDernierAchat(l != nullptr ? l->Prefixe() : "");
        a.SetNumeroDernierAchat(l != nullptr ? l->Numero() : 0);
        a.SetQteDernierAchat(q);
        // Without purchase the item shows its cost price as last purchase price.
        a.SetDernierPxAchat(l != nullptr ? CoutAchat(*l) : a.PxRevient());
    };
    if (add) {
        const Reference dernier{a.DateDernierAchat(), std::string(a.PrefixeDernierAchat()),
                                a.NumeroDernierAchat()};
        // An item without a purchase has type 0, which differs from the kind, so its first
        // purchase is recorded whatever the dates say.
        if (Apres(ReferenceLigne(ligne), dernier) || a.TypeDernierAchat() != kind)
            ecrit(&ligne, quantite);
        return;
    }
    if (DerniereAutreLigne(kind, ligne)) {
        const auto autre = View<tx::rec::Ligne>(m_lignes);
        ecrit(&autre, autre.Quantite());
    } else {
        ecrit(nullptr, 0);
    }
}

double SArticleStock::CoutAchat(const tx::rec::Ligne& ligne) {
    const double prix = ligne.PrixRevient();
    // In both cases the price is already a full cost, and applying the item's cost operations
    // would add to it again.
    if (ligne.FraisApproche() != 0 || ArticleSociete::Get().achatsPrixRevient)
        return prix;
    double revient = 0, frais = 0;
    articles.CalcPrixRevient(prix, revient, frais);
    RoundDecimals(revient, AppContext::Get().precisions.prix);
    return revient;
}

bool SArticleStock::RecalculeCout(double prix) {
    const int32_t pos = articles.GetCurrent();
    if (!RelitArticle(pos))
        return false;
    tx::rec::Article a = articles.Rec();
    // Operator 2 needs 1 as its neutral operand, where 0 would wipe out the price; the others are
    // neutral at 0. The operands and the pending price are set before the two calculations, which
    // read them, and the selling price comes last because it follows from the cost.
    a.SetOperande(0, a.Operateur(0) == 2 ? 1.0 : 0.0);
    for (int k = 1; k < 4; ++k)
        a.SetOperande(k, 0.0);
    a.SetNouveauPrixAchat(prix);
    articles.CalcPrixRevientArticle(true);
    articles.CalcPrixVente(3, false, true, 0);
    return m_articlesDifferes.Ecrit(pos);
}

// Till receipts and invoices have separate references, so posting or removing one never touches
// the other's. The fields change in memory only; MajStockLigne writes the item afterwards.
void SArticleStock::MajDerniereVente(const tx::rec::Ligne& ligne, bool add) {
    tx::rec::Article a = articles.Rec();
    const bool ticket = ligne.TypePiece() == kinds::kTicket;
    auto ecrit = [&](const Reference& r) {
        if (ticket) {
            a.SetDateDernierTicket(r.date);
            a.SetPrefixeDernierTicket(r.prefixe);
            a.SetNumeroDernierTicket(r.numero);
        } else {
            a.SetDateDerniereFacture(r.date);
            a.SetPrefixeDerniereFacture(r.prefixe);
            a.SetNumeroDerniereFacture(r.numero);
        }
    };
    if (add) {
        const Reference actuelle =
            ticket ? Reference{a.DateDernierTicket(), std::string(a.PrefixeDernierTicket()),
                               a.NumeroDernierTicket()}
                   : Reference{a.DateDerniereFacture(), std::string(a.PrefixeDerniereFacture()),
                               a.NumeroDerniereFacture()};
        // Only a strictly later document replaces the reference, so entering an older invoice
        // afterwards leaves it as it is.
        if (Apres(ReferenceLigne(ligne), actuelle))
            ecrit(ReferenceLigne(ligne));
        return;
    }
    // When no other line of that kind is found, the reference becomes empty, with number 0, and
    // any later posting with a date can take its place.
    ecrit(DerniereAutreLigne(ligne.TypePiece(), ligne)
              ? ReferenceLigne(View<tx::rec::Ligne>(m_lignes))
              : Reference{EDate(), std::string(), 0});
}

// Taking a count off gives the item back the reference of the latest other count of it.
void SArticleStock::MajDernierInventaire(const tx::rec::Ligne& ligne) {
    tx::rec::Article a = articles.Rec();
    // Kind 9 is the count. With no other count left, the date, prefix and number are emptied; as
    // with the sales, the caller writes the record.
    const Reference r = DerniereAutreLigne(9, ligne)
                            ? ReferenceLigne(View<tx::rec::Ligne>(m_lignes))
                            : Reference{EDate(), std::string(), 0};
    a.SetDateInventaire(r.date);
    a.SetPrefixeInventaire(r.prefixe);
    a.SetNumeroInventaire(r.numero);
}

} // namespace tx::stats
