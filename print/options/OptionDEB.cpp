/*
 * Runs the options page where the user picks a flow, expedition or introduction, and a model for
 * each of the simplified and detailed forms. The page works directly on the job: clicks write its
 * flow, and FillModeles receives its model names by reference. The model lists are filled at
 * initialisation and again whenever one is dropped down, after the library is refreshed. Without a
 * job the page still opens, but its lists stay empty and clicks change nothing.
 */
#include "print/options/OptionDEB.h"

#include "platform/report/ModelLibrary.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintServices.h"
#include "windows/RadioGroups.h"

IMPLEMENT_DYNAMIC(COptionDEB, COptionPeriode)

namespace {

void RefreshModels() {
    // Without a library there is nothing to refresh, and the lists are filled as usual.
    if (tx::report::ObjLib* library = tx::print::GetObjLib())
        library->Refresh();
}

} // namespace

BEGIN_MESSAGE_MAP(COptionDEB, COptionPeriode)
ON_BN_CLICKED(COptionDEB::IDC_EXPEDITION, OnExpedition)
ON_BN_CLICKED(COptionDEB::IDC_INTRODUCTION, OnIntroduction)
ON_CBN_DROPDOWN(COptionDEB::IDC_SIMPLIFIED_MODEL, OnSimplifiedDropDown)
ON_CBN_DROPDOWN(COptionDEB::IDC_DETAILED_MODEL, OnDetailedDropDown)
END_MESSAGE_MAP()

void COptionDEB::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SIMPLIFIED_MODEL, m_simplifiedCombo);
    DDX_Control(pDX, IDC_DETAILED_MODEL, m_detailedCombo);
}

BOOL COptionDEB::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    tx::windows::GroupRadios(*this, {IDC_EXPEDITION, IDC_INTRODUCTION});
    // Any flow other than expedition shows as introduction.
    if (m_job != nullptr)
        tx::windows::SetRadioCheck(
            *this, m_job->flow == tx::print::kFluxExpedition ? IDC_EXPEDITION : IDC_INTRODUCTION,
            true);
    if (m_job != nullptr) {
        FillModeles(m_detailedCombo, m_job->detailedFamily, m_job->detailedModel);
        FillModeles(m_simplifiedCombo, m_job->simplifiedFamily, m_job->simplifiedModel);
    }
    return TRUE;
}

void COptionDEB::OnExpedition() {
    if (m_job != nullptr)
        m_job->flow = tx::print::kFluxExpedition;
}

void COptionDEB::OnIntroduction() {
    if (m_job != nullptr)
        m_job->flow = tx::print::kFluxIntroduction;
}

// A model added in the designer while the dialog is open is listed at the next opening.
void COptionDEB::OnSimplifiedDropDown() {
    // The refresh comes first, since the list is filled from what the library holds at that point.
    RefreshModels();
    if (m_job != nullptr)
        FillModeles(m_simplifiedCombo, m_job->simplifiedFamily, m_job->simplifiedModel);
}

void COptionDEB::OnDetailedDropDown() {
    RefreshModels();
    if (m_job != nullptr)
        FillModeles(m_detailedCombo, m_job->detailedFamily, m_job->detailedModel);
}

void COptionDEB::FillModeles(CIconCombo& combo, const Chaine& family, Chaine& model) {
    if (!IsWindow() || !combo.IsWindow())
        return;
    // A name the job already has is kept; the saved one fills an empty name. As this is the job's
    // own string, the name stays there even if the function returns early below.
    if (model.IsEmpty())
        model = tx::print::SavedModel(family);
    // Emptied before the dialog is looked up, so with no dialog or job the combo is left without
    // entries.
    combo.ResetContent();
    CPrintDlg* dialog = GetPrintDlg();
    if (dialog == nullptr || dialog->GetJob() == nullptr)
        return;
    // The preview follows the list just filled: it is enabled when FillModels answers more than 0
    // and disabled otherwise.
    dialog->EnablePreview(tx::print::FillModels(combo, family, model) > 0);
}
