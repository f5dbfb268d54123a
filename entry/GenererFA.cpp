/*
 * Asks which payments get a deposit invoice and hands the answers back as one flag per payment.
 * Choisit adds the payments before DoModal, because OnInitDialog builds the rows from them; OnOK
 * or OnCancel then settles the flags, which Choisit reads once the dialog has closed. Payments,
 * flags and list rows share one index, so their order must stay the same.
 */
#include "entry/GenererFA.h"

#include "core/Loc.h"
#include "dictionary/rec/Paiement.h"
#include "platform/ui/DataExchange.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/payments/CModeRegl.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CGenererFA, GDialog)

CGenererFA::CGenererFA(CWnd* parent) : GDialog(kTemplate, parent) {}

void CGenererFA::AddReglement(const std::vector<unsigned char>& paiement) {
    m_paiements.push_back(paiement);
    m_flags.push_back(true);
}

void CGenererFA::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListe, m_liste);
}

BOOL CGenererFA::OnInitDialog() {
    GDialog::OnInitDialog();
    m_liste.EnableChecks();
    CModeRegl modes;
    for (const std::vector<unsigned char>& record : m_paiements) {
        const tx::rec::Paiement paiement(const_cast<unsigned char*>(record.data()));
        const std::string code(paiement.CodeModeRegl());
        char key[7] = {};
        // Copies at most 6 characters, so the zero-filled key keeps a final zero: "CB" leaves five
        // zero bytes after it.
        std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
        // A code with no payment mode found still gets its row, with an empty label.
        const std::string libelle =
            modes.GetEqual(0, key, sizeof key) >= 0 ? std::string(modes.Rec().Libelle()) : "";
        // The amount as the user reads amounts everywhere: "100,00", not "100.00".
        const Chaine montant =
            ELoc::Instance().Language().FormatAmount(paiement.Montant(), tx::montants::Decimales());
        const Chaine texte =
            Chaine().Format("%s %s : %s", code.c_str(), libelle.c_str(), montant.c_str());
        m_liste.SetCheck(m_liste.AddString(texte.c_str()), 1);
    }
    return TRUE;
}

void CGenererFA::OnOK() {
    for (size_t i = 0; i < m_flags.size(); ++i)
        m_flags[i] = m_liste.GetCheck(int(i)) != 0;
    GDialog::OnOK();
}

// The flags start true, so without this reset cancelling would ask for every invoice.
void CGenererFA::OnCancel() {
    std::fill(m_flags.begin(), m_flags.end(), false);
    GDialog::OnCancel();
}

std::vector<bool>
ChoixFacturesAcompteDlg::Choisit(const std::vector<std::vector<unsigned char>>& paiements) {
    CGenererFA dialog(m_parent);
    for (const std::vector<unsigned char>& paiement : paiements)
        dialog.AddReglement(paiement);
    dialog.DoModal();
    std::vector<bool> flags;
    for (size_t i = 0; i < paiements.size(); ++i)
        flags.push_back(dialog.GetFlag(i));
    return flags;
}
