/*
 * Shows a collection with its statistics and, when stock is kept by warehouse, a stock-state page.
 * Both pages work on the one StatsSubject, which gets the collection code from the record through
 * a callback. Create binds the fields, builds the pages and only then the sheet that holds them;
 * RefreshControls reactivates the page in view when the record changes.
 */
#include "cards/items/CCollectionView.h"

#include "dictionary/rec/Collection.h"
#include "windows/frames/EPropertySheet.h"

IMPLEMENT_DYNCREATE(CCollectionView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CCollectionView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

namespace {

enum : UINT {
    kCollectionCodeId = 25262,
    kCollectionLabelId = 25264,
    kCollectionPagesPlace = 27249,
    kCollectionStatsTemplate = 4720,
    kCollectionStatsCombo = 27500,
    kCollectionStockTemplate = 28042,
};
constexpr int kCollectionsRight = 68;

} // namespace

CCollectionView::CCollectionView() : ReferenceCard(4719, kCollectionCodeId, kCollectionsRight) {
    // The callback reads the buffer each time it is called, so it follows the record on display;
    // with no record it gives an empty code.
    tx::cards::items::ComputeWithTable(m_stats, m_statTable, [this] {
        return GetRecordBuffer()
                   ? std::string(tx::rec::Collection(GetRecordBuffer()).CodeCollection())
                   : std::string();
    });
    m_stats.settingsKey = "Collections";
    // The stock state by warehouse looks as the families' does.
    m_stats.stockStateLayout = "Grilles/Famille Article/Stats.Stock/EtatStock";
    using tx::rec::Collection;
    TakeListSearchText(Collection::kCodeCollectionWidth, Collection::kLibelleCollectionOffset,
                       Collection::kLibelleCollectionWidth);
}

CCollectionView::~CCollectionView() = default;

BOOL CCollectionView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCollectionCodeId, 20029) ||
        !Bind(*this, kCollectionLabelId, 20030))
        return FALSE;
    using namespace tx::cards::items;
    // m_pages owns the page and this pointer only borrows it. Adding the stock page may move the
    // vector's owning pointers, but not the page itself.
    m_statsPage = static_cast<CardStatsPage*>(
        m_pages
            .emplace_back(std::make_unique<CardStatsPage>(*this, kCollectionStatsTemplate,
                                                          kCollectionStatsCombo, m_stats))
            .get());
    if (StatsByWarehouse())
        m_stockPage =
            static_cast<CardStockStatePage*>(m_pages
                                                 .emplace_back(std::make_unique<CardStockStatePage>(
                                                     *this, kCollectionStockTemplate, m_stats))
                                                 .get());
    m_sheet = tx::parties::MakePageTree(*this, kCollectionPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    // Cleared before the first activation, so neither page starts out marked as shown.
    m_stats.statsShown = m_stats.stockStateShown = false;
    m_sheet->SetActivePage(0);
    return TRUE;
}

// With no sheet yet or no record, the page is left alone. Otherwise OnSetActive is called
// directly, since a change of record does not by itself activate the page already in view.
void CCollectionView::RefreshControls() {
    ReferenceCard::RefreshControls();
    m_stats.stockStateShown = false;
    // The page in view is worked out again for the collection shown.
    if (auto* active =
            dynamic_cast<tx::parties::RecordPage*>(m_sheet ? m_sheet->GetActivePage() : nullptr);
        active && active->IsWindow() && GetRecordBuffer())
        active->OnSetActive();
}
