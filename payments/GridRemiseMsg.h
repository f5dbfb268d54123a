// The grid of the remittance windows (customers' bank remittance, suppliers' disbursement): the
// columns each kind of payment method shows, the cells the user types (the tick, the comment,
// the drawee reference and drawer name that bills of exchange carry, the account's bank name,
// IBAN and BIC), an account typed as text turned into the payment's identifiers, and each line
// written under its lock as soon as it is ticked or left, the window's totals following.
#pragma once

#include "windows/controls/EGridMsg.h"

#include <cstdint>
#include <vector>

class CRemiseBqView;

class CGridRemiseMsg : public EGridMsg {
public:
    // The dictionary variables of the columns.
    enum : uint32_t {
        kCoche = 3888,
        kTiers = 50500,
        kMode = 50503,
        kDate = 50505,
        kMontant = 50509,
        kCommentaire = 71511,
        kBanqueNom = 23697,
        kIBAN = 50550,
        kBIC = 50551,
        kMandatRum = 28718,
        kMandatDate = 28719,
        kMandatSequence = 50532,
        kRefTire = 1970,
        kNomTireur = 1971,
    };

    explicit CGridRemiseMsg(CRemiseBqView& vue) : m_vue(vue) {}

    // Whether a list of payment methods of `type` shows the payments' accounts: bills of
    // exchange, direct debits and (received from customers) transfers.
    static bool BanqueVisible(uint8_t cote, uint8_t type);
    // The columns shown when no layout of the side and kind was kept.
    static std::vector<uint32_t> ColonnesParDefaut(uint8_t cote, uint8_t type);

    bool IsEditCol(uint32_t column) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CRemiseBqView& m_vue;
};
