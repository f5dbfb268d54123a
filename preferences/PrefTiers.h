// The parties page: whether customer or supplier codes are generated and on how many characters,
// and whether their cards take a typed account number (one side at a time); the civilities the
// cards offer, shared by both sides.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "preferences/PrefPage.h"
#include "windows/controls/EditListBox.h"

class CNewPrefTiers : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefTiers)
public:
    enum : UINT {
        IDD = 4361,
        kClients = 27025,
        kFournisseurs = 27026,
        kCodeAuto = 27027,
        kSaisieCompte = 27028,
        kCodeLength = 25457,
        kCodeSpin = 25458,
        kCivilites = 27084
    };
    static constexpr int kMaxCodeLength = 10;
    static constexpr int kMaxCivilites = 15;

    explicit CNewPrefTiers(unsigned char* company) : PrefPage(IDD, company) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClients();
    void OnFournisseurs();
    // The list into the record's sixteen slots, in the list's order.
    void SaveCivilites();

    EListBox& Civilites() { return m_civilites; }
    EEdit* CodeLength() { return m_codeLength; }
    EButton* CodeAuto() { return m_codeAuto; }
    EButton* SaisieCompte() { return m_saisieCompte; }

protected:
    void OnCompanyFieldChanged(CWnd& control) override;
    DECLARE_MESSAGE_MAP()

private:
    // The company bytes of one side: customers or suppliers.
    struct Side {
        uint32_t codeAuto, saisieCompte, codeLength;
    };
    static Side SideOf(bool clients);
    Side Shown() const { return SideOf(IsButtonChecked(kClients)); }
    void BindSide(const Side& side);

    CSpinButtonCtrl m_spin;
    EListBox m_civilites;
    EEdit* m_codeLength = nullptr;
    EButton* m_codeAuto = nullptr;
    EButton* m_saisieCompte = nullptr;
};
