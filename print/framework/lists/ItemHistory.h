// The sales history by item ("Articles!Historique") and the purchase history by item
// ("Articles!HistoAchats"): the invoice lines (or delivery-note, reception lines) of a period, item
// by item, grouped by currency when the amounts keep their documents' currencies and by a rubric of
// the items chosen as the order (item code, family, designation ...), each group closed by its
// totals. In the sales history kits are listed as themselves, or broken down into their
// components' lines.
//
// The launcher walks the items chosen and copies every matching line and component line into a
// scratch table, one row per line, whose key gives the order of the groups; the report then walks
// that table once, reads each row's line back and plays the detail and group sections.
#pragma once

#include "dictionary/rec/ArticlesHistorique.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "platform/engine/CreateTemporaryRubric.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriode.h"
#include "tables/items/CArticle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

class COptionArticle;
class COptionArticleGenerique;
class CProgressPrintDlg;

namespace tx::print {

class SPrintHistoArticle;

// The rubrics the rows copy: where each value of a row comes from and what it is named after.
enum ItemHistoryRubric : uint32_t {
    kHistoCurrency = 18704,
    kHistoDepot = 18669,
    kHistoItemCode = 1121,
    kHistoFamily = 1124,
    kHistoDate = 18660,
    kHistoKind = 18651,
    kHistoPrefix = 18653,
    kHistoNumber = 18654,
    kHistoLineNumber = 18655,
    kHistoLineOrder = 18656,
    kHistoSubNumber = 19245,
    kHistoComponentRow = 18694,
    kHistoSupplier = 1138,
    kHistoBarcode = 13846, // an order whose rows without a value are not printed
};

// A component line's fields that a row holds, by the rubric each is copied to; a line's fields
// carry those rubrics' numbers themselves (a line has no sub-number).
struct ItemHistoryComponentField {
    uint32_t rubric;
    const char* field;
};
extern const ItemHistoryComponentField kItemHistoryComponentFields[9];

// The scratch table: the currency leads the key when the amounts keep their currencies, then
// the order's rubric (the builder's first key variable), then the line's place.
class CCreateTemporaryRubricHistoVte : public CCreateTemporaryRubric {
public:
    explicit CCreateTemporaryRubricHistoVte(SPrintHistoArticle& job) : m_job(job) {}

protected:
    bool AddVariable(uint32_t sourceId, bool key) override;
    bool OnCreateRubric(DTempRubric& rubric) override;

private:
    SPrintHistoArticle& m_job;
};

class SPrintHistoArticle;

// What tells the sales history from the purchases'.
struct ItemHistorySide {
    const char* reportName; // also the options structure's name and the models' family
    int8_t kind, otherKind;
    uint32_t title, otherTitle;
    UINT periodTemplate;
    // The rubrics of a row in the order listed, and whether each is part of the key.
    const std::pair<uint32_t, bool>* rubrics;
    size_t rubricCount;
    // The sales: kits by their components, and a title over each group's lines.
    bool sales;
    int groupTotal; // the section closing a value of another order than item and family
    void (*fillOptions)(SPrintHistoArticle& job);
    void (*setGroupTitle)(unsigned char* options, std::string_view title);
};
const ItemHistorySide& ItemSalesSide();
const ItemHistorySide& ItemPurchasesSide();

// The group levels whose totals the report keeps.
enum ItemHistoryLevel { kLevelItem, kLevelFamily, kLevelGroup, kLevelCurrency, kLevelCount };

class SPrintHistoArticle : public SPrintOption {
public:
    // `otherKind`: the delivery notes' (receptions') history rather than the invoices'.
    SPrintHistoArticle(const ItemHistorySide& side, bool otherKind);
    ~SPrintHistoArticle() override;

    int8_t Kind() const { return OtherKind ? Side.otherKind : Side.kind; }
    // The item criteria block of the options record, which the items' filter reads.
    sFiltreArticle* ItemFilter();
    // The period and switches into the options record the model reads.
    void FillOptions() { Side.fillOptions(*this); }
    void SetGroupTitle(std::string_view title) { Side.setGroupTitle(Options.data(), title); }
    bool LocalCurrency() const { return InEuro != 0; }
    uint32_t SortRubric() const { return Builder->GetFirstKeyVariable(); }

    // Copies the current line of `lines`, of the item `Items` holds, into a new row; a row whose
    // key is there already is not added again.
    void AjouteLigne(CProgressPrintDlg& progress, CLigne& lines);
    // The same for the current component line, under its own item; false (no row) when that
    // item does not exist.
    bool AjouteComposant(CProgressPrintDlg& progress, CLigneComp& components);

    const ItemHistorySide& Side;
    const bool OtherKind;
    std::vector<unsigned char> Options; // laid out as the side's options structure
    EDate Start, End;
    bool PlayDetail = true;
    // Kits broken down into their components' lines rather than listed as themselves.
    bool ByComponents = false;
    // The dictionary description of the order's rubric, which the group titles open with.
    Chaine SortDescription;
    CArticle Items;
    CArticle ComponentItems;
    std::unique_ptr<CCreateTemporaryRubricHistoVte> Builder;

    // Running totals per level: the lines', and the component lines' kept apart until a footer.
    std::array<CLigne, kLevelCount> LineTotals;
    std::array<CLigneComp, kLevelCount> ComponentTotals;

private:
    // The new row's values of the item `item` holds.
    void FillRow(EFieldSet& item);
    void InsertRow(CProgressPrintDlg& progress, std::string_view prefix, int32_t number,
                   const sDate& date);
};

// "Général": the period, filter, model, order and direction, the switch that leaves the lines
// out and, in the sales history, the kits' choice.
class COptionPeriodeHistArt : public COptionPeriode {
public:
    static constexpr UINT kSalesTemplate = 4752, kPurchasesTemplate = 4740;
    enum : UINT { IDC_KITS_AS_SUCH = 26067, IDC_KITS_BY_COMPONENTS = 26068, IDC_NO_DETAIL = 27588 };
    explicit COptionPeriodeHistArt(UINT templateId) : COptionPeriode(templateId) {}
    // 0: kits as themselves; 1: by their components.
    int32_t KitChoice() const { return m_kitChoice; }
    bool IsDetailLeftOut() const { return m_noDetail.IsWindow() && m_noDetail.GetCheck() != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnKitsAsSuch() { m_kitChoice = 0; }
    void OnKitsByComponents() { m_kitChoice = 1; }
    DECLARE_MESSAGE_MAP()

private:
    CButton m_kitsAsSuch;
    CButton m_noDetail;
    int32_t m_kitChoice = 0;
};

class CDlgPrintHistoArticle : public CPrintDlg {
public:
    CDlgPrintHistoArticle(SPrintHistoArticle* job, const Chaine& title);
    ~CDlgPrintHistoArticle() override;
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    SPrintHistoArticle* m_histo;
    Chaine m_title;
    std::unique_ptr<COptionPeriodeHistArt> m_period;
    std::unique_ptr<COptionArticle> m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // none without ranges
};

// Fills the scratch table for the job's items; false when the user stopped the walk.
bool FillItemHistory(SPrintHistoArticle& job);
// The report's play over the scratch table (its callback).
uint32_t ReportHistoArticle(tx::report::SReport* context);

} // namespace tx::print
