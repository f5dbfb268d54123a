/*
 * Collects what an e-mail needs and writes it into the caller's print request, without printing or
 * sending anything itself. The dialog works in one of two modes: with m_document set it serves a
 * document, otherwise a dunning letter for m_customer, and the mode decides the title, the first
 * recipient and the settings file. Opening fills the controls with defaults, then lays the saved
 * choices over them. Sending copies the controls into m_job, saves the choices and ends with the
 * code that tells the caller to go on.
 */
#include "crm/letters/FaxPiecesDlg.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/AttachmentsPlace.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/KindTitles.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "platform/os/IniDocument.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportFormats.h"
#include "platform/ui/DataExchange.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/CContacts.h"
#include "tables/reference/CTextes.h"
#include "windows/InPlaceControl.h"

#include <cstring>
#include <string>

using tx::documents::IsCoteClient;
using tx::documents::kDevis;

namespace {

namespace ids = tx::res::ids;

constexpr const char* kEnvoiSection = "Envoi";
// A Windows file name cannot contain this character, so a joined list of paths splits back into
// the same paths.
constexpr char kFilesSeparator = '|';

// Record fields are padded to a fixed width, so the text stops at the first NUL; without one, find
// gives npos and the whole field is taken.
Chaine ZText(std::string_view text) {
    return Chaine(std::string(text.substr(0, text.find('\0'))).c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(CFaxPiecesDlg, GDialog)
ON_BN_CLICKED(CFaxPiecesDlg::kEnvoyer, OnEnvoyer)
ON_BN_CLICKED(CFaxPiecesDlg::kJoindre, OnJoindre)
ON_BN_CLICKED(CFaxPiecesDlg::kMessagesPredefinis, OnMessagesPredefinis)
ON_BN_CLICKED(CFaxPiecesDlg::kModeleBouton, OnModele)
ON_BN_CLICKED(CFaxPiecesDlg::kModeleDefaut, OnModeleDefaut)
ON_COMMAND(CFaxPiecesDlg::kApercu, OnApercu)
ON_COMMAND(CFaxPiecesDlg::kConfigurer, OnConfigurer)
ON_CONTROL(CBN_DROPDOWN, CFaxPiecesDlg::kEnvoyer, OnEnvoyerMenu)
END_MESSAGE_MAP()

CFaxPiecesDlg::CFaxPiecesDlg(CWnd* parent, tx::report::SPrintBase& job,
                             const unsigned char* document, bool* defaultModel)
    : GDialog(kTemplate, parent), m_job(job), m_document(document), m_defaultModel(defaultModel) {}

// Leaves m_document null, which is how the other methods recognise a dunning letter. The customer
// record is kept as a pointer and must outlive the dialog, as must the job.
CFaxPiecesDlg::CFaxPiecesDlg(CWnd* parent, tx::report::SPrintBase& job,
                             const unsigned char* customer, const EDate& dunningDate)
    : GDialog(kTemplate, parent), m_job(job), m_customer(customer), m_dunningDate(dunningDate) {}

// For a dunning letter the name comes from m_defaultName, so InitRelance must have run before;
// until then the path is empty. LoadSettings and SaveSettings both take an empty path as nothing
// to read or write.
Chaine CFaxPiecesDlg::GetSettingsPath() const {
    const auto& host = tx::print::GetPrintHost();
    const Chaine folder = host.dossierFolder ? host.dossierFolder() : Chaine();
    // A document's settings go under the singular title of its kind ("Facture.ini").
    const Chaine name =
        m_document == nullptr
            ? m_defaultName
            : tx::documents::KindTitle(
                  tx::rec::Piece(const_cast<unsigned char*>(m_document)).TypePiece());
    if (folder.IsEmpty() || name.IsEmpty())
        return Chaine();
    return CombinePath(folder, name + ".ini");
}

// The order matters. InitPiece or InitRelance comes first because the subject, the message and the
// settings path depend on the names they set. LoadSettings comes last because it selects among
// formats and models already listed, adds to an attachments control already placed, and replaces
// the default texts.
BOOL CFaxPiecesDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    if (m_document != nullptr)
        InitPiece();
    else
        InitRelance();
    GetDlgItem(kSujet)->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(kSubjectLength));
    SetDlgItemText(kSujet, m_subject.c_str());
    SetDlgItemText(kMessage, m_subject.c_str());
    FillFormats();
    tx::crm::PlaceAttachments(m_attachments, *this, kPiecesJointes);
    tx::windows::CreateInPlaceOf(m_carnet, *this, kCarnet, true);
    // ChooseFirstContact may have put an address in the field; it is read back here so that the
    // address book opens with the same recipient. With no contact found the book starts empty.
    if (const std::string address = GetDlgItemText(kAdresse); !address.empty())
        m_carnet.SetRecipients({MailRecipient{m_recipientName, Chaine(address.c_str())}});
    m_envoyerButton.SubclassDlgItem(kEnvoyer, this);
    m_envoyerButton.SetPushButtonStyle(GXTPButton::kStyleSplit);
    InitModels();
    LoadSettings();
    return TRUE;
}

void CFaxPiecesDlg::FillFormats() {
    namespace report = tx::report;
    struct Offered {
        int protocol;
        const char* text;
        UINT icon;
    };
    // HTML is not offered: the engine writes no HTML document.
    static constexpr Offered kOffered[] = {
        {report::kConvertPdf, "PDF", 4423},   {report::kConvertRtf, "RTF", 4280},
        {report::kConvertJpeg, "JPEG", 7134}, {report::kConvertExcel, "Excel", 4672},
        {report::kConvertTiff, "TIFF", 7134},
    };
    m_formats.SubclassDlgItem(kFormat, this);
    // Each item carries its conversion protocol as data, so the order of the list can change
    // without affecting ChosenFormat or the saved settings.
    for (const Offered& format : kOffered)
        m_formats.SetItemData(m_formats.AddString(format.text, format.icon), format.protocol);
    m_formats.SetCurSel(0);
}

int CFaxPiecesDlg::ChosenFormat() const {
    const int chosen = m_formats.GetCurSel();
    // With nothing selected the index is negative and has no item data, so PDF is the fallback.
    return chosen >= 0 ? int(m_formats.GetItemData(chosen)) : tx::report::kConvertPdf;
}

void CFaxPiecesDlg::InitModels() {
    m_models.SubclassDlgItem(kModeles, this);
    tx::print::FillModels(m_models, m_job.ReportName, m_job.Model);
    const CSociete* company = AppTables::Get().societe;
    // The default-model box makes sense only when the caller passed a flag and the company keeps a
    // model per document. Otherwise the box is hidden and a flag that was passed is forced to
    // false, so that EnableModels does not lock the model list behind a box the user cannot see.
    const bool perDocument = company != nullptr && company->Rec().ModeleParPiece() != 0;
    if (m_defaultModel == nullptr || !perDocument) {
        GetDlgItem(kModeleDefaut)->ShowWindow(SW_HIDE);
        if (m_defaultModel != nullptr)
            *m_defaultModel = false;
    } else {
        GetDlgItem(kModeleDefaut)->SendMessage(BM_SETCHECK, *m_defaultModel ? 1 : 0);
    }
    EnableModels();
}

// The list and its button are usable exactly when the default model is not in force. It reads the
// flag and not the box, so OnModeleDefaut updates the flag before calling it.
void CFaxPiecesDlg::EnableModels() {
    const bool byDefault = m_defaultModel != nullptr && *m_defaultModel;
    for (const UINT id : {UINT(kModeles), UINT(kModeleBouton)})
        GetDlgItem(int(id))->EnableWindow(!byDefault);
}

void CFaxPiecesDlg::OnModeleDefaut() {
    if (m_defaultModel != nullptr)
        *m_defaultModel = GetDlgItem(kModeleDefaut)->SendMessage(BM_GETCHECK) != 0;
    EnableModels();
}

void CFaxPiecesDlg::OnModele() {
    tx::print::EditChosenModel(dynamic_cast<tx::print::SPrintOption*>(&m_job), &m_models);
}

void CFaxPiecesDlg::OnConfigurer() {
    tx::report::QVXPrn::SetupPrinters(2, nullptr);
}

void CFaxPiecesDlg::OnEnvoyerMenu() {
    tx::print::ShowPrintMenu(*this, m_envoyerButton, kMenuEnvoyer);
}

// The preview writes no send settings: the print shows the document as it would go.
void CFaxPiecesDlg::OnApercu() {
    // With no model selected the job keeps the one it came with. The end code then reaches the
    // caller through DoModal.
    if (const int chosen = m_models.GetCurSel(); chosen >= 0)
        m_job.Model = m_models.GetLBText(chosen).c_str();
    EndDialog(kApercu);
}

BOOL CFaxPiecesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The address book button reports a choice as a command; it is consumed here, so the base
    // class does not handle it.
    if (LOWORD(wParam) == CButtonAdrBook::kCmdRecipientsChosen) {
        TakeBookRecipient();
        return TRUE;
    }
    return GDialog::OnCommand(wParam, lParam);
}

// The book may return several recipients but the dialog holds one, so only the first counts. One
// without an address leaves the address field as it is.
void CFaxPiecesDlg::TakeBookRecipient() {
    const std::vector<MailRecipient> chosen = m_carnet.GetRecipients();
    if (chosen.empty())
        return;
    if (!chosen.front().address.IsEmpty())
        SetDlgItemText(kAdresse, chosen.front().address.c_str());
    m_recipientName = chosen.front().name;
}

void CFaxPiecesDlg::OnMessagesPredefinis() {
    CBrowseDlgTarlen lookup(CTextes::kTable, this);
    CTextes texts;
    // The tests run from left to right: the lookup must be confirmed, must have a picked record,
    // and that record must still be found before its text is read.
    if (lookup.DoModal() != IDOK || lookup.GetPicked() < 0 || texts.RePos(lookup.GetPicked()) < 0)
        return;
    std::string message = GetDlgItemText(kMessage);
    // A line break is added only after existing text, so a standard text put into an empty message
    // does not start with a blank line.
    if (!message.empty())
        message += "\r\n";
    const EBlobValue& text = texts.GetBlob(0);
    // The stored text is RTF and is passed with its explicit size; the message field shows plain
    // text, hence the conversion. A record with no data adds nothing.
    Chaine added(text.GetData() != nullptr ? text.GetData() : "", int(text.GetSize()));
    message += added.RtfToText().c_str();
    SetDlgItemText(kMessage, message.c_str());
}

void CFaxPiecesDlg::InitPiece() {
    const tx::rec::Piece record(const_cast<unsigned char*>(m_document));
    CPiece pieces;
    sPieceKey key;
    // The record begins with its key fields, so its first bytes are copied as the search key; a
    // change to the layout of sPieceKey or of the record would break this lookup. If the document
    // is not found, the default name and the subject stay empty.
    std::memcpy(&key, m_document, sizeof key);
    if (pieces.GetEqualPiece(key) >= 0)
        m_defaultName = pieces.GetTitreTexte();
    m_subject = m_defaultName;
    Chaine caption;
    caption.FormatRes(ids::kEnvoiPieceMail, std::to_string(record.Numero()).c_str());
    SetWindowText(caption.c_str());
    ChooseFirstContact(IsCoteClient(record.TypePiece()), record.CodeTiers());
}

void CFaxPiecesDlg::InitRelance() {
    const tx::rec::Client customer(const_cast<unsigned char*>(m_customer));
    m_subject = tx::core::ResourceText(ids::kRelanceAu) + m_dunningDate.DateToString(229);
    // The file names drop what a file name cannot hold, the slashes of the date among them.
    m_defaultName = m_subject;
    m_defaultName.MakeValidFileName(true);
    const Chaine caption = tx::core::ResourceText(ids::kEnvoyerUnEmail) + " : " +
                           ZText(customer.sCliCode()) + " " + ZText(customer.sCliRaisonSoc());
    SetWindowText(caption.c_str());
    ChooseFirstContact(true, customer.sCliCode());
}

// Customers and suppliers are searched through separate indexes, so the caller must say which side
// the code belongs to. When the party has no contact, the address and the name are left as they
// were.
void CFaxPiecesDlg::ChooseFirstContact(bool customer, std::string_view code) {
    const std::string party(code.substr(0, code.find('\0')));
    CContacts contacts;
    if ((customer ? contacts.GetFirstClientIndex8(party) : contacts.GetFirstFournIndex8(party)) < 0)
        return;
    SetDlgItemText(kAdresse, ZText(contacts.Rec().Email()).c_str());
    m_recipientName = ZText(contacts.Rec().Interlocuteur());
}

void CFaxPiecesDlg::LoadSettings() {
    const Chaine path = GetSettingsPath();
    IniDocument settings;
    // On a first e-mail of this kind no file can be loaded, and the defaults set by OnInitDialog
    // stand.
    if (path.IsEmpty() || !settings.Load(path))
        return;
    // A format not offered leaves the PDF chosen.
    const long format = settings.GetInt(kEnvoiSection, "Format", tx::report::kConvertPdf);
    for (int i = 0; i < m_formats.GetCount(); ++i)
        if (long(m_formats.GetItemData(i)) == format)
            m_formats.SetCurSel(i);
    const Chaine subject = settings.GetText(kEnvoiSection, "Subject");
    if (!subject.IsEmpty())
        SetDlgItemText(kSujet, subject.c_str());
    Chaine message = settings.GetText(kEnvoiSection, "Message");
    // Reverses the encoding of SaveSettings: each backslash followed by n in the file becomes the
    // line break an edit control needs.
    if (!message.IsEmpty())
        SetDlgItemText(kMessage, message.Replace(Chaine("\\n"), Chaine("\r\n")).c_str());
    const Chaine model = settings.GetText(kEnvoiSection, "Modele");
    // A saved model that is no longer listed gives a negative index, and the selection made by
    // FillModels stays.
    if (const int item = model.IsEmpty() ? -1 : m_models.FindExact(model.c_str()); item >= 0)
        m_models.SetCurSel(item);
    const bool again = settings.GetInt(kEnvoiSection, "ReEnvoyerFichiers", 0) != 0;
    GetDlgItem(kReEnvoyer)->SendMessage(BM_SETCHECK, again ? 1 : 0);
    const Chaine files = settings.GetText(kEnvoiSection, "Fichiers");
    // The list counts only while the box is ticked: SaveSettings does not write it otherwise, so a
    // list found with the flag at 0 is ignored.
    if (again && !files.IsEmpty()) {
        const PTableau<Chaine> paths = files.Split(kFilesSeparator);
        for (int i = 0; i < paths.GetSize(); ++i)
            m_attachments.AddFile(paths[i]);
    }
}

void CFaxPiecesDlg::SaveSettings() {
    const Chaine path = GetSettingsPath();
    if (path.IsEmpty())
        return;
    IniDocument settings(path);
    settings.SetPath(path);
    settings.SetInt(kEnvoiSection, "Format", ChosenFormat());
    const Chaine subject(GetDlgItemText(kSujet).c_str());
    Chaine message(GetDlgItemText(kMessage).c_str());
    // Only what differs from the document's title (the letter's file name) is kept for the next
    // e-mail.
    if (subject != m_defaultName)
        settings.SetText(kEnvoiSection, "Subject", subject);
    // The two replacements must run in this order. A line break typed as CR LF first becomes LF,
    // then backslash n, so two lines are stored as one with a single mark between them; replacing
    // LF first would leave a stray CR before each mark.
    if (message != m_defaultName)
        // One line in the settings file, whichever line breaks the edit gives.
        settings.SetText(
            kEnvoiSection, "Message",
            message.Replace(Chaine("\r\n"), Chaine("\n")).Replace(Chaine("\n"), Chaine("\\n")));
    const int model = m_models.GetCurSel();
    // No selection is saved as an empty text, which LoadSettings reads as no choice.
    settings.SetText(kEnvoiSection, "Modele",
                     model >= 0 ? Chaine(m_models.GetLBText(model).c_str()) : Chaine());
    const bool again = GetDlgItem(kReEnvoyer)->SendMessage(BM_GETCHECK) != 0;
    settings.SetInt(kEnvoiSection, "ReEnvoyerFichiers", again ? 1 : 0);
    if (again) {
        PTableau<Chaine> files;
        for (const Chaine& file : m_attachments.GetFiles())
            files.Add(file);
        Chaine joined;
        settings.SetText(kEnvoiSection, "Fichiers", joined.Join(kFilesSeparator, files));
    }
    settings.Save();
}

void CFaxPiecesDlg::OnJoindre() {
    tx::crm::JoinChosenFile(m_attachments, *this);
}

// A dunning letter has no document and never expires, nor does a quote without a valid date. The
// comparison is strict, so the last day still counts: a quote valid until 31 March raises no
// question that day, but does on 1 April.
bool CFaxPiecesDlg::IsExpiredQuote() const {
    if (m_document == nullptr)
        return false;
    const tx::rec::Piece record(const_cast<unsigned char*>(m_document));
    const EDate validity = record.DateValidite();
    EDate today;
    today.Today();
    return record.TypePiece() == kDevis && record.EtatDevis() <= 1 && validity.IsValid() &&
           today > validity;
}

void CFaxPiecesDlg::OnEnvoyer() {
    if (IsExpiredQuote()) {
        const EDate validity =
            tx::rec::Piece(const_cast<unsigned char*>(m_document)).DateValidite();
        Chaine question;
        question.FormatRes(ids::kDevisPerime, validity.DateToString(229).c_str());
        // Any answer but yes ends the whole dialog as cancelled, before anything has been put into
        // the job or the settings.
        if (TaskMessageBox(this, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
            kResultYes) {
            EndDialog(IDCANCEL);
            return;
        }
    }
    // A document that was not found has no title, so a fixed name replaces it. The title of a
    // document has not been cleaned yet, unlike that of a dunning letter, hence the second
    // cleaning.
    Chaine name = m_defaultName.IsEmpty() ? Chaine("Document") : m_defaultName;
    name.MakeValidFileName(true);
    // The report engine writes to a path of the file system, not to the program's form.
    m_job.ConvertProtocol = ChosenFormat();
    // The extension is derived from the protocol just set, so the file name always matches the
    // format that will be written.
    const Chaine file = name + tx::report::DefaultExtension(m_job.ConvertProtocol);
    m_job.SetPrefOutputPathName(Chaine(
        tx::core::Utf8ToCp1252Lossy(tx::core::NativePath(GetTempDirectory() + file)).c_str()));
    m_job.AddEmailRecipient(Chaine(GetDlgItemText(kAdresse).c_str()), m_recipientName);
    m_job.SetEmailSubject(Chaine(GetDlgItemText(kSujet).c_str()));
    m_job.SetEmailText(Chaine(GetDlgItemText(kMessage).c_str()));
    // These are the files MailDocument later reads back from the request and attaches ahead of the
    // printed document.
    for (const Chaine& file : m_attachments.GetFiles())
        m_job.AddEmailAttachedFile(file);
    if (const int chosen = m_models.GetCurSel(); chosen >= 0)
        m_job.Model = m_models.GetLBText(chosen).c_str();
    // Saving reads the controls again, so it comes before the dialog is ended.
    SaveSettings();
    EndDialog(kEnvoyer);
}
