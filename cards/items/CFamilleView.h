// The item-family card: the family's code and label above a tree of pages (general settings,
// memo, statistics, stock state by warehouse, taxes, landed-cost and coefficient formulas,
// coefficients and rounding, accounts and analytic breakdown) that edit the card's family record.
// The card keeps the family as it was shown; on saving it checks the code, the account numbers and
// the coefficient formula, then, when settings the items take changed and the family has items,
// asks which groups of settings its items take, and carries them over once the family is written.
#pragma once

#include "cards/items/CardStatsPages.h"
#include "cards/parties/ReferenceCard.h"
#include "tables/reference/CMemos.h"
#include "tables/stats/CStatCotes.h"

#include <memory>
#include <vector>

class CArticle;
class EPropertySheet;

namespace tx::parties {
class NotesPage;
}

namespace tx::cards::items {
class CFamArrondi;
class CFamWebPrincipal;
class CFamWebReferencement;
class CFamWebStockDispo;
class CModifParamsArticles;
} // namespace tx::cards::items

class CFamilleView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CFamilleView)
public:
    enum Page {
        kGeneral,
        kInfo,
        kStats,
        kStockState,
        kTaxes,
        kLandedCost,
        kFormula,
        kRounding,
        kAccounts,
        kWeb,
        // While the family is on sale on the web.
        kWebMain,
        kWebStock,
        kWebReferencing
    };

    CFamilleView();
    ~CFamilleView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;

    EPropertySheet* GetSheet() const { return m_sheet.get(); }
    // The page `page`, nullptr when the card has none (the stock state of a single warehouse).
    tx::parties::RecordPage* GetPage(Page page) const;
    void ShowPage(Page page);
    tx::cards::items::StatsSubject& Statistics() { return m_stats; }
    // The web pages after "Web" are in the sheet only while the family is on sale on the web:
    // added (new pages, reading the record again) or removed as the flag changes; the page in
    // view keeps its place in the sheet, or the last one when the sheet got shorter.
    void UpdateWebPages();
    // The family as it was shown or last saved.
    const std::vector<unsigned char>& Reference() const { return m_reference; }

private:
    // The page shown is shown again for the record.
    void RafraichirPageActive();
    void LoadMemo();
    // A new family takes the company's TTC calculation choice on every price level.
    void SetNewFamilyDefaults();
    bool CheckAccounts();
    bool CheckFormula();
    // Asks which groups the family's items take; false when the user cancels.
    bool AskPropagation();
    // The rounding grid's columns are kept for the next card.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CMemos m_memo;
    tx::stats::CStatFamArt m_statTable;
    tx::cards::items::StatsSubject m_stats;
    std::vector<unsigned char> m_reference;
    bool m_infoShown = false;
    tx::parties::NotesPage* m_info = nullptr;
    tx::cards::items::CFamArrondi* m_rounding = nullptr;
    std::unique_ptr<CArticle> m_propagationItems;
    std::unique_ptr<tx::cards::items::CModifParamsArticles> m_propagation;
    std::vector<std::unique_ptr<tx::parties::RecordPage>> m_pages;
    std::vector<Page> m_pageKinds;
    std::unique_ptr<tx::cards::items::CFamWebPrincipal> m_webMain;
    std::unique_ptr<tx::cards::items::CFamWebStockDispo> m_webStock;
    std::unique_ptr<tx::cards::items::CFamWebReferencement> m_webReferencing;
    bool m_webShown = false;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
