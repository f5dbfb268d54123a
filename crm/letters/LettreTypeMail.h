// The e-mail of the letters: subject (256 characters at most), message, the files joined to
// every e-mail, and "Envoi regroupé" (one e-mail to every recipient). It works on the letter
// page's e-mail choices.
#pragma once

#include "windows/controls/AttachmentsCtrl.h"
#include "windows/frames/GDialog.h"

class CLettreTypeDlg;

class CLettreTypeMail : public GDialog {
public:
    enum : UINT {
        kTemplate = 4389,
        kSujet = 25929,
        kMessage = 25928,
        kJoindre = 25958,
        kPiecesJointes = 25959,
        kRegroupe = 25961,
    };
    static constexpr int kSubjectLength = 256;

    CLettreTypeMail(CLettreTypeDlg& page, CWnd* parent);
    CAttachementsCtrl& GetAttachments() { return m_attachments; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnJoindre();
    void OnRegroupe();
    DECLARE_MESSAGE_MAP()

private:
    CLettreTypeDlg& m_page;
    CAttachementsCtrl m_attachments;
};
