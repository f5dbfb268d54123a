// The due-dates tab: due dates added, removed, made equal, balanced or made again.
#include "entry/tabs/EcheancesTabView.h"

#include "dictionary/rec/GEcheance.h"
#include "documents/ReglementsCopie.h"
#include "entry/tabs/NouvellesEcheancesDlg.h"
#include "tables/company/AppTables.h"

IMPLEMENT_DYNCREATE(CEcheancesTabView, ETabFormView)

BEGIN_MESSAGE_MAP(CEcheancesTabView, SaisieListeView)
ON_BN_CLICKED(CEcheancesTabView::kNouvelles, OnNouvelles)
ON_BN_CLICKED(CEcheancesTabView::kSolder, OnSolder)
ON_BN_CLICKED(CEcheancesTabView::kReinitialiser, OnReinitialiser)
END_MESSAGE_MAP()

namespace {
constexpr UINT kEcheancesForm = 4219;
} // namespace

CEcheancesTabView::CEcheancesTabView()
    : SaisieListeView(kEcheancesForm, tx::entry::kTabEcheances,
                      "DateEcheance,CodeModeRegl,Montant,Regle") {}

BOOL CEcheancesTabView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The document changed the due dates without this tab: it reads them again.
    if (message == tx::entry::kMsgEcheances) {
        Refresh(tx::entry::kHintTout);
        *result = 0;
        return TRUE;
    }
    return SaisieListeView::OnWndMsg(message, wParam, lParam, result);
}

EDataTable* CEcheancesTabView::Table(CFactureDoc& doc) {
    CGEcheanceTemp& echeances = doc.Reglements().Echeances();
    doc.Copie().SetKeyRangeEcheances(echeances);
    return &echeances;
}

bool CEcheancesTabView::Ecrit(CFactureDoc& doc, const EDate& date, const Chaine& mode,
                              double montant) {
    const int32_t jours = doc.Copie().Rec().DatePiece().DaysUntil(date);
    return doc.AjouteEcheance(date, uint16_t(jours < 0 ? 0 : jours), montant, mode) >= 0;
}

void CEcheancesTabView::AvantSuppression(CFactureDoc& doc) {
    doc.RetireEcheance(doc.Reglements().Echeances().Rec().Montant());
}

void CEcheancesTabView::ShowMontants(const CFactureDoc& doc) {
    SetDlgItemText(kACouvrir, tx::entry::TexteMontant(doc.ACouvrir()).c_str());
    SetDlgItemText(kTotalEcheances,
                   tx::entry::TexteMontant(doc.Copie().Rec().TotalEcheances()).c_str());
    SetDlgItemText(kReste, tx::entry::TexteMontant(doc.ResteARepartir()).c_str());
    ApplyModifiable(0);
}

void CEcheancesTabView::ApplyModifiable(UINT keepEnabled) {
    SaisieListeView::ApplyModifiable(keepEnabled);
    // Balancing is offered while something is left to spread.
    const CFactureDoc* doc = GetPieceDoc();
    if (CWnd* solder = GetDlgItem(kSolder); solder != nullptr && doc != nullptr)
        solder->EnableWindow(doc->IsModifiable() && doc->ResteARepartir() != 0);
}

void CEcheancesTabView::OnNouvelles() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable())
        return;
    CNouvellesEcheances dialog(*doc, this);
    if (dialog.DoModal() == IDOK)
        doc->NouvellesEcheances(dialog.GetNombre(), dialog.GetJours(), dialog.GetMode());
    Refresh(tx::entry::kHintTout);
}

void CEcheancesTabView::OnSolder() {
    if (CFactureDoc* doc = GetPieceDoc(); doc && doc->IsModifiable())
        doc->SolderEcheances(false);
    Refresh(tx::entry::kHintTout);
}

void CEcheancesTabView::OnReinitialiser() {
    if (CFactureDoc* doc = GetPieceDoc(); doc && doc->IsModifiable())
        doc->RegenereEcheances(true);
    Refresh(tx::entry::kHintTout);
}
