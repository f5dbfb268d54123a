/*
 * Runs the print dialog around a sheet of option pages and turns the way it is closed into a
 * report run. OnInitDialog builds the sheet, and a short timer then restores the saved values page
 * by page. The closing commands go through ValidateOptions, which has the pages already shown copy
 * their controls into the job, and then pass their control id to EndDialog. RunPrintDialog takes
 * that id as the job's end code, sets the output and starts the job.
 */
#include "print/framework/PrintDlg.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DialogTemplate.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"

#include <QWidget>
#include <algorithm>
#include <cstring>

using namespace tx::print;

namespace {
constexpr UINT_PTR kPrintRestoreTimer = 151;
// The currency page restores nothing of its own.
constexpr UINT kCurrencyPage = 4397;
} // namespace

IMPLEMENT_DYNAMIC(CPrintDlg, GDialog)

BEGIN_MESSAGE_MAP(CPrintDlg, GDialog)
ON_WM_TIMER()
ON_COMMAND(IDC_RAZ, OnRaz)
ON_COMMAND(IDC_RESET_PARAMS, OnRaz)
ON_COMMAND(IDC_PREVIEW, OnPreview)
ON_COMMAND(IDC_FILTERS, OnFilters)
ON_COMMAND(IDC_MODEL_BUTTON, OnModelSetup)
ON_COMMAND(IDC_CONFIGURE, OnConfigurePrinter)
ON_COMMAND(IDC_FAX, OnFax)
ON_COMMAND(IDC_PRINT, OnPrint)
ON_COMMAND(IDC_PDF, OnPdf)
ON_COMMAND(IDC_EXPORT_AVANCE, OnExportAvance)
ON_CONTROL(CBN_DROPDOWN, IDC_PREVIEW, OnPreviewMenu)
ON_COMMAND(IDC_SAVE_PARAMS, OnSaveParams)
ON_UPDATE_COMMAND_UI(IDC_EXPORT_AVANCE, OnUpdateExportAvance)
ON_UPDATE_COMMAND_UI(IDC_FILTERS, OnUpdateFilters)
ON_UPDATE_COMMAND_UI(IDC_SAVE_PARAMS, OnUpdateSaveParams)
ON_UPDATE_COMMAND_UI(IDC_RESET_PARAMS, OnUpdateSaveParams)
END_MESSAGE_MAP()

CPrintDlg::CPrintDlg(uint32_t tableNumber, SPrintOption* job, UINT templateId, CWnd* parent)
    : GDialog(templateId != 0 ? templateId : kTemplate, parent),
      m_autoSave(CSaveParamPrint::SavesAtEachPrint()), m_tableNumber(tableNumber), m_job(job) {
    if (job != nullptr) {
        m_dictionary = Dictionary();
        if (tableNumber != 0)
            job->TableNumber = int32_t(tableNumber);
    }
    if (const DDico* dico = Dictionary(); dico != nullptr && tableNumber != 0)
        m_tableItem = dico->GetTable(tableNumber);
}

CPrintDlg::~CPrintDlg() = default;

// m_pages keeps a page even while ShowSelectionPages has it out of the sheet, so positions in
// m_pages and in m_sheet can differ.
void CPrintDlg::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
    m_sheet.AddPage(page);
}

CPropertyPage* CPrintDlg::GetPage(int position) const {
    return position >= 0 && size_t(position) < m_pages.size() ? m_pages[size_t(position)] : nullptr;
}

// Null when there is no page or the first one is not a CPrintDefaultPage, so callers must test it.
CPrintDefaultPage* CPrintDlg::FirstPage() const {
    return dynamic_cast<CPrintDefaultPage*>(GetPage(0));
}

int CPrintDlg::GetSortKeyNumber() const {
    const CPrintDefaultPage* page = FirstPage();
    return page != nullptr ? page->GetSortKeyNumber() : (m_job ? m_job->KeyRange.key : -1);
}

const EIxIndex* CPrintDlg::GetSortIndex() const {
    const CPrintDefaultPage* page = FirstPage();
    return page != nullptr ? page->GetSortIndex() : nullptr;
}

void CPrintDlg::SetSortIndex(const EIxIndex* index, bool save) {
    if (CPrintDefaultPage* page = FirstPage())
        page->SetSortIndex(index, save);
}

// Builds a key bound of exactly the field's width: the text, cut if needed, then filler up to a
// last byte that stays zero. For a width of 5, "AB" gives 41 42 FF FF 00 as the upper bound and 41
// 42 01 01 00 as the lower one. An unknown field or a zero width gives an empty Chaine.
Chaine CPrintDlg::MakeKeyBound(const Chaine& text, const char* field, const DRubricTable& rubric,
                               bool upper) {
    const DVariable* variable = rubric.FindVariable(field);
    if (variable == nullptr || variable->GetWidth() == 0)
        return Chaine();
    const int size = int(variable->GetWidth());
    std::string bound(size_t(size), '\0');
    const int kept = std::min(text.GetLength(), size - 1);
    std::memcpy(bound.data(), text.c_str(), size_t(kept));
    for (int i = kept; i < size - 1; ++i)
        bound[size_t(i)] = upper ? '\xFF' : '\x01';
    return Chaine(bound.data(), size);
}

void CPrintDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PREVIEW, m_previewButton);
}

BOOL CPrintDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_sheet.Create(this, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT);
    m_sheet.ModifyStyle(0, WS_TABSTOP);
    // Comes after the sheet's creation, because the settings are applied only to an orders combo
    // that already has a window.
    RestoreReportSettings();
    if (CWnd* place = GetDlgItem(kPlaceholder)) {
        CRect rect;
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // The pages take the room their largest one needs, as a sheet of its own would: the
        // dialog grows by what the placeholder lacks, its buttons following its lower edge.
        const QSize needed = m_sheet.GetWidget()->minimumSizeHint();
        // Each difference is held at 0 or more, so the dialog can grow but not shrink: a 300 x 200
        // placeholder and pages needing 340 x 180 give 40 x 0.
        const QSize lack(std::max(0, needed.width() - rect.Width()),
                         std::max(0, needed.height() - rect.Height()));
        rect.right += lack.width();
        rect.bottom += lack.height();
        if (!lack.isNull())
            GetWidget()->resize(GetWidget()->size() + lack);
        m_sheet.MoveWindow(rect);
    }
    m_exportAvanceEnabled = true;
    const std::string caption = GetWindowText();
    // The caption is settled before the restore timer fires, since the saved values are looked up
    // under it.
    if ((caption.empty() || caption == "Impression") && !m_reportTitle.IsEmpty())
        SetWindowText(m_reportTitle.c_str());
    if (m_previewButton.IsWindow())
        m_previewButton.SetPushButtonStyle(GXTPButton::kStyleSplit);
    // The template's IDC_RAZ control decides whether values can be saved: present, it is only
    // hidden; absent, saving at each print is turned off and the save and reset commands are
    // greyed.
    if (CWnd* raz = GetDlgItem(IDC_RAZ)) {
        raz->ShowWindow(SW_HIDE);
    } else {
        m_autoSave = false;
        m_saveMenuDisabled = true;
    }
    SetTimer(kPrintRestoreTimer, 5);
    return TRUE;
}

// Restores once, after OnInitDialog has returned. The first page's saved values decide for the
// whole sheet: without them no page is brought up. Showing the others in turn also lets
// ValidateOptions take them in, since it skips pages never shown.
void CPrintDlg::OnTimer(UINT_PTR id) {
    if (id != kPrintRestoreTimer) {
        CWnd::OnTimer(id);
        return;
    }
    KillTimer(kPrintRestoreTimer);
    CPrintDefaultPage* first = FirstPage();
    const Chaine caption(GetWindowText().c_str());
    if (first == nullptr || !first->HasSavedParams(caption))
        return;
    first->RestoreParams(true);
    // Each further page restores its own values when it is first shown.
    for (int i = 1; i < m_sheet.GetPageCount(); ++i)
        if (CPropertyPage* page = m_sheet.GetPage(i); page->GetTemplateId() != kCurrencyPage)
            m_sheet.SetActivePage(i);
    m_sheet.SetActivePage(0);
}

// DeviseLocale is stored in the opposite sense to what the combo takes, so true, the default,
// means no foreign currency. The order is restored last, once the combo has both settings; without
// an orders combo nothing is applied.
void CPrintDlg::RestoreReportSettings() {
    const ERegKey key(kRegAppUser, m_reportTitle);
    const bool localCurrency = ERegValue(key, "DeviseLocale").GetBool(true);
    const int32_t depots = ERegValue(key, "Choix Depots").Get(1);
    CPrintDefaultPage* first = FirstPage();
    CTriVariableComboPrint* orders = first != nullptr ? first->GetSortVariableCombo() : nullptr;
    if (orders == nullptr || !orders->IsWindow())
        return;
    orders->SetForeignCurrency(!localCurrency);
    orders->SetChoixDepots(depots);
    first->RestoreSortIndex();
}

// Fills the job from the dialog, and may run several times before the dialog closes. The pages go
// first, then the dialog's own controls, then the model from the first page's combo.
bool CPrintDlg::ValidateOptions() {
    // The pages give the filters anew at each validation (a print the printer refused is
    // validated again).
    if (m_job != nullptr)
        m_job->Filter = nullptr;
    for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
        auto* page = dynamic_cast<CPrintDefaultPage*>(m_sheet.GetPage(i));
        if (page == nullptr || !page->IsActivated() || !page->IsWindow())
            continue;
        // A page saves only what shows: it is brought to the front first.
        if (m_autoSave)
            m_sheet.SetActivePage(i);
        page->SendMessage(kMsgApplyOptions);
    }
    UpdateData(TRUE);
    CPrintDefaultPage* first = FirstPage();
    if (m_job == nullptr || m_dictionary == nullptr || first == nullptr || !first->HasModelCombo())
        return true;
    CIconCombo& models = first->GetModelCombo();
    m_job->Model = models.GetCurSel() >= 0 ? models.GetLBText(models.GetCurSel()).c_str() : "";
    m_job->ModelPath = GetModelPath(m_job->ReportName, m_job->Model);
    if (m_job->Model.IsEmpty())
        m_job->ModelPath = Chaine();
    // A model picked for an advanced export does not replace the one remembered for the report.
    if (!m_exportMode)
        SaveModel(m_job->ReportName, m_job->Model);
    return true;
}

void CPrintDlg::EditModel() {
    if (!IsWindow() || m_job == nullptr)
        return;
    CPrintDefaultPage* first = FirstPage();
    EditChosenModel(m_job,
                    first != nullptr && first->HasModelCombo() ? &first->GetModelCombo() : nullptr);
    if (first != nullptr && first->IsWindow())
        first->FillModelCombo();
}

void CPrintDlg::EnablePreview(bool enable) {
    if (m_previewButton.IsWindow())
        m_previewButton.EnableWindow(enable);
}

// Adds or removes the pages in m_selectionPages or, when that is empty, those after the first: the
// second and third of three. Pages already in the wanted state are left alone, so a repeated call
// changes nothing.
void CPrintDlg::ShowSelectionPages(bool show) {
    std::vector<CPropertyPage*> concerned = m_selectionPages;
    if (concerned.empty())
        concerned.assign(m_pages.begin() + std::min<size_t>(1, m_pages.size()), m_pages.end());
    const CPropertyPage* active = m_sheet.GetActivePage();
    bool added = false;
    for (CPropertyPage* page : concerned) {
        const int at = m_sheet.GetPageIndex(page);
        if (!show && at >= 0) {
            m_sheet.RemovePage(at);
        } else if (show && at < 0) {
            m_sheet.AddPage(page);
            added = true;
        }
    }
    if (!added || !IsWindow())
        return;
    const Chaine caption(GetWindowText().c_str());
    auto* first = FirstPage();
    if (first == nullptr || !first->HasSavedParams(caption))
        return;
    // The pages are shown in turn to restore their saved values, as in OnTimer, and the page that
    // was in front comes back. It is still in the sheet, since a call that adds pages removes
    // none.
    for (CPropertyPage* page : concerned)
        if (m_sheet.GetPageIndex(page) >= 0)
            m_sheet.SetActivePage(page);
    m_sheet.SetActivePage(const_cast<CPropertyPage*>(active));
}

void CPrintDlg::Validate(int code) {
    if (ValidateOptions())
        EndDialog(code);
}

void CPrintDlg::OnPreview() {
    Validate(IDC_PREVIEW);
}

// The export mode is cleared before validation so that the model is remembered. If the printer
// choice is cancelled, the dialog stays open with the job already filled, and the next closing
// command validates again.
void CPrintDlg::OnPrint() {
    m_exportMode = false;
    if (m_job != nullptr)
        m_job->PrinterId = 0;
    if (!ValidateOptions())
        return;
    if (m_job == nullptr || ConfirmPrinter(*m_job, this))
        EndDialog(IDC_PRINT);
}

void CPrintDlg::OnPdf() {
    m_exportMode = false;
    Validate(IDC_PDF);
}

void CPrintDlg::OnFax() {
    m_exportMode = false;
    Validate(IDC_FAX);
}

void CPrintDlg::OnFilters() {
    if (auto* page = dynamic_cast<CPrintDefaultPage*>(m_sheet.GetActivePage()))
        page->OnFilters();
}

void CPrintDlg::OnConfigurePrinter() {
    ConfigurePrinters();
}

// Toggles a mode without closing the dialog; OnUpdateExportAvance shows it as the command's check
// mark.
void CPrintDlg::OnExportAvance() {
    m_exportMode = !m_exportMode;
    if (m_job != nullptr)
        m_job->OutputKind =
            m_exportMode ? tx::report::kOutputAdvancedExport : tx::report::kOutputDevice;
}

void CPrintDlg::OnRaz() {
    for (int i = 0; i < m_sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CPrintDefaultPage*>(m_sheet.GetPage(i));
            page != nullptr && page->IsActivated() && page->IsWindow())
            page->ResetParams();
}

// The active page is saved first, as it already shows; the others must come to the front to be
// saved, and the active one is put back at the end. Pages never shown are skipped.
void CPrintDlg::OnSaveParams() {
    CPropertyPage* active = m_sheet.GetActivePage();
    if (auto* page = dynamic_cast<CPrintDefaultPage*>(active))
        page->SaveParams();
    for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
        auto* page = dynamic_cast<CPrintDefaultPage*>(m_sheet.GetPage(i));
        if (page == nullptr || page == active || !page->IsActivated())
            continue;
        m_sheet.SetActivePage(i);
        page->SaveParams();
    }
    if (active != nullptr)
        m_sheet.SetActivePage(active);
}

void CPrintDlg::OnPreviewMenu() {
    ShowPrintMenu(*this, m_previewButton, m_menuId);
}

void CPrintDlg::OnUpdateExportAvance(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_exportMode ? 1 : 0);
    pCmdUI->Enable(m_exportAvanceEnabled);
}

void CPrintDlg::OnUpdateFilters(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_filtersEnabled);
}

void CPrintDlg::OnUpdateSaveParams(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_saveMenuDisabled);
}

namespace tx::print {

// The job must be the one the dialog was built with, since the pages' choices reach it through the
// dialog's pointer. When the end code gives no output, the job is destroyed with the unique_ptr
// and false is returned.
bool RunPrintDialog(CPrintDlg& dialog, std::unique_ptr<SPrintOption> job, const Chaine& title,
                    tx::report::ReportCallback callback, bool sorted) {
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    // The title is made before the release, because the unique_ptr is null afterwards. The sort
    // index still belongs to the dialog's first page, so that page must stay alive while Run uses
    // it.
    const Chaine runTitle = RunTitle(job->EndCode, title);
    job.release()->Run(callback, runTitle, nullptr, sorted ? dialog.GetSortIndex() : nullptr);
    return true;
}

} // namespace tx::print
