// The measures of a line (volume, weights, packages, integer figure), its margins, the discount
// rate derived back from prices, the quantity formula and the name of the document kind.
#include "documents/CCalculLigne.h"

#include "core/FormulaParser.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"

#include <cmath>
#include <string_view>

using namespace tx::documents;
using tx::rec::Ligne;

// Multiplies the unit volume by the line's quantity and keeps three decimals: 0.1254 for 3 units
// gives 0.376. The value returned is read back from the record, so it is what the field holds.
double CCalculLigne::CalcVolume() {
    Ligne line(m_line);
    line.SetVolume(Rounded(line.VolumeUnitaire() * Get(kQuantite), 3));
    return line.Volume();
}

// Both totals stay in the line's own weight unit; the conversion to kilograms happens in
// CalcTPFPoids, for the tax by weight.
void CCalculLigne::CalcPoids() {
    Ligne line(m_line);
    line.SetPoidsBrut(Rounded(line.PoidsBrutUnitaire() * Get(kQuantite), 3));
    line.SetPoidsNet(Rounded(line.PoidsNetUnitaire() * Get(kQuantite), 3));
}

double CCalculLigne::CalcTotalEntier() {
    Ligne line(m_line);
    // The quantity loses its fraction before the product: 2.9 with 12 whole units gives 24, not
    // 34.
    line.SetChiffreEntier(int32_t(std::trunc(Get(kQuantite))) * line.UniteEntiere());
    return line.ChiffreEntier();
}

double CCalculLigne::CalcNbColis() {
    Ligne line(m_line);
    // Packaging is rounded first, so 0.004 counts as none and the line gets 0 packages without a
    // division.
    const double conditionnement = Rounded(line.Conditionnement(), 2);
    double colis = 0.0;
    if (conditionnement > 0.0) {
        // Five decimals absorb division noise; a quotient of 3.0000001 would otherwise start a
        // fourth package.
        double n = Rounded(Get(kQuantite) / conditionnement, 5);
        const double whole = std::trunc(n);
        // A started package counts as a whole one.
        if (n != whole)
            n = whole + (n > whole ? 1.0 : -1.0);
        // A quantity of 25 in packages of 10 gives 2.5, hence 3. A negative quantity ends at 0
        // packages.
        colis = n > 0.0 ? n : 0.0;
    }
    line.SetNbColis(float(colis));
    return colis;
}

void CCalculLigne::CalcMarges() {
    // The net amount must be fresh, because the first margin below is taken from it.
    CalcMontantNetHT();
    Ligne line(m_line);
    const int prix = Prec().prix;
    const double revient = Rounded(Get(kPrixRevient), prix);
    // The rounded cost goes back into the line, so the margins and the stored cost price rest on
    // the same figure.
    Set(kPrixRevient, revient);
    const double cout = Get(kQuantite) * revient;
    line.SetMarge(Rounded(line.MontantNetHT() - cout, prix));
    line.SetMargeApresRemises(Rounded(line.NetHTApresRemises() - cout, prix));
}

void CCalculLigne::CalcTauxRemise() {
    // The rate stays 0 when the gross price is 0 or equals the net price.
    Set(kTauxRemise, 0.0);
    const Bound brutField = SaisieTTC() ? kPrixUnitaireTTC : kPrixUnitaireHT;
    const double brut = Rounded(Get(brutField), Prec().prix);
    Set(brutField, brut);
    const double net = Get(SaisieTTC() ? kPrixNetTTC : kPrixNetHT);
    // Gross 80 and net 60 give 25. A net price above the gross one gives a negative rate.
    if (brut != 0.0 && brut != net)
        Set(kTauxRemise, (1.0 - net / brut) * 100.0);
}

// Starts from the stored unit discount, where CalcTauxRemise starts from the net price: 5 off 40
// gives 12.5.
void CCalculLigne::CalcTauxRemiseMontant() {
    const Ligne line(m_line);
    // A gross price of 0 leaves no discount to express as a rate.
    if (SaisieTTC())
        Set(kTauxRemise, QuotientOrZero(line.RemiseUnitaireTTC(), Get(kPrixUnitaireTTC)) * 100.0);
    else
        Set(kTauxRemise, QuotientOrZero(line.RemiseUnitaireHT(), Get(kPrixUnitaireHT)) * 100.0);
}

void CCalculLigne::EvalFormule() {
    Ligne line(m_line);
    const std::string_view formula = line.FormuleQuantite();
    // Without a formula the coefficient is 1, so CalcQuantiteFormule returns the base quantity.
    double coefficient = 1.0;
    if (!formula.empty()) {
        CFormulaParser parser;
        parser.SetVariable(1, line.FormuleParam1());
        parser.SetVariable(2, line.FormuleParam2());
        parser.SetVariable(3, line.FormuleParam3());
        int errorPos = 0;
        Chaine errorText;
        coefficient = parser.Calculate(Chaine(formula.data(), int(formula.size())), 1.0, errorPos,
                                       errorText, false);
        // An infinite or undefined result becomes 0, which in turn makes the formula quantity 0.
        if (!std::isfinite(coefficient))
            coefficient = 0.0;
    }
    line.SetCoefficientFormule(Rounded(coefficient, Prec().coefficient));
}

// Uses the coefficient EvalFormule stored, so that method has to run first after a change of
// formula or parameters.
void CCalculLigne::CalcQuantiteFormule() {
    Ligne line(m_line);
    Set(kQuantite, line.CoefficientFormule() * line.QuantiteBase());
}

void CCalculLigne::CalcPrixHTAchat() {
    Set(kPrixUnitaireHT, Get(kFraisApproche) + Get(kPrixAchat));
}

void CCalculLigne::SetLibelleTypePiece() {
    Ligne line(m_line);
    // A document kind without a name leaves the present label in place.
    if (const Chaine* name = DocumentContext::Get().KindName(int8_t(line.TypePiece())))
        line.SetLibelleTypePiece(name->c_str());
}
