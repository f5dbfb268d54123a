// The bank account of one payment.
#include "payments/ModifRIBDlg.h"

#include "core/AppServices.h"
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "payments/BankFileFields.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CPaiement.h"

#include <cstring>

using tx::payments::FieldText;
using tx::payments::Stored;
using tx::rec::Paiement;

// Lets the user pick one of the party's bank accounts for a payment, or correct its fields by
// hand, working directly in the payment's record buffer. OnInitDialog lists the accounts and sets
// aside the payment's own when none matches; OnSelChange copies the chosen account and its mandate
// into the buffer; OnOK checks the typed IBAN and puts the three fields there. The class makes no
// Update call itself.
IMPLEMENT_DYNAMIC(CModifRIBDlg, GDialog)

BEGIN_MESSAGE_MAP(CModifRIBDlg, GDialog)
ON_LBN_SELCHANGE(CModifRIBDlg::kComptes, OnSelChange)
END_MESSAGE_MAP()

namespace {

// An account block (BIC, IBAN, bank name and the account's other fields) and a mandate block
// (reference, signature date, sequence type), laid out alike in payments, customers and
// suppliers.
constexpr size_t kRibAccountWidth = 151, kRibMandateWidth = 41;
constexpr uint32_t kRibIbanInAccount = 15, kRibNameInAccount = 52;
constexpr int kRibCustomerAccounts = 4;

// The helpers get a pointer to the BIC and reach the IBAN 15 bytes on and the name 52 bytes on; a
// record laid out otherwise must fail to build.
static_assert(Paiement::kIBANOffset - Paiement::kBICOffset == kRibIbanInAccount);
static_assert(Paiement::kBanqueNomOffset - Paiement::kBICOffset == kRibNameInAccount);
static_assert(tx::rec::Client::kBanqueNomOffset - tx::rec::Client::kBanqueBICOffset ==
              kRibNameInAccount);

// The bank name does not count: an account whose name alone differs is still the same.
bool RibSameAccount(const unsigned char* a, const unsigned char* b) {
    return SameIBAN(Stored<EIBAN>(a + kRibIbanInAccount), Stored<EIBAN>(b + kRibIbanInAccount)) &&
           SameBIC(Stored<EBIC>(a), Stored<EBIC>(b));
}

bool RibHasIban(const unsigned char* account) {
    return !Stored<EIBAN>(account + kRibIbanInAccount).IsEmpty();
}

} // namespace

// m_paiement points into the buffer of `paiements`, which must outlive the dialog and stay on the
// same record.
CModifRIBDlg::CModifRIBDlg(CPaiement& paiements, CWnd* parent)
    : GDialog(IDD, parent), m_paiements(paiements), m_paiement(paiements.GetBuffer()) {}

bool CModifRIBDlg::AddAccount(const unsigned char* compte, DWORD_PTR donnee) {
    // The name may fill its field with no closing zero, so its length is bounded by the field's
    // width.
    const Chaine nom = FieldText(
        std::string_view(reinterpret_cast<const char*>(compte + kRibNameInAccount),
                         strnlen(reinterpret_cast<const char*>(compte + kRibNameInAccount),
                                 Paiement::kBanqueNomWidth)));
    Chaine texte;
    texte.Format("%s / %s %s", IBANText(Stored<EIBAN>(compte + kRibIbanInAccount)).c_str(),
                 BICText(Stored<EBIC>(compte)).c_str(), nom.c_str());
    const int index = m_comptes.AddString(texte.c_str());
    // `donnee` tells OnSelChange where to find the account again: a customer's slot 0 to 3, 0 for
    // a supplier, or kComptePaiement.
    m_comptes.SetItemData(index, donnee);
    if (!RibSameAccount(compte, m_paiement + Paiement::kBICOffset))
        return false;
    m_comptes.SetCurSel(index);
    return true;
}

BOOL CModifRIBDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_comptes.SubclassDlgItem(kComptes, this);
    // While this is set OnSelChange returns at once, so filling the list cannot overwrite the
    // payment's account.
    m_remplissage = true;
    const Paiement p(m_paiement);
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    // AddAccount stands before `|| trouve` so that it runs for each account: with a match in slot
    // 1, slots 2 and 3 are still listed.
    bool trouve = false;
    if (!p.CodeTiers().empty() && p.Cote() == 0) {
        CClient clients;
        if (clients.GetEqual(0, code.data(), int(code.size())) >= 0)
            for (int k = 0; k < kRibCustomerAccounts; ++k)
                if (const unsigned char* compte = clients.Rec().BanqueBIC(k); RibHasIban(compte))
                    trouve = AddAccount(compte, DWORD_PTR(k)) || trouve;
    } else if (!p.CodeTiers().empty() && p.Cote() == 2) {
        CFourn fournisseurs;
        if (fournisseurs.GetEqual(0, code.data(), int(code.size())) >= 0 &&
            RibHasIban(fournisseurs.Rec().BIC()))
            trouve = AddAccount(fournisseurs.Rec().BIC(), 0);
    }
    // Choosing another entry overwrites the buffer, so an account the party does not have is
    // copied first, with its mandate, and can be chosen again.
    if (!trouve) {
        if (RibHasIban(m_paiement + Paiement::kBICOffset)) {
            std::memcpy(m_compte.data(), m_paiement + Paiement::kBICOffset, kRibAccountWidth);
            AddAccount(m_compte.data(), kComptePaiement);
        }
        if (!p.MandatRUM().empty())
            std::memcpy(m_mandat.data(), m_paiement + Paiement::kMandatRUMOffset, kRibMandateWidth);
    }
    m_remplissage = false;
    AfficheCompte();
    return TRUE;
}

void CModifRIBDlg::OnSelChange() {
    if (m_remplissage)
        return;
    const int index = m_comptes.GetCurSel();
    const DWORD_PTR donnee = index < 0 ? kComptePaiement : m_comptes.GetItemData(index);
    const Paiement p(m_paiement);
    unsigned char* compte = m_paiement + Paiement::kBICOffset;
    unsigned char* mandat = m_paiement + Paiement::kMandatRUMOffset;
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    // On a side other than 0 or 2 the list holds at most this entry, so the branches below meet
    // only suppliers and customers.
    if (donnee == kComptePaiement) {
        std::memcpy(compte, m_compte.data(), kRibAccountWidth);
        std::memcpy(mandat, m_mandat.data(), kRibMandateWidth);
    } else if (p.Cote() != 0) {
        CFourn fournisseurs;
        if (fournisseurs.GetEqual(0, code.data(), int(code.size())) >= 0) {
            std::memcpy(compte, fournisseurs.Rec().BIC(), kRibAccountWidth);
            // A supplier's account brings no mandate, so the previous one is cleared.
            std::memset(mandat, 0, kRibMandateWidth);
        }
    } else {
        CClient clients;
        if (clients.GetEqual(0, code.data(), int(code.size())) >= 0) {
            // Account and mandate come from the same slot: for k = 2 the mandate lies two strides
            // past the first.
            const int k = int(donnee);
            std::memcpy(compte, clients.Rec().BanqueBIC(k), kRibAccountWidth);
            std::memcpy(mandat,
                        clients.Rec().Data() + tx::rec::Client::kMandatRUMOffset +
                            size_t(k) * tx::rec::Client::kMandatRUMStride,
                        kRibMandateWidth);
        }
    }
    m_paiements.CalcBanque();
    AfficheCompte();
}

void CModifRIBDlg::AfficheCompte() {
    const Paiement p(m_paiement);
    SetDlgItemText(kNomBanque, FieldText(p.BanqueNom()).c_str());
    SetDlgItemText(kIBAN, FieldText(p.IBANTexte()).c_str());
    SetDlgItemText(kBIC, FieldText(p.BICTexte()).c_str());
}

// A refused IBAN keeps the dialog open and none of the typed fields reaches the payment.
void CModifRIBDlg::OnOK() {
    EIBAN iban;
    iban.SetIBAN(GetDlgItemText(kIBAN));
    if (!iban.IsValid()) {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kIbanInvalide), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    // The mandate stays as the last selection left it.
    Paiement p(m_paiement);
    std::memcpy(p.IBAN(), &iban, sizeof iban);
    EBIC bic;
    bic.SetBIC(GetDlgItemText(kBIC));
    std::memcpy(p.BIC(), &bic, sizeof bic);
    p.SetBanqueNom(GetDlgItemText(kNomBanque));
    m_paiements.CalcBanque();
    GDialog::OnOK();
}
