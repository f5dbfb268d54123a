// The e-mail of a document: before the document's print runs, the dialog asks for the recipient
// (the first contact of the document's customer or supplier to start with), the subject and the
// message (the document's title to start with), the files joined to it and the format, and
// puts them into the print request, which then makes the document's PDF and mails it. The
// choices of the last e-mail of each kind of document are kept in "<kind>.ini" of the dossier
// folder (section "Envoi"): the format, a subject and message typed by the user, and the
// joined files when "Inclure ces pièces jointes lors du prochain envoi" is ticked.
// A standard text chosen by "Messages pré-définis..." follows the message typed.
// A customer's dunning letter goes the same way, titled "Relance au <date>": its choices are
// kept under that title.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Controls.h"
#include "windows/controls/AttachmentsCtrl.h"
#include "windows/frames/GDialog.h"

#include <string_view>

namespace tx::report {
class SPrintBase;
}

class CFaxPiecesDlg : public GDialog {
public:
    enum : UINT {
        kTemplate = 4244,
        kAdresse = 25217,
        kSujet = 25929,
        kMessage = 25928,
        kMessagesPredefinis = 25930,
        kPiecesJointes = 28055,
        kJoindre = 25927,
        kReEnvoyer = 27579,
        kFormat = 26241,
        kEnvoyer = 27251,
    };
    static constexpr int kSubjectLength = 256;
    // The report engine's conversion protocol of a PDF, the one format it writes.
    static constexpr int kFormatPdf = 1;

    CFaxPiecesDlg(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* document);
    // The dunning letter of `customer` (its record) at `dunningDate`.
    CFaxPiecesDlg(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* customer,
                  const EDate& dunningDate);
    CAttachementsCtrl& GetAttachments() { return m_attachments; }
    // The settings file of the document's kind (of the letter's title for a dunning letter);
    // empty without a name for the kind.
    Chaine GetSettingsPath() const;

protected:
    BOOL OnInitDialog() override;
    void OnEnvoyer();
    void OnJoindre();
    void OnMessagesPredefinis();
    DECLARE_MESSAGE_MAP()

private:
    // The document's title, caption and recipient; the subject and message start as `m_subject`.
    void InitPiece();
    void InitRelance();
    // The first contact of the party of `code` (a customer's or a supplier's) as the recipient.
    void ChooseFirstContact(bool customer, std::string_view code);
    // A quote in preparation or in progress whose validity date is past.
    bool IsExpiredQuote() const;
    void LoadSettings();
    void SaveSettings();

    tx::report::SPrintBase& m_job;
    const unsigned char* m_document = nullptr;
    const unsigned char* m_customer = nullptr;
    EDate m_dunningDate;
    Chaine m_defaultName;
    Chaine m_subject;
    Chaine m_recipientName;
    CAttachementsCtrl m_attachments;
    CComboBox m_formats;
};
