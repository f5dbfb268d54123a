// The preferences' page of the e-mail account, under the "Internet" node: the sending (SMTP) and
// receiving (IMAP) servers with their ports, how the connections are encrypted, the account and
// its password, and the sender the messages go out with. It reads the current user's mail
// settings when first shown and keeps them when the sheet's OK calls its OnOK.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/frames/GResizablePage.h"

class CPrefMessagerie : public GResizablePage {
    DECLARE_DYNAMIC(CPrefMessagerie)
public:
    enum : UINT {
        IDD = 7789,
        kServeurSmtp = 7780,
        kPortSmtp = 7781,
        kServeurImap = 7782,
        kPortImap = 7783,
        kChiffrement = 7784,
        kUtilisateur = 7785,
        kMotDePasse = 7786,
        kAdresse = 7787,
        kNom = 7788
    };

    CPrefMessagerie();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Keeps what the page shows; the user is told when the password could not be kept privately.
    void OnOK() override;

private:
    CComboBox m_chiffrements;
    Chaine m_serveurSmtp;
    int m_portSmtp = 25;
    Chaine m_serveurImap;
    int m_portImap = 143;
    int m_chiffrement = 0;
    Chaine m_utilisateur;
    Chaine m_motDePasse;
    Chaine m_adresse;
    Chaine m_nom;
};
