// The e-mail of a document: before the document's print runs, the dialog asks for the recipient
// (the first contact of the document's customer or supplier to start with), the subject and the
// message (the document's title to start with), the files joined to it and the format (PDF,
// RTF, JPEG, Excel or TIFF), and puts them into the print request, which then writes the
// document in that format and mails it. The
// choices of the last e-mail of each kind of document are kept in "<kind>.ini" of the dossier
// folder (section "Envoi"): the format, a subject and message typed by the user, and the
// joined files when "Inclure ces pièces jointes lors du prochain envoi" is ticked.
// A standard text chosen by "Messages pré-définis..." follows the message typed; the address
// book gives the recipient; the report model is chosen (or the document's default one kept when
// the dossier keeps a model per document); the arrow of "&Envoyer" offers the preview, the model
// designer and the printers' set-up.
// A customer's dunning letter goes the same way, titled "Relance au <date>": its choices are
// kept under that title.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Controls.h"
#include "windows/controls/AddressBookButton.h"
#include "windows/controls/AttachmentsCtrl.h"
#include "windows/controls/IconCombo.h"
#include "windows/controls/SplitButton.h"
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
        kApercu = 27252,
        kCarnet = 25926,
        kModeleDefaut = 27578,
        kModeleBouton = 5629,
        kModeles = 27017,
        kConfigurer = 25160,
        kMenuEnvoyer = 20625,
    };
    static constexpr int kSubjectLength = 256;

    // `defaultModel`: the document print's own flag for its default model, or none.
    CFaxPiecesDlg(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* document,
                  bool* defaultModel = nullptr);
    // The dunning letter of `customer` (its record) at `dunningDate`.
    CFaxPiecesDlg(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* customer,
                  const EDate& dunningDate);
    CAttachementsCtrl& GetAttachments() { return m_attachments; }
    CButtonAdrBook& GetAddressBook() { return m_carnet; }
    GXTPButton& GetSendButton() { return m_envoyerButton; }
    // The settings file of the document's kind (of the letter's title for a dunning letter);
    // empty without a name for the kind.
    Chaine GetSettingsPath() const;

protected:
    BOOL OnInitDialog() override;
    void OnEnvoyer();
    void OnJoindre();
    void OnMessagesPredefinis();
    void OnApercu();
    void OnModele();
    void OnConfigurer();
    void OnModeleDefaut();
    void OnEnvoyerMenu();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    // The document's title, caption and recipient; the subject and message start as `m_subject`.
    void InitPiece();
    void InitRelance();
    // The first contact of the party of `code` (a customer's or a supplier's) as the recipient.
    void ChooseFirstContact(bool customer, std::string_view code);
    // A quote in preparation or in progress whose validity date is past.
    bool IsExpiredQuote() const;
    void FillFormats();
    // The conversion protocol of the format chosen.
    int ChosenFormat() const;
    void LoadSettings();
    void SaveSettings();
    // The address book's first recipient as the one the e-mail goes to.
    void TakeBookRecipient();
    // The report models of the job's family; the default-model box kept only where the dossier
    // keeps a model per document.
    void InitModels();
    void EnableModels();

    tx::report::SPrintBase& m_job;
    const unsigned char* m_document = nullptr;
    const unsigned char* m_customer = nullptr;
    EDate m_dunningDate;
    Chaine m_defaultName;
    Chaine m_subject;
    Chaine m_recipientName;
    CAttachementsCtrl m_attachments;
    CIconCombo m_formats;
    CButtonAdrBook m_carnet;
    GXTPButton m_envoyerButton;
    CIconCombo m_models;
    bool* m_defaultModel = nullptr;
};
