// The customer and supplier orders of one item: the item lines of its orders and the kit
// component lines of those orders, delivered within a period, all orders or one side, in one
// currency or all, in one warehouse or all, read from the first or the last line, with on
// demand the total net amount excluding tax of the lines of one side. It opens beside the
// items list ("Historique des commandes", 20156) and follows the list to another item; from a
// row the user opens its order.
#pragma once

#include "cards/consult/CmdeLignes.h"
#include "cards/consult/ConsultArticleView.h"

#include <functional>

class CConsultCmdeView : public CConsultArticleView {
    DECLARE_DYNCREATE(CConsultCmdeView)
public:
    static constexpr UINT kTemplate = 4395;
    static constexpr UINT_PTR kTimerTotal = 1997;

    CConsultCmdeView();

    // The application's current warehouse, which the consultation lists at its opening.
    static void SetDepotCourant(std::function<std::string()> depot);
    // Whether the total of the last computation is shown.
    bool TotalDone() const { return m_totalDone; }

protected:
    std::vector<uint8_t> Kinds() const override;
    EDataTable& Lignes() override { return m_lignes; }
    EDataTable& Composants() override { return m_composants; }
    void SetRanges() override;
    double ComputeTotal() override;
    std::string DepotInitial() const override;
    // The total is computed at once and shown by a timer once its computation is done.
    void StartTotal() override;

    void OnTimer(UINT_PTR id);
    // The frame's command stays checked while the orders are consulted.
    void OnUpdateFrameCommand(CCmdUI* pCmdUI) override;
    DECLARE_MESSAGE_MAP()

private:
    CCmdeLigne m_lignes;
    CCmdeLigneCompo m_composants;
    bool m_totalDone = false;
};
