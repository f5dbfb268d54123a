/*
 * Lets the user edit the e-mail choices held by the letter page, which must outlive the dialog
 * because it is kept by reference. OnInitDialog loads them; OnOK writes the subject and message
 * back and adds the files joined here.
 */
#include "crm/letters/LettreTypeMail.h"

#include "core/ResourceText.h"
#include "crm/letters/AttachmentsPlace.h"
#include "crm/letters/LettreTypeDlg.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"

BEGIN_MESSAGE_MAP(CLettreTypeMail, GDialog)
ON_BN_CLICKED(CLettreTypeMail::kJoindre, OnJoindre)
ON_BN_CLICKED(CLettreTypeMail::kRegroupe, OnRegroupe)
END_MESSAGE_MAP()

CLettreTypeMail::CLettreTypeMail(CLettreTypeDlg& page, CWnd* parent)
    : GDialog(kTemplate, parent), m_page(page) {}

BOOL CLettreTypeMail::OnInitDialog() {
    GDialog::OnInitDialog();
    SetDlgItemText(kSujet, m_page.m_mailSubject.c_str());
    SetDlgItemText(kMessage, m_page.m_mailMessage.c_str());
    GetDlgItem(kSujet)->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(kSubjectLength));
    GetDlgItem(kRegroupe)->SendMessage(BM_SETCHECK, m_page.m_grouped ? 1 : 0);
    tx::crm::PlaceAttachments(m_attachments, *this, kPiecesJointes);
    return TRUE;
}

void CLettreTypeMail::OnRegroupe() {
    // The page's flag flips at each click. OnInitDialog set the box from that same flag, so the
    // two move together.
    m_page.m_grouped = !m_page.m_grouped;
}

void CLettreTypeMail::OnJoindre() {
    tx::crm::JoinChosenFile(m_attachments, *this);
}

void CLettreTypeMail::OnOK() {
    m_page.m_mailSubject = Chaine(GetDlgItemText(kSujet).c_str());
    m_page.m_mailMessage = Chaine(GetDlgItemText(kMessage).c_str());
    // The files are appended to those the page already holds; the dialog's own list does not start
    // from them.
    for (const Chaine& file : m_attachments.GetFiles())
        m_page.m_attachments.push_back(file);
    EndDialog(IDOK);
}
