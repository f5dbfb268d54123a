// The backup proposed when a dossier closes, for users who asked for it: Yes backs the dossier up
// first, No closes it without a backup, Cancel keeps it open. Its box, ticked, keeps proposing;
// unticked with Yes or No, the proposal stops until the preferences' general page turns it on.
#pragma once

#include "platform/ui/Dialog.h"

class CDlgSauvegarderDossier : public CDialog {
public:
    enum : UINT { IDD = 9192, kToujours = 7894 };

    explicit CDlgSauvegarderDossier(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // Whether closing a dossier proposes its backup.
    static bool MustShow();
    static void SetMustShow(bool show);

protected:
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnOui() { Termine(IDYES); }
    void OnNon() { Termine(IDNO); }
    void Termine(int reponse);
};
