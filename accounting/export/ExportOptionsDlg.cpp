// The options of the CEGID and COALA interface files.
#include "accounting/export/ExportOptionsDlg.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// Keeps the options of the export dialogs in the user's registry key, so that a dialog starts from
// the values last confirmed. The constructors read them into members, and the controls edit
// separate copies. OnOK checks the input, moves the copies into the members, with Prendre for a
// derived dialog's own fields, then stores them, with Garder for those same fields. Until OnOK
// passes its checks, members and registry stay as they were.
ERegKey CleOptionsExport() {
    return ERegKey(kRegAppUser, ResourceText(ids::kTransfertEnComptabilite));
}

// Dates are kept as the day, month and year in figures.
constexpr int kDateEnChiffres = 229;

// The kept date `name`, today's for a date never kept or that names no day.
EDate DateGardee(const ERegKey& key, uint32_t name) {
    EDate date;
    const Chaine text = ERegValue(key, ResourceText(name)).Get("");
    // The tests run in this order so that only a text that was read is checked as a date; failing
    // any of them gives today.
    if (text.IsEmpty() || !date.ParseLocal(text) || !date.IsValid())
        date.Today();
    return date;
}

void GarderDate(const ERegKey& key, uint32_t name, const EDate& date) {
    ERegValue(key, ResourceText(name)).Set(date.DateToString(kDateEnChiffres));
}

// Has to stay within the 6 to 10 that DoDataExchange accepts, or an untouched dialog would be
// refused on OK.
constexpr int kLongueurComptesDefaut = 10;
// Matches the five digits of the file names, as in "SI#####.TRT".
constexpr int kLongueurNumeroDossier = 5;

} // namespace

IMPLEMENT_DYNAMIC(CExportComptaExpertExerciceDlg, GDialog)
IMPLEMENT_DYNAMIC(CExportComptaExpertCEGIDDlg, CExportComptaExpertExerciceDlg)
IMPLEMENT_DYNAMIC(CExportComptaExpertCoalaExpertDlg, CExportComptaExpertExerciceDlg)

CExportComptaExpertExerciceDlg::CExportComptaExpertExerciceDlg(UINT templateId, CWnd* parent)
    : GDialog(templateId, parent) {
    const ERegKey key = CleOptionsExport();
    m_debut = DateGardee(key, ids::kRegDebutExercice);
    m_fin = DateGardee(key, ids::kRegFinExercice);
}

void CExportComptaExpertExerciceDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDebut, m_editDebut);
    DDX_Control(pDX, kFin, m_editFin);
}

BOOL CExportComptaExpertExerciceDlg::OnInitDialog() {
    // The controls work on copies: what is typed reaches the members only on OK.
    m_saisieDebut = m_debut;
    m_saisieFin = m_fin;
    // The base call runs the data exchange that attaches the date controls, so binding them has to
    // come after it.
    GDialog::OnInitDialog();
    m_editDebut.BindDate(&m_saisieDebut);
    m_editFin.BindDate(&m_saisieFin);
    m_editDebut.ValueInString();
    m_editFin.ValueInString();
    return TRUE;
}

void CExportComptaExpertExerciceDlg::OnOK() {
    // The first check that fails stops the others and leaves the dialog open, with nothing taken
    // over or stored.
    if (!m_editDebut.ValidateOnLeave(nullptr) || !m_editFin.ValidateOnLeave(nullptr) ||
        !UpdateData(TRUE))
        return;
    m_debut = m_saisieDebut;
    m_fin = m_saisieFin;
    // Comes before Garder, which stores the members and not the copies.
    Prendre();
    ERegKey key = CleOptionsExport();
    // Garder builds its own ERegKey for the same key without creating it, so the key is created
    // before that call.
    key.Create();
    Garder();
    GarderDate(key, ids::kRegDebutExercice, m_debut);
    GarderDate(key, ids::kRegFinExercice, m_fin);
    EndDialog(IDOK);
}

CExportComptaExpertCEGIDDlg::CExportComptaExpertCEGIDDlg(CWnd* parent)
    : CExportComptaExpertExerciceDlg(IDD, parent) {
    const ERegKey key = CleOptionsExport();
    // Kept as text, so a number typed as "00042" keeps its leading zeros.
    m_numeroDossier = ERegValue(key, ResourceText(ids::kRegNumeroDossier)).Get("1");
    m_longueurComptes =
        ERegValue(key, ResourceText(ids::kRegLongueurComptes)).Get(kLongueurComptesDefaut);
    m_racineClient = ERegValue(key, ResourceText(ids::kRegRacineClient)).Get("");
    m_racineFournisseur = ERegValue(key, ResourceText(ids::kRegRacineFournisseur)).Get("");
    // The copies are filled here because the first data exchange shows them in the controls.
    m_saisieNumero = m_numeroDossier;
    m_saisieLongueur = m_longueurComptes;
    m_saisieClient = m_racineClient;
    m_saisieFournisseur = m_racineFournisseur;
}

void CExportComptaExpertCEGIDDlg::DoDataExchange(CDataExchange* pDX) {
    CExportComptaExpertExerciceDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kNumeroDossier, m_saisieNumero);
    // Each DDV check directly follows the DDX of its own field, as MFC requires, so that a refusal
    // returns the focus to that field.
    DDV_MaxChars(pDX, m_saisieNumero, kLongueurNumeroDossier);
    DDX_Text(pDX, kLongueurComptes, m_saisieLongueur);
    // Both bounds are accepted: 6 and 10 pass, 5 and 11 are refused.
    DDV_MinMaxInt(pDX, m_saisieLongueur, 6, 10);
    DDX_Text(pDX, kRacineClient, m_saisieClient);
    DDX_Text(pDX, kRacineFournisseur, m_saisieFournisseur);
}

// Called by OnOK once UpdateData has succeeded, so the copies are already within their limits.
void CExportComptaExpertCEGIDDlg::Prendre() {
    m_numeroDossier = m_saisieNumero;
    m_longueurComptes = m_saisieLongueur;
    m_racineClient = m_saisieClient;
    m_racineFournisseur = m_saisieFournisseur;
}

void CExportComptaExpertCEGIDDlg::Garder() const {
    const ERegKey key = CleOptionsExport();
    ERegValue(key, ResourceText(ids::kRegNumeroDossier)).Set(m_numeroDossier);
    // Stored as an integer, as the constructor reads it back with an integer default.
    ERegValue(key, ResourceText(ids::kRegLongueurComptes)).Set(int32_t(m_longueurComptes));
    ERegValue(key, ResourceText(ids::kRegRacineClient)).Set(m_racineClient);
    ERegValue(key, ResourceText(ids::kRegRacineFournisseur)).Set(m_racineFournisseur);
}

// Loads nothing beyond the two dates, which the base constructor reads.
CExportComptaExpertCoalaExpertDlg::CExportComptaExpertCoalaExpertDlg(CWnd* parent)
    : CExportComptaExpertExerciceDlg(IDD, parent) {}
