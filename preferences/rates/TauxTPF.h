// The parafiscal tax page of the rates sheet: one entry of the dossier's TPF table shown at a
// time (1 to 9) with its rate and its two accounts, and the flag that applies the tax to
// exports. An entry may hold an amount per kilogram instead of a rate: the page keeps that
// amount in a working value which the sheet's OK puts back into the entry.
#pragma once

#include "preferences/PrefPage.h"

#include <array>

class CTauxTPF : public PrefPage {
    DECLARE_DYNAMIC(CTauxTPF)
public:
    enum : UINT {
        IDD = 4156,
        kTaux = 26761,
        kMontant = 26762,
        kMontantLabel = 26296,
        kAchat = 26755,
        kVente = 26758,
        kExport = 25870,
        kRadioTaux = 28138,
        kRadioMontantKg = 27336,
    };
    static constexpr std::array<UINT, 9> kSlots = {26900, 26903, 26905, 26837, 26839,
                                                   26843, 26849, 26852, 26854};
    static constexpr int kEntries = 10;

    explicit CTauxTPF(unsigned char* company);
    BOOL OnInitDialog() override;

    void SelectTaux(int slot);
    void OnTaux();
    void OnMontantKg();
    int Slot() const { return m_slot; }
    // The per-kilogram amounts back into their entries (the amount times 100).
    void StoreAmounts();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void SetPerKilogram(uint8_t flag);
    void EnableForMode();

    int m_slot = 1;
    EEdit* m_taux = nullptr;
    EEdit* m_montant = nullptr;
    EEdit* m_achat = nullptr;
    EEdit* m_vente = nullptr;
    std::array<double, kEntries> m_montants = {};
};
