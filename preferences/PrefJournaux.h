// The journals page: the journals that sales, purchases, bank, cash-in and disbursement
// entries are posted to, whether analytic transfers follow item or party families, and the
// details of the transfer (settled due dates, one bank entry per payment of each side, kits
// through their components).
#pragma once

#include "preferences/PrefPage.h"

class CNewPrefJournaux : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefJournaux)
public:
    enum : UINT {
        IDD = 4365,
        kVente = 26783,
        kAchat = 26787,
        kBanque = 26791,
        kEncaissement = 26792,
        kDecaissements = 26795,
        kFamillesArticles = 25596,
        kFamillesTiers = 25611,
        kPointage = 26116,
        kDetailReglementsFourn = 26117,
        kDetailReglementsClients = 26118,
        kDetailComposants = 28339
    };

    explicit CNewPrefJournaux(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    void OnFamillesArticles();
    void OnFamillesTiers();

protected:
    DECLARE_MESSAGE_MAP()
};
