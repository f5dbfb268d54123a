// "Import de e-mails".
#include "exchange/intercompany/ListeMailsImportDlg.h"

#include "windows/controls/PlaceControl.h"

#include <string>

IMPLEMENT_DYNAMIC(CListeMailsImportDlg, GDialog)

CListeMailsImportDlg::CListeMailsImportDlg(const std::vector<EToEMsg>& mails, CWnd* parent)
    : GDialog(kTemplate, parent), m_coches(mails.size(), false), m_mails(mails) {}

Chaine CListeMailsImportDlg::TexteMail(const EToEMsg& mail) {
    Chaine text = mail.Reference;
    text += " (";
    text += mail.Sender.address;
    text += ")";
    return text;
}

BOOL CListeMailsImportDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    tx::windows::PlaceControlOver(m_arbre, *this, kArbre);
    for (size_t index = 0; index < m_mails.size(); ++index) {
        const EToEMsg& mail = m_mails[index];
        auto* node = m_arbre.AddCheckItem(NoeudMail(index), TexteMail(mail).c_str(), nullptr, 0, 0,
                                          nullptr, CCheckOptionTreeCtrl::kCheckBox);
        // The sender separates the documents' descriptions by "| ".
        const std::string data = mail.Data.c_str();
        size_t piece = 0;
        // Splits by clipping a failed find to the text's length: "A| B" gives "A" (end 1, next
        // start 3), then "B" (end 4, next start 6, past the size, so the loop stops). Empty data
        // adds no child node, while a trailing separator adds one with empty text.
        for (size_t start = 0; !data.empty() && start <= data.size(); ++piece) {
            const size_t end = std::min(data.find("| ", start), data.size());
            m_arbre.AddGroup(NoeudPiece(index, piece), data.substr(start, end - start).c_str(),
                             node, TRUE, nullptr);
            start = end + 2;
        }
        // Cleared on opening and filled again only by OnOK, so a cancelled dialog reports no mail
        // as checked.
        m_coches[index] = false;
    }
    if (CWnd* box = GetDlgItem(kGarderNumeros))
        box->SendMessage(BM_SETCHECK, m_garderNumeros ? 1 : 0);
    return TRUE;
}

void CListeMailsImportDlg::OnOK() {
    // Read before the base class ends the dialog, while the tree still holds its state. Entry i of
    // m_coches answers for entry i of the mail list.
    for (size_t index = 0; index < m_mails.size(); ++index)
        m_coches[index] = m_arbre.GetCheck(NoeudMail(index));
    CWnd* box = GetDlgItem(kGarderNumeros);
    // Without the box in the template the option comes out false.
    m_garderNumeros = box != nullptr && box->SendMessage(BM_GETCHECK) != 0;
    GDialog::OnOK();
}
