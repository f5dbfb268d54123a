// The transfer of checked customer orders, which may tell the customers by text message which
// of their orders were delivered: to the billing contact, the delivery contact or both, one
// message per group of recipients with the same orders, the user's text then the orders'
// references one a line. The question before the run counts the messages; they are handed to
// the sender once the run is over. The boxes are remembered per user; the text only when it is
// not the default one (which names the firm).
#pragma once

#include "doclists/transfers/TransfertCommandeDlg.h"
#include "platform/sms/SmsProviders.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The orders' references each recipient is to be told of, in the order they were met.
using SmsDestinataires = std::vector<std::pair<ESMSRecipient, std::vector<Chaine>>>;

class CTransfertCommandeVenteDlg : public CTransfertCommandeDlg {
    DECLARE_DYNAMIC(CTransfertCommandeVenteDlg)
public:
    enum : UINT { kSmsFacturation = 25835, kSmsLivraison = 25836, kMessage = 27320 };

    CTransfertCommandeVenteDlg(CPieceCommandesGlobales& orders, bool livraison,
                               CWnd* parent = nullptr);
    ~CTransfertCommandeVenteDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;

    // The recipients of `order` added to `recipients`, when a box is checked.
    void AjouteDestinataires(const tx::rec::Piece& order, SmsDestinataires& recipients) const;
    // The recipients by the text of their references.
    static std::map<std::string, ESMSRecipientCollection>
    GroupeDestinataires(const SmsDestinataires& recipients);
    // One message per group.
    ESMSList ConstruitSMS(const SmsDestinataires& recipients) const;

protected:
    bool Confirme(const std::vector<int32_t>& selected) override;
    void OnPieceTraitee(int32_t pos) override;
    void OnFinTraitement() override;
    void OnMessage();
    DECLARE_MESSAGE_MAP()

private:
    bool Notifie() const { return m_facturation != 0 || m_livraison != 0; }
    static Chaine DefaultText();

    int m_facturation = 0;
    int m_livraison = 0;
    Chaine m_text;
    std::string m_provider;
    ESMSSettings m_smsSettings;
    SmsDestinataires m_recipients;
};
