// The payments tab: a payment entered or removed, and the amounts it changes.
#include "entry/tabs/ReglementsTabView.h"

#include "dictionary/rec/Paiement.h"
#include "documents/GenerationEcheances.h"
#include "documents/ReglementsCopie.h"
#include "tables/company/AppTables.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CReglementsTabView, ETabFormView)

namespace {
using tx::rec::Paiement;
using tx::rec::Piece;

constexpr UINT kReglementsForm = 4220;

// After a payment came or went: the amounts to pay again, the due dates rebuilt from the
// payments and completed for what they leave.
void ApresReglement(CFactureDoc& doc) {
    doc.MajTotauxReglements();
    tx::documents::GenereEcheancesReglements(doc.Copie(), false, false);
    doc.CompleteEcheances(false);
}
} // namespace

CReglementsTabView::CReglementsTabView()
    : SaisieListeView(kReglementsForm, tx::entry::kTabReglements,
                      "DatePaiement,CodeModeRegl,Montant,CodeDevise") {}

EDataTable* CReglementsTabView::Table(CFactureDoc& doc) {
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    paiements.SetCurKey(0);
    doc.Copie().SetKeyRangePaiements(&paiements);
    return &paiements;
}

bool CReglementsTabView::Ecrit(CFactureDoc& doc, const EDate& date, const Chaine& mode,
                               double montant) {
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    Piece p = doc.Copie().Rec();
    // A payment taken here is in the document's currency.
    paiements.InitBuffer();
    Paiement n = paiements.Rec();
    std::memcpy(paiements.GetBuffer() + Paiement::kTypePieceOffset, doc.Copie().GetBuffer(),
                sizeof(sPieceKey));
    n.SetCodeTiers(p.CodeTiers());
    n.SetCote(tx::documents::SidePaiement(p.TypePiece()));
    n.SetDatePaiement(date);
    n.SetCodeModeRegl(mode.c_str());
    n.SetCodeDevise(p.CodeDevise());
    n.SetCodeDeviseRef(p.CodeDevise());
    n.SetTauxDevise(1);
    n.SetMontant(montant);
    n.SetMontantDevise(montant);
    paiements.SetNextNumLigne(true);
    if (paiements.Insert() < 0)
        return false;
    paiements.CalcExtensions();
    doc.AjouteReglement(paiements.GetBuffer(), true);
    p.SetCodeModeReglPremier(mode.c_str());
    ApresReglement(doc);
    return true;
}

bool CReglementsTabView::IsSupprimable(CFactureDoc& doc) {
    const Paiement r = doc.Reglements().Paiements().Rec();
    const bool acompteFacture =
        r.Acompte() != 0 && (!r.PrefixeAcompte().empty() || r.NumeroAcompte() != 0);
    return r.RemisEnBanque() == 0 && !acompteFacture;
}

void CReglementsTabView::AvantSuppression(CFactureDoc& doc) {
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    paiements.CalcExtensions();
    doc.AjouteReglement(paiements.GetBuffer(), false);
}

void CReglementsTabView::ApresSuppression(CFactureDoc& doc) {
    ApresReglement(doc);
}

void CReglementsTabView::ShowMontants(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    SetDlgItemText(kTotalTTC, tx::entry::TexteMontant(doc.ACouvrir()).c_str());
    SetDlgItemText(kTotalReglements, tx::entry::TexteMontant(p.TotalPaiements()).c_str());
    SetDlgItemText(kNetAPayer, tx::entry::TexteMontant(p.NetAPayer()).c_str());
}
