/*
 * Shows the dunning options of the job and writes the user's changes straight back into it.
 * ShowOptions fills the controls, then UpdateControls reads the radios, enables the fields that
 * suit them and stores the mode. Later changes arrive in OnCommand, which sends edited texts to
 * OnEditChanged and radio clicks to UpdateControls. While m_showing is set, notifications raised
 * by the page's own updates are not written to the job.
 */
#include "print/payments/OptionRelances.h"

#include "core/NumberText.h"
#include "dossier/AppContext.h"
#include "print/payments/RelancesJob.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"
#include "windows/controls/NiveauRelanceRadios.h"

#include <cstdlib>
#include <string>

IMPLEMENT_DYNCREATE(COptionRelances, CPrintDefaultPage)

using tx::print::CPrintRelances;

namespace {

// Empty or non-numeric text gives 0, and "12x" gives 12, since strtol stops at the first character
// it can't use.
int32_t RelanceEditNumber(const CEdit& edit) {
    return int32_t(std::strtol(edit.GetWindowText().c_str(), nullptr, 10));
}

// Writing only a text that differs ends the exchange between the two linked fields, because
// SetWindowText raises EN_CHANGE again.
void SetRelanceEditNumber(CEdit& edit, int32_t value) {
    const std::string text = std::to_string(value);
    if (edit.GetWindowText() != text)
        edit.SetWindowText(text);
}

} // namespace

void COptionRelances::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AUTO, m_auto);
    DDX_Control(pDX, IDC_FIXE, m_fixe);
    DDX_Control(pDX, IDC_INCREMENT, m_increment);
    DDX_Control(pDX, IDC_FICHE_CLIENT, m_ficheClient);
    DDX_Control(pDX, IDC_INDIQUE, m_indique);
    DDX_Control(pDX, IDC_JOURS_DEPASSE, m_joursDepasse);
    DDX_Control(pDX, IDC_DO_IT_AGAIN, m_doItAgain);
    DDX_Control(pDX, IDC_NB_JOURS, m_nbJours);
    DDX_Control(pDX, IDC_MONTANT, m_montant);
    DDX_Control(pDX, IDC_NIVEAU, m_niveau);
    DDX_Control(pDX, IDC_NIVEAU1, m_niveau1);
    DDX_Control(pDX, IDC_NIVEAU2, m_niveau2);
    DDX_Control(pDX, IDC_NIVEAU3, m_niveau3);
    DDX_Control(pDX, IDC_NB_JOURS_SPIN, m_nbJoursSpin);
    DDX_Control(pDX, IDC_NIVEAU_SPIN, m_niveauSpin);
    DDX_Control(pDX, IDC_NIVEAU1_SPIN, m_niveau1Spin);
    DDX_Control(pDX, IDC_NIVEAU2_SPIN, m_niveau2Spin);
    DDX_Control(pDX, IDC_NIVEAU3_SPIN, m_niveau3Spin);
}

CPrintRelances* COptionRelances::RelancesJob() const {
    // Null when the page has no job or one of another type; callers test for it before using the
    // options.
    return dynamic_cast<CPrintRelances*>(Job());
}

BOOL COptionRelances::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    // The date control must exist before ShowOptions binds it below.
    tx::windows::CreateInPlaceOf(m_dateEdit, *this, IDC_DATE_REFERENCE);
    // The page's radios make two choices: the threshold's kind and the level's mode.
    tx::windows::GroupRadios(*this, {IDC_AUTO, IDC_FIXE});
    tx::windows::GroupRadios(*this,
                             {IDC_INCREMENT, IDC_FICHE_CLIENT, IDC_INDIQUE, IDC_JOURS_DEPASSE});
    m_nbJoursSpin.SetRange(0, 99);
    m_niveauSpin.SetRange(1, 3);
    // The lowest values 0, 1 and 2 leave room for three rising thresholds, which the dialog
    // demands on confirmation in the overdue-days mode.
    m_niveau1Spin.SetRange(0, 99);
    m_niveau2Spin.SetRange(1, 99);
    m_niveau3Spin.SetRange(2, 99);
    ShowOptions();
    return TRUE;
}

void COptionRelances::ShowOptions() {
    CPrintRelances* job = RelancesJob();
    if (job == nullptr)
        return;
    m_showing = true;
    auto options = job->Options();
    // The control is bound to the date's bytes inside the job's record, so that record must stay
    // in place while the page uses it. This is why OnEditChanged has no case for the date.
    m_dateEdit.BindDate(job->OptionsRecord() + tx::rec::LettresRelance::kDateReferenceOffset);
    m_dateEdit.ValueInString();
    SetRelanceEditNumber(m_nbJours, options.NbJours());
    SetRelanceEditNumber(m_niveau, options.NumRelance());
    SetRelanceEditNumber(m_niveau1, options.NbJoursRel1());
    SetRelanceEditNumber(m_niveau2, options.NbJoursRel2());
    SetRelanceEditNumber(m_niveau3, options.NbJoursRel3());
    m_montant.SetWindowText(
        FormatNumber(options.MontantEncours(), AppContext::Get().precisions.montant, 32, ",", false)
            .c_str());
    m_auto.SetCheck(options.Auto() != 0);
    m_fixe.SetCheck(options.Auto() == 0);
    m_doItAgain.SetCheck(options.DoItAgain() != 0);
    const int32_t mode = options.Mode();
    // When the overdue-days radio is disabled, a job in that mode shows the indicated level
    // instead, so the group is not left without a choice.
    m_indique.SetCheck(
        mode == tx::print::kRelanceIndique ||
        (mode == tx::print::kRelanceJoursDepasse && !m_joursDepasse.IsWindowEnabled()));
    m_ficheClient.SetCheck(mode == tx::print::kRelanceFicheClient);
    m_increment.SetCheck(mode == tx::print::kRelanceIncrement);
    m_joursDepasse.SetCheck(mode == tx::print::kRelanceJoursDepasse &&
                            m_joursDepasse.IsWindowEnabled());
    // Cleared first, as UpdateControls returns at once while the flag is set.
    m_showing = false;
    UpdateControls();
}

void COptionRelances::UpdateControls() {
    CPrintRelances* job = RelancesJob();
    if (job == nullptr || m_showing)
        return;
    m_showing = true;
    const int32_t mode = tx::windows::AppliqueModeRelance(
        {m_increment,
         m_ficheClient,
         m_indique,
         m_joursDepasse,
         {&m_niveau, &m_niveauSpin},
         {&m_niveau1, &m_niveau2, &m_niveau3, &m_niveau1Spin, &m_niveau2Spin, &m_niveau3Spin},
         {&m_nbJours, &m_nbJoursSpin}});
    auto options = job->Options();
    options.SetMode(mode);
    options.SetAuto(m_auto.GetCheck() ? 1 : 0);
    // The amount can be edited only with the fixed threshold; the automatic one greys it.
    m_montant.EnableWindow(m_fixe.GetCheck() != 0);
    m_showing = false;
}

BOOL COptionRelances::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(uintptr_t(wParam));
    const UINT code = HIWORD(uintptr_t(wParam));
    if (code == EN_CHANGE && !m_showing)
        OnEditChanged(id);
    // BN_CLICKED is 0, a code menu commands carry as well, so the ids are tested before anything
    // is stored.
    if (code == BN_CLICKED && !m_showing) {
        if (id == IDC_DO_IT_AGAIN && RelancesJob() != nullptr)
            RelancesJob()->Options().SetDoItAgain(m_doItAgain.GetCheck() ? 1 : 0);
        else if (id == IDC_AUTO || id == IDC_FIXE || id == IDC_INCREMENT ||
                 id == IDC_FICHE_CLIENT || id == IDC_INDIQUE || id == IDC_JOURS_DEPASSE)
            UpdateControls();
    }
    return CPrintDefaultPage::OnCommand(wParam, lParam);
}

void COptionRelances::OnEditChanged(UINT id) {
    CPrintRelances* job = RelancesJob();
    if (job == nullptr)
        return;
    auto options = job->Options();
    switch (id) {
    case IDC_NB_JOURS:
        // The minimal days and the level-1 threshold follow one another.
        options.SetNbJours(RelanceEditNumber(m_nbJours));
        // This raises EN_CHANGE for the other field, whose case writes back here. Clearing the
        // days stores 0, puts "0" in level 1, then "0" in the days; the texts now match and the
        // exchange stops.
        SetRelanceEditNumber(m_niveau1, options.NbJours());
        break;
    case IDC_NIVEAU1:
        options.SetNbJoursRel1(RelanceEditNumber(m_niveau1));
        SetRelanceEditNumber(m_nbJours, options.NbJoursRel1());
        break;
    case IDC_NIVEAU2:
        options.SetNbJoursRel2(RelanceEditNumber(m_niveau2));
        break;
    case IDC_NIVEAU3:
        options.SetNbJoursRel3(RelanceEditNumber(m_niveau3));
        break;
    case IDC_NIVEAU:
        // An emptied field stores level 0, which the dialog refuses on confirmation rather than
        // here, so the user can finish typing.
        options.SetNumRelance(uint8_t(RelanceEditNumber(m_niveau)));
        break;
    case IDC_MONTANT:
        options.SetMontantEncours(ParseDecimal(m_montant.GetWindowText().c_str(), nullptr));
        break;
    default:
        break;
    }
}
