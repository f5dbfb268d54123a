// The master-item card: the master's code, family, collection, location, designation and the
// stock totals of its variants above, the tree of its combinations of range values on the left
// (each leaf one variant item) and its pages (statistics, stock state by warehouse) on the
// right. Saving writes the master, then the combinations added and deleted as variant items,
// then carries the master's changed data over to its existing variants as the user chooses,
// all in one transaction: a refused variant leaves nothing written and the card editing.
#pragma once

#include "cards/items/ArtMasterTree.h"
#include "cards/items/ArtMasterVariants.h"
#include "cards/items/CardStatsPages.h"
#include "cards/items/VariantSupplierLinks.h"
#include "cards/items/VariantWarehouseValues.h"
#include "cards/parties/ReferenceCard.h"
#include "dictionary/rec/ArtMaster.h"
#include "tables/items/CDescArt.h"
#include "tables/reference/CMemos.h"
#include "tables/stats/CStatArt.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class CArticle;
class CArtMasterComplements;
class CArtMasterDesc;
class CArtMasterQteInitiale;
class CArtMasterReappro;
class CArtMasterTarifs;
class CArtMasterWeb;
class CArtMasterWebInfos;
class CArtMasterWebPrincipal;
class CFamille;
class CProgressClientIcon;
class EEdit;
class EPropertySheet;
class GEditCombo;
class TableTransaction;

namespace tx::cards::items {
class CArtMasterInfos;
}

class CArtMasterView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CArtMasterView)
public:
    enum : UINT {
        kCodeId = 25262,
        kDesignationId = 4561,
        kFamilyId = 26713,
        kCollectionId = 27607,
        kLocationId = 25317,
        kTreeId = 27574,
        kTreeGroupId = 27571,
    };
    // What the save carries over to the existing variants; set by the changes that call for it.
    struct Propagation {
        bool designation = false, location = false, collection = false, memo = false, image = false,
             vignette = false, longDescription = false, familyApplied = false, webImage = false,
             webDescription = false;
    };

    CArtMasterView();
    ~CArtMasterView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    // Opened on the copy its list just wrote (the document's copy request, which the card
    // takes), the card finishes it: the copy's variants enter their initial stock at its save.
    void OnInitialUpdate() override;
    // Shows the record; a card not editing reads the master's combinations again.
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;
    BOOL SaveRecord() override;
    void RestoreRecord() override;

    tx::rec::ArtMaster Master() { return tx::rec::ArtMaster(GetRecordBuffer()); }
    // Whether the dossier gives new masters a code made from their designation.
    static bool AutomaticCodes();
    bool IsNewMaster() const { return GetPosition() == -1; }
    // The card shows the copy it was opened on, not saved yet.
    bool IsUnsavedCopy() const { return m_copyPosition >= 0 && m_copyPosition == GetPosition(); }
    CArtMasterGammeDataTreeCtrl& Tree() { return m_tree; }
    // The table the tree's combinations are read from and written to (its buffer holds the
    // combination being added).
    CArticle& VariantItems() { return *m_items; }
    // The family the card names; false when none is found.
    bool ReadMasterFamily(CFamille& family);
    // The progress window of the save, null outside it.
    IProgressDlg* SaveProgress();
    Propagation& Flags() { return m_flags; }
    EPropertySheet* GetSheet() const { return m_sheet.get(); }
    tx::cards::items::CArtMasterInfos& InfoPage() const { return *m_info; }
    CArtMasterDesc& DescriptionPage() const { return *m_descriptionPage; }
    CArtMasterTarifs& PricesPage() const { return *m_prices; }
    CArtMasterComplements& ComplementsPage() const { return *m_complements; }
    // The initial-quantity page while the master is new or an unsaved copy, else null.
    CArtMasterQteInitiale* InitialQuantityPage() const;
    // The replenishment page of a dossier with several warehouses, else null.
    CArtMasterReappro* ReplenishmentPage() const { return m_replenishment; }
    // The variants' values per warehouse typed since the master was shown or saved.
    tx::cards::items::VariantWarehouseStore& WarehouseValues() { return m_warehouseValues; }
    // The variants' main suppliers typed since the master was shown or saved.
    tx::cards::items::VariantSupplierLinks& SupplierLinks() { return m_supplierLinks; }
    // The code the variant of combination `codes` has, or takes at the save.
    Chaine VariantCode(const GammeCombinations::Codes& codes) {
        return m_writer.ComputeCodeAndLabel(codes);
    }
    tx::cards::items::StatsSubject& Statistics() { return m_stats; }
    // The web pages after "Web" are in the sheet only while the master is on sale on the web:
    // added (new pages) or removed as the flag changes; the page in view keeps its place in the
    // sheet, or the last one when the sheet got shorter.
    void UpdateWebPages();
    CArtMasterWeb& WebPage() const { return *m_web; }
    // The other web pages while the master is on sale on the web, else null.
    CArtMasterWebPrincipal* WebMainPage() const { return m_webShown ? m_webMain.get() : nullptr; }
    CArtMasterWebInfos* WebInfosPage() const { return m_webShown ? m_webInfos.get() : nullptr; }

protected:
    LRESULT OnMasterFieldModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnTreeSelectionChanged(WPARAM, LPARAM);
    void OnTreeLevelsChanged();
    void OnTreeBarCommand(UINT id);
    void OnUpdateTreeBarCommand(CCmdUI* pCmdUI);
    // The tree read again a moment after a save.
    void OnTimer(UINT_PTR id);
    static constexpr UINT_PTR kReloadTimer = 1;
    DECLARE_MESSAGE_MAP()

private:
    void ReloadTree();
    // A new master's code made from its designation; false when none is left for it.
    bool GenerateCode();
    void RefreshActivePage();
    void UpdateInitialQuantityPage();
    void OnFamilyChosen();
    // The master's family carried to its variants when the user answers yes: applied at once
    // to those not yet written, at the save to the stored ones.
    void ApplyFamilyToVariants(CFamille& family);
    // The family's default supplier becomes the main supplier of the held combinations
    // `isChosen` picks that have none.
    void GiveFamilySupplier(CFamille& family,
                            const std::function<bool(const GammeCombinations::Codes&)>& isChosen);
    // The held combinations whose variants are stored already.
    std::set<GammeCombinations::Codes> StoredCombinations();
    // The copy's variants written by its list enter the stock typed for them.
    bool EnterCopiedVariantsStock(const std::set<GammeCombinations::Codes>& copied);
    // The family's default location becomes the master's, and so its variants'.
    void TakeFamilyLocation(CFamille& family);
    int ComputeStats(const std::string* depot, const EDate& from, const EDate& to);
    void LoadMemo();
    void WriteStoredVariants();
    void PropagateToVariants();
    bool AnyPropagation() const;

    std::unique_ptr<CArticle> m_items;
    tx::cards::items::EDataTreeArtGeneCursorEData m_writer;
    CArtMasterGammeDataTreeCtrl m_tree;
    EEdit* m_code = nullptr;
    GEditCombo* m_family = nullptr;
    GEditCombo* m_location = nullptr;
    Propagation m_flags;
    // The stored variants take the family's settings at the next save.
    bool m_familySettingsToStored = false;
    bool m_treeSaved = true;
    // The position of the copy the card was opened on, until it is saved or another record
    // shown; -1 when none.
    int32_t m_copyPosition = -1;
    std::string m_loadedOrder;
    std::unique_ptr<TableTransaction> m_transaction;
    std::unique_ptr<CProgressClientIcon> m_progress;
    tx::stats::CStatArt m_statTable{0, false};
    tx::cards::items::StatsSubject m_stats;
    CMemos m_memo;
    bool m_infoShown = false;
    CDescArt m_description;
    bool m_descriptionShown = false;
    CArtMasterDesc* m_descriptionPage = nullptr;
    tx::cards::items::CArtMasterInfos* m_info = nullptr;
    CArtMasterTarifs* m_prices = nullptr;
    CArtMasterComplements* m_complements = nullptr;
    CArtMasterQteInitiale* m_initialQuantities = nullptr;
    CArtMasterReappro* m_replenishment = nullptr;
    tx::cards::items::VariantWarehouseStore m_warehouseValues;
    tx::cards::items::VariantSupplierLinks m_supplierLinks;
    std::vector<std::unique_ptr<tx::parties::RecordPage>> m_pages;
    CArtMasterWeb* m_web = nullptr;
    std::unique_ptr<CArtMasterWebInfos> m_webInfos;
    std::unique_ptr<CArtMasterWebPrincipal> m_webMain;
    bool m_webShown = false;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
