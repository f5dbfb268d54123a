// The e-mail of a document rendered from a model ("Envoi d'une pièce par e-mail"): the user
// picks the recipient (the contact the document names, else the party's first contact), the
// subject and message (the document's title to start with), the format (text, Word or HTML)
// and one of the models of that format kept in the user's documents ("Html" or "Pieces", then
// "Client" or "Fourn"; seeded from the program's delivered models the first time), may open the
// model to edit it or preview the rendered document. OK renders the document into the
// temporary folder, named after its title, for the caller to attach. The last choices of each
// kind of document are kept in "<kind>.ini" of the dossier folder, section "Envoi".
#pragma once

#include "core/Chaine.h"
#include "crm/letters/PieceRendering.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <cstdint>

class CGenererPieceHtml : public GDialog {
public:
    enum : UINT {
        kTemplate = 4358,
        kDestinataire = 25217,
        kSujet = 25929,
        kMessage = 25928,
        kTexte = 25901,
        kWord = 25897,
        kHtml = 25899,
        kModeles = 27017,
        kFichiersModeles = 27018,
        kEuro = 25287,
        kEditer = 25705,
        kApercu = 27252,
        kImprimer = 27251,
    };
    static constexpr int kSubjectLength = 256;

    CGenererPieceHtml(int32_t position, CWnd* parent);

    // What OK leaves for the e-mail.
    const Chaine& GetOutputPath() const { return m_output; }
    const Chaine& GetRecipientAddress() const { return m_address; }
    const Chaine& GetRecipientName() const { return m_name; }
    const Chaine& GetTitle() const { return m_title; }
    const Chaine& GetSubject() const { return m_subject; }
    const Chaine& GetMessage() const { return m_message; }
    // The folder the models of the chosen format are listed from.
    const Chaine& GetModelFolder() const { return m_modelFolder; }

    // Renders the document with the chosen model into the output file, then opens it with the
    // desktop when `preview` or `print` (the desktop has no print verb: both open it).
    void GenererPiece(bool preview, bool print);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFormat(UINT id);
    void OnEuro();
    void OnEditer();
    void OnApercu() { GenererPiece(true, false); }
    void OnImprimer() { GenererPiece(false, true); }
    DECLARE_MESSAGE_MAP()

private:
    void ShowRecipient();
    void CheckFormat(UINT id, bool on);
    // The model file name prefix of the document's kind.
    Chaine ModelPrefix() const;
    Chaine SettingsPath() const;
    // False when no settings of a format were found.
    bool LoadSettings();
    void SaveSettings();
    void PrepareModelFolder();
    void FillModels();
    // The chosen model's file, in the chosen format; empty without a model.
    Chaine ModelPath() const;

    int32_t m_position;
    bool m_found = false;
    uint8_t m_kind = 0;
    tx::crm::PieceFormat m_format = tx::crm::PieceFormat::Text;
    bool m_euro = false;
    tx::crm::PieceRendering m_rendering;
    CComboBox m_models;
    CComboBox m_modelFiles;
    Chaine m_modelFolder;
    Chaine m_output;
    Chaine m_address;
    Chaine m_name;
    Chaine m_title;
    Chaine m_subject;
    Chaine m_message;
};
