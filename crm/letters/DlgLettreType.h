// The letter print dialog ("Courriers & Lettres types") of the customers or the suppliers: the
// page of models; "Editer" opens the merged letters in the desktop's editor, its drop-down
// prints them, sends them by e-mail after the e-mail dialog, or by SMS after the SMS dialog
// (offered only when SMS sending is installed). Opened from the menu it merges every record of
// the table that its selection page ("Clients" or "Fournisseurs": code and name bounds, saved
// filter, classification) keeps; from a list, the records it is given.
#pragma once

#include "crm/letters/LettreTypeDlg.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionPeriodeAnniv.h"
#include "print/options/RangePages.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDlgLettreType : public CPrintDlg {
public:
    enum : UINT {
        kTemplate = 4267,
        kMenu = 20627,
        kEditer = 27252,
        kImprimer = 27251,
        kEnvoiMail = 25217,
        kEnvoiSMS = 20722,
    };

    // `ids` empty with `fromMenu`: every record of the table.
    CDlgLettreType(uint32_t tableNumber, std::vector<int32_t> ids, bool fromMenu,
                   CWnd* parent = nullptr);
    CLettreTypeDlg& GetLettersPage() { return m_letters; }

protected:
    BOOL OnInitDialog() override;
    void OnEditer();
    void OnImprimer();
    void OnEnvoiMail();
    void OnEnvoiSMS();
    void OnUpdateEnvoiSMS(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The run on the page's selected model once the pages took their values; the dialog ends.
    void Launch(tx::crm::LetterOutput output, bool print = false);
    // The deal of the actions the run files, chosen in the deal assignment dialog.
    void ChooseDeal();

    CLettreTypeDlg m_letters;
    std::unique_ptr<CRangeOptionPage> m_selection;    // from the menu only
    std::unique_ptr<COptionPeriodeAnniv> m_birthdays; // customers, from the menu only
};

class CDlgLettreTypeClient : public CDlgLettreType {
public:
    CDlgLettreTypeClient(std::vector<int32_t> ids, bool fromMenu, CWnd* parent = nullptr);
};

class CDlgLettreTypeFourn : public CDlgLettreType {
public:
    CDlgLettreTypeFourn(std::vector<int32_t> ids, bool fromMenu, CWnd* parent = nullptr);
};
