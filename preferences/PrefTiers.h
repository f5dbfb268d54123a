// The parties page: the length of generated customer or supplier codes (one side at a time)
// and the civilities the cards offer, shared by both sides.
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

protected:
    void OnCompanyFieldChanged(CWnd& control) override;
    DECLARE_MESSAGE_MAP()

private:
    uint32_t CodeLengthOffset() const;

    CSpinButtonCtrl m_spin;
    EListBox m_civilites;
    EEdit* m_codeLength = nullptr;
};
