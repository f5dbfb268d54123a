// The automatic transfer's settings saved from the transfer dialog.
#include "accounting/transfer/FichierIniSauvegarde.h"

#include "accounting/transfer/ParametresTransfertIni.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/os/IniDocument.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Stores the settings handed over by the transfer dialog as one named section of an ini file. The
// save box governs the dialog: clicking it turns the four name fields on or off, and OK writes
// only if it is ticked. The field texts and the settings copied at construction are then gathered
// in a SectionTransfert, which EcrireSection puts in the document before it is saved.
IMPLEMENT_DYNAMIC(CFichierIniSauvegarde, GDialog)

BEGIN_MESSAGE_MAP(CFichierIniSauvegarde, GDialog)
ON_BN_CLICKED(CFichierIniSauvegarde::kSauvegarder, ActiverFichiers)
END_MESSAGE_MAP()

namespace {
constexpr UINT kChampsFichier[] = {
    CFichierIniSauvegarde::kNomTest, CFichierIniSauvegarde::kFichierResultat,
    CFichierIniSauvegarde::kFichierLog, CFichierIniSauvegarde::kFichierErreur};
} // namespace

CFichierIniSauvegarde::CFichierIniSauvegarde(const tx::accounting::ParamTransfert& param,
                                             Chaine fichierIni, CWnd* parent)
    : GDialog(IDD, parent), m_param(param), m_fichierIni(std::move(fichierIni)) {}

BOOL CFichierIniSauvegarde::OnInitDialog() {
    GDialog::OnInitDialog();
    // Matches the fields to the box's state before any click.
    ActiverFichiers();
    return TRUE;
}

bool CFichierIniSauvegarde::Coche() const {
    CWnd* box = const_cast<CFichierIniSauvegarde*>(this)->GetDlgItem(kSauvegarder);
    // BM_GETCHECK gives 2 for a box in the indeterminate state, which counts as not ticked here,
    // as does a missing box.
    return box != nullptr && box->SendMessage(BM_GETCHECK) == 1;
}

Chaine CFichierIniSauvegarde::Texte(UINT id) const {
    CWnd* edit = const_cast<CFichierIniSauvegarde*>(this)->GetDlgItem(int(id));
    return edit != nullptr ? Chaine(edit->GetWindowText().c_str()) : Chaine();
}

void CFichierIniSauvegarde::ActiverFichiers() {
    for (const UINT id : kChampsFichier)
        if (CWnd* edit = GetDlgItem(int(id)))
            edit->EnableWindow(Coche());
}

bool CFichierIniSauvegarde::Sauvegarder() const {
    IniDocument file;
    // An existing file is loaded first so that the section joins what it already holds; if loading
    // fails, nothing is saved.
    if (Chaine(m_fichierIni).FileExists()) {
        if (!file.Load(m_fichierIni))
            return false;
    } else {
        file.SetPath(m_fichierIni);
    }
    // `section.journaux` keeps its defaults, as EcrireSection takes the journals from the
    // company's settings.
    tx::accounting::SectionTransfert section;
    section.test = Texte(kNomTest);
    section.param = m_param;
    section.resultat = Texte(kFichierResultat);
    section.log = Texte(kFichierLog);
    section.erreur = Texte(kFichierErreur);
    tx::accounting::EcrireSection(file, section);
    return file.Save();
}

void CFichierIniSauvegarde::OnOK() {
    if (Coche()) {
        if (Sauvegarder())
            TaskMessageBox(this, ResourceText(ids::kSauvegardeEffectuee), kTaskOk, nullptr,
                           TaskIcon::Information, 0);
        else
            TaskMessageBox(this, ResourceText(ids::kErreurOuvertureIni), kTaskOk, nullptr,
                           TaskIcon::Warning, 0);
    }
    GDialog::OnOK();
}
