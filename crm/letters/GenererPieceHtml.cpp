/*
 * Produces a document as an HTML, RTF or text file from a model file, and collects the address,
 * subject and message meant to go with it. The document is found by its position, and its kind
 * decides the party whose contact is shown, the folder and name prefix of the models, and the
 * settings file. Choosing a format rebuilds the model list, and the selected model then feeds
 * GenererPiece, which renders into the temporary folder. Confirming leaves the result in m_output
 * and the texts in members, and remembers the choices.
 */
#include "crm/letters/GenererPieceHtml.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/LetterFolders.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/KindTitles.h"
#include "platform/os/IniDocument.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/ShellOpen.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/parties/CContacts.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using tx::documents::kFactureAcompte;

namespace {

namespace ids = tx::res::ids;
using tx::crm::PieceFormat;

constexpr const char* kPieceMailSection = "Envoi";
constexpr uint8_t kCustomerContact = 0, kSupplierContact = 2;

Chaine RecordZText(std::string_view text) {
    return Chaine(std::string(text.substr(0, text.find('\0'))).c_str());
}

// The extensions a format's models are listed by, in listing order.
std::vector<std::string> ModelExtensions(PieceFormat format) {
    switch (format) {
    case PieceFormat::Html:
        return {".htm"};
    case PieceFormat::Rtf:
        return {".rtf", ".doc"};
    default:
        return {".txt"};
    }
}

// The visible name of an HTML model: the text of its title element, its file name when that is
// empty; false for a file without both title tags (matched as written).
bool HtmlModelTitle(const std::filesystem::path& file, const Chaine& fileName, Chaine& title) {
    Chaine text;
    // A file that cannot be read counts as one without a title, and FillModels leaves it out of
    // the list.
    if (!text.ReadFromFile(tx::core::NativeToProgramPath(file.string())))
        return false;
    if (!tx::crm::HtmlTemplateTitle(text, title))
        return false;
    if (title.IsEmpty())
        title = fileName;
    return true;
}

} // namespace

BEGIN_MESSAGE_MAP(CGenererPieceHtml, GDialog)
ON_COMMAND_RANGE(CGenererPieceHtml::kWord, CGenererPieceHtml::kTexte, OnFormat)
ON_BN_CLICKED(CGenererPieceHtml::kEuro, OnEuro)
ON_BN_CLICKED(CGenererPieceHtml::kEditer, OnEditer)
ON_BN_CLICKED(CGenererPieceHtml::kApercu, OnApercu)
ON_BN_CLICKED(CGenererPieceHtml::kImprimer, OnImprimer)
END_MESSAGE_MAP()

CGenererPieceHtml::CGenererPieceHtml(int32_t position, CWnd* parent)
    : GDialog(kTemplate, parent), m_position(position) {}

BOOL CGenererPieceHtml::OnInitDialog() {
    GDialog::OnInitDialog();
    m_models.SubclassDlgItem(kModeles, this);
    m_modelFiles.SubclassDlgItem(kFichiersModeles, this);
    SetDlgItemText(kEuro, DocumentContext::Get().dossierCurrency.c_str());
    CPiece& pieces = m_rendering.Pieces();
    // This positions the CPiece held by m_rendering, which ShowRecipient and GenererPiece go on
    // reading. If the record is gone, m_found stays false: the title is empty, no settings are
    // read or written and nothing is rendered.
    m_found = pieces.RePos(m_position) >= 0;
    if (m_found) {
        m_kind = pieces.Rec().TypePiece();
        m_euro = !pieces.IsEnDevise();
        m_title = pieces.GetTitreTexte();
        Chaine caption;
        caption.FormatRes(ids::kEnvoiPieceMail, RecordZText(pieces.Rec().Titre()).c_str());
        SetWindowText(caption.c_str());
        ShowRecipient();
    }
    GetDlgItem(kSujet)->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(kSubjectLength));
    SetDlgItemText(kSujet, m_title.c_str());
    SetDlgItemText(kMessage, m_title.c_str());
    // Without usable settings the text format is chosen. Both calls are needed: setting a button's
    // check from code sends no click, so OnFormat has to be called to load the models.
    if (!LoadSettings()) {
        CheckFormat(kTexte, true);
        OnFormat(kTexte);
    }
    return TRUE;
}

void CGenererPieceHtml::ShowRecipient() {
    const tx::rec::Piece record = m_rendering.Pieces().Rec();
    const std::string code(RecordZText(record.CodeTiers()).c_str());
    CContacts contacts;
    // Kinds numbered below kFactureAcompte are purchases and have a supplier; the others have a
    // customer. PrepareModelFolder draws the same line.
    const bool purchase = record.TypePiece() < kFactureAcompte;
    // The contact the document names, else the party's first one.
    int32_t found = -1;
    // A contact field made only of zero bytes names nobody and is skipped. The second contact is
    // looked up only when the first gave no record.
    for (const unsigned char* named : {record.Contact1(), record.Contact2()})
        if (found < 0 && std::any_of(named, named + tx::rec::Piece::kContact1Width,
                                     [](unsigned char byte) { return byte != 0; }))
            found =
                contacts.GetEqualNamed(named, purchase ? kSupplierContact : kCustomerContact, code);
    // Reached when the document names no contact or the named ones no longer exist.
    if (found < 0)
        found = purchase ? contacts.GetFirstFournIndex8(code) : contacts.GetFirstClientIndex8(code);
    if (found < 0)
        return;
    SetDlgItemText(kDestinataire, RecordZText(contacts.Rec().Email()).c_str());
    m_name = RecordZText(contacts.Rec().Interlocuteur());
}

// Model files are recognised by the start of their names. Deposit invoices have a prefix of their
// own, while SettingsPath still uses the plain kind title for them.
Chaine CGenererPieceHtml::ModelPrefix() const {
    if (m_kind == kFactureAcompte)
        return tx::core::ResourceText(ids::kPrefixeModeleAcompte);
    return tx::documents::KindTitle(m_kind);
}

// Without a record m_kind describes no document, so there is no path. CFaxPiecesDlg keeps its
// choices for the same kind in the same file and section, so the keys Subject, Message and Modele
// are shared with it.
Chaine CGenererPieceHtml::SettingsPath() const {
    const auto& host = tx::print::GetPrintHost();
    const Chaine folder = host.dossierFolder ? host.dossierFolder() : Chaine();
    const Chaine kind = tx::documents::KindTitle(m_kind);
    if (!m_found || folder.IsEmpty() || kind.IsEmpty())
        return Chaine();
    return CombinePath(folder, kind + ".ini");
}

// Returns false when no format is switched on, which makes OnInitDialog fall back to text. Should
// several be on, each one reloads the models and the last wins, so HTML and TXT together end as
// TXT; SaveSettings writes a single 1.
bool CGenererPieceHtml::LoadSettings() {
    const Chaine path = SettingsPath();
    IniDocument settings;
    if (path.IsEmpty() || !settings.Load(path))
        return false;
    bool any = false;
    for (const auto& [key, id] :
         {std::pair{"HTML", kHtml}, std::pair{"RTF", kWord}, std::pair{"TXT", kTexte}}) {
        const bool on = settings.GetInt(kPieceMailSection, key, 0) != 0;
        CheckFormat(id, on);
        if (on)
            OnFormat(id);
        any = any || on;
    }
    if (!any)
        return false;
    if (const Chaine subject = settings.GetText(kPieceMailSection, "Subject"); !subject.IsEmpty())
        SetDlgItemText(kSujet, subject.c_str());
    if (const Chaine message = settings.GetText(kPieceMailSection, "Message"); !message.IsEmpty())
        SetDlgItemText(kMessage, message.c_str());
    const Chaine model = settings.GetText(kPieceMailSection, "Modele");
    // The model is selected after the format loop because OnFormat empties and refills the list.
    // The comparison uses the displayed name, which for HTML is the page title; if none matches,
    // the first model stays selected.
    for (int i = 0; !model.IsEmpty() && i < m_models.GetCount(); ++i)
        if (Chaine(m_models.GetLBText(i).c_str()) == model) {
            m_models.SetCurSel(i);
            break;
        }
    return true;
}

// Works from m_subject and m_message, not from the controls, so OnOK must have filled them first.
void CGenererPieceHtml::SaveSettings() {
    const Chaine path = SettingsPath();
    if (path.IsEmpty())
        return;
    IniDocument settings(path);
    settings.SetPath(path);
    settings.SetInt(kPieceMailSection, "HTML", m_format == PieceFormat::Html ? 1 : 0);
    settings.SetInt(kPieceMailSection, "RTF", m_format == PieceFormat::Rtf ? 1 : 0);
    settings.SetInt(kPieceMailSection, "TXT", m_format == PieceFormat::Text ? 1 : 0);
    // Only a subject or message the user changed from the title is kept for the next e-mail.
    if (m_subject != m_title)
        settings.SetText(kPieceMailSection, "Subject", m_subject);
    if (m_message != m_title)
        settings.SetText(kPieceMailSection, "Message", m_message);
    const int model = m_models.GetCurSel();
    settings.SetText(kPieceMailSection, "Modele",
                     Chaine(model >= 0 ? m_models.GetLBText(model).c_str() : ""));
    settings.Save();
}

// The user's folder is prepared before its subfolder for the supplier or customer side, each from
// its delivered counterpart. An empty delivered folder is passed on empty, since joining the side
// to it would make a path out of nothing.
void CGenererPieceHtml::PrepareModelFolder() {
    const bool html = m_format == PieceFormat::Html;
    const Chaine user =
        tx::os::GetProgramFolder(html ? "UserDocumentsHtml" : "UserDocumentsPieces");
    const Chaine delivered = tx::os::GetProgramFolder(html ? "DocumentsHtml" : "DocumentsPieces");
    const Chaine side(m_kind < kFactureAcompte ? "Fourn" : "Client");
    tx::crm::SeedFolder(user, delivered);
    m_modelFolder = CombinePath(user, side);
    tx::crm::SeedFolder(m_modelFolder,
                        delivered.IsEmpty() ? delivered : CombinePath(delivered, side));
}

// The two lists run in parallel: entry i of m_models is what the user sees and entry i of
// m_modelFiles is its file name without extension. Anything added to one must be added to the
// other in the same order, or ModelPath returns a different model.
void CGenererPieceHtml::FillModels() {
    namespace fs = std::filesystem;
    m_models.ResetContent();
    m_modelFiles.ResetContent();
    const Chaine prefix = ModelPrefix();
    std::error_code error;
    const fs::path folder = tx::core::NativePath(m_modelFolder);
    for (const std::string& extension : ModelExtensions(m_format)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.is_regular_file(error) && entry.path().extension() == extension)
                files.push_back(entry.path());
        // Directory iteration has no guaranteed order, so files are sorted within each extension;
        // for RTF, all .rtf models come before the .doc ones.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const Chaine name(tx::core::Utf8ToCp1252Lossy(file.filename().string()).c_str());
            // With the prefix Facture, a model named Facture simple.rtf is kept and Devis.rtf is
            // dropped. An empty prefix would match every file, so it lists none.
            if (prefix.IsEmpty() || name.Left(prefix.GetLength()) != prefix)
                continue;
            const int dot = name.Find(Chaine("."));
            const Chaine base = dot < 0 ? name : name.Left(dot);
            Chaine shown = base;
            if (m_format == PieceFormat::Html && !HtmlModelTitle(file, name, shown))
                continue;
            m_models.AddString(shown.c_str());
            m_modelFiles.AddString(base.c_str());
        }
    }
    const bool any = m_models.GetCount() > 0;
    // An empty list clears the selection and disables the four buttons that need a model, OK among
    // them.
    m_models.SetCurSel(any ? 0 : -1);
    for (const UINT id : {UINT(IDOK), UINT(kApercu), UINT(kImprimer), UINT(kEditer)})
        GetDlgItem(id)->EnableWindow(any);
}

// The steps depend on each other: the folder is chosen from the format, and the list is read from
// that folder.
void CGenererPieceHtml::OnFormat(UINT id) {
    m_format = id == kHtml ? PieceFormat::Html : id == kWord ? PieceFormat::Rtf : PieceFormat::Text;
    PrepareModelFolder();
    FillModels();
}

void CGenererPieceHtml::CheckFormat(UINT id, bool on) {
    GetDlgItem(id)->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

void CGenererPieceHtml::OnEuro() {
    m_euro = GetDlgItem(kEuro)->SendMessage(BM_GETCHECK) != 0;
}

Chaine CGenererPieceHtml::ModelPath() const {
    const int at = m_models.GetCurSel();
    // An empty path means no model is selected; OnEditer and GenererPiece both test for it.
    if (at < 0)
        return Chaine();
    return CombinePath(m_modelFolder, Chaine(m_modelFiles.GetLBText(at).c_str()) +
                                          tx::crm::PieceFormatExtension(m_format));
}

void CGenererPieceHtml::OnEditer() {
    const Chaine model = ModelPath();
    if (!model.IsEmpty())
        ShellOpenFile(tx::core::NativePath(model).c_str(), this);
}

void CGenererPieceHtml::GenererPiece(bool preview, bool print) {
    const Chaine model = ModelPath();
    if (!m_found || model.IsEmpty())
        return;
    Chaine name = m_rendering.Pieces().GetTitreTexte();
    name.MakeValidFileName(true);
    m_output = GetTempDirectory() + name + tx::crm::PieceFormatExtension(m_format);
    // A failed rendering empties m_output, so its path never points to a file that was not
    // completed.
    if (!m_rendering.Render(m_position, m_format, m_euro, model, m_output)) {
        m_output.Empty();
        return;
    }
    // Both flags have the same effect here: the file opens in the program the system associates
    // with it. With neither, as from OnOK, the file is only written.
    if (preview || print)
        ShellOpenFile(tx::core::NativePath(m_output).c_str(), this);
}

void CGenererPieceHtml::OnOK() {
    // The members are filled before SaveSettings, which compares the subject and the message with
    // the title. They also keep the values once the window and its controls are gone.
    m_address = Chaine(GetDlgItemText(kDestinataire).c_str());
    m_address.TrimLeft(' ').TrimRight(' ');
    m_subject = Chaine(GetDlgItemText(kSujet).c_str());
    m_message = Chaine(GetDlgItemText(kMessage).c_str());
    GenererPiece(false, false);
    SaveSettings();
    EndDialog(IDOK);
}
