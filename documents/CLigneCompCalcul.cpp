// The reduced line calculation of a component: discount, net prices by entry mode, amounts and
// the component's shares of the document's two footer discounts, cost amount and margins.
#include "documents/CLigneComp.h"

#include "core/Durations.h"
#include "documents/CCalculLigne.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"

#include <algorithm>

using tx::documents::HeaderRates;
using tx::documents::Prec;
using tx::documents::Rounded;
using tx::rec::LigneComp;
using tx::rec::Piece;

namespace {
// TPF mode in which the VAT is taken on the price plus the TPF.
constexpr int kTPFSurPrix = 1;

// The tables hold ten rates, 0 to 9; a code above 9 falls back to entry 0 instead of reading past
// the end.
double RateOf(const double* rates, int code) {
    return rates[code <= 9 ? code : 0];
}
} // namespace

void CLigneComp::CalcRemise(double taux, bool convertir) {
    LigneComp c = Rec();
    const int prix = Prec().prix;
    if (convertir && IsDevise()) {
        taux = DocumentContext::Get().TauxOuCours(taux, c.CodeDevise(), c.DateLigne());
        double ht = c.PrixUnitaireHT(), ttc = c.PrixUnitaireTTC(), revient = c.PrixRevient(),
               moyen = c.CoutMoyen();
        // A rate of 0 (no currency record) leaves the prices as they are.
        DivideRound(ht, ht, taux, prix);
        DivideRound(ttc, ttc, taux, prix);
        DivideRound(revient, revient, taux, prix);
        DivideRound(moyen, moyen, taux, prix);
        c.SetPrixUnitaireHT(ht);
        c.SetPrixUnitaireTTC(ttc);
        c.SetPrixRevient(revient);
        c.SetCoutMoyen(moyen);
    }
    const double remiseHT = c.TauxRemise() * c.PrixUnitaireHT() / 100.0;
    const double remiseTTC = c.TauxRemise() * c.PrixUnitaireTTC() / 100.0;
    c.SetRemiseUnitaireHT(remiseHT);
    c.SetRemiseHT(remiseHT * c.Quantite());
    c.SetRemiseUnitaireTTC(remiseTTC);
    const double netHT = c.PrixUnitaireHT() - remiseHT;
    // The net price is rounded only when prices are entered without tax. With tax-included entry
    // it derives from the other price and keeps its decimals, so that the rounding does not add up
    // over the quantity.
    c.SetPrixNetHT(SaisieTTC() ? netHT : Rounded(netHT, prix));
    c.SetPrixNetTTC(c.PrixUnitaireTTC() - remiseTTC);
    CalcMontants();
}

void CLigneComp::CalcMontants() {
    LigneComp c = Rec();
    const int montant = Prec().montant;
    const double q = c.Quantite();
    c.SetMontantBrutHT(c.PrixUnitaireHT() * q);
    const double netHT = c.PrixNetHT() * q;
    c.SetMontantNetHT(SaisieTTC() ? netHT : Rounded(netHT, Prec().prix));
    c.SetMontantNetTTC(c.PrixNetTTC() * q);
    // Without a header there are no footer rates: the discount shares and the amounts after
    // discounts keep the values they had.
    if (m_header == nullptr)
        return;
    const Piece header(const_cast<unsigned char*>(m_header));
    // The footer discount first, then the additional one on what remains.
    double apres = c.MontantNetHT();
    // With 1000 net and discounts of 10% and 5%, the first share is 100, the second is 45 (5% of
    // 900), 855 remains and the shares total 145.
    const double part1 = Rounded(header.Remise1() * apres / 100.0, montant);
    apres -= part1;
    const double part2 = Rounded(header.Remise2() * apres / 100.0, montant);
    apres -= part2;
    c.SetPartRemise1HT(part1);
    c.SetPartRemise2HT(part2);
    c.SetNetHTApresRemises(apres);
    // The shares of this calculation: adding them to what an earlier calculation left would
    // grow the total at every recalculation.
    c.SetRemisesHT(part1 + part2);
    double apresTTC = c.MontantNetTTC();
    apresTTC -= Rounded(header.Remise1() * apresTTC / 100.0, montant);
    apresTTC -= Rounded(header.Remise2() * apresTTC / 100.0, montant);
    c.SetNetTTCApresRemises(apresTTC);
}

// In the kTPFSurPrix mode the taxes compound: 100 with 10% TPF and 20% VAT gives 110, then 132. In
// other modes both apply to the bare price, giving 130.
void CLigneComp::CalcPrixTTC(double tva, double tpf) {
    LigneComp c = Rec();
    const double ht = c.PrixUnitaireHT();
    double ttc = ht;
    if (c.ModeTPF() == kTPFSurPrix) {
        ttc += ht * tpf / 100.0;
        ttc += ttc * tva / 100.0;
    } else {
        ttc += ht * tva / 100.0 + ht * tpf / 100.0;
    }
    c.SetPrixUnitaireTTC(ttc);
    CalcPrixNetTTC(tva, tpf);
}

// With tax-included entry the discount comes straight off that price and the rates are not used.
// Otherwise PrixNetHT is read as it stands, so CalcRemise has to run first, as CalcComposant
// arranges.
void CLigneComp::CalcPrixNetTTC(double tva, double tpf) {
    LigneComp c = Rec();
    if (SaisieTTC()) {
        const double remise = c.TauxRemise() * c.PrixUnitaireTTC() / 100.0;
        c.SetRemiseUnitaireTTC(remise);
        c.SetPrixNetTTC(Rounded(c.PrixUnitaireTTC() - remise, Prec().prix));
        return;
    }
    const double netHT = c.PrixNetHT();
    double net = netHT;
    if (c.ModeTPF() == kTPFSurPrix)
        net += netHT * tpf / 100.0 + netHT * tva / 100.0;
    else // the TPF of these modes is taken on the undiscounted price
        net += c.PrixUnitaireHT() * tpf / 100.0 + netHT * tva / 100.0;
    c.SetPrixNetTTC(net);
}

// Undoes CalcPrixTTC: 132 / 1.2 / 1.1 gives back 100 in the compound mode, and 130 / 1.3 in the
// others. A divisor of zero gives a price of 0. CalcRemise follows because the discount and net
// prices depend on the new gross price.
void CLigneComp::CalcPrixHT(double tva, double tpf, double taux, bool convertir) {
    LigneComp c = Rec();
    const double ttc = c.PrixUnitaireTTC();
    const double ht =
        c.ModeTPF() == kTPFSurPrix
            ? QuotientOrZero(QuotientOrZero(ttc, tva / 100.0 + 1.0), tpf / 100.0 + 1.0)
            : QuotientOrZero(ttc, tva / 100.0 + tpf / 100.0 + 1.0);
    c.SetPrixUnitaireHT(ht);
    CalcRemise(taux, convertir);
}

// The entry mode decides which gross price is the source and which is derived, so PrixTTC must be
// set in the record before this call.
void CLigneComp::CalcTaxes(const double* tauxTVA, const double* tauxTPF, double taux,
                           bool convertir) {
    LigneComp c = Rec();
    const double tva = RateOf(tauxTVA, c.CodeTVA()), tpf = RateOf(tauxTPF, c.CodeTPF());
    if (SaisieTTC()) {
        CalcPrixNetTTC(tva, tpf);
        CalcPrixHT(tva, tpf, taux, convertir);
    } else {
        CalcPrixTTC(tva, tpf);
    }
    CalcMontants();
    // Uses the cost price as it stands; CalcMarges then rounds that price in place to the amount
    // decimals.
    c.SetCoutLigne(c.PrixRevient() * c.Quantite());
    CalcMarges();
}

// Amounts are refreshed first because both margins start from them. Selling 3 for 200 net, or 171
// after footer discounts, at a cost of 50 each gives margins of 50 and 21.
void CLigneComp::CalcMarges() {
    CalcMontants();
    LigneComp c = Rec();
    c.SetPrixRevient(Rounded(c.PrixRevient(), Prec().montant));
    const double cout = c.PrixRevient() * c.Quantite();
    const int prix = Prec().prix;
    c.SetMarge(Rounded(c.MontantNetHT() - cout, prix));
    c.SetMargeApresRemises(Rounded(c.NetHTApresRemises() - cout, prix));
}

void CLigneComp::CalcComposant(const double* tauxTVA, const double* tauxTPF, double taux,
                               bool convertir) {
    CalcRemise(taux, convertir);
    CalcTaxes(tauxTVA, tauxTPF, taux, convertir);
    CalcMarges();
}

// The price calculation needs a header; the remaining quantity, the hours text and the kind label
// are set even without one.
void CLigneComp::CalcLigneComp() {
    LigneComp c = Rec();
    if (m_header != nullptr) {
        double tva[10], tpf[10];
        HeaderRates(m_header, tva, tpf);
        CalcComposant(tva, tpf, Piece(const_cast<unsigned char*>(m_header)).TauxDevise(), false);
    }
    const int kind = int8_t(c.TypePiece());
    const double livre = c.QuantiteLivree(), transfert = c.QuantiteALivrer();
    if (kind == tx::documents::kCommandeClient || kind == tx::documents::kCommandeFournisseur) {
        // An order of 10 with 4 delivered and 3 being passed on leaves 3; delivering more than was
        // ordered leaves 0, not a negative quantity.
        c.SetQuantiteRestante(std::max(0.0, c.Quantite() - livre - transfert));
        c.SetMontantLivreTTC(livre * c.PrixUnitaireTTC());
        c.SetMontantRestantTTC(c.QuantiteRestante() * c.PrixUnitaireTTC());
    } else {
        c.SetQuantiteRestante(std::max(0.0, c.QuantiteCommandee() - livre - transfert));
    }
    c.SetQuantiteHeures(FormatHoursMinutes(c.Quantite()).c_str());
    SetLibelleTypePiece();
}

void CLigneComp::CalcExtensions() {
    GDataTable::CalcExtensions();
    LigneComp c = Rec();
    c.SetDateCopie(c.DateLigne());
    CalcLigneComp();
    // The eco amounts go into their own fields and are not added to the component's totals. 2.00
    // each for 3 pieces at 20% VAT gives 6.00, 7.20 with tax and 1.20 of tax.
    if (c.CodeEcoMobilier() == 0 || m_header == nullptr)
        return;
    const Piece header(const_cast<unsigned char*>(m_header));
    const double ht = c.EcoMobilierUnitaireHT() * c.Quantite();
    const double ttc = (1.0 + header.TauxTVA(c.CodeTVA() <= 9 ? c.CodeTVA() : 0) / 100.0) * ht;
    c.SetEcoMobilierHT(ht);
    c.SetEcoMobilierTTC(ttc);
    c.SetEcoMobilierTVA(ttc - ht);
}
