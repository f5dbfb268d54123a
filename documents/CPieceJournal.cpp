// A document's payments in the sales journal's accumulation table: per payment method (kind 2,
// with the currency as second code) and per currency (kind 3), the change a till gave back
// under its own heading.
#include "documents/CPiece.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Paiement.h"
#include "documents/DocumentContext.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/TextesCles.h"
#include "tables/payments/CEchLink.h"
#include "tables/reference/CDevises.h"
#include "tables/stats/TablesTravail.h"

#include <string>

using tx::rec::Paiement;
using tx::stats::CKRtemp;

namespace {
constexpr int32_t kParMode = 2, kParDevise = 3;
}

// Adds one payment to its method's row and to its currency's row. The method's row holds the
// amount chosen through `convertir` plus, in Montant3, the amount in the payment's currency; the
// currency's row holds only the latter. False as soon as one write fails.
bool CPiece::CumulReglement(CKRtemp& cumuls, const unsigned char* payment, bool convertir) {
    const Paiement p(const_cast<unsigned char*>(payment));
    double montant = p.Montant();
    if (convertir && IsEnDevise()) {
        CDevises devises;
        const double taux = devises.GetTauxConversion(
            DocumentContext::Get().dossierCurrency,
            Chaine(std::string(TexteChampZ(p.CodeDevise())).c_str()), Rec().DatePiece(), false);
        // `montant` receives the converted and rounded amount; the rate is the one for the
        // document's date, not the payment's.
        MultiplyRound(p.Montant(), montant, taux, tx::montants::Decimales());
    } else if (convertir) {
        montant = p.MontantDevise();
    }
    const std::string devise(TexteChampZ(p.CodeDevise()));
    const int32_t at =
        cumuls.AddCumul(kParMode, TexteChampZ(p.CodeModeRegl()), 0, montant, nullptr, devise);
    if (at < 0)
        return false;
    // The amount in currency is added to the row AddCumul has just positioned, hence the separate
    // Update.
    tx::rec::KRtemp cumul = cumuls.Rec();
    cumul.SetMontant3(cumul.Montant3() + p.MontantDevise());
    return cumuls.Update(at) >= 0 && cumuls.AddCumul(kParDevise, devise, 0, p.MontantDevise()) >= 0;
}

// With `tous` false, payments linked to due dates are left out. The first failure stops the loop
// and also skips the change.
bool CPiece::CumulReglements(CKRtemp& cumuls, bool convertir, bool tous) {
    const tx::rec::Piece piece = Rec();
    GDataTable& paiements = Paiements();
    SetKeyRangePaiements(&paiements);
    CEchLink liens;
    bool ok = true;
    for (int32_t pos = paiements.GetFirst(); ok && pos >= 0; pos = paiements.GetNext()) {
        // A payment that settles due dates is journaled with them.
        if (!tous && liens.SetRangePaiement(paiements.GetBuffer()) >= 0)
            continue;
        ok = CumulReglement(cumuls, paiements.GetBuffer(), convertir);
    }
    const double rendu = piece.RenduMonnaie();
    // Change is entered as a negative amount: 50 received and 8 given back in the same currency
    // leave 42 in that currency's row, while the method's row keeps 50 and the change has a row of
    // its own at -8.
    if (ok && rendu != 0) {
        const std::string titre(tx::core::ResourceText(tx::res::ids::kRenduMonnaie).c_str());
        ok = cumuls.AddCumul(kParMode, titre, 0, -rendu, titre.c_str()) >= 0 &&
             cumuls.AddCumul(kParDevise, piece.CodeDevise(), 0, -rendu) >= 0;
    }
    return ok;
}
