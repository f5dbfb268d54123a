// The due-dates tab: due dates typed, made equal, balanced or made again.
#include "entry/tabs/EcheancesTabView.h"

#include "documents/ReglementsCopie.h"
#include "entry/tabs/NouvellesEcheancesDlg.h"
#include "tables/base/ChoiceList.h"
#include "tables/payments/CModeRegl.h"

#include <utility>

IMPLEMENT_DYNCREATE(CEcheancesTabView, ETabFormView)

BEGIN_MESSAGE_MAP(CEcheancesTabView, GrilleTabView)
ON_BN_CLICKED(CEcheancesTabView::kNouvelles, OnNouvelles)
ON_BN_CLICKED(CEcheancesTabView::kSolder, OnSolder)
ON_BN_CLICKED(CEcheancesTabView::kReinitialiser, OnReinitialiser)
ON_COMMAND(CEcheancesTabView::kCmdNouvelles, OnNouvelles)
ON_COMMAND(CEcheancesTabView::kCmdSolder, OnSolder)
ON_UPDATE_COMMAND_UI(CEcheancesTabView::kCmdNouvelles, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CEcheancesTabView::kCmdSolder, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CEcheancesTabView::kReinitialiser, OnUpdateModifiable)
END_MESSAGE_MAP()

namespace {
constexpr UINT kEcheancesForm = 4219;
using Colonne = CEcheancesPieceMsg;

// The title of the due date is split in two literals because a hexadecimal escape takes every hex
// digit after it: the "a" of "ance" would be read as part of \xE9.
const std::pair<uint32_t, const char*> kTitres[] = {
    {Colonne::kColMode, "Mode"},
    {Colonne::kColDate, "Ech\xE9"
                        "ance"},
    {Colonne::kColJours, "Nb jours"},
    {Colonne::kColCondition, "Condition"},
    {Colonne::kColJourDuMois, "Jour du mois"},
    {Colonne::kColMontant, "Montant"},
    {Colonne::kColPart, "Part (%)"},
    {Colonne::kColMontantConverti, "Montant converti"}};
} // namespace

// The handler is handed to the base class, which owns it; it keeps a reference to this view for
// its messages and the balance.
CEcheancesTabView::CEcheancesTabView()
    : GrilleTabView(kEcheancesForm, tx::entry::kTabEcheances, kGrille, CEcheancesPieceMsg::kMenu) {
    Own(std::make_unique<CEcheancesPieceMsg>(*this));
}

BOOL CEcheancesTabView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The document changed the due dates without this tab: it reads them again.
    if (message == tx::entry::kMsgEcheances) {
        // Reads again with the full hint, then reports the message as handled, so the base class
        // does not see it.
        Refresh(tx::entry::kHintTout);
        *result = 0;
        return TRUE;
    }
    return GrilleTabView::OnWndMsg(message, wParam, lParam, result);
}

// The key range is set again at each call, for the table to run over this document's due dates and
// no others.
EDataTable* CEcheancesTabView::Table(CFactureDoc& doc) {
    CGEcheanceTemp& echeances = doc.Reglements().Echeances();
    doc.Copie().SetKeyRangeEcheances(echeances);
    return &echeances;
}

Chaine CEcheancesTabView::NomDisposition(const CFactureDoc&) const {
    return "Echéances Pièce";
}

// The converted amount is left out here; MajColonnesDevise adds it when the document needs it.
std::vector<uint32_t> CEcheancesTabView::Colonnes(const CFactureDoc&) const {
    return {Colonne::kColMode,      Colonne::kColDate,       Colonne::kColJours,
            Colonne::kColCondition, Colonne::kColJourDuMois, Colonne::kColMontant,
            Colonne::kColPart};
}

// A column is added when the grid lacks it, so a later call does not double it. Choices and titles
// are set after that, once the columns are there.
void CEcheancesTabView::MajColonnesDevise(const CFactureDoc& doc) {
    // The converted amount shows for a document in a foreign currency.
    if (doc.Copie().IsEnDevise() && !m_grille.HasCol(Colonne::kColMontantConverti))
        m_grille.AddCol(Colonne::kColMontantConverti);
    if (!m_grille.HasCol(Colonne::kColPart))
        m_grille.AddCol(Colonne::kColPart);
    ChoiceList termes;
    CModeRegl::FillComboTermes(termes);
    m_grille.SetColChoices(Colonne::kColCondition, termes);
    // The due dates' fields have no headings of their own.
    for (const auto& [colonne, titre] : kTitres)
        m_grille.SetColTitle(colonne, titre);
}

// The remainder comes from the document and may have either sign; any value but zero opens the
// balancing button on a modifiable document.
void CEcheancesTabView::ShowMontants(const CFactureDoc& doc) {
    ShowTotaux(doc, {{{kACouvrir, doc.ACouvrir()},
                      {kTotalEcheances, doc.Copie().Rec().TotalEcheances()},
                      {kReste, doc.ResteARepartir()}}});
    // Balancing is offered while something is left to spread.
    if (CWnd* solder = GetDlgItem(kSolder))
        solder->EnableWindow(doc.IsModifiable() && doc.ResteARepartir() != 0);
}

// Completes the due dates before the amounts are read, so the totals shown include what was added.
// A document closed to changes is shown as it is stored.
void CEcheancesTabView::Entree(CFactureDoc& doc) {
    if (doc.IsModifiable())
        doc.CompleteEcheances(false);
    ShowMontants(doc);
}

// This view is passed as the sender, which UpdateAllViews leaves out. It therefore refreshes its
// own amounts first, and its grid is not reloaded in the middle of a line's writing.
void CEcheancesTabView::MajSolde() {
    if (CFactureDoc* doc = GetPieceDoc()) {
        ShowMontants(*doc);
        // The footers follow the due dates; this tab shows them already.
        doc->UpdateAllViews(this, tx::entry::kHintEcheances);
    }
}

void CEcheancesTabView::ApplyModifiable(UINT keepEnabled) {
    // The base class sets the controls' state first. ShowMontants comes after it, so that the
    // balancing button ends up following the remainder too.
    GrilleTabView::ApplyModifiable(keepEnabled);
    if (const CFactureDoc* doc = GetPieceDoc())
        ShowMontants(*doc);
}

// The menu commands and the reset button follow the document's state; without a document they are
// greyed.
void CEcheancesTabView::OnUpdateModifiable(CCmdUI* ui) {
    const CFactureDoc* doc = GetPieceDoc();
    ui->Enable(doc != nullptr && doc->IsModifiable());
}

// The line being typed is saved before the dialog opens; if it cannot be written, the command
// stops and the user stays on it. The grid is read again even after a cancel.
void CEcheancesTabView::OnNouvelles() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable() || !m_grille.SaveCurrent())
        return;
    CNouvellesEcheances dialog(*doc, this);
    if (dialog.DoModal() == IDOK)
        doc->NouvellesEcheances(dialog.GetNombre(), dialog.GetJours(), dialog.GetMode());
    Refresh(tx::entry::kHintTout);
}

// The current line must be saved first: its amount counts in what is left to spread, and balancing
// without it would add that amount a second time.
void CEcheancesTabView::OnSolder() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable() || !m_grille.SaveCurrent())
        return;
    doc->SolderEcheances(false);
    Refresh(tx::entry::kHintTout);
}

// The same guards as the other commands, since a line still being typed would otherwise stay
// pending over due dates that have been replaced.
void CEcheancesTabView::OnReinitialiser() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable() || !m_grille.SaveCurrent())
        return;
    doc->RegenereEcheances(true);
    Refresh(tx::entry::kHintTout);
}
