#include "preferences/PrefJournaux.h"

#include "fields/ErBuffer.h"
#include "windows/RadioGroups.h"

IMPLEMENT_DYNAMIC(CNewPrefJournaux, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefJournaux, PrefPage)
ON_BN_CLICKED(CNewPrefJournaux::kFamillesArticles, OnFamillesArticles)
ON_BN_CLICKED(CNewPrefJournaux::kFamillesTiers, OnFamillesTiers)
END_MESSAGE_MAP()

using tx::rec::Societe;

BOOL CNewPrefJournaux::OnInitDialog() {
    PrefPage::OnInitDialog();
    const struct {
        UINT id;
        uint32_t offset;
    } journals[] = {
        {kVente, Societe::kJlVenteOffset},
        {kAchat, Societe::kJlAchatOffset},
        {kBanque, Societe::kJlBanqueOffset},
        {kEncaissement, Societe::kJournalEncaissementDefautOffset},
        {kDecaissements, Societe::kJlDecaissementOffset},
    };
    for (const auto& j : journals)
        BindCompanyEdit(j.id, kTypeZString, j.offset, int(Societe::kJlVenteWidth));
    BindCompanyCheck(kPointage, Societe::kPointageReglementsOffset);
    BindCompanyCheck(kDetailReglementsFourn, Societe::kDetailReglementsFournOffset);
    BindCompanyCheck(kDetailReglementsClients, Societe::kDetailReglementsClientsOffset);
    BindCompanyCheck(kDetailComposants, Societe::kDetailComposantsOffset);
    tx::windows::GroupRadios(*this, {kFamillesArticles, kFamillesTiers});
    if (Company().TransfertAnalytiqueTiers() != 0)
        ChooseRadio(kFamillesTiers, kFamillesArticles);
    else
        ChooseRadio(kFamillesArticles, kFamillesTiers);
    MarkShown();
    return TRUE;
}

void CNewPrefJournaux::OnFamillesArticles() {
    Company().SetTransfertAnalytiqueTiers(0);
}

void CNewPrefJournaux::OnFamillesTiers() {
    Company().SetTransfertAnalytiqueTiers(1);
}
