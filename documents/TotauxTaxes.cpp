// The per-code VAT and TPF of a document: each code's accumulated HT or TPF base goes through
// the first footer discount, the second one and the early-payment discount (lines outside
// them kept apart), the rounding difference against the expected net goes into the last
// non-empty code, and the codes are summarised by rate.
#include "documents/TotauxPiece.h"

#include "documents/TotauxPrivate.h"

#include <cstring>
#include <map>

using namespace tx::documents;
using tx::rec::Piece;

namespace {
// Rules that changed with the version that created the document.
constexpr uint32_t kVersionHorsRemises = 5948, kVersionEcartTTC = 5864;

// Sums of one VAT rate while CalcSumupTaxes runs. The zero initialisers matter: the map creates an
// entry at its first lookup and the code adds to it at once.
struct SumupTVA {
    double base = 0, tva = 0, tpfSoumise = 0, tvaSurTpf = 0, deeeHT = 0, deeeTVA = 0, ecoHT = 0,
           ecoTVA = 0;
};
struct SumupTPF {
    double base = 0, montant = 0;
};
} // namespace

// A zero flag means that the code's VAT is charged; CalcTotalTVA and CalcTotalTVASurTPF skip the
// other codes when `tous` is false.
bool TotauxPiece::VATCharged(int code) const {
    return Piece(m_header).TVANonFacturee(code) == 0;
}

// `base` is the whole of a code, `f` its part outside both footer discounts, `g` its part outside
// the early-payment discount; each is taken out before the percentage, so it stays whole in the
// result. With base 1000, f 200, g 0, discounts of 10 and 5 and an early-payment rate of 2: 1000 -
// 80 = 920, 920 - 36 = 884, 884 - 17.68 = 866.32.
double TotauxPiece::Remises(double base, double f, double g) const {
    const Piece piece(m_header);
    const bool ttc = ModeTTC(piece);
    // Outside TTC mode each discount is rounded; in TTC mode only a discount that applies.
    const auto remise = [&](double montant, double taux) {
        const double r = montant * taux / 100.0;
        return !ttc || taux != 0.0 ? RoundedMontant(r) : r;
    };
    const double p1 = base - remise(base - f, piece.Remise1());
    const double p2 = p1 - remise(p1 - f, piece.Remise2());
    const double net = p2 - (p2 - g) * piece.Escompte() / 100.0;
    return ttc ? net : RoundedMontant(net);
}

// Rewrites the VAT figures of the ten codes in the header from m_cumuls, which must be complete by
// then, and returns the total VAT with the VAT on TPF in it.
double TotauxPiece::CalcBasesTVA() {
    Piece piece(m_header);
    const Cumuls& c = m_cumuls;
    const bool ttc = ModeTTC(piece);
    const auto arrondi = [ttc](double v) { return ttc ? v : RoundedMontant(v); };
    // In TTC mode without a discount the accumulated VAT is kept as it is: computed again from
    // base and rate, it could differ by a rounding.
    const bool sansRemise =
        ttc && piece.Remise1() == 0.0 && piece.Remise2() == 0.0 && piece.Escompte() == 0.0;
    // For documents created before this version `f` and `g` stay 0, so the discounts bear on the
    // whole base.
    const bool horsRemises = piece.VersionCreation() >= kVersionHorsRemises;
    piece.SetTotalTVA(0.0);
    piece.SetTotalTVASurTPF(0.0);
    const double nc = CalcNetCommercial();
    // The net that the bases must add up to. With a net of 1000, 200 of it outside the
    // early-payment discount, and a rate of 2: 1000 - 16 = 984.
    const double attendu =
        RoundedMontant(nc - (nc - piece.HTHorsEscompte()) * piece.Escompte() / 100.0);
    double somme = 0.0;
    int dernier = -1;
    for (int i = 0; i < 10; ++i) {
        const double p = c.ht[i].Value();
        const double f = horsRemises ? (ttc ? c.horsRemiseTTC[i] : c.horsRemiseHT[i]).Value() : 0;
        const double g = horsRemises ? c.horsEscompte[i].Value() : 0.0;
        double base = 0.0, tva = 0.0;
        if (p != 0.0) {
            if (sansRemise) {
                base = p;
                tva = c.tva[i].Value();
            } else {
                base = Remises(p, f, g);
                tva = arrondi(piece.TauxTVA(i) * base / 100.0);
            }
            // Stays -1 when all ten codes are empty, and the correction after the loop is then
            // skipped.
            dernier = i;
        }
        // Written for empty codes too, so that figures left by an earlier calculation go back to
        // 0.
        piece.SetBaseTVA(i, base);
        piece.SetMontantTVA(i, tva);
        somme += base;

        const double q = c.tpfSoumise[i].Value();
        double soumise = 0.0, surTpf = 0.0;
        if (q != 0.0) {
            const double a = RoundedMontant(piece.TauxTPF(i) * f / 100.0);
            const double b = RoundedMontant(piece.TauxTPF(i) * g / 100.0);
            // Unlike Remises, this rounds only the last step, and in TTC mode nothing.
            const auto chaine = [&](double x) {
                const double x1 = x - (x - a) * piece.Remise1() / 100.0;
                const double x2 = x1 - (x1 - a) * piece.Remise2() / 100.0;
                return arrondi(x2 - (x2 - b) * piece.Escompte() / 100.0);
            };
            soumise = chaine(q);
            surTpf = chaine(c.tvaSurTpf[i].Value());
        }
        piece.SetTPFSoumiseTVA(i, soumise);
        piece.SetTVASurTPF(i, surTpf);
    }
    // Codes discounted and rounded one by one can miss the expected net. With two decimals, an
    // expected 100.00 against a sum of 99.99 puts 0.01 on the last non-empty code. TTC documents
    // created before kVersionEcartTTC keep their difference.
    if ((!ttc || piece.VersionCreation() >= kVersionEcartTTC) && dernier >= 0) {
        const double ecart = Rounded(attendu - RoundedMontant(somme), 3);
        if (ecart != 0.0) {
            const double base = RoundedMontant(piece.BaseTVA(dernier) + ecart);
            piece.SetBaseTVA(dernier, base);
            // The VAT follows the corrected base, or base and VAT of this code would no longer
            // agree.
            piece.SetMontantTVA(dernier, RoundedMontant(piece.TauxTVA(dernier) * base / 100.0));
        }
    }
    return CalcTotalTVA(true);
}

// Same path as CalcBasesTVA for the TPF codes; returns the total TPF.
double TotauxPiece::CalcBasesTPF() {
    Piece piece(m_header);
    const Cumuls& c = m_cumuls;
    const bool ttc = ModeTTC(piece);
    const bool sansRemise =
        ttc && piece.Remise1() == 0.0 && piece.Remise2() == 0.0 && piece.Escompte() == 0.0;
    const bool horsRemises = piece.VersionCreation() >= kVersionHorsRemises;
    piece.SetTotalTPF(0.0);
    const double nc = CalcNetCommercial();
    // The amount in poidsTPF comes off the net first, but the early-payment discount is still
    // worked out on the full net.
    const double attendu = RoundedMontant((nc - c.poidsTPF.Value()) -
                                          (nc - piece.HTHorsEscompte()) * piece.Escompte() / 100.0);
    double somme = 0.0;
    int dernier = -1;
    for (int j = 0; j < 10; ++j) {
        const double b = c.baseTPF[j].Value();
        const double f =
            horsRemises ? (ttc ? c.tpfHorsRemiseTTC[j] : c.tpfHorsRemise[j]).Value() : 0.0;
        const double g = horsRemises ? c.tpfHorsEscompte[j].Value() : 0.0;
        double base = 0.0, montant = 0.0;
        if (b != 0.0) {
            if (sansRemise) {
                base = b;
                montant = c.tpf[j].Value();
            } else {
                base = Remises(b, f, g);
                montant = piece.TauxTPF(j) * base / 100.0;
                if (!ttc)
                    montant = RoundedMontant(montant);
            }
            dernier = j;
        }
        piece.SetBaseTPF(j, base);
        piece.SetMontantTPF(j, montant);
        somme += base;
    }
    // In TTC mode the difference is left alone, whatever the version that created the document.
    if (!ttc && dernier >= 0) {
        const double ecart = Rounded(attendu - somme, 3);
        if (ecart != 0.0) {
            const double base = RoundedMontant(piece.BaseTPF(dernier) + ecart);
            piece.SetBaseTPF(dernier, base);
            piece.SetMontantTPF(dernier, RoundedMontant(piece.TauxTPF(dernier) * base / 100.0));
        }
    }
    return CalcTotalTPF();
}

// Without amounts per VAT code, the total already in the header is returned and nothing is
// written.
double TotauxPiece::CalcBasesDEEE() {
    Piece piece(m_header);
    if (piece.DEEEParCodeTVA() == 0)
        return piece.TotalDEEE();
    piece.SetTotalDEEE(0.0);
    for (int i = 0; i < 10; ++i) {
        // A sum that counts as zero is stored as exactly 0.0, which the `== 0.0` tests of
        // CalcSumupTaxes rely on; its VAT is dropped with it.
        const bool vide = m_cumuls.deeeHT[i].IsZero();
        piece.SetDEEEHT(i, vide ? 0.0 : m_cumuls.deeeHT[i].Value());
        piece.SetDEEETVA(i, vide ? 0.0 : m_cumuls.deeeTVA[i].Value());
    }
    return CalcTotalDEEE();
}

double TotauxPiece::CalcBasesEcoMobilier() {
    Piece piece(m_header);
    if (piece.EcoMobilierParCodeTVA() == 0)
        return piece.TotalEcoMobilier();
    piece.SetTotalEcoMobilier(0.0);
    for (int i = 0; i < 10; ++i) {
        const bool vide = m_cumuls.ecoHT[i].IsZero();
        piece.SetEcoMobilierHT(i, vide ? 0.0 : m_cumuls.ecoHT[i].Value());
        piece.SetEcoMobilierTVA(i, vide ? 0.0 : m_cumuls.ecoTVA[i].Value());
    }
    return CalcTotalEcoMobilier();
}

// Outside TTC mode each code is rounded before it is added, so the total equals the sum of the
// rounded amounts.
double TotauxPiece::CalcTotalTVASurTPF(bool tous) {
    Piece piece(m_header);
    const bool ttc = ModeTTC(piece);
    double total = 0.0;
    for (int i = 0; i < 10; ++i)
        if (tous || VATCharged(i))
            total += ttc ? piece.TVASurTPF(i) : RoundedMontant(piece.TVASurTPF(i));
    piece.SetTotalTVASurTPF(ttc ? total : RoundedMontant(total));
    CalcSumupTaxes();
    return piece.TotalTVASurTPF();
}

double TotauxPiece::CalcTotalTVA(bool tous) {
    Piece piece(m_header);
    const bool ttc = ModeTTC(piece);
    double total = 0.0;
    for (int i = 0; i < 10; ++i)
        if (tous || VATCharged(i))
            total += ttc ? piece.MontantTVA(i) : RoundedMontant(piece.MontantTVA(i));
    piece.SetTotalTVA(ttc ? total : RoundedMontant(total));
    CalcSumupTaxes();
    // The header's TotalTVA leaves out the VAT on TPF; only the returned value includes it.
    return piece.TotalTVA() + CalcTotalTVASurTPF(tous);
}

double TotauxPiece::CalcTotalTPF() {
    Piece piece(m_header);
    const bool ttc = ModeTTC(piece);
    double total = 0.0;
    for (int j = 0; j < 10; ++j)
        total += ttc ? piece.MontantTPF(j) : RoundedMontant(piece.MontantTPF(j));
    piece.SetTotalTPF(ttc ? total : RoundedMontant(total));
    CalcSumupTaxes();
    return piece.TotalTPF();
}

// Reads the per-code figures back from the header, so they must be written before it runs.
void TotauxPiece::CalcSumupTaxes() {
    Piece piece(m_header);
    // Codes with exactly the same rate share one entry; entries come out by ascending rate.
    std::map<double, SumupTVA> tva;
    for (int i = 0; i < 10; ++i) {
        // One non-zero figure is enough to keep a code: an entry may have a base of 0 and carry
        // only DEEE.
        if (piece.BaseTVA(i) == 0.0 && piece.TPFSoumiseTVA(i) == 0.0 && piece.DEEEHT(i) == 0.0 &&
            piece.EcoMobilierHT(i) == 0.0)
            continue;
        SumupTVA& e = tva[piece.TauxTVA(i)];
        e.base += piece.BaseTVA(i);
        e.tva += piece.MontantTVA(i);
        e.tpfSoumise += piece.TPFSoumiseTVA(i);
        e.tvaSurTpf += piece.TVASurTPF(i);
        e.deeeHT += piece.DEEEHT(i);
        e.deeeTVA += piece.DEEETVA(i);
        e.ecoHT += piece.EcoMobilierHT(i);
        e.ecoTVA += piece.EcoMobilierTVA(i);
    }
    // Clears all ten slots first, as fewer rates than last time would leave old entries behind.
    // Codes at 20, 5.5 and 20 fill slot 0 with 5.5 and slot 1 with 20; ten codes can't give more
    // than ten entries.
    std::memset(piece.Data() + Piece::kRecapTVATauxOffset, 0, 10 * Piece::kRecapTVATauxStride);
    int n = 0;
    for (const auto& [taux, e] : tva) {
        piece.SetRecapTVATaux(n, taux);
        piece.SetRecapTVABase(n, e.base);
        piece.SetRecapTVAMontant(n, e.tva);
        piece.SetRecapTVATPFSoumise(n, e.tpfSoumise);
        piece.SetRecapTVASurTPF(n, e.tvaSurTpf);
        piece.SetRecapTVADEEEHT(n, e.deeeHT);
        piece.SetRecapTVADEEETVA(n, e.deeeTVA);
        piece.SetRecapTVAEcoHT(n, e.ecoHT);
        piece.SetRecapTVAEcoTVA(n, e.ecoTVA);
        ++n;
    }
    std::map<double, SumupTPF> tpf;
    for (int j = 0; j < 10; ++j) {
        if (piece.BaseTPF(j) == 0.0)
            continue;
        SumupTPF& e = tpf[piece.TauxTPF(j)];
        e.base += piece.BaseTPF(j);
        e.montant += piece.MontantTPF(j);
    }
    std::memset(piece.Data() + Piece::kRecapTPFTauxOffset, 0, 10 * Piece::kRecapTPFTauxStride);
    n = 0;
    for (const auto& [taux, e] : tpf) {
        piece.SetRecapTPFTaux(n, taux);
        piece.SetRecapTPFBase(n, e.base);
        piece.SetRecapTPFMontant(n, e.montant);
        ++n;
    }
}
