/*
 * Runs the classification settings over a private copy of the strategy record, so that edits reach
 * the strategy table only through the wizard that OK opens. The mode takes the same path, except
 * that mode 0 is written at once and classifies nobody. Statuses may be rewritten while the sheet
 * is still open, so Run takes a snapshot of them before showing it. A sheet may also be built and
 * never shown, just to carry the mode and strategy into ClasserClients.
 */
#include "preferences/strategy/StratTiers.h"

#include "core/AppServices.h"
#include "platform/ui/WinApp.h"
#include "preferences/strategy/StrategieStatuts.h"
#include "preferences/wizards/WizStatut.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/stats/CStrat.h"

#include <cstring>
#include <functional>

IMPLEMENT_DYNAMIC(CStratTiers, CPropertySheet)

namespace {

namespace ids = tx::res::ids;

constexpr UINT kFiligraneClassement = 4732, kBandeauClassement = 4731;
constexpr uint8_t kModeAvanceReporte = 3;

CSociete* SocieteOuverte() {
    return AppTables::Get().societe;
}

// Changes the company record of the open dossier and writes it.
void ChangeSociete(const std::function<void(tx::rec::Societe)>& change) {
    if (CSociete* societe = SocieteOuverte()) {
        change(societe->Rec());
        societe->Update(-1);
    }
}

} // namespace

// The parameter page receives the buffer's address before the buffer has any content, because
// m_def is declared ahead of m_strategie; the record is copied in by the body below.
CStratTiers::CStratTiers(CWnd* parent)
    : CPropertySheet(ids::kAnotherClassificationClients, parent, 0),
      m_def(*this, m_strategie.data()), m_statuts(*this) {
    tx::stats::CStrat strategie;
    // A new strategy has both criteria on.
    if (strategie.ReadStrat() < 0)
        strategie.InitBuffer();
    strategie.StatutsParDefaut();
    std::memcpy(m_strategie.data(), strategie.GetBuffer(), m_strategie.size());
    if (const CSociete* societe = SocieteOuverte()) {
        m_modeSociete = societe->Rec().ModeStatutsClient();
        m_classementFait = societe->Rec().StatutsFixesAussi() != 0;
    }
    // m_modeSociete keeps the dossier's mode while m_mode follows the user's choice; OK compares
    // them to tell the wizard whether the mode changed.
    m_mode = m_modeSociete;
    AddPage(&m_def);
    AddPage(&m_statuts);
}

CStratTiers::~CStratTiers() {
    // The pages' windows go before the pages, which are members.
    DestroyWindow();
}

void CStratTiers::EnableOk(bool enable) {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(enable);
}

BOOL CStratTiers::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Handled here and not passed to the base class, so that a refusal by OnOK leaves the sheet
    // open.
    if (LOWORD(wParam) == IDOK) {
        if (OnOK())
            EndSheet(IDOK);
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

bool CStratTiers::OnOK() {
    if (CWnd* ok = GetDlgItem(IDOK); ok != nullptr && !ok->IsWindowEnabled())
        return false;
    // Without a classification the strategy is neither checked nor saved, and edits in the working
    // copy are dropped.
    if (m_mode == 0) {
        ChangeSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(0); });
        return true;
    }
    const tx::preferences::RefusStrategie refus =
        tx::preferences::VerifieOrdreStrategie(Strategie());
    if (!refus.message.IsEmpty()) {
        ::TaskMessageBox(this, refus.message, kTaskOk, nullptr, TaskIcon::Error, 0);
        SetActivePage(&m_def);
        return false;
    }
    // A wizard left before its finish returns false, which brings the user back to the sheet with
    // the edits intact.
    return ClasserClients(m_mode != m_modeSociete, false);
}

bool CStratTiers::ClasserClients(bool modeChange, bool premierClassement) {
    // MiseAJourClassement calls this on a sheet that has no window, and the wizard then hangs from
    // the sheet's own parent.
    CWizStatut wizard(IsWindow() ? this : m_pParentWnd, premierClassement,
                      modeChange || premierClassement);
    wizard.SetWatermark(kFiligraneClassement);
    wizard.SetHeaderBitmap(kBandeauClassement);
    if (wizard.DoModal() != int(ID_WIZFINISH))
        return false;
    // Applied from the introduction, the wizard leaves the run to the settings that follow.
    if (!wizard.TermineParIntroduction()) {
        // Mode and strategy go to the tables before the run, since tx::preferences::ClasserClients
        // reads both from the dossier and not from this sheet.
        const int mode = m_mode;
        ChangeSociete([mode](tx::rec::Societe s) { s.SetModeStatutsClient(uint8_t(mode)); });
        tx::stats::CStrat strategie;
        if (strategie.WriteStrat(m_strategie.data()) >= 0)
            wizard.Classer();
    }
    // Set by whichever finish ends the first run, the introduction's included; later calls of
    // MiseAJourClassement then take the short branch.
    if (premierClassement && !m_classementFait) {
        ChangeSociete([](tx::rec::Societe s) { s.SetStatutsFixesAussi(1); });
        m_classementFait = true;
    }
    return true;
}

void CStratTiers::Run() {
    const std::vector<CStatut::Entree> avant = tx::preferences::TousLesStatuts();
    CStratTiers sheet(AfxGetMainWnd());
    if (sheet.DoModal() == IDCANCEL && sheet.m_statuts.IsVisitee())
        tx::preferences::RestaureStatuts(avant);
}

void CStratTiers::MiseAJourClassement() {
    const CSociete* societe = SocieteOuverte();
    if (societe == nullptr)
        return;
    if (societe->Rec().StatutsFixesAussi() != 0) {
        if (societe->Rec().Option2736() != 0) {
            CStratTiers classement(AfxGetMainWnd());
            classement.ClasserClients(false, false);
        }
        return;
    }
    // A dossier that had its own statuses and strategy before keeps the advanced mode.
    tx::stats::CStrat strategie;
    if (!tx::preferences::LibellesStatutsUtilisateur().empty() && strategie.ReadStrat() >= 0 &&
        (strategie.Rec().RegleSeuils() != 0 || strategie.Rec().ReglePeriodes() != 0))
        ChangeSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(kModeAvanceReporte); });
    bool termine = false;
    {
        // The inner block destroys this sheet before Run builds its own, which reads the mode and
        // strategy afresh.
        CStratTiers classement(AfxGetMainWnd());
        termine = classement.ClasserClients(true, true);
    }
    if (termine)
        Run();
    // Mode 3 lasts no longer than this call. A dossier carried over to 3 whose wizard is cancelled
    // ends in 2, while another mode saved by the sheet, such as 1, is kept.
    if (societe->Rec().ModeStatutsClient() == kModeAvanceReporte)
        ChangeSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(2); });
}
