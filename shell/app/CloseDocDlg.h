// The notice shown while the dossier closes: on top of every window, without taking the focus
// from the one that has it, painted at once so that it shows during the closing work.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

#include <memory>

class CCloseDocDlg : public CDialog {
public:
    enum : UINT { IDD = 2563 };

    explicit CCloseDocDlg(Chaine titre);
    ~CCloseDocDlg() override;
    BOOL OnInitDialog() override;

    // The notice shown, titled `titre`; null while another one is shown.
    static std::unique_ptr<CCloseDocDlg> Montre(const Chaine& titre);

private:
    Chaine m_titre;
};
