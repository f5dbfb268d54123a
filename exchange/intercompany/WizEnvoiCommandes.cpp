// The sending wizard of sales documents.
#include "exchange/intercompany/WizEnvoiCommandes.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "exchange/intercompany/EnvoiE2EDlg.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "platform/engine/EDate.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodControls.h"

#include <cstring>
#include <filesystem>

namespace {

namespace ids = tx::res::ids;
namespace docs = tx::documents;

// The kinds offered on page 1, in the order they are added to its list.
constexpr uint8_t kTypesEnvoyes[] = {docs::kDevis, docs::kCommandeClient, docs::kBonLivraison,
                                     docs::kFacture};
constexpr const char* kValeurNom = "Name";
constexpr const char* kValeurAdresse = "Adress";
constexpr const char* kValeurDernierExport = "LastExportXML";
// Documents by kind and date; by kind, prefix and number.
constexpr int kCleDate = 1;
// One byte for the kind, then four for the date; Prepare writes the date from offset 1.
constexpr int kCleDateLongueur = 5;
constexpr int kCleNumero = 0;

// For the pages that write settings at Finish. The pages that only read them use CleEchange
// directly and create nothing.
ERegKey CleEchangeCreee() {
    ERegKey key = tx::exchange::CleEchange();
    key.Create();
    return key;
}

// Builds one end of a number range. The prefix is copied as a raw array of the key's size, so the
// number's own prefix must be at least that long.
sPieceKey CleNumero(uint8_t type, const sNumeroPiece& number) {
    sPieceKey key;
    key.type = int8_t(type);
    std::memcpy(key.prefixe, number.prefixe, sizeof key.prefixe);
    key.numero = number.numero;
    return key;
}

// A file the wizard may write: a full path whose folder exists, not a folder itself.
bool FichierEcrivable(const Chaine& path) {
    // An empty field is refused before any path is built from it.
    if (path.IsEmpty())
        return false;
    // A bare "ventes.xml" is refused because it is not absolute, and a path ending in a separator
    // because its file name is empty.
    const std::filesystem::path file(tx::core::NativePath(path));
    const std::string name = file.filename().string();
    if (!file.is_absolute() || name.empty() || name == "." || name == "..")
        return false;
    std::error_code error;
    // The error_code overloads report failure as false instead of throwing, so a folder that is
    // missing or cannot be read refuses the path. An ordinary file already there is accepted.
    return std::filesystem::is_directory(file.parent_path(), error) &&
           !std::filesystem::is_directory(file, error);
}

} // namespace

// ---- page 1: the kind and the period ----

CWizEnvoiCommandes1::CWizEnvoiCommandes1(CWizEnvoiCommandes& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kWizEnvoiParDate) {}

BOOL CWizEnvoiCommandes1::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_types, *this, kType);
    for (const uint8_t type : kTypesEnvoyes) {
        const int index = m_types.AddString(tx::entry::KindTitle(type).c_str());
        // The kind travels with its entry, so OnWizardNext reads it back without relying on the
        // position in the list.
        m_types.SetItemData(index, DWORD_PTR(type));
        if (type == m_sheet.m_type)
            m_types.SetCurSel(index);
    }
    // The controls receive the addresses of the sheet's two dates, which is why OnWizardNext only
    // validates the edits and copies no date itself.
    tx::windows::CreatePeriodControls(*this, m_periode, kPeriode, m_du, kDu, m_au, kAu,
                                      &m_sheet.m_debut, &m_sheet.m_fin);
    return TRUE;
}

BOOL CWizEnvoiCommandes1::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

LRESULT CWizEnvoiCommandes1::OnWizardNext() {
    // A date typed and not yet left counts as it stands.
    m_du.ValidateOnLeave(nullptr);
    m_au.ValidateOnLeave(nullptr);
    // With nothing selected, GetCurSel is negative and the sheet keeps the kind it had.
    if (const int chosen = m_types.GetCurSel(); chosen >= 0)
        m_sheet.m_type = uint8_t(m_types.GetItemData(chosen));
    return 0;
}

// ---- page 2: the number range ----

CWizEnvoiCommandes2::CWizEnvoiCommandes2(CWizEnvoiCommandes& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kWizEnvoiParNumero) {}

BOOL CWizEnvoiCommandes2::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_du, *this, kDu);
    tx::windows::CreateInPlaceOf(m_au, *this, kAu);
    m_du.InitMask();
    m_au.InitMask();
    // The edits are tied to the sheet's own numbers, so there is nothing to copy when the page is
    // left. The sheet owns the pages and outlives their use.
    m_du.SetPieceKey(&m_sheet.m_noDebut);
    m_au.SetPieceKey(&m_sheet.m_noFin);
    return TRUE;
}

// Runs when the page is left in either direction, so a number typed just before Back is kept too.
BOOL CWizEnvoiCommandes2::OnKillActive() {
    // A number typed and not yet left counts as it stands.
    m_du.OnModifyValue();
    m_au.OnModifyValue();
    return CPageDeFeuille::OnKillActive();
}

// ---- page 3: the preparation ----

CWizEnvoiCommandes3::CWizEnvoiCommandes3(CWizEnvoiCommandes& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kPreparationDonnees) {}

// Puts the page back to its instructions each time it is entered, because a former preparation
// left the progress text visible and the instructions hidden.
BOOL CWizEnvoiCommandes3::OnSetActive() {
    Montre(kConsigne, true);
    Montre(kProgression, false);
    SetDlgItemText(kGroupe, "");
    SetDlgItemText(kProgression, "");
    return CPageDeFeuille::OnSetActive();
}

// The gathering runs inside this call, so the display is switched first and page 4 opens only once
// the selection is complete. Prepare empties the selection before filling it, so coming through
// here again adds no duplicates.
LRESULT CWizEnvoiCommandes3::OnWizardNext() {
    Montre(kConsigne, false);
    SetDlgItemText(kGroupe, tx::core::ResourceText(ids::kWizEnvoiPreparation).c_str());
    Montre(kProgression, true);
    m_sheet.Prepare(GetDlgItem(kProgression));
    return CWizEnvoiCommandes4::IDD;
}

// ---- page 4: mail or file ----

CWizEnvoiCommandes4::CWizEnvoiCommandes4(CWizEnvoiCommandes& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kWizEnvoiFormat) {}

BOOL CWizEnvoiCommandes4::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    // The template's texts are format strings with a place for the kind. They are saved here,
    // before OnSetActive overwrites the controls with filled texts, so that another kind can be
    // put in after going back.
    m_modeleMail = GetDlgItemText(kParMail);
    m_modeleFichier = GetDlgItemText(kParFichier);
    m_sheet.m_envoiMail = 1;
    return TRUE;
}

BOOL CWizEnvoiCommandes4::OnSetActive() {
    // Everything is recomputed on entry, since Back may have led to another kind or range. With
    // documents found, the page shows their count and the two ways to send, and offers Next. With
    // none, both ways are hidden and Finish takes the place of Next, so the wizard can end with an
    // empty selection and its opener must expect that.
    const bool found = !m_sheet.m_selection.empty();
    const Chaine kinds = tx::entry::KindPlural(m_sheet.m_type);
    if (found) {
        SetDlgItemText(kTexte, Chaine()
                                   .FormatRes(ids::kWizEnvoiChoix, int(m_sheet.m_selection.size()),
                                              kinds.c_str())
                                   .c_str());
        SetDlgItemText(kParMail,
                       Chaine().FormatChecked(m_modeleMail.c_str(), kinds.c_str()).c_str());
        SetDlgItemText(kParFichier,
                       Chaine().FormatChecked(m_modeleFichier.c_str(), kinds.c_str()).c_str());
        // The checked way comes from the sheet, so a choice made earlier is still there when the
        // user returns to this page.
        CocheSeul({kParMail, kParFichier}, m_sheet.m_envoiMail ? kParMail : kParFichier);
    } else {
        SetDlgItemText(kTexte, tx::core::ResourceText(ids::kWizEnvoiAucune).c_str());
    }
    Montre(kParMail, found);
    Montre(kParFichier, found);
    Boutons(PSWIZB_BACK | (found ? PSWIZB_NEXT : PSWIZB_FINISH));
    return TRUE;
}

BOOL CWizEnvoiCommandes4::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Only clicks on the two choices are handled here; other notifications go to the base class.
    if (HIWORD(wParam) != BN_CLICKED || (id != kParMail && id != kParFichier))
        return CPageDeFeuille::OnCommand(wParam, lParam);
    m_sheet.m_envoiMail = id == kParMail ? 1 : 0;
    CocheSeul({kParMail, kParFichier}, id);
    return TRUE;
}

LRESULT CWizEnvoiCommandes4::OnWizardNext() {
    // Pages 5 and 6 are alternatives although they follow each other in the sheet, so the target
    // is named: the default Next would lead to page 5 even for a file.
    return m_sheet.m_envoiMail ? LRESULT(CWizEnvoiCommandes5::IDD)
                               : LRESULT(CWizEnvoiCommandes6::IDD);
}

LRESULT CWizEnvoiCommandes4::OnWizardBack() {
    // The preparation is run again from the number page.
    return CWizEnvoiCommandes2::IDD;
}

// ---- page 5: the recipient ----

CWizEnvoiCommandes5::CWizEnvoiCommandes5(CWizEnvoiCommandes& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kWizEnvoiParMail) {}

void CWizEnvoiCommandes5::DoDataExchange(CDataExchange* pDX) {
    CPageDeFeuille::DoDataExchange(pDX);
    DDX_Control(pDX, int(kNom), m_nom);
}

BOOL CWizEnvoiCommandes5::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    const ERegKey key = tx::exchange::CleEchange();
    const Chaine name = ERegValue(key, kValeurNom).Get(Chaine());
    const Chaine address = ERegValue(key, kValeurAdresse).Get(Chaine());
    // The recipient proposed is the one of the last Finish, or empty texts when none was kept.
    // OnWizardFinish replaces it with what the fields then hold.
    m_sheet.m_message.Recipient = {name, address};
    SetDlgItemText(kNom, name.c_str());
    SetDlgItemText(kAdresse, address.c_str());
    m_sheet.m_message.Reference = m_sheet.Reference();
    return TRUE;
}

BOOL CWizEnvoiCommandes5::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizEnvoiCommandes5::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Sent by the name field when its content is validated, with the control's id in wParam. The
    // addresses found for the name replace whatever the address field held.
    if (message == ETarlenMailEdit::ValidateMessage() && wParam == kNom) {
        const Chaine typed(GetDlgItemText(kNom).c_str());
        SetDlgItemText(kAdresse, CEnvoiE2EDlg::AdressesDesignees(typed).c_str());
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPageDeFeuille::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT CWizEnvoiCommandes5::OnWizardBack() {
    return CWizEnvoiCommandes4::IDD;
}

BOOL CWizEnvoiCommandes5::OnWizardFinish() {
    // Both fields are read again because the address can be edited after the name was resolved.
    // The same pair goes to the settings for next time and to the message the opener sends.
    const Chaine name(GetDlgItemText(kNom).c_str());
    const Chaine address(GetDlgItemText(kAdresse).c_str());
    const ERegKey key = CleEchangeCreee();
    ERegValue(key, kValeurNom).Set(name);
    ERegValue(key, kValeurAdresse).Set(address);
    m_sheet.m_message.Recipient = {name, address};
    return TRUE;
}

// ---- page 6: the XML file ----

CWizEnvoiCommandes6::CWizEnvoiCommandes6(CWizEnvoiCommandes& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kWizEnvoiFichierXml) {}

BOOL CWizEnvoiCommandes6::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    const ERegValue last(tx::exchange::CleEchange(), kValeurDernierExport);
    if (last.Exists())
        SetDlgItemText(kFichier, last.Get(Chaine()).c_str());
    return TRUE;
}

BOOL CWizEnvoiCommandes6::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizEnvoiCommandes6::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != kParcourir)
        return CPageDeFeuille::OnCommand(wParam, lParam);
    const std::string current = GetDlgItemText(kFichier);
    // FALSE makes this a save dialog, which asks before an existing file is chosen and adds "xml"
    // to a name without an extension.
    CFileDialog dialog(FALSE, "xml", current.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       tx::core::ResourceText(ids::kFiltreFichiersXml).c_str(), this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(kFichier, dialog.GetPathName().c_str());
    return TRUE;
}

LRESULT CWizEnvoiCommandes6::OnWizardBack() {
    // Page 5 comes just before this one in the sheet, so the default Back would show the recipient
    // page to a user who chose a file.
    return CWizEnvoiCommandes4::IDD;
}

BOOL CWizEnvoiCommandes6::OnWizardFinish() {
    const Chaine path(GetDlgItemText(kFichier).c_str());
    // Nothing is stored until the path passes: neither the sheet nor the settings ever receive a
    // refused one.
    if (!FichierEcrivable(path)) {
        if (CWnd* field = GetDlgItem(kFichier))
            field->SetFocus();
        TaskMessageBox(this, Chaine().FormatRes(ids::kWizEnvoiFichierInvalide, path.c_str()),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        // FALSE keeps the wizard open, so the user can correct the path.
        return FALSE;
    }
    m_sheet.m_fichier = path;
    ERegValue(CleEchangeCreee(), kValeurDernierExport).Set(path);
    return TRUE;
}

// ---- the wizard ----

CWizEnvoiCommandes::CWizEnvoiCommandes(const Chaine& reference, CWnd* parent)
    : CPropertySheet(ids::kWizEnvoiTitre, parent, 0), m_reference(reference), m_page1(*this),
      m_page2(*this), m_page3(*this), m_page4(*this), m_page5(*this), m_page6(*this) {
    SetWizardMode();
    // This order gives the default Next and Back; the pages return a template id where the path
    // leaves it. The pages are members added by address, so they must not be used beyond the
    // sheet's life.
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
    AddPage(&m_page5);
    AddPage(&m_page6);
}

bool CWizEnvoiCommandes::NumerosVides() const {
    // A prefix alone counts as a number given, as does a number without prefix. Both ends must be
    // empty for the period alone to decide.
    const auto vide = [](const sNumeroPiece& number) {
        return number.prefixe[0] == '\0' && number.numero == 0;
    };
    return vide(m_noDebut) && vide(m_noFin);
}

void CWizEnvoiCommandes::Prepare(CWnd* progress) {
    m_selection.clear();
    CPiece pieces;
    const bool parNumero = !NumerosVides();
    // The first byte holds the kind and the rest starts at zero. Only the search by date fills in
    // the date bytes.
    unsigned char dateDe[kCleDateLongueur] = {m_type};
    unsigned char dateA[kCleDateLongueur] = {m_type};
    const sPieceKey numeroDe = CleNumero(m_type, m_noDebut);
    const sPieceKey numeroA = CleNumero(m_type, m_noFin);
    // A number range walks the number key, which knows nothing of dates, so the loop below checks
    // the period. Otherwise the date key already bounds both kind and period, and the loop keeps
    // every record it meets.
    if (parNumero) {
        pieces.SetCurKey(kCleNumero);
        pieces.SetKeyRange(kCleNumero, &numeroDe, sizeof numeroDe, &numeroA, sizeof numeroA);
    } else {
        EDate(m_debut).ToBytes(dateDe + 1);
        EDate(m_fin).ToBytes(dateA + 1);
        pieces.SetCurKey(kCleDate);
        pieces.SetKeyRange(kCleDate, dateDe, kCleDateLongueur, dateA, kCleDateLongueur);
    }
    // A negative position marks the end of the range. An empty range therefore leaves the
    // selection empty.
    for (int32_t at = pieces.GetFirst(); at >= 0; at = pieces.GetNext()) {
        if (progress != nullptr)
            progress->SetWindowText(pieces.GetTitre(false).c_str());
        const EDate date = pieces.Rec().DatePiece();
        // Both ends of the period are included: for 1 to 31 March, a document of the 31st is kept
        // and one of 1 April is skipped.
        if (parNumero && (date < EDate(m_debut) || date > EDate(m_fin)))
            continue;
        // Only the position is kept, so whoever uses the selection has to read the record again.
        m_selection.push_back(at);
    }
}
