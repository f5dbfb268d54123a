// Lines entering and leaving the totals of their document. The line calculator refreshes the
// line, then one function computes everything the line puts into the accumulators; adding
// applies it and removing takes exactly the same figures back out.
#include "documents/TotauxPiece.h"

#include "documents/CCalculLigne.h"
#include "documents/CLigne.h"
#include "documents/DocumentContext.h"
#include "documents/TotauxPrivate.h"

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {
// Lines that carry amounts into the totals: item, valued and subscription lines.
bool EntreDansTotaux(int kind) {
    // The same test guards entry and removal, so a line of another kind is never refreshed nor
    // counted on either side.
    return kind == CLigne::kArticle || kind == CLigne::kValorisee || kind == CLigne::kAbonnement;
}
} // namespace

// One line's contribution, filled by Calculer and consumed by Appliquer without touching the
// accumulators in between. A field left at 0 changes nothing when applied, so Calculer sets only
// what concerns the line.
struct TotauxPiece::Apport {
    int codeTVA = 0, codeTPF = 0, indexBaseTPF = 0;
    double ht = 0, ttc = 0, marge = 0;
    double tva = 0, tpfSoumise = 0, tvaSurTpf = 0, baseTPF = 0, tpf = 0;
    double deeeHT = 0, deeeTVA = 0, ecoHT = 0, ecoTVA = 0;
    double horsEscompteTVA = 0, horsEscompteTPF = 0, horsRemiseHT = 0, horsRemiseTTC = 0;
    double tpfHorsRemise = 0, tpfHorsRemiseTTC = 0;
    double htHorsEscompte = 0, htHorsRemise = 0, ttcHorsRemise = 0, horsPort = 0, poidsTPF = 0;
    double ttcSaisi = 0;
    // TTC mode: what separates the line's entered TTC from what it put into the accumulators,
    // carried by its VAT code, else its TPF code, else the HT of code 0.
    double ecartTVA = 0, ecartTPF = 0, ecartHT = 0;
    double poidsBrut = 0, poidsNet = 0, volume = 0, quantite = 0, entier = 0, colis = 0;
    double deee = 0, eco = 0;
};

// Modes 3 and 4 return the weight in the line's own unit; the conversion to kilograms is left to
// the caller. The const_cast only serves the record wrapper, nothing is written here.
double TotauxPiece::GetBaseTPFLigne(const unsigned char* line) const {
    const Ligne l(const_cast<unsigned char*>(line));
    switch (l.ModeTPF()) {
    case 3:
        return l.PoidsBrut();
    case 4:
        return l.PoidsNet();
    default:
        return l.MontantNetHT();
    }
}

// For a mode not based on weight this returns the line's net amount itself, not a tax. For a
// weight mode it returns the tax: 250 kg at a TPF rate of 4 gives 10, and 12 including VAT at 20.
double TotauxPiece::CalcTPFLigne(const unsigned char* line, bool horsTaxe) const {
    const Ligne l(const_cast<unsigned char*>(line));
    const Piece piece(m_header);
    if (!TPFParPoids(l.ModeTPF()))
        return horsTaxe ? l.MontantNetHT() : l.MontantNetTTC();
    const double kg = WeightToKg(GetBaseTPFLigne(line), l.UnitePoids());
    const double tpf = RoundedMontant(kg * piece.TauxTPF(CodeIndex(l.CodeTPF())) / 100.0);
    if (horsTaxe)
        return tpf;
    // VAT is applied to the TPF already rounded above, then rounded again, so both results agree
    // with the amount excluding VAT.
    return RoundedMontant(tpf * (1.0 + piece.TauxTVA(CodeIndex(l.CodeTVA())) / 100.0));
}

// Const for the totals only: the line record itself is rewritten by the line calculator. The
// header supplies rates, mode and versions, so the result depends on both buffers as they stand at
// the call.
TotauxPiece::Apport TotauxPiece::Calculer(unsigned char* line) const {
    Ligne l(line);
    const Piece piece(m_header);
    const bool ttcMode = ModeTTC(piece);
    const int codeTVA = CodeIndex(l.CodeTVA()), codeTPF = CodeIndex(l.CodeTPF());
    const double tauxTVA = piece.TauxTVA(codeTVA), tauxTPF = piece.TauxTPF(codeTPF);

    // The prices first, then the amounts and margin that follow from them: refreshing a line
    // twice gives the same figures, so the line leaves the totals as it entered them.
    CCalculLigne calc(line, m_header);
    calc.CalcPoids();
    calc.CalcRemiseUnitaire(0.0, false);
    if (ttcMode) {
        // In TTC mode this branch takes anything that is not a ticket, plus tickets whose
        // TicketAvecTVA is set. The remaining tickets derive their TTC price and gross TTC
        // instead.
        if (piece.TypePiece() != kTicket || piece.TicketAvecTVA() != 0) {
            calc.CalcPrixNetTTC(tauxTVA, tauxTPF);
            calc.CalcPrixHT(tauxTVA, tauxTPF);
        } else {
            calc.CalcPrixTTC(tauxTVA, tauxTPF);
            calc.CalcMontantBrutTTC();
        }
    }
    calc.CalcMarges();

    // From here on the line is read after its refresh; reading these amounts earlier would pick up
    // stale prices.
    Apport a;
    a.codeTVA = codeTVA;
    a.codeTPF = codeTPF;
    a.ht = l.MontantNetHT();
    a.ttc = l.MontantNetTTC();
    a.marge = l.Marge();
    const int mode = l.ModeTPF();
    const double base = GetBaseTPFLigne(line);
    // Only item lines can be left out of the footer discounts, the early-payment discount or the
    // shipping base. Valued and subscription lines keep these fields at 0, whatever their flags.
    if (l.TypeLigne() == CLigne::kArticle) {
        double p = a.ht, s = CalcTPFLigne(line, true);
        const double u = CalcTPFLigne(line, false);
        // Only the HT and the TPF value excluding VAT are rounded under this ticket rule; the TTC
        // figures go in as the line holds them.
        if (TicketNouvelleRegle(piece)) {
            p = RoundedMontant(p);
            s = RoundedMontant(s);
        }
        // Net HT less the weight used as base: an HT of 120 on a weight of 30 gives 90.
        if (TPFParPoids(mode))
            a.poidsTPF = p - base;
        if (l.HorsEscompte() != 0) {
            // The VAT side takes the HT and the TPF side the TPF value, as for the footer
            // discounts below, both when the line enters and when it leaves.
            a.htHorsEscompte = p;
            a.horsEscompteTVA = p;
            a.horsEscompteTPF = s;
        }
        if (l.HorsFraisPort() != 0)
            a.horsPort = p;
        if (l.HorsRemisePied() != 0) {
            a.htHorsRemise = p;
            a.ttcHorsRemise = a.ttc;
            a.horsRemiseHT = p;
            a.horsRemiseTTC = a.ttc;
            a.tpfHorsRemise = s;
            a.tpfHorsRemiseTTC = u;
        }
    }

    const double v = Facteur(tauxTVA), t = Facteur(tauxTPF);
    // With a zero VAT rate, documents from version 6186 on put nothing in VAT, not even the TTC
    // difference worked out below.
    const bool sansTVA = tauxTVA == 0.0 && piece.VersionCreation() >= 6186;
    // The TPF amount itself becomes a VAT base. A base of 100 with TPF at 5 and VAT at 20 gives 5
    // subject to VAT and 1 of VAT on it, both kept unrounded.
    if (TPFSoumiseTVA(mode)) {
        a.tpfSoumise = base * t;
        a.tvaSurTpf = base * t * v;
    }
    // HT mode rounds the VAT line by line; TTC mode keeps full precision because the difference
    // with the entered TTC is computed from it.
    a.tva = sansTVA ? 0.0 : ttcMode ? a.ht * v : RoundedMontant(a.ht * v);
    // Without a TPF mode the base goes under index 0 and no TPF is due, even if the line carries a
    // TPF code.
    if (mode == 0) {
        a.baseTPF = base;
    } else {
        a.indexBaseTPF = codeTPF;
        a.baseTPF = base;
        a.tpf = ttcMode ? base * t : RoundedMontant(base * t);
    }
    if (ttcMode) {
        a.ttcSaisi = calc.CalcMontantNetTTC();
        // An entered TTC of 10.00 with an HT of 8.33 and VAT at 20 has 1.666 of VAT, so 0.004 is
        // left over. It goes to a single place, so that the accumulators add up to the entered
        // amount.
        const double ecart = a.ttcSaisi - (a.ht + a.tva + a.tvaSurTpf + a.tpf);
        if (codeTVA != 0)
            a.ecartTVA = sansTVA ? 0.0 : ecart;
        else if (codeTPF != 0)
            a.ecartTPF = ecart;
        else
            a.ecartHT = ecart;
    }
    // The value 1 spreads the eco-tax by VAT code, and 0 further down sends it to a single total;
    // the two are exclusive, so it is not counted twice.
    if (piece.DEEEParCodeTVA() == 1) {
        a.deeeHT = (l.DEEEUnitaireTTC() - l.DEEETVAUnitaire()) * l.Quantite();
        a.deeeTVA = l.DEEETVA();
    }
    if (piece.EcoMobilierParCodeTVA() == 1) {
        a.ecoHT = (l.EcoMobilierUnitaireTTC() - l.EcoMobilierTVAUnitaire()) * l.Quantite();
        a.ecoTVA = l.EcoMobilierTVA();
    }

    // Brings the line's weights to the document's unit so that lines in different units can be
    // summed.
    const double rapport = RapportUnitesPoids(l.UnitePoids(), piece.UnitePoids());
    a.poidsBrut = l.PoidsBrut() * rapport;
    a.poidsNet = l.PoidsNet() * rapport;
    // A negative quantity, as on a return, adds nothing to the total quantity. Its amounts and
    // weights still count.
    if (l.Quantite() > 0)
        a.quantite = l.Quantite();
    a.volume = calc.CalcVolume();
    a.entier = calc.CalcTotalEntier();
    a.colis = calc.CalcNbColis();
    if (piece.DEEEParCodeTVA() == 0)
        a.deee = l.DEEETTC();
    if (piece.EcoMobilierParCodeTVA() == 0)
        a.eco = l.EcoMobilierHT();
    return a;
}

// Each figure goes to the same accumulator in both directions, so a new field needs one op line
// here and is then undone without further code.
void TotauxPiece::Appliquer(const Apport& a, bool ajouter) {
    const auto op = [ajouter](ExactSum& sum, double v) { ajouter ? sum.Add(v) : sum.Sub(v); };
    Cumuls& c = m_cumuls;
    const int i = a.codeTVA, j = a.codeTPF;
    // The HT difference enters the total and, below, code 0 as well; dropping either would part
    // the total HT from the sum of the codes.
    op(c.totalHT, a.ht + a.ecartHT);
    op(c.totalTTC, a.ttc);
    op(c.marge, a.marge);
    op(c.poidsTPF, a.poidsTPF);
    op(c.htHorsEscompte, a.htHorsEscompte);
    op(c.horsEscompte[i], a.horsEscompteTVA);
    op(c.tpfHorsEscompte[j], a.horsEscompteTPF);
    op(c.horsPort, a.horsPort);
    op(c.htHorsRemise, a.htHorsRemise);
    op(c.ttcHorsRemise, a.ttcHorsRemise);
    op(c.horsRemiseHT[i], a.horsRemiseHT);
    op(c.horsRemiseTTC[i], a.horsRemiseTTC);
    op(c.tpfHorsRemise[j], a.tpfHorsRemise);
    op(c.tpfHorsRemiseTTC[j], a.tpfHorsRemiseTTC);
    op(c.tpfSoumise[i], a.tpfSoumise);
    op(c.tvaSurTpf[i], a.tvaSurTpf);
    op(c.ht[i], a.ht);
    op(c.ht[0], a.ecartHT);
    op(c.tva[i], a.tva + a.ecartTVA);
    // Uses its own index rather than j: a line without TPF mode but with TPF code 3 puts its base
    // under 0.
    op(c.baseTPF[a.indexBaseTPF], a.baseTPF);
    op(c.tpf[j], a.tpf + a.ecartTPF);
    // Fed in TTC mode only; ttcSaisi stays 0 otherwise.
    op(c.ttc, a.ttcSaisi);
    op(c.deeeHT[i], a.deeeHT);
    op(c.deeeTVA[i], a.deeeTVA);
    op(c.ecoHT[i], a.ecoHT);
    op(c.ecoTVA[i], a.ecoTVA);
    op(c.poidsBrut, a.poidsBrut);
    op(c.poidsNet, a.poidsNet);
    op(c.volume, a.volume);
    op(c.quantite, a.quantite);
    op(c.entier, a.entier);
    op(c.colis, a.colis);
    op(c.deee, a.deee);
    op(c.eco, a.eco);
}

// Overwrites the record's sums from the accumulators instead of adjusting them, so no rounding
// error builds up in the record. Amounts by tax code are not written here.
void TotauxPiece::EcrireSommes() {
    Piece piece(m_header);
    const Cumuls& c = m_cumuls;
    piece.SetTotalHT(c.totalHT.Value());
    piece.SetTotalTTCBrut(c.totalTTC.Value());
    piece.SetTotalMarge(c.marge.Value());
    piece.SetHTHorsEscompte(c.htHorsEscompte.Value());
    piece.SetHTHorsRemise(c.htHorsRemise.Value());
    piece.SetTTCHorsRemise(c.ttcHorsRemise.Value());
    piece.SetPoidsBrut(c.poidsBrut.Value());
    piece.SetPoidsNet(c.poidsNet.Value());
    piece.SetVolume(c.volume.Value());
    piece.SetTotalQuantite(c.quantite.Value());
    piece.SetTotalEntier(int32_t(c.entier.Value()));
    const double colis = c.colis.Value();
    // The record shows no negative package count, but the accumulator keeps its sign, so lines
    // added later still balance.
    piece.SetNbColis(float(colis > 0.0 ? colis : 0.0));
    // When the eco-tax is split by code, its total comes from CalcTotalDEEE and must not be
    // overwritten here.
    if (piece.DEEEParCodeTVA() == 0)
        piece.SetTotalDEEE(c.deee.Value());
    if (piece.EcoMobilierParCodeTVA() == 0)
        piece.SetTotalEcoMobilier(c.eco.Value());
}

// A code that its last line left empty loses its stored base and amounts at once.
void TotauxPiece::NettoyerCodes(int i, int j) {
    Piece piece(m_header);
    const Cumuls& c = m_cumuls;
    // Both sums of a pair must be zero before the stored values are cleared. The test can be exact
    // because ExactSum leaves no residue; lines of 100 and -100 empty a code just as removal does.
    if (c.ht[i].IsZero() && c.tva[i].IsZero()) {
        piece.SetBaseTVA(i, 0.0);
        piece.SetMontantTVA(i, 0.0);
    }
    if (c.tpfSoumise[i].IsZero() && c.tvaSurTpf[i].IsZero()) {
        piece.SetTPFSoumiseTVA(i, 0.0);
        piece.SetTVASurTPF(i, 0.0);
    }
    if (c.baseTPF[j].IsZero() && c.tpf[j].IsZero()) {
        piece.SetBaseTPF(j, 0.0);
        piece.SetMontantTPF(j, 0.0);
    }
    if (c.deeeHT[i].IsZero() && c.deeeTVA[i].IsZero()) {
        piece.SetDEEEHT(i, 0.0);
        piece.SetDEEETVA(i, 0.0);
    }
    if (c.ecoHT[i].IsZero() && c.ecoTVA[i].IsZero()) {
        piece.SetEcoMobilierHT(i, 0.0);
        piece.SetEcoMobilierTVA(i, 0.0);
    }
}

void TotauxPiece::AjouteLigne(unsigned char* line) {
    if (line == nullptr || !EntreDansTotaux(Ligne(line).TypeLigne()))
        return;
    Piece piece(m_header);
    // The version is stamped before Calculer reads the same header, and only if none was set.
    if (ModeTTC(piece) && piece.VersionEcriture() == 0)
        piece.SetVersionEcriture(DocumentContext::Get().dictionaryVersion);
    Appliquer(Calculer(line), true);
    EcrireSommes();
}

// The line is calculated again rather than remembered, so the line and the header's rates, mode
// and versions must still be what they were on entry. Changing a VAT rate in between would take
// out a different amount.
void TotauxPiece::RetireLigne(unsigned char* line) {
    if (line == nullptr || !EntreDansTotaux(Ligne(line).TypeLigne()))
        return;
    const Apport a = Calculer(line);
    Appliquer(a, false);
    // Must follow Appliquer, since it tests the accumulators after the line has left.
    NettoyerCodes(a.codeTVA, a.codeTPF);
    EcrireSommes();
}

// The old line leaves before the new one enters, so a code they share may be cleared in the record
// for a moment. A null line is skipped, which makes this a plain addition or removal.
double TotauxPiece::RemplaceLigne(unsigned char* nouvelle, unsigned char* ancienne) {
    RetireLigne(ancienne);
    AjouteLigne(nouvelle);
    return Piece(m_header).TotalHT();
}

double TotauxPiece::MajLigne(unsigned char* nouvelle, unsigned char* ancienne) {
    RemplaceLigne(nouvelle, ancienne);
    Piece piece(m_header);
    // In TTC mode the lines have already summed the gross TTC, which only needs rounding. In HT
    // mode it is rebuilt from the HT and the line taxes, whose totals are stored on the way.
    if (ModeTTC(piece))
        piece.SetTotalTTCBrut(RoundedMontant(piece.TotalTTCBrut()));
    else
        piece.SetTotalTTCBrut(piece.TotalHT() + CalcTotalTaxesLignes());
    return piece.TotalTTCBrut();
}

// Clears the accumulators and these totals, but not the record's amounts by code, which
// ResetTotaux zeroes before calling it.
void TotauxPiece::ResetCumuls() {
    m_cumuls = Cumuls();
    Piece piece(m_header);
    piece.SetTotalHT(0.0);
    piece.SetTotalTPF(0.0);
    piece.SetTotalTVA(0.0);
    piece.SetTotalTVASurTPF(0.0);
    CalcSumupTaxes();
}
