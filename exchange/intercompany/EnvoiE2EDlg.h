// "Envoi des pièces de vente...": the recipient of documents sent to another installation. The
// name typed is resolved through the dossier's contacts when the user validates it, its
// addresses shown for the user to keep or change; the last recipient confirmed is proposed
// again. OK prepares the exchange mail's recipient and reference for the caller to send.
#pragma once

#include "exchange/intercompany/EToEMsg.h"
#include "windows/controls/MailEdit.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CEnvoiE2EDlg : public GDialog {
    DECLARE_DYNAMIC(CEnvoiE2EDlg)
public:
    static constexpr UINT kTemplate = 4502;
    enum : UINT { kDestinataire = 26367, kAdresse = 26018 };

    // `reference`: the sending firm, given to the mail as its reference.
    CEnvoiE2EDlg(const Chaine& reference, CWnd* parent = nullptr);

    // The mail prepared; the caller sends it after OK.
    EToEMsg m_message;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The recipients a typed text designates: each piece between ';' that is an address stands
    // for itself, any other names the dossier's contacts of that name that have an address.
    static std::vector<EToERecipient> DestinatairesDesignes(const Chaine& text);
    // The addresses of those recipients, without "SMTP:", separated by "; ".
    static Chaine AdressesDesignees(const Chaine& text);

private:
    // The user validated the name typed: its addresses fill the address field.
    void OnValidate();
    void SetRecipient(const Chaine& name, const Chaine& address);

    ETarlenMailEdit m_destinataire;
    Chaine m_reference;
};
