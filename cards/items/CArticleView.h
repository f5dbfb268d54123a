// The item card: the head of an item (code, family, designation, collection, the initial
// quantity of a new item, the stock figures of an existing one) over a tree of pages that edit
// the same working record. The card's item table is attached to that record, so every price
// rule of the pages runs on what the user sees; nothing is recomputed when a record is read.
// Saving completes and checks the record, then writes it in one transaction with what hangs
// off it (the initial stock of a new item).
#pragma once

#include "cards/items/CardStatsPages.h"
#include "platform/engine/EDate.h"
#include "tables/stats/CStatArt.h"
#include "windows/bound/EEdit.h"
#include "windows/bound/EStatic.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersView.h"

#include <array>
#include <memory>
#include <vector>

class CArticle;
class EDateEdit;
class TableTransaction;

namespace tx::parties {
class CChampPerso;
} // namespace tx::parties
namespace tx::cards::items {
class CArtComplement;
class CArtComposants;
class CArtComptes;
class CArtDesc;
class CArtDivers;
class CArtFormuleCalcul;
class CArtInfos;
class CArtFrn;
class CArtNouveauxTarifs;
class CArtPageLies;
class CArtQteInitiale;
class CArtTarifs;
class CArtWebPresentation;
class CArtWebPrincipal;
class CArtWebReferencement;
class CArtWebStockDispo;
class InitialQuantityRows;
class ItemPageSheet;
class ItemWorkCopies;
} // namespace tx::cards::items

// What the card knows of its grid pages since the record was shown: which were loaded (their
// working copy holds the item's rows) and which changed rows.
struct ItemPageFlags {
    bool componentsLoaded = false, componentsModified = false;
    bool suppliersLoaded = false, suppliersRewrite = false;
    bool linkedLoaded = false, linkedModified = false;
    bool replenishmentLoaded = false, replenishmentModified = false;
};

class CArticleView : public CFichiersView {
    DECLARE_DYNCREATE(CArticleView)
public:
    CArticleView();
    ~CArticleView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    // Shows the record: the head's state for a new or an existing item, then every page.
    void RefreshControls() override;
    void InitLayout() override;
    BOOL CanDelete() override { return TRUE; }
    // Completes and checks the record before it is written; false refuses the save (the user
    // has been told, the field at fault has the focus).
    BOOL ValidateRecord() override;
    // What follows the write of the record, in the same transaction.
    void OnRecordSaved() override;
    BOOL SaveRecord() override;

    // The pages' share of the card.
    CArticle& Items() { return *m_items; }
    unsigned char* Record() { return GetRecordBuffer(); }
    bool IsNewItem() const { return GetPosition() == -1; }
    // The user accepted to apply the family's settings to the item.
    bool FamilySettingsApplied() const { return m_familySettingsApplied; }
    // The first sale price's VAT changed: a new item is bought at the rate it is sold at until
    // its purchase VAT is chosen, by the user or by its family.
    void OnSaleVatChanged();
    void OnPurchaseVatChosen() { m_purchaseVatChosen = true; }
    // The family's choice on a purchase price change: 1 derive the coefficients, 0 the prices.
    int FamilyRecomputeChoice();
    // The record changed (read, new, family applied): every page shows it again.
    void RefreshPages(bool fromFamily);
    void WatchPageTyping() { WatchTyping(); }
    tx::cards::items::ItemPageSheet* Sheet() const { return m_sheet.get(); }
    tx::cards::items::CArtTarifs& PricesPage() const { return *m_prices; }
    tx::cards::items::CArtNouveauxTarifs& NewPricesPage() const { return *m_newPrices; }
    // The components page, null while the item has none (an item of a range).
    tx::cards::items::CArtComposants* ComponentsPage() const;
    tx::cards::items::CArtFrn& SuppliersPage() const { return *m_suppliers; }
    tx::cards::items::CArtPageLies& LinkedPage() const { return *m_linked; }
    tx::parties::CChampPerso& CustomFieldsPage() const { return *m_customFields; }
    tx::cards::items::CArtComptes& AccountsPage() const { return *m_accounts; }
    tx::cards::items::CArtFormuleCalcul& FormulaPage() const { return *m_formula; }
    tx::cards::items::CArtComplement& ComplementPage() const { return *m_complement; }
    tx::cards::items::CArtDesc& DescriptionPage() const { return *m_description; }
    tx::cards::items::CArtDivers& MiscPage() const { return *m_misc; }
    tx::cards::items::CArtInfos& InfosPage() const { return *m_infos; }
    tx::cards::items::ItemWorkCopies& WorkCopies() const { return *m_workCopies; }
    tx::cards::items::CardStatsPage& StatsPage() const { return *m_statsPage; }
    // The stock-state page; nullptr in a dossier of one warehouse.
    tx::cards::items::CardStockStatePage* StockStatePage() const { return m_stockPage.get(); }
    tx::cards::items::StatsSubject& Statistics() { return m_stats; }
    ItemPageFlags& PageFlags() { return m_flags; }
    // Drops the working copies' rows of the item in `record` (the working record when null).
    void ClearWorkingCopies(const unsigned char* record = nullptr);
    // The web pages after "Web" are in the sheet only while the item is on sale on the web: added
    // (new pages, reading the record again) or removed as the flag changes.
    void UpdateWebPages();
    tx::cards::items::CArtWebPresentation& WebPage() const { return *m_webPresentation; }
    // The other web pages while the item is on sale on the web, else null.
    tx::cards::items::CArtWebPrincipal* WebMainPage() const;
    tx::cards::items::CArtWebStockDispo* WebStockPage() const {
        return m_webShown ? m_webStock.get() : nullptr;
    }
    tx::cards::items::CArtWebReferencement* WebReferencingPage() const {
        return m_webShown ? m_webReferencing.get() : nullptr;
    }
    // Shows the initial quantity and its date for a new item that moves stock: in the head,
    // or with several warehouses on a page of one row per warehouse.
    void UpdateInitialQuantity(bool newItem);
    // The initial-quantities page; null while it is not in the sheet.
    tx::cards::items::CArtQteInitiale* InitialQuantitiesPage() const;
    // The stored record as the card last read or wrote it.
    const std::vector<unsigned char>& LoadedCopy() const { return m_loaded; }

protected:
    LRESULT OnItemFieldModified(WPARAM wParam, LPARAM lParam);
    void OnUpdateItemDelete(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void BindHead();
    void CreateSheet();
    // The components page is shown for an item that is not of a range.
    void UpdateComponentsPage();
    // The stock-state page (several warehouses) is shown only for an item that moves stock.
    void UpdateStockStatePage();
    void ShowStockFigures(bool show);
    // The family's rounding and parafiscal settings the item follows.
    void ApplyFamilyDefaults();
    // The family lookup was left with a code: the family's settings, when the user wants them.
    void OnFamilyChosen();
    // The workstation's "Item Property" switch, when set, decides the purchase billing flag.
    void ApplyPurchaseBillingSwitch();
    bool CheckNewItem();
    // No purchase or sale price of either price set below zero.
    bool CheckPricesPositive();
    // The stored item read again into the card, with the quantities its save entered.
    void TakeStoredStock();
    // No warehouse's initial quantity is below zero.
    bool CheckInitialRows();
    void RestoreCurrentPricesIfPostponed();
    void StampModification();
    bool CheckFormula();
    bool CheckKit();
    // An item never received nor invoiced by a supplier takes its cost price as the cost of
    // its last purchase.
    void TakeLastPurchaseCost();
    // With several warehouses, the item's own replenishment settings follow the rows edited
    // for the program's warehouse.
    void TakeReplenishment();
    void WriteWorkingCopies();
    // Tells once when a kit's components are invoiced at another VAT than the kit's.
    void WarnComponentsVat();
    void WriteInitialStock();
    bool Refuse(UINT control, const Chaine& message);

    std::unique_ptr<CArticle> m_items;
    std::vector<unsigned char> m_loaded;
    EDate m_initialDate;
    bool m_familySettingsApplied = false;
    bool m_purchaseVatChosen = false;
    bool m_wasNew = false;
    std::unique_ptr<TableTransaction> m_saveTransaction;

    EEdit m_code, m_designation, m_initialQuantity;
    GEditCombo m_family, m_collection;
    std::unique_ptr<EDateEdit> m_date;
    std::array<EStatic, 8> m_stock;
    std::unique_ptr<tx::cards::items::ItemPageSheet> m_sheet;
    std::unique_ptr<tx::cards::items::CArtTarifs> m_prices;
    std::unique_ptr<tx::cards::items::CArtNouveauxTarifs> m_newPrices;
    std::unique_ptr<tx::cards::items::CArtComplement> m_complement;
    std::unique_ptr<tx::cards::items::CArtDivers> m_misc;
    std::unique_ptr<tx::cards::items::CArtComposants> m_components;
    std::unique_ptr<tx::cards::items::CArtFrn> m_suppliers;
    std::unique_ptr<tx::cards::items::CArtInfos> m_infos;
    std::unique_ptr<tx::cards::items::CArtDesc> m_description;
    std::unique_ptr<tx::cards::items::CArtComptes> m_accounts;
    std::unique_ptr<tx::cards::items::CArtFormuleCalcul> m_formula;
    std::unique_ptr<tx::cards::items::CArtPageLies> m_linked;
    std::unique_ptr<tx::parties::CChampPerso> m_customFields;
    std::unique_ptr<tx::cards::items::CArtWebPresentation> m_webPresentation;
    std::unique_ptr<tx::cards::items::CArtWebPrincipal> m_webMain;
    std::unique_ptr<tx::cards::items::CArtWebStockDispo> m_webStock;
    std::unique_ptr<tx::cards::items::CArtWebReferencement> m_webReferencing;
    bool m_webShown = false;
    std::unique_ptr<tx::cards::items::ItemWorkCopies> m_workCopies;
    ItemPageFlags m_flags;
    tx::stats::CStatArt m_statTable{0, false};
    tx::cards::items::StatsSubject m_stats;
    std::unique_ptr<tx::cards::items::CardStatsPage> m_statsPage;
    std::unique_ptr<tx::cards::items::CardStockStatePage> m_stockPage;
    std::unique_ptr<tx::cards::items::InitialQuantityRows> m_initialRows;
    std::unique_ptr<tx::cards::items::CArtQteInitiale> m_initialPage;
};
