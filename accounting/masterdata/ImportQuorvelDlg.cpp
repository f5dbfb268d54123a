// The dialog of the quick-quote product's import (see ImportQuorvelDlg.h).
#include "accounting/masterdata/ImportQuorvelDlg.h"

#include "accounting/masterdata/ImportQuorvel.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

namespace {

namespace ids = tx::res::ids;

// Runs the import of a folder's files from a dialog and shows the result in place. The edit
// proposes the default folder, and a click on its button arrives as a custom message that opens
// the folder choice. OK does the whole import inside its handler: two callbacks move the label and
// the progress bar while it runs. The files are then removed if the box is checked, and the
// summary lines take the place of the progress.
enum : unsigned {
    IDC_QUORVEL_DOSSIER = 27456,
    IDC_QUORVEL_SUPPRESSION = 27464,
    IDC_QUORVEL_RESUME = 27457,
    IDC_QUORVEL_FICHIER = 27458,
    IDC_QUORVEL_PROGRESSION = 25240
};
// What a button edit sends its parent when its button is clicked.
constexpr UINT kQuorvelBouton = 2128;
// The longest folder the user may type: a path of the system's usual limit.
constexpr int kQuorvelDossierMax = 260;

} // namespace

BEGIN_MESSAGE_MAP(CImportQuorvel, GDialog)
ON_MESSAGE(kQuorvelBouton, OnChoixDossier)
END_MESSAGE_MAP()

CImportQuorvel::CImportQuorvel(CWnd* parent) : GDialog(IDD_IMPORT_QUORVEL, parent) {}

BOOL CImportQuorvel::OnInitDialog() {
    GDialog::OnInitDialog();
    // The label's text from the dialog template is kept before OnOK overwrites it, and each file
    // name is then appended to it: "File: " gives "File: Clients.csv".
    m_prefixeLibelle = GetDlgItemText(IDC_QUORVEL_FICHIER).c_str();
    tx::windows::CreateInPlaceOf(m_dossier, *this, IDC_QUORVEL_DOSSIER);
    m_dossier.AfterInit();
    m_dossier.LimitText(kQuorvelDossierMax);
    m_progression.SubclassDlgItem(IDC_QUORVEL_PROGRESSION, this);
    m_resume.SubclassDlgItem(IDC_QUORVEL_RESUME, this);
    SetDlgItemText(IDC_QUORVEL_DOSSIER, tx::accounting::QuorvelImport::DefaultFolder().c_str());
    GetDlgItem(IDC_QUORVEL_SUPPRESSION)->SendMessage(BM_SETCHECK, 1);
    return TRUE;
}

// WPARAM carries the id of the edit whose button was clicked. A cancelled choice leaves the typed
// folder as it was.
LRESULT CImportQuorvel::OnChoixDossier(WPARAM control, LPARAM) {
    if (control != IDC_QUORVEL_DOSSIER)
        return 0;
    CFolderDialog choice(tx::core::ResourceText(ids::kQuorvelChoixDossier).c_str(),
                         GetDlgItemText(IDC_QUORVEL_DOSSIER), this);
    if (choice.DoModal() == IDOK)
        SetDlgItemText(IDC_QUORVEL_DOSSIER, choice.GetPathName().c_str());
    return 0;
}

// The whole import runs here, the dialog staying open with its summary.
void CImportQuorvel::OnOK() {
    CWnd* fermer = GetDlgItem(IDCANCEL);
    CWnd* libelle = GetDlgItem(IDC_QUORVEL_FICHIER);
    m_progression.SetRange(0, 100);
    m_progression.SetPos(0);
    m_progression.ShowWindow(SW_SHOW);
    m_resume.ShowWindow(SW_HIDE);
    fermer->EnableWindow(FALSE);
    libelle->ShowWindow(SW_SHOW);
    // The folder is read from the edit at this moment, so a typed path counts as much as a chosen
    // one. The callbacks capture locals by reference, which holds because the import object dies
    // with this function.
    tx::accounting::QuorvelImport import(Chaine(GetDlgItemText(IDC_QUORVEL_DOSSIER).c_str()));
    import.onFile = [&](const Chaine& file) {
        libelle->SetWindowText((m_prefixeLibelle + file).c_str());
    m_progression.SetPos(0);
};
import.onProgress = [&](int position) {
    // The items' second pass goes on from 100.
    if (position > 100) m_progression.SetRange(0, 200);
m_progression.SetPos(position);
}
;
{
    // The inner block restores the normal cursor before a message box or the summary appears.
    CWaitCursor wait;
    import.Run();
}
m_progression.ShowWindow(SW_HIDE);
libelle->ShowWindow(SW_HIDE);
fermer->EnableWindow(TRUE);
// No summary entry means no file was found: OK stays enabled, so another folder can be tried, and
// nothing is deleted.
if (import.Resumes().empty()) {
    ::TaskMessageBox(this, tx::core::ResourceText(ids::kQuorvelAucunFichier), kTaskOk, nullptr,
                     TaskIcon::Error, 0);
    return;
}
if (GetDlgItem(IDC_QUORVEL_SUPPRESSION)->SendMessage(BM_GETCHECK) != 0)
    import.DeleteFiles();
GetDlgItem(IDC_QUORVEL_SUPPRESSION)->ShowWindow(SW_HIDE);
m_resume.ShowWindow(SW_SHOW);
// With OK disabled the list is filled once only, which is why it is never emptied first.
GetDlgItem(IDOK)->EnableWindow(FALSE);
for (const Chaine& line : import.SummaryLines())
    m_resume.AddString(line.c_str());
}
