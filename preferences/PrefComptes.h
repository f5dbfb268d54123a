// The accounts page: the accounts that documents and payments are posted to, customers' or
// suppliers' (root, discount, additional discount, miscellaneous, and whether the discounts are
// posted on entries of their own) and sales' or purchases' (domestic, EU, international,
// carriage) one side at a time, the bank and cash-in accounts, and how each side's new accounts
// are made (root, root and party code, root and name).
#pragma once

#include "preferences/PrefPage.h"

#include <array>

class CNewPrefComptes : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefComptes)
public:
    enum : UINT {
        IDD = 4362,
        kClient = 26868,
        kFournisseur = 26871,
        kRacine = 26769,
        kRemise = 26774,
        kRemiseSupplementaire = 26770,
        kComptabilisationRemise = 25791,
        kComptabilisationRemiseSupp = 25790,
        kDiversTTC = 26773,
        kGenerationRacine = 26151,
        kGenerationCode = 26155,
        kGenerationNom = 26159,
        kVente = 26749,
        kAchat = 26771,
        kNational = 26765,
        kUE = 26763,
        kInternational = 26766,
        kPort = 26767,
        kBanque = 26768,
        kEncaissement = 25314
    };

    explicit CNewPrefComptes(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    void OnClient() { BindParties(false); }
    void OnFournisseur() { BindParties(true); }
    void OnVente() { BindTrade(false); }
    void OnAchat() { BindTrade(true); }
    void OnGenerationRacine() { StoreGeneration(1); }
    void OnGenerationCode() { StoreGeneration(2); }
    void OnGenerationNom() { StoreGeneration(3); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void BindParties(bool suppliers);
    void BindTrade(bool purchases);
    void StoreGeneration(uint8_t mode);
    void RebindAccounts(std::array<EEdit*, 4>& edits, const std::array<uint32_t, 4>& offsets);

    std::array<EEdit*, 4> m_parties = {};
    std::array<EButton*, 2> m_comptabilisations = {};
    std::array<EEdit*, 4> m_trade = {};
};
