// The shipping costs of a document from its shipping-cost record, and the totals of documents
// added together for journal prints.
#include "documents/CPiece.h"

#include "dictionary/rec/Paiement.h"
#include "documents/DocumentContext.h"
#include "documents/TotauxPrivate.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CFraisPort.h"

#include <cstring>

using namespace tx::documents;
using RecPort = tx::rec::FraisPort;
using tx::rec::Piece;

namespace {
// Modes 1 and 4 choose the bracket by amount, 3 and 5 by weight; 1 and 3 yield an amount, 4 and 5
// a percentage. Any other value, such as 2, leaves the document's shipping costs unchanged in
// CalcFraisPort.
enum ModePort {
    kTaux = 0,
    kMontantParMontant = 1,
    kPoidsMontant = 3,
    kPourcentParMontant = 4,
    kPourcentParPoids = 5
};

// The weight the brackets compare with, in their unit: the net weight when the company says
// so for the document's side, else the gross weight.
double PoidsPiece(const Piece& piece, int unite) {
    CSociete societe;
    // Stays false when the company record cannot be read, so the gross weight is then used.
    bool net = false;
    if (societe.ReadSociete() >= 0)
        net = (IsCoteFournisseur(piece.TypePiece()) ? societe.Rec().FraisPortPoidsNetFourn()
                                                    : societe.Rec().FraisPortPoidsNetClient()) != 0;
    return (net ? piece.PoidsNet() : piece.PoidsBrut()) *
           RapportUnitesPoids(piece.UnitePoids(), unite);
}
} // namespace

// Created on first use and then kept, so ChargeFraisPort finds in it the record that CalcFraisPort
// has just read.
CFraisPort& CPiece::FraisPort() {
    if (m_fraisPort == nullptr)
        m_fraisPort = std::make_unique<CFraisPort>();
    return *m_fraisPort;
}

// Returns the shipping costs before tax after storing them in the document. Without a code,
// without a matching record, or when m_totaux does not ask for a reload, the amount already there
// is returned untouched.
double CPiece::CalcFraisPort() {
    Piece piece = Rec();
    if (piece.CodeFraisPort().empty())
        return piece.MontantPortHT();
    CFraisPort& table = FraisPort();
    // The key is the field's full width, taken as raw bytes from the document's buffer, padding
    // included.
    unsigned char key[RecPort::kCodeWidth] = {};
    std::memcpy(key, GetBuffer() + Piece::kCodeFraisPortOffset, sizeof key);
    if (table.GetEqualKey(key, 0, sizeof key) < 0 || !m_totaux->RechargePort())
        return piece.MontantPortHT();
    RecPort port = table.Rec();
    const double base = piece.TotalHT() - m_totaux->GetCumuls().horsPort.Value();
    const int mode = port.Mode();
    if (mode == kTaux) {
        // Mode 0 has no brackets: a base of 200 at a rate of 5 gives 10.
        piece.SetMontantPortHT(base * port.Taux() / 100.0);
    } else if (mode == kMontantParMontant || mode == kPourcentParMontant || mode == kPoidsMontant ||
               mode == kPourcentParPoids) {
        const bool parMontant = mode == kMontantParMontant || mode == kPourcentParMontant;
        const bool montant = mode == kMontantParMontant || mode == kPoidsMontant;
        const double taux = piece.TauxDevise();
        const bool devise = parMontant && IsEnDevise() && taux != 0.0;
        const double compare =
            parMontant ? RoundedMontant(base) : PoidsPiece(piece, port.UnitePoids());
        // Cleared first, so a document below the first threshold pays 0 instead of keeping its
        // former amount.
        piece.SetMontantPortHT(0.0);
        for (int i = 0; i < 7; ++i) {
            if (devise) {
                port.SetSeuil(i, Rounded(port.Seuil(i) * taux, Prec().fraisPort));
                port.SetValeur(i, Rounded(port.Valeur(i) * taux, Prec().fraisPort));
            }
            const double seuil = RoundedMontant(port.Seuil(i));
            // A threshold of 0 marks an unused bracket. The loop goes on after a match, so the
            // last threshold reached wins: with 100, 500 and 1000, a base of 600 takes the value
            // of 500. This relies on thresholds stored in ascending order.
            if (seuil == 0.0 || seuil > compare)
                continue;
            // The percentage bears on the whole base, not on the part above the threshold: 600 at
            // 3 gives 18.
            piece.SetMontantPortHT(
                montant ? port.Valeur(i)
                        : RoundedMontant(RoundedMontant(base) * port.Valeur(i) / 100.0));
        }
    }
    return piece.MontantPortHT();
}

// Recomputes the amount, then takes the VAT treatment from the same record. The VAT code becomes 0
// when the record is not subject to VAT.
void CPiece::ChargeFraisPort() {
    CalcFraisPort();
    Piece piece = Rec();
    CFraisPort& table = FraisPort();
    const RecPort port = table.Rec();
    // Only a record that was found names the document's shipping costs.
    if (piece.CodeFraisPort().empty() || port.Code() != piece.CodeFraisPort())
        return;
    if (m_totaux->RechargePort()) {
        piece.SetPortNonSoumisTVA(port.NonSoumisTVA() ? 1 : 0);
        piece.SetCodeTVAPort(port.SoumisTVA() ? port.CodeTVA() : 0);
    }
}

void CPiece::RecalcFraisPort() {
    // Must come first, since without this flag CalcFraisPort and ChargeFraisPort keep the present
    // values. The VAT is computed last because it depends on the amount and code they set.
    m_totaux->SetRechargePort(true);
    ChargeFraisPort();
    m_totaux->CalcTVAFraisPort(true);
}

// Both buffers must be whole document records of the same layout. The offsets below are literal,
// so a change to that layout has to be carried into both lists.
void CPiece::CumulTotaux(unsigned char* destination, const unsigned char* source) {
    // Offsets of the document record added field by field; those after the marker are added
    // as they stand, the others rounded first.
    static constexpr uint32_t kArrondis[] = {1562, 1680, 3593, 3625, 3617, 1578, 3633, 3649,
                                             3657, 1570, 1554, 1596, 1642, 3721, 5678, 1688,
                                             1696, 1587, 3601, 3673, 9684, 9692};
    static constexpr uint32_t kTels[] = {9230, 724, 2915, 732, 1786, 2897, 3294};
    const auto add = [&](uint32_t offset, bool arrondir) {
        double from = 0.0, to = 0.0;
        std::memcpy(&from, source + offset, sizeof from);
        std::memcpy(&to, destination + offset, sizeof to);
        // Only the added value is rounded, so the total agrees with the printed amounts: with two
        // decimals, 1.004 added twice to 0 gives 2.00, not 2.008.
        if (arrondir)
            from = RoundedMontant(from);
        to += from;
        std::memcpy(destination + offset, &to, sizeof to);
    };
    for (uint32_t offset : kArrondis)
        add(offset, true);
    for (uint32_t offset : kTels)
        add(offset, false);
    Piece to(destination);
    const Piece from(const_cast<unsigned char*>(source));
    to.SetNbColis(to.NbColis() + from.NbColis());
}

// Adds a deposit to the same totals. Its VAT goes into both the total of taxes and the total of
// VAT, and nothing is rounded here.
void CPiece::CumulAcompte(unsigned char* destination, const unsigned char* payment) {
    Piece to(destination);
    const tx::rec::Paiement p(const_cast<unsigned char*>(payment));
    to.SetTotalHT(to.TotalHT() + p.AcompteHT());
    to.SetTotalTaxes(to.TotalTaxes() + p.TVAAcompte());
    to.SetTotalTVA(to.TotalTVA() + p.TVAAcompte());
    to.SetNetTTC(to.NetTTC() + p.Montant());
}
