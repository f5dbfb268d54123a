// Lists restricted by a kind chosen in the another combo, applied once the grid is shown:
// vouchers (purchase vouchers, gift cheques, all) and objects of customer-relation actions
// (one action kind, or all; "E-mail" lists the outgoing and the incoming ones together).
#pragma once

#include "lists/browse/methods/OneValueMethod.h"

class CBrowseGridMethodBA : public CBrowseGridMethodOneValue {
public:
    enum : int { kAll = -1, kPurchaseVoucher = 1, kGiftCheque = 2 };
    // The voucher kind of the vouchers table.
    static constexpr const char* kKindVariable = "TypeBon";

    explicit CBrowseGridMethodBA(CWnd* owner);
    void FillAnother() override;
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;
};

class CBrowseGridMethodObjet : public CBrowseGridMethodOneValue {
public:
    static constexpr int kAll = 0, kOutgoingMail = 4, kIncomingMail = 5;

    explicit CBrowseGridMethodObjet(CWnd* owner);
    void FillAnother() override;
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;

protected:
    int HighValue() const override;
};
