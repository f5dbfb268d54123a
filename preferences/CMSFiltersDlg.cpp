/*
 * Finds a program through a folder named in the registry and lets a button start it. The path is
 * worked out and checked once, when the dialog opens; the click uses the path kept then, and the
 * button is disabled when no such file was found.
 */
#include "preferences/CMSFiltersDlg.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Icons.h"

#include <QAbstractButton>

#include <filesystem>

namespace {

constexpr UINT kMSFiltersLancerImage = 4717;
// The longest folder the installation's value may name.
constexpr int kMSFiltersCheminMax = 260;

} // namespace

BEGIN_MESSAGE_MAP(CMSFiltersDlg, GDialog)
ON_BN_CLICKED(CMSFiltersDlg::kLancer, OnLancer)
END_MESSAGE_MAP()

CMSFiltersDlg::CMSFiltersDlg(CWnd* parent) : GDialog(IDD, parent) {}

Chaine CMSFiltersDlg::CheminGestionnaire() {
    const ERegValue dossier(ERegKey(kRegLocalMachine, "SOFTWARE\\Microsoft\\Office\\9.0\\CMA"),
                            "SBTBinDirPath");
    // An empty value or one of 260 characters and more counts as no folder; 259 still pass.
    const Chaine chemin = dossier.Get("");
    if (chemin.IsEmpty() || chemin.GetLength() >= kMSFiltersCheminMax)
        return {};
    return CombinePath(chemin, "SBCMSTRT.EXE");
}

BOOL CMSFiltersDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    CWnd* lancer = GetDlgItem(kLancer);
    if (auto* bouton = qobject_cast<QAbstractButton*>(lancer->GetWidget()))
        bouton->setIcon(tx::ui::ImageResource(kMSFiltersLancerImage));
    m_programme = CheminGestionnaire();
    // With an error code given, the file test answers false instead of throwing when the path
    // cannot be examined.
    std::error_code erreur;
    if (m_programme.IsEmpty() ||
        !std::filesystem::is_regular_file(tx::core::NativePath(m_programme), erreur))
        lancer->EnableWindow(FALSE);
    return TRUE;
}

// Whether the manager started is not told.
void CMSFiltersDlg::OnLancer() {
    tx::os::StartProgram(tx::core::NativePath(m_programme).c_str());
}
