// The automatic replenishment run.
#include "stock/replenishment/ReapproTraitement.h"

#include "core/AppServices.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CLigne.h"
#include "documents/QteReappro.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/parties/PartyKeys.h"
#include "tables/stats/Reappro.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace tx::stock {

namespace {

// Width of an item code inside the keys. The main supplier lookup puts its flag byte right behind
// these 17 bytes, so a code of another width would shift the flag.
constexpr int kArticleCodeWidth = 17;

// A supplier-item link as the walk needs it.
struct LienReappro {
    // Owned copies, since the table they were read from is gone by the time the links are used.
    std::string fournisseur, article;
    float multiple = 0;
    // 0 means the link has no lead time of its own, and the order then keeps the one taken from
    // the supplier.
    int16_t delai = 0;
    bool principal = false;
};

// The links of the supplier range (every link without one), by supplier code then item code.
std::vector<LienReappro> LiensParFournisseur(const PlageCodes& fournisseurs) {
    CArtFourn liens;
    liens.SetReadLinks(false);
    liens.SetCurKey(1);
    // Both bounds are brought to the full key width before they limit key 1. Without an active
    // range the walk covers the whole table.
    if (fournisseurs.active) {
        const std::string de = KeyText(fournisseurs.de, tx::parties::kCodeWidth);
        const std::string a = KeyText(fournisseurs.a, tx::parties::kCodeWidth);
        liens.SetKeyRange(1, de.data(), int(de.size()), a.data(), int(a.size()));
    }
    std::vector<LienReappro> tous;
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        const tx::rec::ArtFourn l = liens.Rec();
        tous.push_back({std::string(TexteChampZ(l.CodeFournisseur())),
                        std::string(TexteChampZ(l.CodeArticle())), l.MultipleReappro(),
                        l.DelaiLivraison(), l.FournPrincipal() != 0});
    }
    // Sorting brings a supplier's links together, which lets Lance close an order as soon as the
    // supplier changes. Links read as F1/B, F2/A, F1/A come out as F1/A, F1/B, F2/A, so at most
    // two orders instead of three. Equal pairs keep their reading order.
    std::stable_sort(tous.begin(), tous.end(), [](const LienReappro& x, const LienReappro& y) {
        return std::tie(x.fournisseur, x.article) < std::tie(y.fournisseur, y.article);
    });
    return tous;
}

// Whether the item has a link marked as its main supplier.
bool AFournPrincipal(CArtFourn& principaux, const std::string& article) {
    std::string cle = KeyText(article, kArticleCodeWidth);
    cle.push_back(char(1));
    return principaux.GetEqual(2, cle.data(), int(cle.size())) >= 0;
}

// The status, kind and flags that let an item be ordered at all.
bool ArticleCommandable(const CArticle& articles, const OptionsReappro& options) {
    const tx::rec::Article a = articles.Rec();
    if (a.TypeArticle() == 2 || a.TypeArticle() == 3 || articles.IsNonStocke(false))
        return false;
    // Status 1 always passes, 0 and 2 only with their option, and any other value is refused. An
    // item of status 2 is thus ordered only when sommeil is set, and still needs its first option
    // flag.
    const int statut = a.Statut();
    const bool statutAdmis =
        statut == 1 || (statut == 0 && options.nonFacturables) || (statut == 2 && options.sommeil);
    return statutAdmis && a.Option(0) != 0;
}

// The three ranges must all admit the item. The supplier range is absent because
// LiensParFournisseur has already applied it.
bool DansSelection(const CArticle& articles, const SelectionReappro& selection) {
    const tx::rec::Article a = articles.Rec();
    return selection.articles.Admet(TexteChampZ(a.Code())) &&
           selection.familles.Admet(TexteChampZ(a.CodeFam())) &&
           selection.collections.Admet(TexteChampZ(a.CodeCollection()));
}

// What an assembly lacks of the item (0 without shortages); none when the shortages leave
// the item out.
std::optional<double> QuantiteManquante(const SelectionReappro& selection,
                                        const std::string& article) {
    // An empty result and 0 differ: 0 lets the item through with nothing to deduct, while an empty
    // result makes Lance skip it.
    if (!selection.manques)
        return 0.0;
    const auto it = selection.manques->find(article);
    if (it == selection.manques->end())
        return std::nullopt;
    return it->second;
}

} // namespace

CReapproTraitement::CReapproTraitement() = default;
// Defined here because the header only forward-declares TableTransaction, and the unique_ptr needs
// the complete type to destroy it.
CReapproTraitement::~CReapproTraitement() = default;

int CReapproTraitement::ModeCalcul(int commandes) {
    return tx::documents::ModeReappro(commandes);
}

CReapproTraitement::Fin CReapproTraitement::Lance(const SelectionReappro& selection,
                                                  const OptionsReappro& options,
                                                  IProgressDlg* progress) {
    m_options = options;
    // Only the results of the previous walk are cleared. m_traites is kept, so an item ordered by
    // an earlier call on this object is not ordered again.
    m_commandes.clear();
    m_nbLignes = 0;
    const bool plusieursDepots = AppTables::Get().PlusieursDepots();
    tx::stats::DemandeReappro demande;
    demande.type = ModeCalcul(options.commandes);
    if (options.ventes)
        demande.debut = options.debut, demande.fin = options.fin;
    // The pointer refers to the text of options.depot, which must stay unchanged during the walk.
    // It is null with a single warehouse or when none is named.
    demande.depot = plusieursDepots && !options.depot.empty() ? options.depot.c_str() : nullptr;

    CArticle articles;
    tx::stats::CStatArt stats;
    tx::documents::CArticleQteReappro enCours;
    CArtFourn principaux;
    principaux.SetReadLinks(false);
    GDataTable fournisseurs{int(tx::rec::Fourn::kTable)};
    std::string fournCourant;
    // Kept apart from fournCourant, whose initial empty text could equal an empty supplier code.
    bool commandeOuverte = false;
    for (const LienReappro& lien : LiensParFournisseur(selection.fournisseurs)) {
        if (progress != nullptr && progress->IsCancelled()) {
            // What is ordered so far is kept whole, the order in progress included.
            if (TermineCommande())
                return Fin::Interrompue;
            AbandonneCommande();
            return Fin::Echouee;
        }
        // This lookup must come first, as the tests and the calculation below all read the record
        // it loads.
        if (articles.GetEqualCode(lien.article) < 0 || !DansSelection(articles, selection) ||
            !ArticleCommandable(articles, options))
            continue;
        const auto cleFourn = tx::parties::CodeKey(lien.fournisseur);
        // The lookup also leaves the supplier record in the buffer that NouvelleCommande receives.
        // An item already given a line is skipped, as is a secondary link when a main supplier
        // exists.
        if (fournisseurs.GetEqual(0, cleFourn.data(), tx::parties::kCodeWidth) < 0 ||
            m_traites.count(lien.article) != 0 ||
            (!lien.principal && AFournPrincipal(principaux, lien.article)))
            continue;
        const std::optional<double> manque = QuantiteManquante(selection, lien.article);
        if (!manque)
            continue;
        demande.multiple = lien.multiple;
        demande.deduction = *manque;
        // The result comes back through the item record, from which the quantity is read just
        // after.
        tx::stats::CalcQteReapproDepot(articles, stats, &enCours, demande);
        const double quantite = articles.Rec().QteAReapprovisionner();
        // A quantity of 0 opens no order, so a supplier with nothing to deliver uses up no
        // document number.
        if (quantite != 0) {
            if (!commandeOuverte || lien.fournisseur != fournCourant) {
                // The previous order must be finished first, since NouvelleCommande replaces
                // m_lot. For the first supplier there is no order yet and TermineCommande simply
                // succeeds.
                if (!TermineCommande() || !NouvelleCommande(fournisseurs.GetBuffer(), lien.delai)) {
                    AbandonneCommande();
                    return Fin::Echouee;
                }
                fournCourant = lien.fournisseur;
                commandeOuverte = true;
            }
            if (!AjouteLigneCommande(articles, quantite)) {
                AbandonneCommande();
                return Fin::Echouee;
            }
        }
        if (progress != nullptr)
            progress->SetTexts(std::string(TexteChampZ(articles.Rec().Code())).c_str(),
                               std::string(TexteChampZ(articles.Rec().Designation())).c_str());
    }
    // No supplier change follows the last order, so it is written here.
    if (!TermineCommande()) {
        AbandonneCommande();
        return Fin::Echouee;
    }
    return Fin::Terminee;
}

bool CReapproTraitement::NouvelleCommande(const unsigned char* fournisseur, int16_t delaiLien) {
    // On a false return m_lot stays set; the caller must then call AbandonneCommande.
    m_lot = std::make_unique<TableTransaction>(m_commande);
    m_nbLignes = 0;
    m_traitesCommande.clear();
    if (!m_lot->Started())
        return false;
    CSociete societe;
    sNumeroPiece numero;
    if (societe.ReadSociete() < 0 ||
        !societe.GetNextNumPiece(nullptr, tx::documents::kCommandeFournisseur, &numero, true))
        return false;
    m_commande.InitBuffer();
    m_commande.CompleteTauxTVATPF();
    tx::rec::Piece entete = m_commande.Rec();
    entete.SetTypePiece(tx::documents::kCommandeFournisseur);
    // The prefix may fill its four characters without a terminator, hence the bounded length.
    entete.SetPrefixe(std::string(numero.prefixe, strnlen(numero.prefixe, 4)).c_str());
    entete.SetNumero(numero.numero);
    entete.SetDatePiece(m_options.dateCommandes);
    entete.SetCodeDepot(m_options.depot.c_str());
    // The supplier's identity, terms, currency (at the order date) and lead time.
    m_commande.SetFourn(fournisseur);
    // Comes after SetFourn so that the link's lead time replaces the supplier's. The delivery date
    // is counted from today.
    if (delaiLien != 0) {
        EDate livraison;
        livraison.Today();
        livraison.Add(delaiLien, 0, 0);
        entete.SetDelaiLivraison(uint16_t(delaiLien));
        entete.SetDateSeconde(livraison);
    }
    return true;
}

bool CReapproTraitement::AjouteLigneCommande(CArticle& articles, double quantite) {
    CLigne& lignes = *m_commande.Lignes();
    lignes.InitBuffer();
    tx::rec::Ligne ligne = lignes.Rec();
    // The line key starts with the key of its order, which ties the two together.
    std::memcpy(ligne.Data(), m_commande.GetBuffer(), sizeof(sPieceKey));
    // Lines are numbered from 1. The same counter tells TermineCommande whether there is anything
    // to write.
    ligne.SetNumLigne(++m_nbLignes);
    ligne.SetOrdre(CLigne::kOrdreMax);
    ligne.SetTypeLigne(CLigne::kArticle);
    const tx::rec::Piece entete = m_commande.Rec();
    ligne.SetCodeTiers(entete.CodeTiers());
    ligne.SetDateLigne(entete.DatePiece());
    // Prices, supplier reference, units and VAT from the item and its supplier.
    lignes.InitFromArticle(articles, m_commande.GetBuffer());
    // Set after InitFromArticle so that the warehouse of the options prevails.
    if (!m_options.depot.empty())
        ligne.SetCodeDepot(m_options.depot.c_str());
    ligne.SetQuantite(quantite);
    lignes.CalcPrixRemise(articles);
    lignes.CalcLigne(false);
    const std::string code(TexteChampZ(articles.Rec().Code()));
    // The code is recorded before the insertion. If that fails, AbandonneCommande takes it out
    // again through m_traitesCommande.
    m_traites.insert(code);
    m_traitesCommande.push_back(code);
    return lignes.Insert() >= 0;
}

bool CReapproTraitement::TermineCommande() {
    if (m_lot == nullptr)
        return true;
    if (m_nbLignes == 0) {
        m_lot.reset();
        return true;
    }
    m_commande.CalcFraisPort();
    const int32_t pos = m_commande.CalcAndWrite(true, true, nullptr, 0);
    // On failure m_lot is left in place for AbandonneCommande to roll back.
    if (pos < 0 || !m_lot->Finish(true))
        return false;
    m_lot.reset();
    m_nbLignes = 0;
    // Forgetting the codes here makes them final in m_traites, since a later rollback no longer
    // finds them.
    m_traitesCommande.clear();
    m_commandes.push_back(pos);
    return true;
}

void CReapproTraitement::AbandonneCommande() {
    if (m_lot != nullptr)
        (void)m_lot->Finish(false);
    m_lot.reset();
    m_nbLignes = 0;
    // Only the items of the dropped order become available again. If F1's order with A and B was
    // written and F2's fails on C, A and B stay processed and C does not.
    for (const std::string& code : m_traitesCommande)
        m_traites.erase(code);
    m_traitesCommande.clear();
}

} // namespace tx::stock
