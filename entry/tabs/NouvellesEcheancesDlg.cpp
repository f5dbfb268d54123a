// The dialog of the equal due dates.
#include "entry/tabs/NouvellesEcheancesDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "entry/FactureDoc.h"
#include "entry/tabs/ModeReglSaisi.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CNouvellesEcheances, GDialog)

namespace {
namespace ids = tx::res::ids;

} // namespace

CNouvellesEcheances::CNouvellesEcheances(CFactureDoc& doc, CWnd* parent)
    : GDialog(kTemplate, parent), m_doc(doc) {}

BOOL CNouvellesEcheances::OnInitDialog() {
    GDialog::OnInitDialog();
    Chaine titre;
    GetWindowText(titre);
    Chaine base = m_doc.GetTitle().c_str();
    // The title's closing " *" is cut before it joins the caption: "Facture 12 *" gives "Facture
    // 12".
    if (base.GetLength() >= 2 && base.Right(2) == " *")
        base = base.Left(base.GetLength() - 2);
    SetWindowText((titre + base).c_str());
    SetDlgItemText(kNombre, "1");
    SetDlgItemText(kJours, "0");
    const Chaine mode = TexteChamp(m_doc.Copie().Rec().CodeModeRegl());
    // An unknown method leaves the field as it is, so OnOK will ask the user for a valid one.
    if (tx::entry::ModeReglExiste(mode))
        SetDlgItemText(kMode, mode.c_str());
    return TRUE;
}

bool CNouvellesEcheances::LitNombre(UINT id, int minimum, int maximum, int& value) {
    const std::string text = GetDlgItemText(int(id));
    char* end = nullptr;
    const long read = std::strtol(text.c_str(), &end, 10);
    // strtol has to stop at the end of the text, so "12a" is refused. Empty text is tested apart
    // because it would read as 0, which the days field accepts. A number too long for strtol is
    // clamped and fails the maximum. `value` changes only on success.
    if (text.empty() || *end != '\0' || read < minimum || read > maximum)
        return false;
    value = int(read);
    return true;
}

void CNouvellesEcheances::OnOK() {
    // A refused number gives no message: the dialog stays open because the base OnOK is not
    // reached.
    if (!LitNombre(kNombre, 1, 99, m_nombre) || !LitNombre(kJours, 0, 999, m_jours)) {
        if (CWnd* nombre = GetDlgItem(kNombre))
            nombre->SetFocus();
        return;
    }
    m_mode = GetDlgItemText(kMode).c_str();
    if (m_mode.IsEmpty() || !tx::entry::ModeReglExiste(m_mode)) {
        TaskMessageBox(this,
                       tx::core::ResourceText(m_mode.IsEmpty() ? ids::kSaisirModeReglement
                                                               : tx::entry::kModeReglIncorrect),
                       kTaskOk, nullptr, m_mode.IsEmpty() ? TaskIcon::Information : TaskIcon::Error,
                       0);
        if (CWnd* mode = GetDlgItem(kMode))
            mode->SetFocus();
        return;
    }
    GDialog::OnOK();
}
