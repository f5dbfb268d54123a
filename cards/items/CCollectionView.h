// The collection card: the collection's code and label above its statistics page and, in a
// dossier kept by warehouse, its stock-state page.
#pragma once

#include "cards/items/CardStatsPages.h"
#include "cards/parties/ReferenceCard.h"
#include "tables/stats/CStatCotes.h"

#include <memory>
#include <vector>

class EPropertySheet;

class CCollectionView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CCollectionView)
public:
    CCollectionView();
    ~CCollectionView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override { return CheckCode(); }

    EPropertySheet* GetSheet() const { return m_sheet.get(); }
    tx::cards::items::CardStatsPage& StatsPage() const { return *m_statsPage; }
    // The stock-state page; nullptr in a dossier of one warehouse.
    tx::cards::items::CardStockStatePage* StockStatePage() const { return m_stockPage; }
    tx::cards::items::StatsSubject& Statistics() { return m_stats; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    tx::stats::CStatCollection m_statTable;
    tx::cards::items::StatsSubject m_stats;
    tx::cards::items::CardStatsPage* m_statsPage = nullptr;
    tx::cards::items::CardStockStatePage* m_stockPage = nullptr;
    std::vector<std::unique_ptr<tx::parties::RecordPage>> m_pages;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
