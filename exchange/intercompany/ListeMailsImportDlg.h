// "Import de e-mails": the waiting exchange mails, each with the documents it describes, for the
// user to check those to import, and whether the documents other than invoices keep the
// sender's numbers.
#pragma once

#include "exchange/intercompany/EToEMsg.h"
#include "windows/controls/OptionTreeCtrl.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CListeMailsImportDlg : public GDialog {
    DECLARE_DYNAMIC(CListeMailsImportDlg)
public:
    static constexpr UINT kTemplate = 4506;
    enum : UINT { kArbre = 26470, kGarderNumeros = 26684 };

    CListeMailsImportDlg(const std::vector<EToEMsg>& mails, CWnd* parent = nullptr);

    // The node of mail `index` and of its document `piece`.
    static UINT NoeudMail(size_t index) { return UINT(index + 1) * 1000; }
    static UINT NoeudPiece(size_t index, size_t piece) {
        return NoeudMail(index) + UINT(piece) + 1;
    }
    // A mail's line: its reference (the sending firm), then its sender.
    static Chaine TexteMail(const EToEMsg& mail);

    // After OK: the mails checked, and the option.
    std::vector<bool> m_coches;
    bool m_garderNumeros = false;

    BOOL OnInitDialog() override;
    void OnOK() override;
    CCheckOptionTreeCtrl& Arbre() { return m_arbre; }

private:
    const std::vector<EToEMsg>& m_mails;
    CCheckOptionTreeCtrl m_arbre;
};
