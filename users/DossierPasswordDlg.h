// The password of a protected dossier: asked until the dossier's check accepts it or the user
// gives up. The typed text goes only to the check; it is never shown back nor kept.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

#include <functional>

enum : UINT {
    IDD_DOSSIER_PASSWORD = 64320,
    IDC_DOSSIER_PASSWORD_PROMPT = 64321,
    IDC_DOSSIER_PASSWORD = 64322
};

class CDossierPasswordDlg : public CDialog {
public:
    CDossierPasswordDlg(const Chaine& prompt, std::function<bool(const Chaine&)> matches,
                        CWnd* pParent = nullptr)
        : CDialog(IDD_DOSSIER_PASSWORD, pParent), m_prompt(prompt), m_matches(std::move(matches)) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    Chaine m_prompt;
    std::function<bool(const Chaine&)> m_matches;
};
