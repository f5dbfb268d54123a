// Deleting a dossier's earlier years.
#include "maintenance/DelExercices.h"

#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

// Lists the years of one dossier that may be deleted and removes the chosen one after a
// confirmation. The folder is opened once, in the constructor, and every later step depends on
// that result. GetDeletableYears is the single rule for what may go: it fills the list and is
// asked again by DeleteYear just before the removal.
BEGIN_MESSAGE_MAP(EDelExercices, CDialog)
ON_BN_CLICKED(IDC_DEL_YEAR, OnDelete)
END_MESSAGE_MAP()

EDelExercices::EDelExercices(const Chaine& dossierPath, CWnd* pParent)
    : CDialog(IDD_DEL_EXERCICES, pParent) {
    m_open = m_folder.OpenAndCheck(dossierPath) != 0;
}

std::vector<int> EDelExercices::GetDeletableYears() const {
    std::vector<int> years;
    if (!m_open)
        return years;
    const int current = m_folder.GetCurrentExercice();
    const int last = m_folder.GetLastExercice();
    // The bound is exclusive and the current year is skipped: with current 3 and last 5, years 0,
    // 1, 2 and 4 are examined, and those with a data folder are kept.
    for (int year = 0; year < std::max(current, last); ++year)
        if (year != current && m_folder.GetDataPath(year).IsExistingDirectory())
            years.push_back(year);
    return years;
}

bool EDelExercices::DeleteYear(int year) {
    const std::vector<int> years = GetDeletableYears();
    // SupprimerExercice is reached only for a year that still qualifies now, whatever the caller
    // passes.
    return std::find(years.begin(), years.end(), year) != years.end() &&
           m_folder.SupprimerExercice(year);
}

BOOL EDelExercices::OnInitDialog() {
    CDialog::OnInitDialog();
    FillYears();
    return TRUE;
}

void EDelExercices::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEL_YEARS, m_years);
}

void EDelExercices::FillYears() {
    m_years.ResetContent();
    // Kept parallel to the list box: OnDelete turns the selected line into a year through the same
    // index.
    m_shown = GetDeletableYears();
    for (int year : m_shown) {
        Chaine folder = m_folder.GetDataPath(year);
        m_years.AddString(folder.Mid(folder.ReverseFindChar('/') + 1).c_str());
    }
    if (!m_shown.empty())
        m_years.SetCurSel(0);
    GetDlgItem(IDC_DEL_YEAR)->EnableWindow(!m_shown.empty());
}

void EDelExercices::OnDelete() {
    const int at = m_years.GetCurSel();
    if (at < 0 || size_t(at) >= m_shown.size())
        return;
    const int year = m_shown[size_t(at)];
    Chaine question;
    question.FormatMessageRes(ids::kDelYearAsk, Chaine(std::to_string(year).c_str()).c_str(),
                              m_folder.GetDataPath(year).c_str());
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    if (!DeleteYear(year))
        AfxMessageBox(tx::core::ResourceText(ids::kDelYearFailed).c_str(), MB_OK | MB_ICONERROR);
    // Refilled after a failure too, so the list shows what is really left on disk.
    FillYears();
}
