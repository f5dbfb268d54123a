// The search pane of the line search: the period of the lines ("Date"), the beginning of their
// item code ("Code Article"), their document's prefix and number ("Numéro de pièce"), or
// another order of the lines table and a value for its first field ("Autre recherche"). The
// open group decides how the lines are searched; every change goes to the window (2125, the
// control's id). Under "Filtres", the user's saved filters of the lines: the one chosen is kept
// per user ("FiltresLignes", value "Filtre", its name) and applied again at the next opening.
#pragma once

#include "doclists/lines/LineSearch.h"
#include "doclists/lists/OtherSearch.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "tables/base/EFilters.h"
#include "windows/frames/SearchDateDlg.h"
#include "windows/frames/SearchPanel.h"

class CLigSearchPanel : public CSearchPanel {
public:
    enum : UINT {
        kGroupDate = 5877,
        kGroupItemCode = 6573,
        kGroupNumber = 6972,
        kGroupOther = 6978,
        kGroupFilters = 4969,
        kItemCode = 5528,
        kNumber = 25165,
        kOrderChoice = COtherSearch::kOrderChoice,
        kValueEditor = COtherSearch::kValueEditor,
        kFilterChoice = 25152,
    };

    explicit CLigSearchPanel(Chaine title);

    // The period follows the kind of the lines searched.
    void UpdateForKind(uint8_t kind);
    // The panel's values into `search`; the number field's text when it cannot be read leaves
    // the number search empty.
    void ReadSearch(tx::doclists::LineSearch& search) const;
    CEdit& ItemCodeEdit() { return m_itemCode; }
    CEdit& NumberEdit() { return m_number; }
    CSearchDateDlg& Dates() { return m_dates; }
    CComboBox& FilterChoice() { return m_filterChoice; }
    CTriVariableCombo& OrderChoice() { return m_other.Orders(); }
    EEditVariable& ValueEditor() { return m_other.ValueEditor(); }

    // The other orders and the saved filters offered are those of `lines` (the lines table's
    // description).
    void SetLinesRubric(const DRubricTable* lines);
    // The chosen saved filter becomes `lines`' condition ("Aucun": none) and its name is kept
    // for the next opening; false when nothing is chosen.
    bool ApplySavedFilter(EData& lines);
    // The saved filters edited, then offered again (the choice applied again).
    void EditSavedFilters() { EditFilters(m_filterChoice); }

    void CreateSearchGroups() override;
    const SortKey* BuildSearchIndex() override { return GetSearchIndex(); }
    bool ExpandDefaultGroup() override { return ExpandGroup(kGroupDate); }
    bool ExpandMainGroup() override { return ExpandGroup(kGroupDate); }
    // The group that searches on a lines' variable (a heading clicked): "Autre recherche" on an
    // order of that variable for a field of no group of its own.
    bool ExpandGroupForField(uint32_t field) override;
    void OnGroupExpanded(UINT id) override;
    // "Autre recherche" lists its orders when it opens.
    void OnGroupOpening(UINT id) override {
        if (id == kGroupOther)
            m_other.ListOrders();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateOtherSearch();

    Chaine m_title;
    uint8_t m_kind = 0;
    CSearchDateDlg m_dates;
    CEdit m_itemCode;
    CEdit m_number;
    COtherSearch m_other;
    CComboBox m_filterChoice;
    const DRubricTable* m_lines = nullptr;
    EFilters m_savedFilters;
    ERegKey m_settings;
};
