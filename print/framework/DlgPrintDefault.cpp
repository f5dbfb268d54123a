/*
 * Runs a one-page print dialog around a job: the controls are filled from the job, the dictionary
 * table and the model library, and the user's choices go back into the job through
 * ValidateOptions. The print, PDF and export commands close the dialog only when that method
 * accepts the values, and the id given to EndDialog tells the caller which output was chosen.
 * Values saved under the caption are put back by a short timer once the dialog is set up. The
 * templates of derived dialogs may lack some controls, hence the many IsWindow tests.
 */
#include "print/framework/DlgPrintDefault.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/report/ModelLibrary.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintFilters.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/LookupDialog.h"

#include <QWidget>

using namespace tx::print;

namespace {

namespace ids = tx::res::ids;
// The id of the timer that puts the saved values back once.
constexpr UINT_PTR kRestoreTimer = 151;

// Qt wants Unicode, while the resource texts are in code page 1252.
QString Q(const Chaine& text) {
    return QString::fromStdString(tx::core::Cp1252ToUtf8(text.c_str()));
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgPrintDefault, GDialog)

BEGIN_MESSAGE_MAP(CDlgPrintDefault, GDialog)
ON_WM_TIMER()
ON_COMMAND(IDC_RAZ, OnRaz)
ON_COMMAND(IDC_RESET_PARAMS, OnRaz)
ON_COMMAND(IDC_OPTIONS, OnOptionsCommand)
ON_MESSAGE(tx::windows::kMsgOpenList, OnLookup)
ON_BN_CLICKED(IDC_PRINT_SELECTION, OnPrintSelection)
ON_BN_CLICKED(IDC_EURO, OnEuro)
ON_BN_CLICKED(IDC_THOUSANDS, OnThousands)
ON_COMMAND(IDC_PRINT, OnPrintCommand)
ON_COMMAND(IDC_PREVIEW, OnPreviewCommand)
ON_COMMAND(IDC_CONFIGURE, OnConfigureCommand)
ON_COMMAND(IDC_EXPORT, OnExport)
ON_COMMAND(IDC_PDF, OnPdfCommand)
ON_CBN_DROPDOWN(IDC_MODEL_COMBO, OnModelDropDown)
ON_COMMAND(IDC_FILTERS, OnFiltersCommand)
ON_COMMAND(IDC_MODEL_BUTTON, OnModelCommand)
ON_COMMAND(IDC_SAVE_PARAMS, OnSaveParams)
ON_CONTROL(CBN_DROPDOWN, IDC_PREVIEW, OnPreviewMenu)
ON_UPDATE_COMMAND_UI(IDC_FILTERS, OnUpdateFilters)
ON_UPDATE_COMMAND_UI(IDC_SAVE_PARAMS, OnUpdateSaveParams)
ON_UPDATE_COMMAND_UI(IDC_RESET_PARAMS, OnUpdateSaveParams)
END_MESSAGE_MAP()

CDlgPrintDefault::CDlgPrintDefault(uint32_t tableNumber, SPrintOption* job, UINT templateId,
                                   CWnd* parent)
    : GDialog(templateId != 0 ? templateId : kTemplate, parent), m_tableNumber(tableNumber),
      m_filterStorage(std::make_unique<PrintFilters>()), m_job(job) {
    // Without a job m_dictionary stays null, and FillModelCombo and ValidateOptions then leave the
    // models alone.
    if (job != nullptr)
        m_dictionary = Dictionary();
    // Table number 0 means no table: m_tableItem stays null, the sort list stays empty and
    // OnFilters does nothing.
    if (const DDico* dico = Dictionary(); dico != nullptr && tableNumber != 0)
        m_tableItem = dico->GetTable(tableNumber);
}

// Defined here because the header only declares PrintFilters, and unique_ptr needs the complete
// type to delete it.
CDlgPrintDefault::~CDlgPrintDefault() = default;

// The key is read from the live window, so it needs the final caption: a dialog titled "Remises"
// saves under "Remises_Dialog". Changing a caption therefore loses sight of the values saved under
// the old one.
Chaine CDlgPrintDefault::ParamsKey() const {
    return Chaine(GetWindowText().c_str()) + "_Dialog";
}

void CDlgPrintDefault::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRINT_SELECTION, m_printSelectionCheck);
    DDX_Control(pDX, IDC_EURO, m_euroCheck);
    DDX_Control(pDX, IDC_THOUSANDS, m_thousandsCheck);
    DDX_Control(pDX, IDC_FILTER_COMBO, m_filterCombo);
    DDX_Control(pDX, IDC_SORT_COMBO, m_sortCombo);
    DDX_Control(pDX, IDC_MODEL_COMBO, m_modelCombo);
    DDX_Control(pDX, IDC_MODEL_BUTTON, m_modelButton);
    DDX_Control(pDX, IDC_CONFIGURE, m_configureButton);
    DDX_Control(pDX, IDC_EXPORT, m_exportButton);
    DDX_Control(pDX, IDC_PDF, m_pdfButton);
    DDX_Control(pDX, IDC_PRINT, m_printButton);
    DDX_Control(pDX, IDC_PREVIEW, m_previewButton);
}

BOOL CDlgPrintDefault::OnInitDialog() {
    // A dialog with an options dialog but no caption of its own takes one from the table's header.
    // It must be set before the timer fires, as ParamsKey builds the key from it.
    if (m_optionsDialog != nullptr && GetWindowText().empty() && m_tableItem != nullptr) {
        Chaine caption;
        caption.FormatRes(ids::kImpressionsSurFichier, m_tableItem->GetHeader().c_str());
        SetWindowText(caption.c_str());
    }
    // The base call runs the data exchange that binds the control members; the IsWindow tests
    // below depend on it.
    GDialog::OnInitDialog();
    if (m_filterCombo.IsWindow()) {
        FillFilterCombo();
        m_filterCombo.SetCurSel(0);
    }
    if (m_sortCombo.IsWindow()) {
        FillSortCombo();
        m_sortCombo.SetCurSel(0);
    }
    if (m_job != nullptr) {
        if (m_euroCheck.IsWindow())
            m_euroCheck.SetCheck(m_job->InEuro);
        if (m_thousandsCheck.IsWindow())
            m_thousandsCheck.SetCheck(m_job->InThousands);
    }
    // The check shows only when the job carries a selection, and it is then ticked from the start.
    if (m_printSelectionCheck.IsWindow()) {
        const bool selection = m_job != nullptr && !m_job->Selection.empty();
        m_printSelectionCheck.ShowWindow(selection ? SW_SHOW : SW_HIDE);
        m_printSelectionCheck.SetCheck(selection ? 1 : 0);
        // Called by hand because SetCheck sends no click: it stores the state in the job and greys
        // the filter and sort controls to match.
        OnPrintSelection();
    }
    const PrintHost& host = GetPrintHost();
    if (m_exportButton.IsWindow()) {
        // The host may supply its own label; with no hook, or an empty answer, the resource text
        // is used.
        const Chaine label = host.exportButtonLabel ? host.exportButtonLabel() : Chaine();
        m_exportButton.SetWindowText(
            (label.IsEmpty() ? tx::core::ResourceText(ids::kBoutonExport) : label).c_str());
        m_exportButton.ShowWindow(SW_SHOW);
    }
    FillModelCombo();
    if (m_pdfButton.IsWindow()) {
        const Chaine label = host.pdfButtonLabel ? host.pdfButtonLabel() : Chaine();
        m_pdfButton.SetWindowText(
            (label.IsEmpty() ? tx::core::ResourceText(ids::kBoutonFichierPdf) : label).c_str());
        m_pdfButton.ShowWindow(SW_SHOW);
    }
    if (m_modelButton.IsWindow())
        m_modelButton.GetWidget()->setToolTip(Q(tx::core::ResourceText(ids::kTipModele)));
    if (m_previewButton.IsWindow())
        m_previewButton.SetPushButtonStyle(GXTPButton::kStyleSplit);
    // The presence of the reset button in the template decides whether values are kept. With it,
    // the button is hidden and m_autoSave is left as it was; without it, automatic saving is
    // switched off and the save and reset commands are greyed.
    if (CWnd* raz = GetDlgItem(IDC_RAZ)) {
        raz->ShowWindow(SW_HIDE);
    } else {
        m_autoSave = false;
        m_saveMenuDisabled = true;
    }
    // The saved values wait for the message loop, so that the rest of a derived OnInitDialog runs
    // first: CDlgPrintCopies, for one, sets its spin range after calling this method.
    SetTimer(kRestoreTimer, 5);
    return TRUE;
}

void CDlgPrintDefault::OnTimer(UINT_PTR id) {
    if (id != kRestoreTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // Stopped at once, so the restore happens a single time and cannot overwrite what the user
    // enters later.
    KillTimer(kRestoreTimer);
    const Chaine key = ParamsKey();
    if (HasSavedParams(key))
        RestoreParams(this, key, false);
}

// Refills the model list and greys the buttons that need a model. It runs at opening, when the
// list drops down, after a model is edited and before an export, so it must stand being repeated.
void CDlgPrintDefault::FillModelCombo() {
    if (!IsWindow() || m_job == nullptr)
        return;
    // Done before the combo is tested: a dialog without a model list still gives its job the last
    // saved model.
    if (m_job->Model.IsEmpty())
        m_job->Model = SavedModel(m_job->ReportName);
    if (!m_modelCombo.IsWindow())
        return;
    // Emptied before the dictionary test, so without a dictionary the list is left empty and the
    // buttons are left as they were.
    m_modelCombo.ResetContent();
    if (m_dictionary == nullptr)
        return;
    const bool models = FillModels(m_modelCombo, m_job->ReportName, m_job->Model) > 0;
    const bool both = GetDlgItem(IDC_PRINT) != nullptr && GetDlgItem(IDC_PREVIEW) != nullptr;
    // Without models the preview button is always greyed. With models it is enabled again only if
    // the template has both a print and a preview button; in a template with preview alone its
    // state is not touched.
    if (m_previewButton.IsWindow() && (!models || both))
        m_previewButton.EnableWindow(models);
    if (m_pdfButton.IsWindow())
        m_pdfButton.EnableWindow(models);
    if (m_exportButton.IsWindow())
        m_exportButton.EnableWindow(models);
}

void CDlgPrintDefault::FillFilterCombo() {
    if (m_filterCombo.IsWindow())
        m_filterStorage->Fill(m_filterCombo, m_tableItem);
}

// Lists the key numbers in table order: a table with three keys gives 0, 1, 2. Being virtual, it
// lets a derived dialog offer another list.
void CDlgPrintDefault::BuildSortKeys() {
    m_sortKeys.clear();
    if (m_tableItem != nullptr)
        for (size_t key = 0; key < m_tableItem->GetKeys().size(); ++key)
            m_sortKeys.push_back(int(key));
}

void CDlgPrintDefault::FillSortCombo() {
    BuildSortKeys();
    m_sortCombo.ResetContent();
    // m_tableItem needs no test with the keys built above: without a table the list is empty and
    // the loop never runs.
    for (const int key : m_sortKeys)
        if (const DKey* desc = m_tableItem->GetKey(key))
            m_sortCombo.AddString(desc->GetHeader().c_str(), kIconKey);
    m_sortCombo.FitDroppedWidth();
}

// Moves the dialog's values into the job. The data exchange comes first because it can refuse a
// value; nothing below runs in that case, and the callers that test the result keep the dialog
// open.
bool CDlgPrintDefault::ValidateOptions() {
    // A value the dialog refuses has been told; the dialog stays open on it.
    if (!UpdateData(TRUE))
        return false;
    if (m_job != nullptr && m_dictionary != nullptr && m_modelCombo.IsWindow()) {
        // No choice in the list gives an empty model and an empty path, never the path of an
        // earlier model.
        const int chosen = m_modelCombo.GetCurSel();
        m_job->Model = chosen >= 0 ? m_modelCombo.GetLBText(chosen).c_str() : "";
        m_job->ModelPath =
            m_job->Model.IsEmpty() ? Chaine() : GetModelPath(m_job->ReportName, m_job->Model);
        // The choice is remembered per report name, and SavedModel finds it again for a job that
        // names no model.
        if (m_saveModel)
            SaveModel(m_job->ReportName, m_job->Model);
    }
    if (m_job != nullptr && m_sortCombo.IsWindow() && m_sortCombo.GetCurSel() >= 0) {
        // The row in the combo serves as the key number, which relies on BuildSortKeys and
        // FillSortCombo keeping the order of the table's keys.
        m_sortPosition = m_sortCombo.GetCurSel();
        m_job->KeyRange.key = m_sortPosition;
    }
    if (m_job != nullptr && m_filterCombo.IsWindow() && m_filterCombo.GetCurSel() >= 0)
        m_job->Filter = m_filterStorage->Chosen(m_filterCombo, m_tableItem);
    if (m_job != nullptr) {
        if (m_euroCheck.IsWindow())
            m_job->InEuro = uint8_t(m_euroCheck.GetCheck());
        if (m_thousandsCheck.IsWindow())
            m_job->InThousands = uint8_t(m_thousandsCheck.GetCheck());
    }
    if (m_optionsDialog != nullptr)
        m_optionsDialog->UpdateData(TRUE);
    // Saved last, once the values have been accepted, so refused ones are not kept.
    if (m_autoSave)
        OnSaveParams();
    return true;
}

void CDlgPrintDefault::OnPrint() {
    if (!ValidateOptions())
        return;
    // Refusing the printer returns to the dialog, with the options already in the job. A dialog
    // without a job has nothing to confirm and closes directly.
    if (m_job == nullptr || ConfirmPrinter(*m_job, this))
        EndDialog(IDC_PRINT);
}

void CDlgPrintDefault::OnPreview() {
    ValidateOptions();
    EndDialog(IDC_PREVIEW);
}

// Closes like OnPrint but asks for no printer.
void CDlgPrintDefault::OnPdf() {
    if (ValidateOptions())
        EndDialog(IDC_PDF);
}

void CDlgPrintDefault::OnConfigurePrinter() {
    ConfigurePrinters();
}

// An export needs the model whose name is the export resource text, compared without regard to
// case. When it is in the list it is selected and the dialog closes with the export code; when it
// is not, the designer opens for this report, a message names the model to create, and the dialog
// stays open.
void CDlgPrintDefault::OnExport() {
    const Chaine exportName = tx::core::ResourceText(ids::kModeleExport);
    if (!m_exportFound && m_job != nullptr) {
        // The library is read again on each search, so a model created since the last attempt is
        // found.
        if (tx::report::ObjLib* library = GetObjLib())
            library->Refresh();
        FillModelCombo();
        for (int i = 0; i < m_modelCombo.GetCount(); ++i)
            if (Chaine(m_modelCombo.GetLBText(i).c_str()).CompareNoCase(exportName) == 0) {
                m_exportFound = true;
                // Selected in the combo because ValidateOptions takes the job's model from there.
                m_modelCombo.SetCurSel(i);
            }
    }
    if (!m_exportFound) {
        // The empty model name asks for no particular model, as the wanted one does not exist yet.
        OpenModelDesigner(m_job != nullptr ? m_job->ReportName : Chaine(), Chaine());
        Chaine text;
        text.FormatRes(ids::kCreerModeleExport, exportName.c_str());
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Information, 0);
        return;
    }
    if (ValidateOptions())
        EndDialog(IDC_EXPORT);
}

void CDlgPrintDefault::EditModel() {
    if (!IsWindow())
        return;
    EditChosenModel(m_job, m_modelCombo.IsWindow() ? &m_modelCombo : nullptr);
    // Editing may have added or removed models, so the list and the state of the buttons are built
    // again.
    FillModelCombo();
}

void CDlgPrintDefault::OnFilters() {
    if (m_tableItem == nullptr)
        return;
    m_filterStorage->Edit(*m_tableItem, this);
    // The list of filters may have changed in the editor.
    FillFilterCombo();
}

void CDlgPrintDefault::OnModelDropDown() {
    // Read again at each opening of the list, so models added to the folder meanwhile appear.
    if (tx::report::ObjLib* library = GetObjLib())
        library->Refresh();
    FillModelCombo();
}

void CDlgPrintDefault::OnOptions() {
    if (m_optionsDialog != nullptr)
        m_optionsDialog->DoModal();
}

// Printing the selection makes filter, sort and options meaningless, so their controls are greyed
// while the check is on. A missing check counts as off, and controls absent from the template are
// skipped.
void CDlgPrintDefault::OnPrintSelection() {
    const bool on = m_printSelectionCheck.IsWindow() && m_printSelectionCheck.GetCheck() != 0;
    if (m_job != nullptr)
        m_job->PrintSelection = on ? 1 : 0;
    for (const UINT id : {IDC_FILTER_COMBO, IDC_SORT_COMBO, IDC_OPTIONS, IDC_FILTERS})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!on);
}

void CDlgPrintDefault::OnEuro() {
    if (m_job == nullptr || !m_euroCheck.IsWindow())
        return;
    m_job->InEuro = uint8_t(m_euroCheck.GetCheck());
    if (m_job->InEuro != 0) {
        // Euro and thousands exclude each other: ticking one clears the other in the job and on
        // the screen. Unticking changes only its own value, so both may be off.
        m_job->InThousands = 0;
        if (m_thousandsCheck.IsWindow())
            m_thousandsCheck.SetCheck(0);
    }
}

void CDlgPrintDefault::OnThousands() {
    if (m_job == nullptr || !m_thousandsCheck.IsWindow())
        return;
    m_job->InThousands = uint8_t(m_thousandsCheck.GetCheck());
    if (m_job->InThousands != 0) {
        // The mirror of OnEuro: thousands on puts the euro off.
        m_job->InEuro = 0;
        if (m_euroCheck.IsWindow())
            m_euroCheck.SetCheck(0);
    }
}

// The message carries the asking control as a CWnd pointer in lParam; a control that is not a
// GEditCombo is ignored.
LRESULT CDlgPrintDefault::OnLookup(WPARAM, LPARAM lParam) {
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam))) {
        tx::windows::OpenLookupDialog(*edit, this);
        // Nothing chosen: the edit shows again the record it holds, never a text it refused.
        edit->ValueInString();
    }
    return -1;
}

void CDlgPrintDefault::OnSaveParams() {
    SaveParams(this, ParamsKey());
}

void CDlgPrintDefault::OnRaz() {
    ResetParams(this, ParamsKey());
}

void CDlgPrintDefault::OnPreviewMenu() {
    ShowPrintMenu(*this, m_previewButton, m_menuId);
}

void CDlgPrintDefault::OnUpdateFilters(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

// Serves both the save and the reset commands, which are greyed together when the template has no
// reset button.
void CDlgPrintDefault::OnUpdateSaveParams(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_saveMenuDisabled);
}
