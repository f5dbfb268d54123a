/*
 * Loads the dialog from the stored start flag and model name, and stores them back on OK. The list
 * must be filled before the current model is looked up in it by exact name. Only a different model
 * raises the flag that the view reads after DoModal to decide whether to generate the page again.
 */
#include "print/dashboards/html/TableauDeBordProp.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/os/ProgramFolders.h"
#include "platform/ui/Controls.h"
#include "print/dashboards/html/TableauDeBordFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace tx::print::dashboards;

CTableauDeBordProp::CTableauDeBordProp(CWnd* parent) : GDialog(IDD, parent) {}

BOOL CTableauDeBordProp::OnInitDialog() {
    GDialog::OnInitDialog();
    static_cast<CButton*>(GetDlgItem(IDC_AU_DEMARRAGE))
        ->SetCheck(GetTableauDeBordAtStart() ? 1 : 0);
    FillModels(tx::os::GetProgramFolder("TableauDeBord"));
    Chaine current = GetTableauDeBordModel();
    if (current.IsEmpty())
        current = "Defaut";
    auto* models = static_cast<CComboBox*>(GetDlgItem(IDC_MODELE));
    models->SetCurSel(models->FindStringExact(-1, current.c_str()));
    return TRUE;
}

// Every entry of the models folder, files as well as folders, in byte order.
void CTableauDeBordProp::FillModels(const Chaine& root) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened leaves the list empty instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(tx::core::NativePath(root), error))
        names.push_back(tx::core::Utf8ToCp1252Lossy(entry.path().filename().string()));
    std::sort(names.begin(), names.end());
    auto* models = static_cast<CComboBox*>(GetDlgItem(IDC_MODELE));
    for (const std::string& name : names)
        models->AddString(name.c_str());
}

void CTableauDeBordProp::OnOK() {
    SetTableauDeBordAtStart(static_cast<CButton*>(GetDlgItem(IDC_AU_DEMARRAGE))->GetCheck() != 0);
    const Chaine chosen(GetDlgItem(IDC_MODELE)->GetWindowText().c_str());
    // Compared before storing, since the setter replaces the name it is compared with.
    if (chosen != GetTableauDeBordModel()) {
        m_changed = true;
        SetTableauDeBordModel(chosen);
    }
    GDialog::OnOK();
}
