// The document totals below the lines: footer discounts (on the HT, or the single discount on
// the TTC), net commercial and net financier HT, early-payment discount, shipping VAT, tax
// totals, net TTC, margins and net to pay, every amount rounded to the dossier's amount
// precision whatever the document's currency (TTC mode skips the intermediate roundings).
#include "documents/TotauxPiece.h"

#include "documents/CCalculLigne.h"
#include "documents/DocumentContext.h"
#include "documents/TotauxPrivate.h"
#include "dossier/PieceKinds.h"

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace tx::documents;
using tx::rec::Piece;

namespace {
// Net TTC of documents created between these versions (except the till release) is rounded
// before the taxes are added.
bool ArrondiNetFinancier(uint32_t version) {
    // Both bounds are exclusive: 5180 to 5968 round, 5179 and 5969 do not.
    return version > 5179 && version < 5969 && version != 5677;
}
// An eco-tax total read back as a denormal, an infinity or a NaN counts as 0.
double TotalSain(double v) {
    // The last test catches minus infinity. Ordinary negative totals, as on a credit, pass
    // unchanged.
    if (std::isnan(v) || (v > 0.0 && (v < DBL_MIN || v > DBL_MAX)) || v < -DBL_MAX)
        return 0.0;
    return v;
}
} // namespace

// Sums the VAT as the lines brought it, before footer discounts. HT mode rounds each code before
// adding; TTC mode adds the raw values.
double TotauxPiece::CalcTotalTVALignes() {
    Piece piece(m_header);
    const bool ttc = ModeTTC(piece);
    const auto arrondi = [ttc](double v) { return ttc ? v : RoundedMontant(v); };
    double total = 0.0;
    for (int i = 0; i < 10; ++i) {
        // In HT mode a code that is not charged VAT is left out; in TTC mode its VAT is counted
        // anyway.
        if (VATCharged(i) || ttc)
            total += arrondi(m_cumuls.tva[i].Value());
        total += arrondi(m_cumuls.tvaSurTpf[i].Value());
    }
    piece.SetTotalTVALignes(total);
    return total;
}

namespace {
// Rounds code by code, then adds: three codes at 1.004 give 3.00 with two decimals, where rounding
// their sum would give 3.01.
double SommeArrondie(const TotauxPiece::ParCode& codes) {
    double total = 0.0;
    for (const ExactSum& s : codes)
        total += RoundedMontant(s.Value());
    return total;
}
} // namespace

double TotauxPiece::CalcTotalTPFLignes() {
    Piece(m_header).SetTotalTPFLignes(SommeArrondie(m_cumuls.tpf));
    return Piece(m_header).TotalTPFLignes();
}

double TotauxPiece::CalcTotalTVADEEE() {
    Piece(m_header).SetTotalTVADEEELignes(SommeArrondie(m_cumuls.deeeTVA));
    return Piece(m_header).TotalTVADEEELignes();
}

double TotauxPiece::CalcTotalTVAEcoMobilier() {
    Piece(m_header).SetTotalTVAEcoMobLignes(SommeArrondie(m_cumuls.ecoTVA));
    return Piece(m_header).TotalTVAEcoMobLignes();
}

// Refreshes both parts before adding them. VAT on the eco-taxes has its own totals and is not
// included.
double TotauxPiece::CalcTotalTaxesLignes() {
    const double total = CalcTotalTVALignes() + CalcTotalTPFLignes();
    Piece(m_header).SetTotalTaxesLignes(total);
    return total;
}

// In HT mode this relies on the line taxes already stored, so CalcTotalTaxesLignes has to run
// first. In TTC mode the stored gross amount is returned untouched.
double TotauxPiece::CalcTotalTTC() {
    Piece piece(m_header);
    if (!ModeTTC(piece))
        piece.SetTotalTTCBrut(piece.TotalHT() + piece.TotalTaxesLignes());
    return piece.TotalTTCBrut();
}

// A check figure straight from the accumulators: no rounding, and nothing written to the record.
double TotauxPiece::CalcTTCCumuls() const {
    double total = Piece(m_header).TotalHT();
    for (int i = 0; i < 10; ++i)
        total += m_cumuls.tva[i].Value() + m_cumuls.tvaSurTpf[i].Value() + m_cumuls.tpf[i].Value();
    return total;
}

double TotauxPiece::CalcTaxes() {
    Piece piece(m_header);
    CalcBasesTVA();
    CalcBasesTPF();
    // Forced, so shipping marked as not subject to VAT is still computed here if the document's
    // regime charges VAT.
    CalcTVAFraisPort(true);
    // Each total is rounded before the sum below, so the total taxes equal the four amounts held
    // in the record.
    if (!ModeTTC(piece)) {
        piece.SetTotalTPF(RoundedMontant(piece.TotalTPF()));
        piece.SetTotalTVA(RoundedMontant(piece.TotalTVA()));
        piece.SetTVAPort(RoundedMontant(piece.TVAPort()));
        piece.SetTotalTVASurTPF(RoundedMontant(piece.TotalTVASurTPF()));
    }
    piece.SetTotalTaxes(piece.TotalTPF() + piece.TotalTVA() + piece.TVAPort() +
                        piece.TotalTVASurTPF());
    CalcBasesDEEE();
    CalcTotalTVADEEE();
    CalcBasesEcoMobilier();
    CalcTotalTVAEcoMobilier();
    // Has to come before the comparison that follows, which reads the total it stores.
    CalcTotalTaxesLignes();
    // The line-based total follows the per-code one when only a cent's rounding parts them.
    if (std::fabs(RoundedMontant(piece.TotalTaxesLignes() - piece.TotalTaxes())) <= 0.01)
        piece.SetTotalTaxesLignes(piece.TotalTaxes());
    return piece.TotalTaxes();
}

// `calculer` forces the HT discount even on a document discounted on its TTC. `garder` respects a
// discount entered as an amount and returns the HT discount; without it the amount is reworked
// from the rate and the result is the TTC discount.
double TotauxPiece::CalcRemise(bool calculer, bool garder) {
    Piece piece(m_header);
    if (RemiseSurTTC(piece) && !calculer)
        return CalcRemiseTTC(garder);
    if (!RemiseSurTTC(piece) && !calculer && garder)
        piece.SetMontantRemiseTTC(0.0);
    // An entered amount is kept and its rate derived. Otherwise the rate gives the amount: HT 1000
    // with 200 of excluded lines at 5 gives 40.
    if (piece.Remise1EnMontant() != 0 && garder)
        CalcTauxRemise();
    else
        piece.SetMontantRemise1((piece.TotalHT() - piece.HTHorsRemise()) * piece.Remise1() / 100.0);
    piece.SetMontantRemise1(RoundedMontant(piece.MontantRemise1()));
    return garder ? piece.MontantRemise1() : CalcRemiseTTC(false);
}

// The reverse of the rate calculation: 40 on a base of 800 gives 5. With a zero base the rate is
// left as it was, which avoids a division by zero.
void TotauxPiece::CalcTauxRemise() {
    Piece piece(m_header);
    if (RemiseSurTTC(piece)) {
        CalcTauxRemiseTTC();
        return;
    }
    piece.SetMontantRemiseTTC(0.0);
    const double base = piece.TotalHT() - piece.HTHorsRemise();
    if (base != 0.0)
        piece.SetRemise1(piece.MontantRemise1() / base * 100.0);
}

bool TotauxPiece::TicketRegleRecente() const {
    const Piece piece(m_header);
    return TicketNouvelleRegle(piece) && RemiseSurTTC(piece);
}

double TotauxPiece::CalcRemiseSupp() {
    Piece piece(m_header);
    if (!RemiseSurTTC(piece))
        piece.SetMontantRemiseTTC(0.0);
    // A ticket under the newer rule with a TTC discount has no second discount, so both rate and
    // amount are cleared.
    if (TicketRegleRecente()) {
        piece.SetRemise2(0.0);
        piece.SetMontantRemise2(0.0);
    } else if (piece.Remise2EnMontant() != 0) {
        CalcTauxRemiseSupp();
    } else {
        // The second discount applies to what the first one leaves: 1000 less 10 percent is 900,
        // and 5 percent of that is 45. The call also refreshes the first discount in the record.
        const double base = piece.TotalHT() - piece.HTHorsRemise() - CalcRemise(true, true);
        piece.SetMontantRemise2(piece.Remise2() * base / 100.0);
    }
    piece.SetMontantRemise2(RoundedMontant(piece.MontantRemise2()));
    return piece.MontantRemise2();
}

void TotauxPiece::CalcTauxRemiseSupp() {
    Piece piece(m_header);
    if (!RemiseSurTTC(piece))
        piece.SetMontantRemiseTTC(0.0);
    // Repeated here because this method can be called on its own, without CalcRemiseSupp.
    if (TicketRegleRecente()) {
        piece.SetRemise2(0.0);
        piece.SetMontantRemise2(0.0);
        return;
    }
    // The second discount follows the first: its base is the HT less the first discount's
    // amount, the TTC discount only in TTC-discount mode.
    const double premiere = RemiseSurTTC(piece) ? CalcRemise(false, false) : CalcRemise(true, true);
    // With HT 1000 and a first discount of 100, an amount of 45 gives a rate of 5. A zero base
    // leaves the rate alone.
    const double base = piece.TotalHT() - piece.HTHorsRemise() - premiere;
    if (base != 0.0)
        piece.SetRemise2(piece.MontantRemise2() / base * 100.0);
}

// Works out the TTC discount whichever mode the document is in. With `effacer`, a document
// discounted on its TTC also loses the HT discounts and the early-payment discount, which the
// single discount replaces.
double TotauxPiece::CalcRemiseTTC(bool effacer) {
    Piece piece(m_header);
    if (RemiseSurTTC(piece) && effacer) {
        // Only the HT amount goes: the rate stays, because the same field is the rate of the TTC
        // discount below.
        if (piece.Remise1() != 0.0)
            piece.SetMontantRemise1(0.0);
        if (piece.Remise2() != 0.0) {
            piece.SetRemise2(0.0);
            piece.SetMontantRemise2(0.0);
        }
        if (piece.Escompte() != 0.0) {
            piece.SetEscompte(0.0);
            piece.SetMontantEscompte(0.0);
        }
    }
    // An entered amount fixes the rate; otherwise a gross TTC of 1200 with 200 excluded at 10
    // gives 100.
    if (piece.RemiseTTCEnMontant() != 0)
        CalcTauxRemiseTTC();
    else
        piece.SetMontantRemiseTTC((piece.TotalTTCBrut() - piece.TTCHorsRemise()) * piece.Remise1() /
                                  100.0);
    piece.SetMontantRemiseTTC(RoundedMontant(piece.MontantRemiseTTC()));
    return piece.MontantRemiseTTC();
}

// Derives the rate from the TTC amount. It clears the HT discounts as CalcRemiseTTC does, but
// leaves the early-payment discount in place.
void TotauxPiece::CalcTauxRemiseTTC() {
    Piece piece(m_header);
    if (RemiseSurTTC(piece)) {
        if (piece.Remise1() != 0.0)
            piece.SetMontantRemise1(0.0);
        if (piece.Remise2() != 0.0) {
            piece.SetRemise2(0.0);
            piece.SetMontantRemise2(0.0);
        }
    }
    double base = piece.TotalTTCBrut();
    // Both terms are rounded before subtracting, and the rounded exclusion is written back to the
    // record.
    if (TicketNouvelleRegle(piece)) {
        base = RoundedMontant(base);
        piece.SetTTCHorsRemise(RoundedMontant(piece.TTCHorsRemise()));
    }
    const double net = base - piece.TTCHorsRemise();
    // Unlike the HT version, a zero base sets the rate to 0 instead of keeping the old one.
    piece.SetRemise1(net == 0.0 ? 0.0 : piece.MontantRemiseTTC() / net * 100.0);
}

double TotauxPiece::CalcNetCommercial() {
    Piece piece(m_header);
    // Asks for the HT discount in both modes, since the net is an HT amount. The second discount
    // is taken off only when the discount is not on the TTC.
    double net = piece.TotalHT() - CalcRemise(true, true);
    if (!RemiseSurTTC(piece))
        net -= CalcRemiseSupp();
    piece.SetNetCommercialHT(net);
    return net;
}

// Reads the net commercial HT and shipping as stored, so they must be current. Net 900 plus
// shipping 50 less 150 excluded is 800, and 2 percent gives 16.
double TotauxPiece::CalcEscompte() {
    Piece piece(m_header);
    piece.SetMontantEscompte(
        RoundedMontant((piece.NetCommercialHT() + piece.MontantPortHT() - piece.HTHorsEscompte()) *
                       piece.Escompte() / 100.0));
    return piece.MontantEscompte();
}

// The order matters: the discount needs the net commercial HT and the rounded shipping. Continuing
// with 900, 50 and 16, the net financier HT is 934.
double TotauxPiece::CalcNetFinancier() {
    Piece piece(m_header);
    CalcNetCommercial();
    piece.SetMontantPortHT(RoundedMontant(piece.MontantPortHT()));
    CalcEscompte();
    piece.SetNetFinancierHT(piece.NetCommercialHT() + piece.MontantPortHT() -
                            piece.MontantEscompte());
    return piece.NetFinancierHT();
}

double TotauxPiece::CalcTVAFraisPort(bool force) {
    Piece piece(m_header);
    // Clearing first matters when the document has no shipping code: nothing below would then
    // replace the old rate and VAT. The flag itself stays set.
    if (m_rechargePort) {
        piece.SetTauxTVAPort(0.0);
        piece.SetTVAPort(0.0);
    }
    // Without a shipping code the stored VAT is kept and only rounded further down.
    if (!piece.CodeFraisPort().empty()) {
        const bool soumis =
            piece.TypePiece() == kTicket
                ? piece.TicketAvecTVA() != 0
                : piece.RegimeTVA() == 0 || (piece.RegimeTVA() == 1 && piece.RegimeTVA2() == 0);
        // `force` overrides the shipping's own exemption but not the document's regime, so a
        // document without VAT still gets none.
        if (soumis && (piece.PortNonSoumisTVA() == 0 || force)) {
            const double port = piece.MontantPortHT();
            piece.SetTauxTVAPort(piece.TauxTVA(CodeIndex(piece.CodeTVAPort())));
            // Shipping takes its share of the early-payment discount before VAT: 50 less 2 percent
            // is 49, and 20 percent of that is 9.80.
            piece.SetTVAPort((port - piece.Escompte() * port / 100.0) * piece.TauxTVAPort() /
                             100.0);
        } else {
            piece.SetTVAPort(0.0);
        }
    }
    piece.SetTVAPort(RoundedMontant(piece.TVAPort()));
    CalcSumupTaxes();
    return piece.TVAPort();
}

// Rebuilds the discounts and nets, then adds taxes, shipping VAT, other charges and eco-taxes.
// Most of the amounts it reads along the way are written to the record, so it is not a plain
// getter.
double TotauxPiece::CalcNetTTC() {
    Piece piece(m_header);
    // Refreshes the TTC discount used in the comparison further down, without clearing the other
    // discounts.
    CalcRemiseTTC(false);
    double net = CalcNetFinancier();
    if (ArrondiNetFinancier(piece.VersionCreation()))
        net = RoundedMontant(net);
    // Shipping VAT is left out here and added only after the net before shipping has been stored.
    net += CalcTotalTVA(false) + CalcTotalTPF();
    if (RemiseSurTTC(piece) && piece.Remise1() != 0.0 && piece.TotalTTCBrut() != 0.0) {
        // The cent that the TTC discount leaves between the gross TTC less the discount and the
        // net goes into the first taxed code; the tax totals follow it.
        const double ecart = RoundedMontant(piece.TotalTTCBrut() - piece.MontantRemiseTTC() - net +
                                            piece.MontantPortHT());
        // Gross 100.00 less a discount of 10.00 should give 90.00; a net of 89.99 without shipping
        // leaves 0.01 to place. Shipping HT is added back in the difference because the net
        // includes it and the gross TTC does not.
        if (ecart != 0.0) {
            int i = 0;
            if (piece.TotalTVA() != 0.0) {
                // Stops at the first code with VAT. The bound keeps the index within the ten codes
                // even if none has any.
                while (i < 9 && piece.MontantTVA(i) == 0.0)
                    ++i;
                piece.SetMontantTVA(i, RoundedMontant(piece.MontantTVA(i) + ecart));
                piece.SetTotalTVA(piece.TotalTVA() + ecart);
                piece.SetTotalTaxes(piece.TotalTaxes() + ecart);
                // The net takes the same correction as the code and the totals, so they still add
                // up. With neither VAT nor TPF, the difference is left out.
                net += ecart;
            } else if (piece.TotalTPF() != 0.0) {
                while (i < 9 && piece.MontantTPF(i) == 0.0)
                    ++i;
                piece.SetMontantTPF(i, RoundedMontant(piece.MontantTPF(i) + ecart));
                piece.SetTotalTPF(piece.TotalTPF() + ecart);
                piece.SetTotalTaxes(piece.TotalTaxes() + ecart);
                net += ecart;
            }
        }
    }
    piece.SetNetTTCAvantPort(net - piece.MontantPortHT());
    // Not forced this time, so a shipping exemption counts in the net to pay even though CalcTaxes
    // ignores it.
    net += CalcTVAFraisPort(false) + piece.MontantDiversTTC();
    // Cleaned and written back before the addition, as a single NaN would make the whole net
    // unusable.
    piece.SetTotalDEEE(TotalSain(piece.TotalDEEE()));
    if (piece.DEEEHorsNet() == 0)
        net += piece.TotalDEEE();
    piece.SetTotalEcoMobilier(TotalSain(piece.TotalEcoMobilier()));
    if (piece.EcoMobilierHorsNet() == 0)
        net += piece.TotalEcoMobilier();
    piece.SetNetTTC(RoundedMontant(net));
    CalcSumupTaxes();
    return piece.NetTTC();
}

// Also chains into the net: the value returned is not a margin but the net TTC less the deposits
// already invoiced, which CalcNetAPayer starts from.
double TotauxPiece::CalcMarges() {
    Piece piece(m_header);
    piece.SetTotalMarge(RoundedMontant(piece.TotalMarge()));
    // Read as stored, so CalcNetCommercial must have run since the last change to the lines or
    // discounts.
    const double nc = piece.NetCommercialHT();
    // HT less margin is the cost, which discounts do not change: 1000 with a margin of 300 costs
    // 700, so a net of 900 leaves 200.
    piece.SetMargeApresRemises(RoundedMontant(nc - (piece.TotalHT() - piece.TotalMarge())));
    piece.SetTauxMargeNet(nc == 0.0 ? 0.0 : piece.MargeApresRemises() / nc * 100.0);
    // Without HT there is no margin rate: a rate left from lines since removed would be wrong.
    piece.SetTauxMarge(QuotientOrZero(piece.TotalMarge(), piece.TotalHT()) * 100.0);
    return CalcNetTTC() - piece.AcomptesFactures();
}

double TotauxPiece::CalcNetAPayer() {
    Piece piece(m_header);
    // A deposit invoice owes the payment it records, and skipping CalcMarges keeps the nets that
    // CalcFactureAcompte wrote directly.
    if (piece.TypePiece() == kFactureAcompte)
        piece.SetNetAPayer(piece.TotalPaiements());
    else
        piece.SetNetAPayer(CalcMarges() - piece.TotalPaiements() + piece.AutreMontantDu());
    piece.SetNetAPayer(RoundedMontant(piece.NetAPayer()));
    return piece.NetAPayer();
}

double TotauxPiece::CalcTotalDEEE() {
    Piece piece(m_header);
    // Unless the eco-tax is split by code, the total already written from the lines is the answer.
    if (piece.DEEEParCodeTVA() != 1)
        return piece.TotalDEEE();
    const bool ttc = ModeTTC(piece);
    // HT documents created after version 6435 round the VAT of each code; earlier ones add it raw
    // and round only the final total.
    const bool tvaArrondie = !ttc && piece.VersionCreation() > 6435;
    double total = 0.0;
    for (int i = 0; i < 10; ++i) {
        total += ttc ? piece.DEEEHT(i) : RoundedMontant(piece.DEEEHT(i));
        // The forced flag counts the eco-tax VAT even on a code where VAT is not charged.
        if (VATCharged(i) || piece.TVADEEEForcee() != 0)
            total += tvaArrondie ? RoundedMontant(piece.DEEETVA(i)) : piece.DEEETVA(i);
    }
    piece.SetTotalDEEE(ttc ? total : RoundedMontant(total));
    CalcSumupTaxes();
    return piece.TotalDEEE();
}

// Follows the same scheme as CalcTotalDEEE, but in HT mode each VAT amount is rounded whatever the
// version, and no flag forces VAT on an uncharged code.
double TotauxPiece::CalcTotalEcoMobilier() {
    Piece piece(m_header);
    if (piece.EcoMobilierParCodeTVA() == 0)
        return piece.TotalEcoMobilier();
    const bool ttc = ModeTTC(piece);
    const auto arrondi = [ttc](double v) { return ttc ? v : RoundedMontant(v); };
    double total = 0.0;
    for (int i = 0; i < 10; ++i) {
        total += arrondi(piece.EcoMobilierHT(i));
        if (VATCharged(i))
            total += arrondi(piece.EcoMobilierTVA(i));
    }
    piece.SetTotalEcoMobilier(arrondi(total));
    CalcSumupTaxes();
    return piece.TotalEcoMobilier();
}

// Empties what the lines fed. Discount rates, VAT rates, shipping and payments stay, so the
// document can be added up again with the same terms.
void TotauxPiece::ResetTotaux() {
    Piece piece(m_header);
    piece.SetTTCHorsRemise(0.0);
    piece.SetHTHorsRemise(0.0);
    piece.SetHTHorsEscompte(0.0);
    piece.SetTotalEcoMobilier(0.0);
    piece.SetTotalDEEE(0.0);
    piece.SetTotalMarge(0.0);
    piece.SetPoidsNet(0.0);
    piece.SetPoidsBrut(0.0);
    piece.SetVolume(0.0);
    piece.SetTotalHT(0.0);
    piece.SetTotalTTCBrut(0.0);
    piece.SetTotalQuantite(0.0);
    piece.SetNbColis(0.0F);
    for (int i = 0; i < 10; ++i) {
        piece.SetEcoMobilierHT(i, 0.0);
        piece.SetEcoMobilierTVA(i, 0.0);
        piece.SetDEEEHT(i, 0.0);
        piece.SetDEEETVA(i, 0.0);
        piece.SetBaseTPF(i, 0.0);
        piece.SetMontantTPF(i, 0.0);
        piece.SetTPFSoumiseTVA(i, 0.0);
        piece.SetTVASurTPF(i, 0.0);
        piece.SetBaseTVA(i, 0.0);
        piece.SetMontantTVA(i, 0.0);
        piece.SetTPFForfaitaire(i, 0);
    }
    piece.SetNbSousTotaux(0);
    piece.SetTotalEntier(0);
    // Last, because it ends by rebuilding the tax summaries, which should find the amounts by code
    // already at zero.
    ResetCumuls();
}

double TotauxPiece::TauxDevise() {
    Piece piece(m_header);
    // The rate found is stored in the document, so later calls start from it.
    piece.SetTauxDevise(DocumentContext::Get().TauxOuCours(piece.TauxDevise(), piece.CodeDevise(),
                                                           piece.DatePiece()));
    return piece.TauxDevise();
}

// Converts the record in place, so a second call converts again. The accumulators are not
// converted and stay in their former currency.
void TotauxPiece::ConvertDevise(bool devisesSeules, bool multiplier, double taux) {
    Piece piece(m_header);
    // Division takes place only with `devisesSeules` set on a foreign-currency document; any other
    // call without `multiplier` just refreshes the tax summaries.
    if (!multiplier && (!devisesSeules || !IsDeviseEtrangere(piece.CodeDevise()))) {
        CalcSumupTaxes();
        return;
    }
    const int montant = Prec().montant;
    // `taux` is used only for multiplying; a division takes the document's own rate.
    const double rate = multiplier ? taux : TauxDevise();
    const auto convertir = [&](double v) {
        multiplier ? MultiplyRound(v, v, rate, montant) : DivideRound(v, v, rate, montant);
        return v;
    };
    using Tableau = double (Piece::*)(int) const;
    using SetTableau = void (Piece::*)(int, double);
    // Getter and setter pairs let one loop treat the arrays alike. A new amount held by code must
    // be added here, or it would stay in the old currency.
    static constexpr std::pair<Tableau, SetTableau> kTableaux[] = {
        {&Piece::BaseTVA, &Piece::SetBaseTVA},
        {&Piece::MontantTVA, &Piece::SetMontantTVA},
        {&Piece::BaseTPF, &Piece::SetBaseTPF},
        {&Piece::MontantTPF, &Piece::SetMontantTPF},
        {&Piece::DEEEHT, &Piece::SetDEEEHT},
        {&Piece::DEEETVA, &Piece::SetDEEETVA},
        {&Piece::EcoMobilierHT, &Piece::SetEcoMobilierHT},
        {&Piece::EcoMobilierTVA, &Piece::SetEcoMobilierTVA},
        {&Piece::TPFSoumiseTVA, &Piece::SetTPFSoumiseTVA},
        {&Piece::TVASurTPF, &Piece::SetTVASurTPF}};
    for (int i = 0; i < 10; ++i) {
        // The VAT base is rounded before conversion as well as after it, unlike the other arrays.
        piece.SetBaseTVA(i, RoundedMontant(piece.BaseTVA(i)));
        for (const auto& [get, set] : kTableaux)
            (piece.*set)(i, convertir((piece.*get)(i)));
    }
    using Champ = double (Piece::*)() const;
    using SetChamp = void (Piece::*)(double);
    // Only the single amounts listed here are converted; the record's other totals keep their
    // values until they are recalculated.
    static constexpr std::pair<Champ, SetChamp> kChamps[] = {
        {&Piece::AcomptesFactures, &Piece::SetAcomptesFactures},
        {&Piece::TotalHT, &Piece::SetTotalHT},
        {&Piece::NetAPayer, &Piece::SetNetAPayer},
        {&Piece::MontantPortHT, &Piece::SetMontantPortHT},
        {&Piece::MontantDiversTTC, &Piece::SetMontantDiversTTC},
        {&Piece::MontantRemise1, &Piece::SetMontantRemise1},
        {&Piece::MontantRemiseTTC, &Piece::SetMontantRemiseTTC},
        {&Piece::MontantRemise2, &Piece::SetMontantRemise2}};
    for (const auto& [get, set] : kChamps)
        (piece.*set)(convertir((piece.*get)()));
    CalcSumupTaxes();
}
