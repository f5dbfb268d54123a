// Settlement and due-date tables of a document.
#include "documents/TableauxReglements.h"

#include "core/Rounding.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/ReglementsCopie.h"
#include "dossier/AppContext.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <memory>

namespace tx::documents {

namespace {

using tx::montants::Arrondi;
using tx::montants::Decimales;
using tx::rec::GEcheance;
using tx::rec::Paiement;
using tx::rec::Piece;

// Fills the fixed slots of a document record from its payment and due-date tables, and computes
// the totals kept in the same record. Most functions work on the document in the caller's buffer:
// they set a key range from its key, walk the range and leave the result in that buffer, which the
// caller must write. Payments, due dates and the documents cleared by RazMontant are written
// directly. The record objects are views of their table's buffer, so one taken before a loop shows
// each row as the walk reaches it.
constexpr int kSlots = 24;

// With a rate of 1.25, an amount of 100 becomes 80, rounded to the dossier's decimals.
double Converti(double montant, double taux) {
    double out = montant;
    DivideRound(montant, out, taux, Decimales());
    return out;
}

// The label of a payment method, empty when the method is unknown.
std::string Libelle(CModeRegl& modes, std::string_view code) {
    // The key is filled with zeros to its full width, and a longer code is cut to it.
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::memcpy(cle, code.data(), std::min(code.size(), sizeof cle));
    if (code.empty() || modes.GetEqual(0, cle, sizeof cle) < 0)
        return {};
    return std::string(modes.Rec().Libelle());
}

// The document key alone bounds the range, so it holds the due dates of this one document in key
// order.
TableDe<CGEcheance> Echeances(const CPiece& piece) {
    TableDe<CGEcheance> e = EcheancesDe(piece);
    e->SetReadLinks(false);
    e->SetCurKey(0);
    e->SetKeyRange(0, piece.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    return e;
}

TableDe<CPaiement> Paiements(CPiece& piece) {
    TableDe<CPaiement> p = PaiementsDe(piece);
    p->SetReadLinks(false);
    p->SetCurKey(0);
    piece.SetKeyRangePaiements(&*p);
    return p;
}

// Emptying all the slots first keeps values of an earlier, longer list from showing after the new
// ones.
void VideEcheances(Piece p) {
    for (int i = 0; i < kSlots; ++i) {
        p.SetEchModeRegl(i, "");
        p.SetEchMontantTexte(i, "");
        p.SetEchDate(i, EDate());
        p.SetEchJours(i, 0);
        p.SetEchFinDeMois(i, 0);
        p.SetEchJourDuMois(i, 0);
        p.SetEchReglage(i, 0);
        p.SetEchMontant(i, 0);
        p.SetEchPart(i, 0);
    }
}

// Slot i takes the due date's method and terms.
void RemplitSlot(Piece p, int i, const GEcheance& e) {
    p.SetEchModeRegl(i, e.CodeModeRegl());
    p.SetEchDate(i, e.DateEcheance());
    p.SetEchJours(i, int16_t(e.NbJours()));
    p.SetEchFinDeMois(i, e.FinDeMois());
    p.SetEchJourDuMois(i, e.JourDuMois());
    p.SetEchReglage(i, e.Reglage());
}

} // namespace

void LoadReglements(CPiece& piece, bool convertir) {
    Piece p = piece.Rec();
    for (int i = 0; i < kSlots; ++i) {
        p.SetRegModeRegl(i, "");
        p.SetRegLibelleModeRegl(i, "");
        p.SetRegTexte(i, "");
        p.SetRegDate(i, EDate());
        p.SetRegMontant(i, 0);
    }
    CModeRegl modes;
    const TableDe<CPaiement> paiements = Paiements(piece);
    const Paiement r = paiements->Rec();
    int i = 0;
    // Payments beyond the last slot are left out without an error.
    for (int32_t pos = paiements->GetFirst(); pos >= 0 && i < kSlots;
         pos = paiements->GetNext(), ++i) {
        p.SetRegModeRegl(i, r.CodeModeRegl());
        p.SetRegLibelleModeRegl(i, Libelle(modes, r.CodeModeRegl()));
        p.SetRegDate(i, r.DatePaiement());
        p.SetRegTexte(i, r.Texte());
        p.SetRegMontant(i, convertir ? Converti(r.Montant(), p.TauxDevise()) : r.Montant());
    }
}

void LoadEcheances(CPiece& piece, bool convertir) {
    Piece p = piece.Rec();
    // Returning before the slots are emptied keeps those of a frozen document, and of the other
    // kinds, as they were.
    if (p.EcheancesFigees() != 0 ||
        (p.TypePiece() != kFacture && p.TypePiece() != kFactureFournisseur))
        return;
    VideEcheances(p);
    CModeRegl modes;
    const std::string libelle = Libelle(modes, p.CodeModeReglCond());
    // An unknown method loses its code in the document's buffer too, so code and label stay in
    // step.
    if (libelle.empty())
        p.SetCodeModeReglCond("");
    p.SetLibelleModeReglCond(libelle);
    const TableDe<CGEcheance> echeances = Echeances(piece);
    const GEcheance e = echeances->Rec();
    // The share is a percentage of the total due, as the due dates compute it.
    const double total = p.TotalPaiements() + p.NetAPayer();
    int i = 0;
    for (int32_t pos = echeances->GetFirst(); pos >= 0 && i < kSlots; pos = echeances->GetNext()) {
        // A matched due date takes no slot: i does not move, and the filled slots stay contiguous.
        if (e.NumLettrage() != 0)
            continue;
        RemplitSlot(p, i, e);
        p.SetEchLibelleModeRegl(i, Libelle(modes, e.CodeModeRegl()));
        double montant = convertir ? Converti(e.Montant(), p.TauxDevise()) : e.Montant();
        p.SetEchMontant(i, montant);
        p.SetEchMontantTexte(i, FormatDecimal(montant, Decimales(), false).c_str());
        // Adding 0.5 before the cast rounds to the nearest percent: 50 out of 80 is 62.5 and gives
        // 63. A zero total, or an amount that is not positive or exceeds the total, gives 0, which
        // also keeps the value within a byte.
        p.SetEchPart(i, total != 0 && montant > 0 && montant <= total
                            ? uint8_t(montant * 100 / total + 0.5)
                            : 0);
        ++i;
    }
}

bool CalcTotalEcheances(CPiece& piece, CPiece* autre, bool convertir, bool garderLettrees) {
    Piece p = piece.Rec();
    const TableDe<CGEcheance> echeances = Echeances(piece);
    GEcheance e = echeances->Rec();
    std::unique_ptr<TableDe<CGEcheance>> copies =
        autre != nullptr ? std::make_unique<TableDe<CGEcheance>>(EcheancesDe(*autre)) : nullptr;
    CDevises devises;
    p.SetTotalEcheances(0);
    VideEcheances(p);
    bool complet = false;
    int ignorees = 0, slot = 0;
    double total = 0;
    for (int32_t pos = echeances->GetFirst(); pos >= 0; pos = echeances->GetNext()) {
        // Once a due date has covered the whole document and nothing is left to pay, later
        // unmatched ones are only counted: they are neither totalled, copied nor given a slot.
        if (complet && p.NetAPayer() == 0 && e.NumLettrage() == 0) {
            ++ignorees;
            continue;
        }
        // A due date without a valid date takes the document's and is written at once, before any
        // copy is made from it.
        if (!e.DateEcheance().IsValid()) {
            e.SetDateEcheance(p.DatePiece());
            if (echeances->Update(pos) < 0)
                return false;
        }
        double montant = e.Montant();
        if (e.NumLettrage() == 0 || garderLettrees) {
            if (copies != nullptr) {
                CGEcheance& copie = **copies;
                copie.InitBuffer();
                std::memcpy(copie.GetBuffer(), echeances->GetBuffer(), GEcheance::kStoredLength);
                // The other document's key goes over the start of the copied record, so it must
                // follow the full copy; the reverse order would put the copy back on the source
                // document.
                std::memcpy(copie.GetBuffer(), autre->GetBuffer(), sizeof(sPieceKey));
                copie.SetTotalPiece(autre);
                if (copie.Insert() < 0)
                    return false;
            }
            // Due dates beyond the last slot still count in the total. The slot gets method and
            // terms only; its amount, share and text stay cleared.
            if (slot < kSlots)
                RemplitSlot(p, slot++, e);
            double ajout = montant;
            if (convertir) {
                // In batch processing the document's own rate is used; otherwise the rate is
                // looked up for the due date's settlement currency at the document's date.
                const double taux =
                    AppContext::Get().traitementLot
                        ? p.TauxDevise()
                        : devises.GetTauxConversion(
                              Chaine(std::string(e.DeviseReglement()).c_str()),
                              AppTables::Get().DeviseDossier(), p.DatePiece(), false);
                ajout = Converti(montant, taux);
            }
            total += ajout;
            if (convertir)
                MultiplyRound(e.Montant(), montant, p.TauxDevise(), Decimales());
        }
        // This compares one due date, not the running sum, with the document's whole amount. With
        // 0 left to pay and 120 received, a due date of 120 gives 0 and sets complet, which then
        // stays set. Rounding first removes the binary residue that would make the test for zero
        // fail.
        double ecart = montant - p.NetAPayer() - p.TotalPaiements();
        RoundDecimals(ecart, Decimales());
        if (ecart == 0)
            complet = true;
    }
    RoundDecimals(total, Decimales());
    p.SetTotalEcheances(total);
    if (!complet || p.NetAPayer() != 0 || ignorees == 0)
        return true;
    // A settled document keeps its matched due dates and its first one; the rest go.
    EDeleteGuard guard(&*echeances);
    bool premiere = true;
    // premiere turns false after the first row whether or not it is matched, so the row kept is
    // the first in key order.
    for (int32_t pos = echeances->GetFirst(); pos >= 0; premiere = false) {
        if (e.NumLettrage() == 0 && !premiere) {
            if (!echeances->DeleteOne(pos))
                return false;
        }
        pos = echeances->GetNext();
    }
    return true;
}

bool TransferePaiements(CPiece& piece, CPiece& autre, bool effaceTexte, int32_t* pointage,
                        bool* ok) {
    const TableDe<CPaiement> paiements = Paiements(piece);
    Paiement r = paiements->Rec();
    // Numbering continues from the caller's counter: with 0 on entry, three matched payments get
    // 10, 11 and 12, and the counter comes back as 13.
    int32_t suivant = pointage != nullptr && *pointage != 0 ? *pointage : 10;
    const int kind = autre.Rec().TypePiece();
    const bool lettrer = piece.Rec().EcheancesFigees() == 0 &&
                         (kind == kFactureFournisseur || kind == kFacture || kind == kTicket);
    bool avait = false;
    if (ok != nullptr)
        *ok = true;
    // Each moved payment leaves the range: start again from the first.
    for (int32_t pos = paiements->GetFirst(); pos >= 0; pos = paiements->GetFirst()) {
        avait = true;
        // Overwriting the document key inside the payment is what moves it to the other document.
        std::memcpy(paiements->GetBuffer() + Paiement::kTypePieceOffset, autre.GetBuffer(),
                    sizeof(sPieceKey));
        if (lettrer)
            r.SetNumLettrage(suivant++);
        if (effaceTexte)
            r.SetTexte("");
        // A payment that could not be written would still be first in the range, so going on would
        // loop without end.
        if (paiements->ReinsertAtEnd(pos, true) < 0) {
            if (ok != nullptr)
                *ok = false;
            break;
        }
    }
    if (pointage != nullptr)
        *pointage = suivant;
    // This tells whether a payment was found, even if its move failed; only ok reports the
    // failure.
    return avait;
}

bool CalcTotalPaiements(CPiece& piece) {
    // The posting is undone while the buffer still holds the old total; setting the new one first
    // would take the wrong amount out of the party's figures.
    if (piece.HasSideEffects() && !CPiece::MajTiers(piece.GetBuffer(), false, true))
        return false;
    const TableDe<CPaiement> paiements = Paiements(piece);
    double total = 0;
    for (int32_t pos = paiements->GetFirst(); pos >= 0; pos = paiements->GetNext())
        total += paiements->Rec().Montant();
    // 100 received with 20 given back counts as 80.
    total -= piece.Rec().RenduMonnaie();
    RoundDecimals(total, Decimales());
    piece.Rec().SetTotalPaiements(total);
    return true;
}

bool RazMontant(int kind, const char* code) {
    CPiece pieces;
    // The key is the kind in its first byte, then the party code.
    unsigned char cle[12] = {uint8_t(kind)};
    const auto k = tx::parties::CodeKey(code);
    std::memcpy(cle + 1, k.data(), k.size());
    pieces.SetCurKey(2);
    pieces.SetKeyRange(2, cle, sizeof cle, nullptr, 0);
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
        // Documents already at zero are neither locked nor written.
        if (pieces.Rec().MontantEchelonne() == 0)
            continue;
        if (!pieces.Lock(pos, true))
            return false;
        pieces.Rec().SetMontantEchelonne(0);
        // The result is kept so that the lock is released on failure too.
        const bool ecrit = pieces.GDataTable::Update(pos) >= 0;
        pieces.GDataTable::Unlock();
        if (!ecrit)
            return false;
    }
    return true;
}

} // namespace tx::documents
