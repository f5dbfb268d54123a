// The base of every option page of a print dialog (CPrintDlg), and the combo of the orders a
// page offers. The base handles the controls most reports share, each only when the page's
// template holds it: the saved filter, a fixed sort key or a sort order chosen among the
// table's variables, the direction, printing only the selected records, the currency checks
// and the report model. When the dialog validates it sends 0x92A to each page shown at least
// once; the base copies these choices into the job and the settings, and a page subclass then
// copies its own controls. Through CSaveParamPrint a page keeps its control values.
#pragma once

#include "platform/engine/EIxIndex.h"
#include "platform/ui/PropertySheet.h"
#include "print/framework/SaveParamPrint.h"
#include "windows/controls/IconCombo.h"
#include "windows/controls/SortDirectionButton.h"
#include "windows/controls/SortKeyCombo.h"

#include <memory>
#include <vector>

class CCondition;
class CPrintDlg;
class DRubricTable;

namespace tx::print {
class PrintFilters;
class SPrintOption;

// Messages between the print dialogs and their pages.
enum : UINT {
    kMsgApplyOptions = 0x92A, // the user confirmed: the page copies its values into the job
    kMsgValueChanged = 0x84D, // a bound control's value changed (wParam: its id)
};
// Controls the print dialogs and pages share.
enum : UINT {
    IDC_PRINT_SELECTION = 25284,
    IDC_EURO = 25287,
    IDC_THOUSANDS = 25345,
    IDC_FILTER_COMBO = 25245,
    IDC_SORT_COMBO = 25243,
    IDC_MODEL_COMBO = 27017,
    IDC_SORT_VARIABLE = 27554,
    IDC_ASCENDING = 25168,
    IDC_FILTERS = 20001,
    IDC_MODEL_BUTTON = 5629,
    IDC_OPTIONS = 20005,
    IDC_CONFIGURE = 25160,
    IDC_EXPORT = 25505,
    IDC_PDF = 25161,
    IDC_FAX = 25892,
    IDC_PRINT = 27251,
    IDC_PREVIEW = 27252,
    IDC_RAZ = 26630,
    IDC_HELP_BUTTON = 57670,
    IDC_EXPORT_AVANCE = 20390,
    IDC_SAVE_PARAMS = 20598,
    IDC_RESET_PARAMS = 20599,
    IDC_EURO_NOTE = 25354,
};
// The items' nature ("Statut"): an item print's orders begin with it once a nature is chosen;
// the customers' classification ("Statut") leads a customer print's orders once one is chosen.
inline constexpr uint32_t kItemNatureVariable = 31454, kCustomerStatusVariable = 31035;
// The variable an order begins with after the items' nature or the customers' classification,
// when that leads it; `none` for no order.
uint32_t OrderVariable(const EIxIndex* order, uint32_t none);
// Icons of the dialogs' lists.
enum : UINT { kIconModel = 4075, kIconFilter = 4071, kIconKey = 4026 };
} // namespace tx::print

// The orders a print page offers: those of the combo's table, less the keys that never serve a
// print, and beginning with the segments the report imposes (the nature of the items, say).
class CTriVariableComboPrint : public CTriVariableCombo {
    DECLARE_DYNAMIC(CTriVariableComboPrint)
public:
    explicit CTriVariableComboPrint(bool printSelection = false)
        : m_printSelection(printSelection) {}

    bool AddVariable(const DVariable& variable) override;
    // The order that serves `index` (the file's own keys first, then an order encoding the
    // same); else the table's first key.
    void SelectIndex(const SortKey* index, bool selectFirst) override;
    // The segments every offered order begins with; for the items, their nature when chosen.
    virtual void BuildSortPrefix();
    // The dictionary number of the chosen order's first variable after the prefix; 0 for none.
    virtual uint32_t GetSortVariable() const;
    virtual void SetIndex(const SortKey& prefix);

    void SetEtat(int16_t etat);
    void SetForeignCurrency(bool foreign);
    void SetChoixDepots(int32_t choice);
    void SetPrintSelection(bool on);
    void SetNature(int16_t nature);
    int16_t GetNature() const { return m_nature; }
    int GetPrefixSegments() const { return m_prefixSegments; }

protected:
    int16_t m_etat = 0;
    bool m_foreignCurrency = false;
    int32_t m_choixDepots = 1;
    bool m_printSelection;
    int16_t m_nature = -1;
    int16_t m_prefixSegments = 0;
};

class CPrintDefaultPage : public CPropertyPage, public CSaveParamPrint {
    DECLARE_DYNAMIC(CPrintDefaultPage)
public:
    explicit CPrintDefaultPage(UINT templateId, UINT captionId = 0, UINT headerTitleId = 0,
                               UINT headerSubTitleId = 0);
    ~CPrintDefaultPage() override;

    // The table whose saved filters the page offers (0: the dialog's).
    void SetDicoTable(uint32_t table);
    // The table whose orders the page offers: the dialog's.
    virtual const DRubricTable* GetSortTable() const;
    int GetSortKeyNumber() const;
    const EIxIndex* GetSortIndex() const { return m_sortIndex.get(); }
    void SetSortIndex(const EIxIndex* index, bool save);
    void RestoreSortIndex();
    virtual void SetSortVariable(uint32_t variable) { m_sortVariable = variable; }

    using CSaveParamPrint::ResetParams;
    using CSaveParamPrint::RestoreParams;
    using CSaveParamPrint::SaveParams;
    // Restores the page's saved values under its dialog's caption.
    virtual void RestoreParams(bool force);
    void ResetParams();
    void SaveParams();

    virtual void FillModelCombo();
    virtual void FillFilterCombo();
    virtual void FillSortCombo();
    virtual void BuildSortKeys();
    virtual void OnPrintSelection();
    void OnFilters();

    bool IsActivated() const { return m_activated; }
    bool IsInitialised() const { return m_initialised; }
    bool HasModelCombo() const { return m_modelCombo.IsWindow(); }
    CIconCombo& GetModelCombo() { return m_modelCombo; }
    CTriVariableComboPrint* GetSortVariableCombo() const { return m_sortVariableCombo.get(); }
    const std::shared_ptr<const CCondition>& GetCondition() const { return m_condition; }
    CPrintDlg* GetPrintDlg() const { return m_printDlg; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // 0x92A: the base's copy of the common choices into the job.
    LRESULT OnApplyOptions(WPARAM, LPARAM);
    tx::print::SPrintOption* Job() const;
    // A subclass that needs its own orders sets its combo before the base's OnInitDialog.
    void SetSortVariableCombo(std::unique_ptr<CTriVariableComboPrint> combo) {
        m_sortVariableCombo = std::move(combo);
    }

    CIconCombo m_filterCombo;
    CIconCombo m_sortCombo;
    CIconCombo m_modelCombo;
    CButton m_printSelectionCheck;
    CButton m_euroCheck;
    CButton m_thousandsCheck;
    CSortDirectionButton m_ascendingButton;
    const DRubricTable* m_filterTable = nullptr;
    std::vector<int> m_sortKeys;
    uint32_t m_sortVariable = 0;
    Chaine m_keyName;

private:
    void OnModelSetup();
    void OnEuro();
    void OnThousands();
    void OnModelDropDown();
    LRESULT OnLookup(WPARAM, LPARAM);
    void OnPrintSelectionClicked() { OnPrintSelection(); }
    void OnAscending();
    void OnSortVariableChanged();
    // The dialog's caption, the key of the page's saved values.
    Chaine DialogCaption() const;
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CTriVariableComboPrint> m_sortVariableCombo;
    std::shared_ptr<const CCondition> m_condition;
    std::unique_ptr<tx::print::PrintFilters> m_filterStorage;
    std::unique_ptr<EIxIndex> m_sortIndex;
    CPrintDlg* m_printDlg = nullptr;
    bool m_activated = false;
    bool m_initialised = false;
};
