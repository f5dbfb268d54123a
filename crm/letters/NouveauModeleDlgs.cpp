/*
 * Asks for the name of a new classeur or of a new model and closes on OK only with a name that can
 * be used. Both dialogs read their fields with UpdateData, refuse a bad file name through the
 * shared message helpers, and build the path with GetModelPath to look for a clash. The classeur
 * dialog creates its folder itself; the model dialog creates nothing and leaves the name and
 * classeur to its getters.
 */
#include "crm/letters/NouveauModeleDlgs.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/LetterFolders.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

#include <filesystem>
#include <system_error>

namespace {

namespace ids = tx::res::ids;

// A model or classeur is a file or folder named after it: its name must be a file's name whole
// (no separator, none of the characters a file name may not hold on any workstation of the
// dossier), else its letters are written nowhere. An empty name is told apart.
bool SayNameRefused(CWnd* dialog, const Chaine& name) {
    // False for an empty name as well, so each OnOK has to deal with that case itself.
    if (name.IsEmpty() || (name.IsValidFileName() && name.GetFileNamePart() == name))
        return false;
    TaskMessageBox(dialog, tx::core::ResourceText(ids::kNomModeleInterdit), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
    return true;
}

void SayNameTaken(CWnd* dialog) {
    TaskMessageBox(dialog, tx::core::ResourceText(ids::kNomDejaPris), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
}

} // namespace

CNouveauClasseurDlg::CNouveauClasseurDlg(const Chaine& lettersFolder, CWnd* parent)
    : GDialog(kTemplate, parent), m_lettersFolder(lettersFolder) {}

void CNouveauClasseurDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIntitule, m_nameEdit);
    DDX_Text(pDX, kIntitule, m_name);
}

BOOL CNouveauClasseurDlg::OnInitDialog() {
    // DDX_Control attaches m_nameEdit during the data exchange, so the base call comes before
    // LimitText.
    GDialog::OnInitDialog();
    m_nameEdit.LimitText(kNameLength);
    return TRUE;
}

void CNouveauClasseurDlg::OnOK() {
    UpdateData(TRUE);
    if (SayNameRefused(this, m_name))
        return;
    // create_directory returns false both for a folder already there and for a failure, and with
    // an error_code it does not throw. Creating the folder is thus the test as well, with no gap
    // between a check and the creation.
    std::error_code error;
    const Chaine folder = tx::crm::GetModelPath(m_lettersFolder, Chaine(), m_name, true);
    // An existing name, a missing letters folder or a refusal: the user chooses another name.
    if (m_name.IsEmpty() ||
        !std::filesystem::create_directory(tx::core::NativePath(folder), error)) {
        SayNameTaken(this);
        return;
    }
    EndDialog(IDOK);
}

CNouvelleLettreTypeDlg::CNouvelleLettreTypeDlg(const Chaine& lettersFolder,
                                               std::vector<Chaine> classeurs,
                                               const Chaine& currentClasseur, CWnd* parent)
    : GDialog(kTemplate, parent), m_lettersFolder(lettersFolder), m_classeurs(std::move(classeurs)),
      m_classeur(currentClasseur) {}

void CNouvelleLettreTypeDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kNom, m_nameEdit);
    DDX_Control(pDX, kClasseur, m_classeurCombo);
    DDX_Text(pDX, kNom, m_name);
}

BOOL CNouvelleLettreTypeDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_nameEdit.LimitText(kNameLength);
    m_classeurCombo.AddString(tx::core::ResourceText(ids::kEtatAucun).c_str());
    m_classeurCombo.SetCurSel(0);
    for (const Chaine& classeur : m_classeurs) {
        // The index AddString returns is the one selected, so the current classeur is found
        // wherever the combo placed it.
        const int at = m_classeurCombo.AddString(classeur.c_str());
        if (classeur == m_classeur)
            m_classeurCombo.SetCurSel(at);
    }
    return TRUE;
}

void CNouvelleLettreTypeDlg::OnOK() {
    UpdateData(TRUE);
    if (m_name.IsEmpty()) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kSaisirNomModele), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return;
    }
    if (SayNameRefused(this, m_name))
        return;
    // Entry 0 is the line added before the classeurs, and no selection gives -1; both leave the
    // classeur empty.
    const int chosen = m_classeurCombo.GetCurSel();
    m_classeur = chosen > 0 ? Chaine(m_classeurCombo.GetLBText(chosen).c_str()) : Chaine();
    std::error_code error;
    if (std::filesystem::exists(
            tx::core::NativePath(tx::crm::GetModelPath(m_lettersFolder, m_name, m_classeur, false)),
            error)) {
        SayNameTaken(this);
        return;
    }
    EndDialog(IDOK);
}
