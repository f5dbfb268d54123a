// The tax half of the line calculator: prices including tax from prices excluding tax and back,
// by TPF mode, the eco-contributions and the line's tax and contribution totals.
#include "documents/CCalculLigne.h"

#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"

using namespace tx::documents;
using tx::rec::Ligne;

namespace {
// Modes 1 and 2 are rates on the price: in 1 the taxes compound, in 2 each is taken on the bare
// price. Modes 3 and 4 are an amount by gross or net weight, which itself bears VAT.
enum ModeTPF {
    kSansTPF = 0,
    kTPFSurPrix = 1,
    kTPFEtTVASurPrix = 2,
    kTPFPoidsBrut = 3,
    kTPFPoidsNet = 4
};

bool ParPoids(int mode) {
    return mode == kTPFPoidsBrut || mode == kTPFPoidsNet;
}

// Rate of `code` in a table of ten rates; a code outside the table has no rate.
double RateOf(const double* rates, int code) {
    return rates != nullptr && code >= 0 && code < 10 ? rates[code] : 0.0;
}
} // namespace

// Recomputes the whole line from its entered price, the tables giving the document's rates by
// code. Unit prices come first, then the contributions and line amounts, then the totals that
// multiply unit figures by the quantity, and last the margins.
void CCalculLigne::CalcTaxesMontants(const double* tauxTVA, const double* tauxTPF, double, bool) {
    Ligne line(m_line);
    const double tva = RateOf(tauxTVA, int(Get(kCodeTVA)));
    const double tpf = RateOf(tauxTPF, line.CodeTPF());
    if (SaisieTTC()) {
        // The net price including tax has to exist before CalcPrixHT, which removes the taxes from
        // gross and net together.
        CalcPrixNetTTC(tva, tpf);
        CalcPrixHT(tva, tpf);
    } else {
        CalcPrixTTC(tva, tpf);
    }
    CalcDEEE(tva);
    CalcEcoMobilier(tva);
    CalcMontantBrutHT();
    CalcMontantBrutTTC();
    CalcMontantNetHT();
    CalcMontantNetTTC();
    CalcVolume();
    CalcTotalEntier();
    CalcPoids();
    CalcNbColis();

    const double q = Get(kQuantite);
    // The unit taxes were left in the record by the price steps above, so these totals cannot be
    // moved ahead of them.
    line.SetTaxesUnitaires(line.TPFUnitaire() + line.TVAUnitaire());
    line.SetCoutLigne(Get(kPrixRevient) * q);
    line.SetTVA(q * line.TVAUnitaire());
    line.SetTPF(line.TPFUnitaire() * q);
    line.SetDEEETTC(line.DEEEUnitaireTTC() * q);
    line.SetDEEETVA(line.DEEETVAUnitaire() * q);
    line.SetDEEEHT(line.DEEEUnitaireHT() * q);
    line.SetEcoMobilierHT(line.EcoMobilierUnitaireHT() * q);
    line.SetEcoMobilierTVA(line.EcoMobilierTVAUnitaire() * q);
    line.SetEcoMobilierTTC(line.EcoMobilierUnitaireTTC() * q);
    line.SetTaxes(line.TPF() + line.TVA());
    CalcMarges();
    SetLibelleTypePiece();
}

// Adds both taxes to a price excluding tax, stores each unit tax in the line and returns the price
// including tax. `tvaFirst` matters in mode 1 alone.
double CCalculLigne::AjouterTaxes(double base, double tva, double tpf, bool tvaFirst) {
    Ligne line(m_line);
    const int mode = line.ModeTPF();
    double ttc = base;
    if (ParPoids(mode)) {
        // The tax by weight does not depend on the price, but it enters the base on which VAT is
        // computed.
        line.SetTPFUnitaire(CalcTPFPoids(tpf));
        ttc += line.TPFUnitaire();
        line.SetTVAUnitaire(ttc * tva / 100.0);
        ttc += line.TVAUnitaire();
    } else if (mode == kTPFSurPrix && tvaFirst) {
        // Base 100 with VAT 20 and TPF 10: VAT is 20, TPF is 12 on 120, total 132.
        line.SetTVAUnitaire(base * tva / 100.0);
        ttc += line.TVAUnitaire();
        line.SetTPFUnitaire(ttc * tpf / 100.0);
        ttc += line.TPFUnitaire();
    } else if (mode == kTPFSurPrix) {
        // The same figures in the other order give TPF 10 and VAT 22 on 110, again 132.
        line.SetTPFUnitaire(base * tpf / 100.0);
        ttc += line.TPFUnitaire();
        line.SetTVAUnitaire(ttc * tva / 100.0);
        ttc += line.TVAUnitaire();
    } else if (mode == kTPFEtTVASurPrix) {
        // Neither tax bears on the other here, so the same rates give 130.
        line.SetTVAUnitaire(base * tva / 100.0);
        line.SetTPFUnitaire(base * tpf / 100.0);
        ttc += line.TPFUnitaire() + line.TVAUnitaire();
    } else {
        // Without a TPF mode the stored unit TPF is kept (0 on a line that never had one).
        line.SetTVAUnitaire(base * tva / 100.0);
        ttc += line.TPFUnitaire() + line.TVAUnitaire();
    }
    return ttc;
}

// The gross price goes first: the net step writes the unit taxes again, and the line totals must
// use those of the net price.
void CCalculLigne::CalcPrixTTC(double tva, double tpf) {
    Set(kPrixUnitaireTTC, AjouterTaxes(Get(kPrixUnitaireHT), tva, tpf, false));
    CalcPrixNetTTC(tva, tpf);
}

// In TTC entry the net price is the gross one less the discount rate; otherwise it is built from
// the net price excluding tax. Both ways refresh the line's net amount.
double CCalculLigne::CalcPrixNetTTC(double tva, double tpf) {
    Ligne line(m_line);
    if (SaisieTTC()) {
        const double brutTTC = Get(kPrixUnitaireTTC), tauxRemise = Get(kTauxRemise);
        line.SetRemiseUnitaireTTC(tauxRemise * brutTTC / 100.0);
        // A gross price of 120 at 10 percent gives 108. With a weight tax of 5 and VAT at 20, 0.6
        // is added back, giving 108.6.
        double net = brutTTC - line.RemiseUnitaireTTC();
        // The TPF by weight is not discounted: what the discount took of it comes back.
        if (ParPoids(line.ModeTPF()))
            net += CalcTPFPoids(tpf) * tauxRemise / 100.0 * (1.0 + tva / 100.0);
        Set(kPrixNetTTC, Rounded(net, Prec().prix));
    } else {
        // The net step takes the VAT first in mode 1: the same price, another split.
        Set(kPrixNetTTC, AjouterTaxes(Get(kPrixNetHT), tva, tpf, true));
    }
    CalcMontantNetTTC();
    return Get(kPrixNetTTC);
}

// Undoes AjouterTaxes for the gross and net prices. The unit taxes it stores are those of the
// gross price.
void CCalculLigne::CalcPrixHT(double tva, double tpf) {
    Ligne line(m_line);
    const int mode = line.ModeTPF();
    const double d = tva / 100.0, f = tpf / 100.0;
    const double brutTTC = Get(kPrixUnitaireTTC), netTTC = Get(kPrixNetTTC);
    if (mode == kTPFSurPrix || ParPoids(mode)) {
        // VAT comes off first because it bears on the TPF in these modes. In mode 1, 132 gives
        // 110, then 100, with VAT 22 and TPF 10.
        double brutHT = QuotientOrZero(brutTTC, 1.0 + d);
        double netHT = QuotientOrZero(netTTC, 1.0 + d);
        line.SetTVAUnitaire(brutTTC - brutHT);
        if (mode == kTPFSurPrix) {
            brutHT = QuotientOrZero(brutHT, 1.0 + f);
            netHT = QuotientOrZero(netHT, 1.0 + f);
            // Taking the TPF as the remainder makes the parts add up to the gross price; a zero
            // rate is forced to 0 so that no rounding residue shows as tax.
            line.SetTPFUnitaire(tpf == 0.0 ? 0.0 : brutTTC - line.TVAUnitaire() - brutHT);
        } else {
            // The weight tax is subtracted, not divided out: 126 at VAT 20 gives 105, and a tax of
            // 5 leaves 100.
            line.SetTPFUnitaire(CalcTPFPoids(tpf));
            brutHT -= line.TPFUnitaire();
            netHT -= line.TPFUnitaire();
        }
        Set(kPrixUnitaireHT, brutHT);
        Set(kPrixNetHT, netHT);
        return;
    }
    // When both taxes bear on the bare price, their rates add up in one divisor: 130 / 1.3 = 100.
    // Without a mode VAT alone is removed and the stored TPF is left as it is.
    const double g = mode == kTPFEtTVASurPrix ? 1.0 + d + f : 1.0 + d;
    const double brutHT = QuotientOrZero(brutTTC, g);
    Set(kPrixUnitaireHT, brutHT);
    Set(kPrixNetHT, QuotientOrZero(netTTC, g));
    line.SetTVAUnitaire(d * brutHT);
    if (mode == kTPFEtTVASurPrix)
        line.SetTPFUnitaire(f * brutHT);
}

// The rate is an amount per 100 kilograms: 2.5 kg at 40 gives 1. Any mode other than gross weight
// uses the net weight.
double CCalculLigne::CalcTPFPoids(double tpf) {
    const Ligne line(m_line);
    const float poids =
        line.ModeTPF() == kTPFPoidsBrut ? line.PoidsBrutUnitaire() : line.PoidsNetUnitaire();
    return Rounded(WeightToKg(poids, line.UnitePoids()) * tpf / 100.0, Prec().montant);
}

// Left unrounded; the turnover breaks and the amount discounts read this stored figure.
double CCalculLigne::CalcMontantBrutHT() {
    const double v = Get(kQuantite) * Get(kPrixUnitaireHT);
    Ligne(m_line).SetMontantBrutHT(v);
    return v;
}

double CCalculLigne::CalcMontantBrutTTC() {
    const double v = Get(kQuantite) * Get(kPrixUnitaireTTC);
    Ligne(m_line).SetMontantBrutTTC(v);
    return v;
}

// This contribution is held including tax, so VAT is taken out of it: 12 at 20 gives 10 and 2. The
// tax is the difference, which keeps the sum exact.
void CCalculLigne::CalcDEEE(double tva) {
    Ligne line(m_line);
    line.SetDEEEUnitaireHT(QuotientOrZero(line.DEEEUnitaireTTC(), tva / 100.0 + 1.0));
    line.SetDEEETVAUnitaire(line.DEEEUnitaireTTC() - line.DEEEUnitaireHT());
}

// Held excluding tax, the reverse of CalcDEEE: 10 at 20 gives 12, of which 2 is VAT.
void CCalculLigne::CalcEcoMobilier(double tva) {
    Ligne line(m_line);
    line.SetEcoMobilierUnitaireTTC((tva / 100.0 + 1.0) * line.EcoMobilierUnitaireHT());
    line.SetEcoMobilierTVAUnitaire(line.EcoMobilierUnitaireTTC() - line.EcoMobilierUnitaireHT());
}
