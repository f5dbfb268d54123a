// The archiving wizard's pages.
#include "windows/frames/ArchiveWizard.h"

#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"

#include <filesystem>

IMPLEMENT_DYNAMIC(CWizArchivage1, CPropertyPage)
IMPLEMENT_DYNAMIC(CWizArchivage3, CPropertyPage)
IMPLEMENT_DYNAMIC(CWizArchivage, CPropertySheet)

namespace {

// One less than the size of m_path, whose bytes all start at zero. The copies into the buffer and
// the edit's binding must use the same length.
constexpr int kMaxPath = 260;

} // namespace

CWizArchivage1::CWizArchivage1() : CPropertyPage(IDD_WIZ_ARCHIVE_INTRO) {
    m_bHideHeader = TRUE;
}

// The introduction is the first page, so it offers Next and no Back.
BOOL CWizArchivage1::OnSetActive() {
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CWizArchivage3, CPropertyPage)
ON_CBN_SELCHANGE(IDC_ARCHIVE_TABLES, OnTableChanged)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

CWizArchivage3::CWizArchivage3(CWizArchivage& wizard)
    : CPropertyPage(IDD_WIZ_ARCHIVE_FILE, 0, tx::res::ids::kArchiveFileTitle,
                    tx::res::ids::kArchiveFileSubtitle),
      m_wizard(wizard) {}

// Builds the file edit in code and fills the table list for the legal export only. The first
// proposal is made last, because it needs both the edit and the selection.
BOOL CWizArchivage3::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    using tx::ui::DluToPixelsX;
    using tx::ui::DluToPixelsY;
    m_file.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                  CRect(DluToPixelsX(21), DluToPixelsY(24), DluToPixelsX(301), DluToPixelsY(37)),
                  this, IDC_ARCHIVE_FILE);
    // The lambda keeps a pointer to this page, which holds the edit as a member, so the page must
    // stay where it is while the edit lives.
    m_file.onBrowse = [this] { OnBrowse(); };
    m_tables.SubclassDlgItem(IDC_ARCHIVE_TABLES, this);
    // The item data is set at the index AddString returns, so a table's number stays with its
    // header even if the list sorts its entries.
    if (m_wizard.m_mode == kArchiveLegalExport) {
        if (const DDico* dico = m_wizard.m_context.dico)
            for (const auto& table : dico->GetTables())
                m_tables.SetItemData(m_tables.AddString(table->GetHeader().c_str()),
                                     table->GetAccelerator());
        m_tables.SetCurSel(0);
    } else {
        // In the other modes the list stays empty as well as hidden: GetCurSel is negative, the
        // name starts with "Archive" and m_tableId stays 0.
        if (CWnd* label = GetDlgItem(IDC_ARCHIVE_TABLE_LABEL))
            label->ShowWindow(SW_HIDE);
        m_tables.ShowWindow(SW_HIDE);
    }
    // Called by hand, because SetCurSel sends no CBN_SELCHANGE.
    OnTableChanged();
    return TRUE;
}

// Picks the first part of the name: the selected table's header for the legal export, otherwise
// "Archive". The leading :: calls the free function of the same name; without it the method would
// be looked up instead.
Chaine CWizArchivage3::MakeArchiveFileName(const Chaine& folder) {
    Chaine base("Archive");
    if (m_wizard.m_mode == kArchiveLegalExport && m_tables.GetCurSel() >= 0)
        base = m_tables.GetLBText(m_tables.GetCurSel()).c_str();
    const ArchiveWizardContext& c = m_wizard.m_context;
    return ::MakeArchiveFileName(folder, base, c.shortName, c.dossierName, c.today);
}

// Replaces the path by a new proposal, also when the user had typed one, and notes the chosen
// table for Run. Without an archive folder the path is left empty.
void CWizArchivage3::OnTableChanged() {
    const Chaine& folder = m_wizard.m_context.folder;
    // With an error_code, create_directories reports a failure here instead of throwing; a
    // proposal is made either way.
    std::error_code error;
    if (!folder.IsEmpty())
        std::filesystem::create_directories(tx::core::NativePath(folder), error);
    const Chaine path = folder.IsEmpty() ? folder : MakeArchiveFileName(folder);
    path.CopyPadded(m_wizard.m_path, kMaxPath, '\0');
    m_file.Bind(kTypeZString, m_wizard.m_path, kMaxPath);
    m_file.ValueInString();
    if (const int sel = m_tables.GetCurSel(); sel >= 0)
        m_wizard.m_tableId = uint32_t(m_tables.GetItemData(sel));
}

// Back is offered only for kArchiveAll, as the legal export has no earlier page to show. Finish
// stays visible but greyed while m_path is not a valid file name, so this must run after a change
// of path by typing or browsing.
void CWizArchivage3::SetFinishButtons() {
    const DWORD back = m_wizard.m_mode == kArchiveAll ? DWORD(PSWIZB_BACK) : 0;
    const bool valid = Chaine(m_wizard.m_path).IsValidFileName();
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(back | (valid ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
}

BOOL CWizArchivage3::OnSetActive() {
    SetFinishButtons();
    return TRUE;
}

// FALSE makes it a save dialog, which asks before an existing file is chosen. Cancelling leaves
// the path and the buttons as they were.
void CWizArchivage3::OnBrowse() {
    CFileDialog dialog(FALSE, ".zip", m_wizard.m_path, OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       tx::core::ResourceText(tx::res::ids::kArchiveFileFilter).c_str(), this);
    if (dialog.DoModal() != IDOK)
        return;
    Chaine(dialog.GetPathName().c_str()).CopyPadded(m_wizard.m_path, kMaxPath, '\0');
    m_file.ValueInString();
    SetFinishButtons();
}

// Turns the typed text into an archive path; the callback supplies a proposed name for a folder.
// The result goes back into both the buffer and the edit, so the user sees the path that will be
// used.
void CWizArchivage3::OnPathEdited() {
    // The edit tells of its new text before it stores it.
    const Chaine path = EditedArchivePath(
        m_file.GetText(), [this](const Chaine& folder) { return MakeArchiveFileName(folder); });
    path.CopyPadded(m_wizard.m_path, kMaxPath, '\0');
    m_file.ValueInString();
    SetFinishButtons();
}

LRESULT CWizArchivage3::OnFieldModified(WPARAM wParam, LPARAM) {
    // wParam carries the id of the control that changed.
    if (wParam == IDC_ARCHIVE_FILE)
        OnPathEdited();
    return 1;
}

// The start page is an index in the order of the AddPage calls: 0 is the introduction, 1 the file
// page. Swapping those calls would start the legal export on the wrong page. The context is held
// by reference and must outlive the wizard.
CWizArchivage::CWizArchivage(ArchiveMode mode, const ArchiveWizardContext& context)
    // The legal export starts on the file page: it has no introduction.
    : CPropertySheet(tx::res::ids::kArchiveSheetCaption, nullptr,
                     mode == kArchiveLegalExport ? 1 : 0),
      m_mode(mode), m_context(context), m_file(*this) {
    AddPage(&m_intro);
    AddPage(&m_file);
    SetWizardMode();
}

// The path and table number are written only after Finish; on any other ending the caller's
// variables keep their values. The table number is 0 except for the legal export.
bool ArchiveWizardWindow::Run(ArchiveMode mode, Chaine& path, uint32_t& tableId) {
    CWizArchivage wizard(mode, m_context);
    if (wizard.DoModal() != ID_WIZFINISH)
        return false;
    path = wizard.m_path;
    tableId = mode == kArchiveLegalExport ? wizard.m_tableId : 0;
    return true;
}
