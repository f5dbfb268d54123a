// The purchase price update from a purchase document.
#include "documents/MajPrixAchatPiece.h"

#include "core/Rounding.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/items/AlgoModificationTvaArticle.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"

#include <cstring>
#include <string>

using tx::engine::View;

namespace {

constexpr uint8_t kLigneArticle = 1;

std::string CodeLigne(const CLigne& ligne) {
    const std::string_view code = ligne.Rec().CodeArticle();
    // A code that fills its field has no terminating zero, so the search for one is bounded by the
    // field's width.
    return std::string(code.data(), strnlen(code.data(), code.size()));
}

int DecimalesPrix() {
    return AppContext::Get().precisions.prix;
}

} // namespace

// A foreign amount is divided by the document's rate and rounded to the price decimals: 100 at a
// rate of 1.25 gives 80. An amount already in the dossier's currency comes back unrounded.
double MajPrixAchatPiece::Convertit(double montant) const {
    if (!m_piece.IsEnDevise())
        return montant;
    double converti = montant;
    DivideRound(montant, converti, m_piece.Rec().TauxDevise(), DecimalesPrix());
    return converti;
}

double MajPrixAchatPiece::PrixAchatLigne(const CLigne& ligne) const {
    const tx::rec::Ligne l = ligne.Rec();
    const double unitaire = Convertit(l.PrixUnitaireHT());
    const double frais = Convertit(l.FraisApproche());
    const double net = Convertit(l.PrixNetHT());
    // Tax-inclusive line: a unit price of 50 with costs of 5 gives 45. Otherwise a net price of 40
    // gives 40, and a net price of 0 falls back to the unit price.
    double prix = l.PrixTTC() != 0 ? unitaire - frais : (net != 0 ? net : unitaire);
    // Convertit has already rounded foreign amounts; the others are rounded here.
    if (!m_piece.IsEnDevise())
        RoundDecimals(prix, DecimalesPrix());
    return prix;
}

bool MajPrixAchatPiece::IsMiseAJourNecessaire() {
    m_piece.SetKeyRangeLignes(true);
    CLigne& lignes = *m_piece.Lignes();
    CArticle articles;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        // Lines of another type and lines whose item is not found ask for no update.
        if (lignes.Rec().TypeLigne() != kLigneArticle ||
            articles.GetEqualCode(CodeLigne(lignes)) < 0)
            continue;
        if (PrixAchatLigne(lignes) != articles.Rec().PxAchat() ||
            lignes.Rec().FraisApproche() != articles.Rec().FraisApproche())
            return true;
    }
    return false;
}

bool MajPrixAchatPiece::MajArticle(CArticle& articles, CLigne& ligne) {
    if (articles.GetEqualCode(CodeLigne(ligne)) < 0)
        return false;
    // The item's position is kept from the read for the final Update, after the family and price
    // calculations have run.
    const int32_t position = articles.GetCurrent();
    tx::rec::Article a = articles.Rec();
    const tx::rec::Ligne l = ligne.Rec();
    a.SetNouveauPrixAchat(PrixAchatLigne(ligne));
    // Approach costs kept apart are not managed by the dossier: the line's net purchase price
    // carries them off its unit price.
    if (!m_piece.IsEnDevise()) {
        View<tx::rec::Ligne>(ligne).SetPrixAchat(l.PrixUnitaireHT() - l.FraisApproche());
        ligne.Update(-1);
    }
    const bool familleGardePrix = FamilleGardePrix(articles);
    const bool famille = articles.ChargeDefautsFamille();
    if (m_piece.IsEnDevise())
        articles.CalcPrixDevise(m_piece.Rec().TauxDevise());
    const EDate dateLigne = l.DateLigne();
    // Pending means a valid date on or after the line's. For a line of 10 March, new prices set
    // for 15 March are pending, those of 5 March are not. It is worked out before the date is
    // replaced below.
    const bool enAttente = a.DateNouveauxPrix().IsValid() && !(a.DateNouveauxPrix() < dateLigne);
    for (int n = 0; n < 5; ++n) {
        a.SetNouveauCodeTVA(n, a.CodeTVA(n));
        // New prices already pending from that date on, set by coefficient under a family that
        // keeps prices, are only recomputed.
        if (!(enAttente && a.NouveauCoeff(n) != 0 && familleGardePrix)) {
            // The item's own coefficient comes first, then its family's; with neither, the new
            // coefficient already in the record stays.
            if (a.Coeff(n) != 0)
                a.SetNouveauCoeff(n, a.Coeff(n));
            else if (famille && articles.Famille().Rec().Coeff(n) != 0)
                a.SetNouveauCoeff(n, articles.Famille().Rec().Coeff(n));
            // For a document in foreign currency the price worked out by CalcPrixDevise is the
            // base, unless it is zero; then the current selling price serves.
            const double devise = m_piece.IsEnDevise() ? a.PxVenteHTDevise(n) : 0;
            a.SetNouveauPxVenteHT(n, devise != 0 ? devise : a.PxVenteHT(n));
        }
        // This runs for all five prices, also those whose pending values were kept, because the
        // new purchase price affects them too.
        articles.CalcPrixRevientArticle(true);
        articles.CalcPrixVente(n, familleGardePrix, true, 0);
    }
    EDate today;
    today.Today();
    a.SetDateModification(today);
    a.SetHeureModification(HeureCourante());
    // The new prices apply from the line's date, even when a later date was pending.
    a.SetDateNouveauxPrix(dateLigne);
    return articles.Update(position) >= 0;
}

void MajPrixAchatPiece::MajFournisseurPrincipal(const CLigne& ligne) {
    const tx::rec::Ligne l = ligne.Rec();
    const double net = Convertit(l.PrixNetHT());
    // A zero net price is kept on a tax-inclusive line; on another line the unit price replaces
    // it. Approach costs are not taken off here, unlike in PrixAchatLigne.
    const double prix = l.PrixTTC() != 0 || net != 0 ? net : Convertit(l.PrixUnitaireHT());
    CArtFourn liens;
    liens.SetRangeArticle(CodeLigne(ligne));
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext())
        if (liens.Rec().FournPrincipal() != 0) {
            // Each link marked as main supplier gets the price; a failed write does not show in
            // Applique's count.
            liens.Rec().SetPxAchatFourn(prix);
            liens.Update(-1);
        }
}

int32_t MajPrixAchatPiece::Applique(bool articles, bool fournisseurPrincipal) {
    m_piece.SetKeyRangeLignes(true);
    CLigne& lignes = *m_piece.Lignes();
    CArticle items;
    int32_t nombre = 0;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        if (lignes.Rec().TypeLigne() != kLigneArticle)
            continue;
        // With `articles` false no item is touched and the count stays 0. An item on two lines is
        // handled twice, and the later line's purchase price stands.
        if (articles && MajArticle(items, lignes))
            ++nombre;
        if (fournisseurPrincipal)
            MajFournisseurPrincipal(lignes);
    }
    return nombre;
}
