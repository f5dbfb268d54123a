// The options of the supplier orders generated from customer orders: the ordered or the
// remaining quantity, the order lines' texts, and (several orders selected) one supplier
// order per supplier for all of them. OK asks for confirmation.
#pragma once

#include "doclists/transfers/SupplierOrdersFromOrders.h"
#include "windows/frames/GDialog.h"

class CCmdeClientCmdeFourn : public GDialog {
    DECLARE_DYNAMIC(CCmdeClientCmdeFourn)
public:
    static constexpr UINT kTemplate = 4083;
    enum : UINT {
        kQuantiteTotale = 26122,
        kQuantiteReliquat = 26123,
        kLibelles = 28149,
        kRegroupement = 26124,
    };

    // `labels`: the remembered choice of the texts; `several`: more than one order selected.
    CCmdeClientCmdeFourn(bool labels, bool several, CWnd* parent = nullptr);

    tx::doclists::SupplierOrderOptions Options() const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool m_several;
    int m_quantity = 0; // 0: the ordered quantity; 1: the quantity still to deliver
    int m_labels = 0;
    int m_group = 0;
};
