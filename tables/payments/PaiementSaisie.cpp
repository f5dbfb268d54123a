// The payments a window's grid edits in place.
#include "tables/payments/PaiementSaisie.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/LignesReglements.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <cstring>

using tx::engine::View;
using tx::rec::Paiement;

namespace {

// Keeps a payment line consistent while it is typed, then writes or deletes it.
// PrepareLigneInseree gives the buffer its identity and date, RecalculeLigne its currencies, rate
// and amounts, and AppliqueModeRegl its mandate; none of the three calls Insert or Update. The
// CPaiementSaisie overrides pass the base-class operation as a callback to EcrireLigneAvec or
// SupprimeLigneAvec. Lookups of third parties, currencies and methods open their own tables, so
// they leave the payments' current record alone.
Chaine TexteDuChamp(std::string_view champ) {
    return Chaine(champ.data(), int(champ.size()));
}

// The third party's own currency; empty when it has none.
std::string DeviseDuTiers(const sFenetreReglements& f) {
    // A third party that cannot be read gives an empty string, which DeviseConnue rejects, so the
    // line falls back on the window's currency.
    GDataTable tiers(tx::parties::PartyTable(f.cote));
    const auto cle = tx::parties::CodeKey(f.code);
    if (tiers.GetEqual(0, cle.data(), int(cle.size())) < 0)
        return {};
    return std::string(f.cote == tx::parties::kClient ? View<tx::rec::Client>(tiers).CodeDevise()
                                                      : View<tx::rec::Fourn>(tiers).CodeDevise());
}

bool DeviseConnue(const std::string& code) {
    CDevises devises;
    // The buffer is zeroed and the copy stops one byte short, so the key stays zero-terminated and
    // a longer code is cut instead of overflowing.
    unsigned char cle[CDevises::kCodeLength] = {};
    std::memcpy(cle, code.data(), std::min(code.size(), sizeof cle - 1));
    return !code.empty() && devises.GetEqual(0, cle, int(sizeof cle)) >= 0;
}

// How many units of the payment currency make one unit of the documents currency.
double TauxDuJour(const Paiement& p) {
    // The result depends on both currencies and the payment's date, so all three must be in the
    // record before the call.
    CDevises devises;
    return devises.GetTauxConversion(TexteDuChamp(p.CodeDevise()), TexteDuChamp(p.CodeDeviseRef()),
                                     p.DatePaiement(), false);
}

// A mandate: its reference, signature date and sequence, laid out alike on both records.
constexpr size_t kTailleMandat = tx::rec::Client::kMandatRUMStride;

} // namespace

int32_t CPaiementSaisie::Insert() {
    // No line exists yet, hence -1. The qualified call reaches the base insert; an unqualified one
    // would come back to this override without end.
    return EcrireLigneAvec(*this, -1, [this] { return CPaiementRegl::Insert(); });
}

int32_t CPaiementSaisie::Update(int32_t pos) {
    // A negative position means the current record. It is resolved once, so the helper and the
    // callback work on the same line.
    const int32_t ligne = pos >= 0 ? pos : GetCurrent();
    return EcrireLigneAvec(*this, ligne, [&] { return CPaiementRegl::Update(ligne); });
}

bool CPaiementSaisie::DeleteOne(int32_t pos) {
    const int32_t ligne = pos >= 0 ? pos : GetCurrent();
    return SupprimeLigneAvec(*this, ligne, [&] { return CPaiementRegl::DeleteOne(ligne); });
}

void PrepareLigneInseree(CPaiement& paiements, const sFenetreReglements& f,
                         const unsigned char* precedente, const unsigned char* suivante) {
    PrepareNouvelleLigne(paiements, f);
    Paiement p = paiements.Rec();
    if (suivante != nullptr) {
        // Between two lines: the next line's number, ordered before it and after the previous
        // one when both share that number. Halves are added, the orders may be the largest.
        const Paiement apres(const_cast<unsigned char*>(suivante));
        p.SetNumPaiement(apres.NumPaiement());
        const bool memeNumero =
            precedente != nullptr &&
            Paiement(const_cast<unsigned char*>(precedente)).NumPaiement() == apres.NumPaiement();
        // A previous line with another number sets no lower bound, so 0 is used: before an order
        // of 2 the new line gets 1. With a shared number and orders 1 and 2 it gets 1.5.
        const double avant =
            memeNumero ? Paiement(const_cast<unsigned char*>(precedente)).Ordre() : 0.0;
        p.SetOrdre(avant / 2 + apres.Ordre() / 2);
    }
    // RecalculeLigne looks the rate up at this date, so a line never leaves here with an invalid
    // one.
    if (!p.DatePaiement().IsValid()) {
        EDate aujourdhui;
        aujourdhui.Today();
        p.SetDatePaiement(aujourdhui);
    }
}

bool RecalculeLigne(CPaiement& paiements, const sFenetreReglements& f, CelluleReglement cellule) {
    Paiement p = paiements.Rec();
    // Both currencies are settled before the rate, which is looked up from them. These defaults
    // are filled in even for a cell that moves no amount.
    p.SetCodeDeviseRef(f.devise);
    if (p.CodeDevise().empty()) {
        const std::string devise = DeviseDuTiers(f);
        p.SetCodeDevise(DeviseConnue(devise) ? devise : f.devise);
    }
    if (p.TauxDevise() == 0)
        p.SetTauxDevise(TauxDuJour(p));
    const int decimales = tx::montants::Decimales();
    // Both start from the stored values, so the side a case leaves alone is written back
    // unchanged.
    double montant = p.Montant(), montantDevise = p.MontantDevise();
    switch (cellule) {
    case CelluleReglement::Date:
        // The amount is converted at the rate held, then the date's rate is taken.
        DivideRound(p.MontantDevise(), montant, p.TauxDevise(), decimales);
        p.SetTauxDevise(TauxDuJour(p));
        break;
    case CelluleReglement::MontantDevise:
    // Dividing goes from the payment currency to the documents currency: 110 at a rate of 1.1
    // gives 100.
    case CelluleReglement::Taux:
        // A rate typed converts the payment at that rate.
        DivideRound(p.MontantDevise(), montant, p.TauxDevise(), decimales);
        break;
    case CelluleReglement::Devise:
        // The held rate belongs to the former currency, so it is replaced before the division uses
        // it.
        p.SetTauxDevise(TauxDuJour(p));
        DivideRound(p.MontantDevise(), montant, p.TauxDevise(), decimales);
        break;
    case CelluleReglement::Montant:
        // The inverse of the other cases: 100 at 1.1 gives 110, and the rate stays as it is.
        MultiplyRound(p.Montant(), montantDevise, p.TauxDevise(), decimales);
        break;
    case CelluleReglement::Autre:
        return false;
    }
    p.SetMontant(montant);
    p.SetMontantDevise(montantDevise);
    return true;
}

void ChoixModeOuDevise(bool mode, ChoiceList& list) {
    if (mode)
        CModeRegl::FillComboCodes(list);
    else
        CDevises::FillComboCodes(list);
}

bool ModePrelevement(const Paiement& paiement) {
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    // The raw field is copied at the payment's width into a key of the method table's width, so
    // the first must not exceed the second.
    std::memcpy(cle, paiement.Data() + Paiement::kCodeModeReglOffset, Paiement::kCodeModeReglWidth);
    CModeRegl modes;
    return !paiement.CodeModeRegl().empty() && modes.GetEqual(0, cle, int(sizeof cle)) >= 0 &&
           modes.Rec().TypeModeRegl() == CModeRegl::kPrelevement;
}

void AppliqueModeRegl(CPaiement& paiements, const sFenetreReglements& f) {
    // The mandate is cleared first, so each way out below, including a customer who cannot be
    // read, leaves the line without one.
    unsigned char* mandat = paiements.GetBuffer() + Paiement::kMandatRUMOffset;
    std::memset(mandat, 0, kTailleMandat);
    if (f.cote != tx::parties::kClient || !ModePrelevement(paiements.Rec()))
        return;
    GDataTable clients(tx::parties::PartyTable(f.cote));
    const auto cle = tx::parties::CodeKey(f.code);
    if (clients.GetEqual(0, cle.data(), int(cle.size())) >= 0)
        std::memcpy(mandat, clients.GetBuffer() + tx::rec::Client::kMandatRUMOffset, kTailleMandat);
}
