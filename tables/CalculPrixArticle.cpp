// The item price arithmetic.
#include "tables/CalculPrixArticle.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/ArticleSociete.h"

namespace {

// Keeps the cost, selling prices, coefficients and margins of one item record in step. The methods
// work in place on the current or the pending fields, so each one sees what the one before it
// wrote. CalcPrixVente is the fullest path: it sets the reference price from the coefficient,
// derives the other price through the taxes, rounds, then takes the margin. The methods that start
// from a margin or go back to the cost leave the price including tax alone. Rates come from
// ArticleSociete and decimals from AppContext.
int Decimales(uint8_t Precisions::*which) {
    return AppContext::Get().precisions.*which;
}

double Arrondi(double value, uint8_t Precisions::*which) {
    RoundDecimals(value, Decimales(which));
    return value;
}

// Codes above 9 name no rate; they are read as code 0.
uint8_t CodeValide(uint8_t code) {
    // The result indexes the rate tables, so it has to stay within 0 to 9.
    return code > 9 ? 0 : code;
}

} // namespace

// Codes 0 to 3 add, subtract, multiply and divide. Any other code, like a division by zero, leaves
// the value unchanged.
void CCalculPrixArticle::AppliqueOperateur(double& value, double operand, uint8_t op) {
    switch (op) {
    case 0:
        value += operand;
        break;
    case 1:
        value -= operand;
        break;
    case 2:
        value *= operand;
        break;
    case 3:
        if (operand != 0)
            value /= operand;
        break;
    default:
        break;
    }
}

double CCalculPrixArticle::ConvertirPoidsKg(double weight, uint8_t unit) {
    switch (unit) {
    case 0:
        weight /= 1000;
        break;
    case 2:
        weight *= 1000;
        break;
    case 3:
        weight /= 1000000;
        break;
    default:
        break;
    }
    // Rounding comes after the conversion, so a small weight can vanish: with 2 weight decimals, 4
    // g gives 0.004, then 0.
    return Arrondi(weight, &Precisions::poids);
}

// Operations run strictly in sequence, without precedence. From 100: add operand 10, 110; weight 2
// times operand 3 is 6, added, 116; packing 4 divided by operand 2 is 2, added, 118; times the
// last operand 1.5, 177. `frais` is then 77. For a zero cost, `pxRevient` is set but `frais` is
// left untouched.
bool CCalculPrixArticle::CalcPrixRevient(double pxAchat, double& pxRevient, double& frais) const {
    tx::rec::Article r(m_rec);
    double v = pxAchat;
    AppliqueOperateur(v, r.Operande(0), r.Operateur(0));
    double w = r.PoidsUnite();
    AppliqueOperateur(w, r.Operande(1), r.Operateur(2));
    AppliqueOperateur(v, w, r.Operateur(1));
    w = r.Colisage();
    AppliqueOperateur(w, r.Operande(2), r.Operateur(4));
    AppliqueOperateur(v, w, r.Operateur(3));
    AppliqueOperateur(v, r.Operande(3), r.Operateur(5));
    pxRevient = v;
    if (v == 0)
        return false;
    frais = Arrondi(v - pxAchat, &Precisions::prix);
    return frais >= 0;
}

void CCalculPrixArticle::CalcPrixRevientArticle(bool nouveau) {
    Jeu p = Prix(nouveau);
    double revient = 0, frais = 0;
    CalcPrixRevient(p.PxAchat(), revient, frais);
    p.SetPxRevient(revient);
    // A zero cost is stored but gives no new charges, so the old ones stay. The returned flag is
    // not used: negative charges are stored too.
    if (revient != 0)
        p.SetFrais(frais);
}

void CCalculPrixArticle::CalcPrixAchatTTC(bool nouveau) {
    Jeu p = Prix(nouveau);
    // The corrected code is written back to the record. It has no pending twin here, so both price
    // sets share it.
    p.r.SetTVAAchat(CodeValide(p.r.TVAAchat()));
    double facteur = 1 + ArticleSociete::Get().tauxTva[p.r.TVAAchat()] / 100;
    p.SetPxAchatTTC(p.PxAchat() * facteur);
    p.SetPxRevientTTC(p.PxRevient() * facteur);
}

// Corrected codes are written to the record even when only rates are wanted. The second rate is 0
// when its calculation mode is 0, whatever its code.
void CCalculPrixArticle::Taux(Jeu& p, int n, double& tva, double& tpf) const {
    p.SetCodeTVA(n, CodeValide(p.CodeTVA(n)));
    p.r.SetCodeTPF(CodeValide(p.r.CodeTPF()));
    const ArticleSociete& societe = ArticleSociete::Get();
    tva = societe.tauxTva[p.CodeTVA(n)];
    tpf = p.r.CalculTPF() != 0 ? societe.tauxTpf[p.r.CodeTPF()] : 0;
}

double CCalculPrixArticle::TaxePoids(double tpf) const {
    tx::rec::Article r(m_rec);
    // Mode 3 taxes the unit weight, otherwise the net weight counts. The rate is an amount per 100
    // kg: 2.5 kg at 40 gives 1.
    double poids = r.CalculTPF() == 3 ? r.PoidsUnite() : r.PoidsNet();
    return Arrondi(ConvertirPoidsKg(poids, r.UnitePoids()) * tpf / 100, &Precisions::montant);
}

void CCalculPrixArticle::CalcPrixTTC(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    double v = 0, t = 0;
    Taux(p, n, v, t);
    double ht = p.HT(n), ttc = 0;
    // For a price of 100, VAT 20 and second rate 10: mode 1 applies VAT on top of the other tax,
    // 110 then 132; the default mode adds both to the bare price, 130. In modes 3 and 4 a weight
    // tax of 5 gives 105, then 126 with VAT.
    switch (p.r.CalculTPF()) {
    case 1:
        ttc = ht + t * ht / 100;
        ttc += v * ttc / 100;
        break;
    case 3:
    case 4:
        ttc = ht + TaxePoids(t);
        ttc += ttc * v / 100;
        break;
    default:
        ttc = ht + t * ht / 100 + v * ht / 100;
        break;
    }
    p.SetTTC(n, ttc);
}

void CCalculPrixArticle::CalcPrixHT(int n, bool recalcCoeff, bool nouveau) {
    Jeu p = Prix(nouveau);
    double v = 0, t = 0;
    Taux(p, n, v, t);
    double ttc = p.TTC(n);
    double fv = 1 + v / 100;
    // Each case undoes the matching one in CalcPrixTTC: 132 / 1.2 / 1.1, 126 / 1.2 - 5 and 130 /
    // 1.3 all give 100. A new tax mode must be added to both.
    switch (p.r.CalculTPF()) {
    case 1:
        if (fv != 0 && 1 + t / 100 != 0)
            p.SetHT(n, ttc / fv / (1 + t / 100));
        break;
    case 3:
    case 4:
        if (fv != 0)
            p.SetHT(n, ttc / fv - TaxePoids(t));
        break;
    default:
        if (fv + t / 100 != 0)
            p.SetHT(n, ttc / (fv + t / 100));
        break;
    }
    if (recalcCoeff)
        CalcCoeff(n, nouveau);
}

void CCalculPrixArticle::ArrondiPrix(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    // Only one price of the pair is rounded and the other is not derived again, so the two can
    // differ slightly from the exact tax ratio.
    if (p.r.Arrondi(n) != 0)
        p.SetTTC(n, Arrondi(p.TTC(n), &Precisions::prix));
    else
        p.SetHT(n, Arrondi(p.HT(n), &Precisions::prix));
}

void CCalculPrixArticle::CalcCoeff(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    if (p.PxRevient() != 0)
        p.SetCoeff(n, p.Reference(n) / p.PxRevient());
}

void CCalculPrixArticle::CalcMarge(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    double ht = p.HT(n), revient = p.PxRevient();
    if (ht == 0 || revient == 0) {
        p.SetMarge(n, 0);
        p.SetPourcMarge(n, 0);
        return;
    }
    p.SetMarge(n, ht - revient);
    // The percentage is on the selling price, not on the cost: price 100 and cost 80 give 20, not
    // 25.
    p.SetPourcMarge(n, Arrondi((1 - revient / ht) * 100, &Precisions::taux));
}

void CCalculPrixArticle::CalcPrixVente(int n, bool recalcCoeff, bool nouveau, int direction) {
    Jeu p = Prix(nouveau);
    if (recalcCoeff)
        CalcCoeff(n, nouveau);
    bool surTTC = p.r.bCalculTTCAchatCoef() != 0;
    // Without this, an empty price including tax would go on to CalcPrixHT in direction 0 and wipe
    // out the price excluding tax.
    if (surTTC && p.TTC(n) == 0 && p.PxRevient() == 0)
        CalcPrixTTC(n, nouveau);
    // A missing coefficient is first taken from the existing price, so the next step gives that
    // price back.
    if (p.Coeff(n) == 0 && p.PxRevient() != 0 && p.Reference(n) != 0)
        CalcCoeff(n, nouveau);
    // This runs for every direction. A caller that has just changed the reference price must pass
    // `recalcCoeff`, or the old coefficient overwrites it: 1.5 on a cost of 40 puts 60 back.
    if (p.Coeff(n) != 0 && p.PxRevient() != 0)
        p.SetReference(n, p.Coeff(n) * p.PxRevient());
    bool depuisTTC = direction == 0 ? surTTC : direction == 1;
    bool recalcule = direction != 0;
    if (depuisTTC) {
        CalcPrixHT(n, recalcule, nouveau);
    } else {
        CalcPrixTTC(n, nouveau);
        // CalcPrixHT does this itself in the other branch. In both, the coefficient comes from the
        // price before rounding.
        if (recalcule)
            CalcCoeff(n, nouveau);
    }
    ArrondiPrix(n, nouveau);
    // The margin is taken on the final price excluding tax, so that it never lags one read
    // behind when that price is derived from the price including tax.
    CalcMarge(n, nouveau);
}

void CCalculPrixArticle::CalcRevientDepuisVente(bool nouveau) {
    Jeu p = Prix(nouveau);
    double revient = 0;
    // The first price with both a coefficient and a reference decides: 60 at 1.5 gives a cost of
    // 40. With no such price, cost and purchase price become 0.
    for (int n = 0; n < 5; ++n) {
        if (p.Coeff(n) != 0 && p.Reference(n) != 0) {
            revient = p.Reference(n) / p.Coeff(n);
            break;
        }
    }
    p.SetPxRevient(revient);
    p.SetPxAchat(revient);
}

void CCalculPrixArticle::CalcPrixDepuisPourcMarge(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    // A cost of 80 at 20% gives a price of 100. At 100% the divisor would be 0, so the price is
    // kept and the cost becomes 0.
    if (p.PourcMarge(n) != 100) {
        p.SetHT(n, p.PxRevient() / (1 - p.PourcMarge(n) / 100));
        CalcCoeff(n, nouveau);
    } else {
        p.SetPxRevient(0);
        p.SetPxAchat(0);
    }
}

void CCalculPrixArticle::CalcRevientDepuisPourcMarge(int n, bool siVide, bool nouveau) {
    Jeu p = Prix(nouveau);
    // With `siVide`, a cost already present wins over the one the margin would give.
    if (siVide && p.PxRevient() != 0)
        return;
    p.SetPxRevient((1 - p.PourcMarge(n) / 100) * p.HT(n));
    p.SetPxAchat(p.PxRevient());
}

void CCalculPrixArticle::CalcPrixDepuisMarge(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    // A negative margin keeps the price and raises the cost instead: price 100 and margin -10 give
    // a cost of 110.
    if (p.Marge(n) >= 0) {
        p.SetHT(n, p.Marge(n) + p.PxRevient());
    } else {
        p.SetPxRevient(p.HT(n) - p.Marge(n));
        p.SetPxAchat(p.PxRevient());
    }
    CalcCoeff(n, nouveau);
}

void CCalculPrixArticle::CalcRevientDepuisMarge(int n, bool nouveau) {
    Jeu p = Prix(nouveau);
    // A price below the margin is raised first, so that the cost does not turn negative: price 20
    // and margin 30 give price 50 and cost 20.
    if (p.HT(n) == 0)
        p.SetHT(n, p.Marge(n));
    else if (p.HT(n) < p.Marge(n))
        p.SetHT(n, p.HT(n) + p.Marge(n));
    p.SetPxRevient(p.HT(n) - p.Marge(n));
    p.SetPxAchat(p.PxRevient());
}

void CCalculPrixArticle::CopieRevientDansAchat(bool nouveau) {
    Jeu p = Prix(nouveau);
    p.SetPxAchat(p.PxRevient());
}
