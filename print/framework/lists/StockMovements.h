// The stock movements print ("Articles!Mouvements"): every stock-moving line of a period (stock
// entries and exits, counts, manufacturing orders, transfers, receptions, supplier invoices,
// delivery notes, invoices) with the component lines of kits, grouped by the order the user
// chose and closed by totals of quantity and value per group, per warehouse when a range of
// warehouses prints, per currency when the amounts keep their documents' currencies.
//
// The launcher copies the selected lines into a scratch table whose key leads with the currency
// and the warehouse (when they group) and the order's rubric; the report then walks that table
// once, reads each row's line back and plays the details and the footers.
#pragma once

#include "dictionary/rec/ArticlesMouvements.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/engine/CreateTemporaryRubric.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriode.h"
#include "tables/items/CArticle.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

class COptionArticle;
class COptionArticleGenerique;
class COptionPrintDepots;
class CProgressPrintDlg;

namespace tx::print {

class SPrintMouvements;

// The rubrics of a row, named after the line's variables they copy.
enum StockMovementRubric : uint32_t {
    kMvtCurrency = 18704,
    kMvtDepot = 18669,
    kMvtItemCode = 18658,
    kMvtDate = 18660,
    kMvtKind = 18651,
    kMvtPrefix = 18653,
    kMvtNumber = 18654,
    kMvtLineNumber = 18655,
    kMvtLineOrder = 18656,
    kMvtSubNumber = 19245,
    kMvtComponentRow = 18694,
    kMvtLineType = 18657, // the fixed first segment of every order offered
};
// The leaving side of a transfer in the scratch table.
constexpr int8_t kMvtTransferOut = 100;
// The keys of a line and of a component line by their place: the records' first bytes.
constexpr size_t kMvtLineKeyLength = 21, kMvtComponentKeyLength = 23;

// A kind of movement: its box on the first page and its switch in the options record.
struct StockMovementKind {
    UINT control;
    int8_t kind;
    uint32_t offset;
};
extern const StockMovementKind kStockMovementKinds[9];

// The scratch table: the currency (unless every amount is in the dossier's) and the warehouse
// (when a range of warehouses prints) lead the key, then the order's rubric.
class CCreateTemporaryRubricHistoMvt : public CCreateTemporaryRubric {
public:
    explicit CCreateTemporaryRubricHistoMvt(SPrintMouvements& job) : m_job(job) {}

protected:
    bool AddVariable(uint32_t sourceId, bool key) override;
    bool OnCreateRubric(DTempRubric& rubric) override;

private:
    SPrintMouvements& m_job;
};

// The document lines pass one reads: item lines of a chosen kind, period, item and warehouse.
class CLignePrintMouvements : public CLigne {
public:
    explicit CLignePrintMouvements(SPrintMouvements& job) : m_job(job) {}
    bool IsInFilter() override;
    // Both sides of a transfer are written: no warehouse range, or its source lies in it.
    bool BothSides = false;

private:
    SPrintMouvements& m_job;
    CArticle m_items;
    CPiece m_documents;
};

class CLigneCompPrintMouvements : public CLigneComp {
public:
    explicit CLigneCompPrintMouvements(SPrintMouvements& job) : m_job(job) {}
    bool IsInFilter() override;

private:
    SPrintMouvements& m_job;
    CLigne m_lines;
    CArticle m_items;
    CPiece m_documents;
};

class SPrintMouvements : public SPrintOption {
public:
    SPrintMouvements();
    ~SPrintMouvements() override;

    tx::rec::ArticlesMouvements Rec() { return tx::rec::ArticlesMouvements(Options.data()); }
    bool KindChosen(int kind);
    // Whether `depot` lies in the warehouse range (always without a range).
    bool InDepots(std::string_view depot) const;
    bool LocalCurrency() const { return InEuro != 0; }
    // The options record's item criteria block, which the items' filter reads.
    sFiltreArticle& ItemFilter();
    uint32_t GroupRubric() const { return Builder->GetFirstKeyVariable(); }
    // Whether the item the items table holds is printed: within the item page's bounds and
    // condition, and not a kit moved by its components alone.
    bool ItemKept();

    // The rows of the current line (two for a transfer both of whose sides print) and of the
    // current component line.
    void AjouteLigne(CProgressPrintDlg& progress, CLigne& lines, bool bothSides);
    void AjouteComposant(CProgressPrintDlg& progress, CLigneComp& components);

    std::vector<unsigned char> Options; // laid out as "Articles!Mouvements"
    EDate Start, End;
    bool BreakPerItem = false;
    bool DepotFilter = false;
    Chaine DepotFrom, DepotTo;
    // The dictionary description of the order's rubric, which the group titles open with.
    Chaine SortDescription;
    CArticle Items;
    std::unique_ptr<CCreateTemporaryRubricHistoMvt> Builder;

private:
    void InsertRow(CProgressPrintDlg& progress, std::string_view prefix, int32_t number,
                   const EDate& date);
};

// The orders of the first page all begin with the line type: item lines only.
class CTriVariableComboPrintMvt : public CTriVariableComboPrint {
public:
    void BuildSortPrefix() override;
};

// "Général": the kinds of movements, the items kept out of stock, the period, the order, the
// model and a footer per item. The boxes start from the job's options until the user's own
// choices were saved.
class COptionMvtStk : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 4252;
    enum : UINT { IDC_NOT_STOCKED = 25376, IDC_BREAK_PER_ITEM = 27578 };
    explicit COptionMvtStk(SPrintMouvements& job) : COptionPeriode(kTemplate), m_mvtJob(job) {}
    using CPrintDefaultPage::RestoreParams;
    void RestoreParams(bool force) override;
    // The boxes into the job's options.
    void TakeKinds();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    SPrintMouvements& m_mvtJob;
    CButton m_kindBoxes[std::size(kStockMovementKinds)];
    CButton m_notStocked, m_breakPerItem;
    bool m_preset = false;
};

class CDlgPrintMouvements : public CPrintDlg {
public:
    explicit CDlgPrintMouvements(SPrintMouvements* job);
    ~CDlgPrintMouvements() override;
    bool ValidateOptions() override;
    COptionPrintDepots* DepotPage() const { return m_depots.get(); }

protected:
    BOOL OnInitDialog() override;

private:
    SPrintMouvements* m_mvt;
    std::unique_ptr<COptionMvtStk> m_general;
    std::unique_ptr<COptionArticle> m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // none without ranges
    std::unique_ptr<COptionPrintDepots> m_depots;
};

// Fills the scratch table with the selected lines and component lines; false when the user
// stopped it.
bool FillStockMovements(SPrintMouvements& job);
// The report's play over the scratch table (its callback).
uint32_t PrintMouvementsCallback(tx::report::SReport* context);

} // namespace tx::print
