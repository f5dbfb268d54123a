// Whether an invoice's due dates are settled by payments that stop its deletion or change: a
// payment remitted to the bank (or paid out) warns once, a payment settled apart from any
// document must first be released from its due date.
#include "documents/CPiece.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/TextesCles.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"

#include <string>

using namespace tx::documents;
using tx::core::ResourceText;
using tx::rec::Paiement;
namespace ids = tx::res::ids;

namespace {

// This payment key is searched with the first 24 bytes of a link record, so the two layouts must
// agree over that length.
constexpr int kClePaiementTiers = 3;
constexpr int kLargeurClePaiement = 24;

Chaine DateTexte(const EDate& date) {
    Chaine text;
    text.Format("%02d/%02d/%04d", date.day, date.month, int(date.year));
    return text;
}

Chaine MontantTexte(double montant) {
    return ELoc::Instance().Language().FormatAmount(montant, tx::montants::Decimales());
}

// An empty or unknown code gives an empty name, and the message is then shown without it.
std::string LibelleMode(std::string_view code) {
    CModeRegl modes;
    const std::string cle = KeyText(code, tx::rec::ModeRegl::kCodeModeReglWidth);
    if (code.empty() || modes.GetEqual(0, cle.data(), int(cle.size())) < 0)
        return {};
    return std::string(TexteChampZ(modes.Rec().Libelle()));
}

void Affiche(const Chaine& titre, const Chaine& contenu, TaskIcon icone) {
    TaskMessageBox(nullptr, titre, kTaskOk, &contenu, icone, 0);
}

} // namespace

// Follows each matched due date through its links to the payments and raises two flags, one for a
// remitted payment and one for a payment to release. Each flag shows its message once, and either
// one makes the answer false.
bool CPiece::CheckReglementsPointes(int* seulementRemis, bool suppression) {
    const tx::rec::Piece p = Rec();
    if (p.TypePiece() != kFacture && p.TypePiece() != kFactureFournisseur)
        return true;
    CGEcheance echeances;
    echeances.SetReadLinks(false);
    echeances.SetCurKey(0);
    SetKeyRangeEcheances(echeances);
    CEchLink liens;
    CPaiement paiements;
    paiements.SetReadLinks(false);
    // These three records are views on the cursors' buffers, so they show the new row after every
    // move or search.
    const tx::rec::GEcheance e = echeances.Rec();
    const tx::rec::EchLink lien = liens.Rec();
    const Paiement pay = paiements.Rec();
    bool remis = false, depointer = false;
    // Once both flags are up no further row can change the answer, so both loops stop.
    for (int32_t pos = echeances.GetFirst(); pos >= 0 && !(remis && depointer);
         pos = echeances.GetNext()) {
        // Without a matching number the due date is not settled and its links need no reading.
        if (e.NumLettrage() == 0)
            continue;
        // The range covers the links of the whole document, so the due date's number and order are
        // compared inside the loop.
        for (int32_t l =
                 liens.SetRangePiece(e.Cote(), e.CodeTiers(), e.Prefixe().data(), e.Numero());
             l >= 0 && !(remis && depointer); l = liens.GetNext()) {
            if (lien.NumEcheance() != e.NumEcheance() || lien.OrdreEcheance() != e.Ordre() ||
                paiements.GetEqual(kClePaiementTiers, liens.GetBuffer(), kLargeurClePaiement) < 0)
                continue;
            // One field is enough to tie a payment to a document: a number of 12 with no kind and
            // no prefix does, while no kind, no prefix and number 0 means a payment on its own.
            const bool dePiece =
                pay.TypePiece() != kAucunePiece || !pay.Prefixe().empty() || pay.Numero() != 0;
            // After the first standalone payment has been reported, later ones come through here
            // too and are only checked for remittance. That first one gets the release message
            // even if it was remitted.
            if (dePiece || depointer) {
                if (pay.RemisEnBanque() == 0 || remis)
                    continue;
                remis = true;
                Chaine contenu;
                contenu.FormatRes(p.TypePiece() == kFacture ? ids::kPaiementRemisEnBanque
                                                            : ids::kPaiementDecaisse,
                                  MontantTexte(pay.Montant()).c_str(),
                                  DateTexte(pay.DatePaiement()).c_str());
                // The flag changes only the title and icon; a remitted payment makes the result
                // false in both cases.
                Affiche(ResourceText(suppression ? ids::kSuppressionImpossibleExclamation
                                                 : ids::kAttentionExclamation),
                        contenu, suppression ? TaskIcon::Error : TaskIcon::Information);
                continue;
            }
            depointer = true;
            // A foreign-currency document names the payment in its own currency.
            const Chaine montant = IsEnDevise()
                                       ? ELoc::Instance().Language().FormatNumber(
                                             pay.MontantDevise(), tx::montants::Decimales(), false)
                                       : MontantTexte(pay.Montant());
            const std::string code(TexteChampZ(pay.CodeModeRegl()));
            Chaine contenu;
            contenu.FormatRes(ids::kDepointerReglement, code.c_str(), LibelleMode(code).c_str(),
                              montant.c_str(), DateTexte(pay.DatePaiement()).c_str());
            Affiche(ResourceText(ids::kAccesInterdit), contenu, TaskIcon::Error);
        }
    }
    // Written only when remittance is the sole obstacle and never cleared here, so the caller must
    // set it to 0 beforehand. One remitted and one standalone payment leave it unchanged.
    if (seulementRemis != nullptr && remis && !depointer)
        *seulementRemis = 1;
    return !remis && !depointer;
}
