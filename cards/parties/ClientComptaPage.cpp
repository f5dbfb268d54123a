#include "cards/parties/ClientComptaPage.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/ReferenceCard.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Client.h"
#include "dossier/AppContext.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/accounting/CCompte.h"
#include "windows/CardView.h"

#include <QWidget>

namespace tx::parties {

namespace {

// The user right of the accounting entries consultation.
constexpr int kAccountEntriesRight = 33;
constexpr UINT kBalanceButtons[] = {CCliCompta::kEchu,  CCliCompta::kAEchoir, CCliCompta::kTotal,
                                    CCliCompta::kDebit, CCliCompta::kCredit,  CCliCompta::kSolde};

} // namespace

BEGIN_MESSAGE_MAP(CCliCompta, ClientPage)
ON_COMMAND_RANGE(CCliCompta::kEchu, CCliCompta::kSolde, OnBalance)
END_MESSAGE_MAP()

BOOL CCliCompta::OnInitDialog() {
    ClientPage::OnInitDialog();
    if (PageEdit* account = BindRecordEdit(kCompte, 2412))
        account->onLeft = [this] { ShowBalances(); };
    BindRecordEdit(26989, 1293);
    BindRecordCheck(26988, 1294);
    for (UINT id : kBalanceButtons)
        if (CWnd* button = GetDlgItem(int(id)))
            button->GetWidget()->setToolTip(tx::ui::LoadText(tx::res::ids::kConsultationEcritures));
    return TRUE;
}

BOOL CCliCompta::OnSetActive() {
    ShowBalances();
    return ClientPage::OnSetActive();
}

// The balances of the customer's account in the linked accounting dossier; all zero when the
// dossier has no such account. A zero shows as nothing.
void CCliCompta::ShowBalances() {
    const unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || record == nullptr)
        return;
    const bool linked = AppContext::Get().LienCompta != 0;
    double amounts[std::size(kBalanceButtons)] = {};
    if (linked) {
        CCompte accounts;
        char key[tx::rec::Compte::kNumCompteWidth] = {};
        const std::string_view account =
            tx::rec::Client(const_cast<unsigned char*>(record)).CompteComptable();
        account.copy(key, std::min(account.size(), sizeof key - 1));
        if (accounts.GetEqualKey(key, 0, int(sizeof key)) >= 0) {
            const CCompte::Soldes soldes = accounts.GetSoldes(nullptr);
            amounts[0] = soldes.echu;
            amounts[1] = soldes.aEchoir;
            ComputeAmount(amounts[0], kAmountAdd, amounts[1], &amounts[2],
                          AppContext::Get().precisions.devise, true);
            amounts[3] = soldes.totaux.TotalDebit;
            amounts[4] = soldes.totaux.TotalCredit;
            amounts[5] = soldes.totaux.Solde;
        }
    }
    for (size_t i = 0; i < std::size(kBalanceButtons); ++i)
        if (CWnd* button = GetDlgItem(int(kBalanceButtons[i]))) {
            button->SetWindowText(amounts[i] == 0
                                      ? Chaine()
                                      : ELoc::Instance().Language().FormatAmount(
                                            amounts[i], AppContext::Get().precisions.montant));
            button->EnableWindow(linked);
        }
}

// Each balance opens the consultation of the customer's entries, with its right.
void CCliCompta::OnBalance(UINT) {
    if (!ReferenceCard::HasRight(kAccountEntriesRight)) {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    if (m_card.GetPosition() >= 0)
        OpenAccountEntries(int32_t(m_card.GetPosition()));
}

} // namespace tx::parties
