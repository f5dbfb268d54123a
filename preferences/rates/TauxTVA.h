// The VAT page of the rates sheet: one slot of the dossier's VAT table shown at a time (the
// exempt slot and rates 1 to 9), with its rate, overseas flag, its VAT accounts on debits or on
// receipts and its eco-tax accounts; every control writes into the company record at once.
#pragma once

#include "preferences/PrefPage.h"

#include <array>

class CTauxTVA : public PrefPage {
    DECLARE_DYNAMIC(CTauxTVA)
public:
    enum : UINT {
        IDD = 4155,
        kTaux = 26754,
        kDomTom = 26756,
        kAchat = 26755,
        kVente = 26758,
        kDeeeAchat = 26757,
        kDeeeVente = 26759,
        kEcoAchat = 26760,
        kEcoVente = 26761,
        kDebits = 27008,
        kEncaissements = 27009,
    };
    // The slots' radio buttons by slot number: the exempt slot first, then rates 1 to 9.
    static constexpr std::array<UINT, 10> kSlots = {26899, 26873, 26876, 26879, 26882,
                                                    26884, 26886, 26889, 26894, 26898};

    explicit CTauxTVA(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    // Shows slot `slot` (0 exempt, 1 to 9) in the page's controls.
    void SelectTaux(int slot);
    void OnDebits();
    void OnEncaissements();
    int Slot() const { return m_slot; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    // Puts the two VAT account edits over the slot's accounts on debits or on receipts.
    void BindVatAccounts(bool debits);

    int m_slot = 1;
    EEdit* m_taux = nullptr;
    EButton* m_domTom = nullptr;
    EEdit* m_achat = nullptr;
    EEdit* m_vente = nullptr;
    std::array<EEdit*, 4> m_ecoTaxes = {};
};
