// A page of the master-item card whose grid shows values of the variant items for the node
// selected in the combination tree. At a final item (the node knows all the tree's levels but
// one) each row is one variant under the node, with all its values. Above it "Sélection" picks
// the value shown and the entry level decides the rows: one for every variant under the node,
// one per value (or pair of values) of the levels below it, or one per variant; a row shows the
// value its variants share, zero where they differ. A value typed in a row reaches each of its
// variants, whose dependent values the page works out again; the variants are held in the
// tree's combinations, written by the card's save.
#pragma once

#include "cards/items/ComboAxeArbre.h"
#include "cards/parties/ClientPage.h"
#include "windows/controls/EGrid.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CArtMasterView;
class ChoiceList;
class GDataTable;

class CArtMasterGestionGrille : public tx::parties::RecordPage {
public:
    enum : UINT {
        kGridPlace = 25116,
        kSelection = 26241,
        kSelectionLabel = 27622,
        kEntryLevel = 26242
    };

    ~CArtMasterGestionGrille() override;

    BOOL OnInitDialog() override;
    // Activation (and each selection in the tree) shows the grid of the selected node again.
    BOOL OnSetActive() override;
    EGrid& Grid() { return m_grid; }
    // The title of each row: a variant's code at a final item, else the node's label.
    const std::vector<Chaine>& RowTitles() const { return m_titles; }
    Chaine RowTitle(int row) const;
    bool IsFinalItem() const { return m_final; }
    CComboAxeArbre& EntryLevel() { return m_entryLevel; }
    // The user chose another entry level: kept for nodes of the kind, and the rows follow.
    void OnEntryLevelChanged();
    // "Sélection": the value the grid shows above a final item, one entry per column of the
    // set in view. Choosing `column` shows it; false when the set has no such column.
    CComboBox& Selection() { return m_selection; }
    bool SelectValue(uint32_t column);
    uint32_t SelectedValue() const;
    // The rule of a cell of `column` (a dictionary variable of the items, an array element
    // numbered after its array) on the focused row.
    bool IsCellEditable(uint32_t column);
    // The value of `column` on the focused row, in the grid's buffer, goes to the row's
    // variants; false when the row stands for none.
    bool OnCellModified(uint32_t column);
    // The grid's context menu at `point` (grid coordinates); none unless the page has one.
    virtual void ShowGridMenu(CPoint /*point*/) {}
    // Columns whose values the page keeps beside the variants' items: whether `column` is one
    // (and its heading), the text of the row in the grid's buffer, and a text typed on the
    // focused row, which goes to the row's variants (false refuses it).
    virtual bool IsSideColumn(uint32_t /*column*/, Chaine& /*title*/) { return false; }
    Chaine SideColumnText(uint32_t column);
    bool TakeSideColumnText(uint32_t column, const Chaine& text);
    // Whether the cell of `column` is picked in a list, and the list opened for it with `text`
    // typed so far.
    virtual bool HasCellLookup(uint32_t /*column*/) { return false; }
    virtual void OpenCellList(uint32_t /*column*/, const Chaine& /*text*/) {}

    // The column of element `element` of the array variable `variable`, and back. A plain
    // variable is its own column.
    static constexpr uint32_t ElementColumn(uint32_t variable, int element) {
        return kElementColumns | variable << 3 | uint32_t(element);
    }
    struct Field {
        uint32_t variable;
        int element;
    };
    static constexpr Field FieldOf(uint32_t column) {
        if ((column & kElementColumns) == 0)
            return {column, 0};
        return {(column & ~kElementColumns) >> 3, int(column & 7)};
    }

protected:
    static constexpr uint32_t kElementColumns = 0x80000000;

    CArtMasterGestionGrille(CArtMasterView& card, UINT templateId, int columnSets);

    // Appends `column` to column set `set`, headed by `header` or the dictionary's header.
    void DeclareColumn(uint32_t column, int set, const Chaine& header = Chaine());
    // Columns whose values follow from others: never typed.
    void AddReadOnlyVariable(uint32_t column) { m_readOnly.insert(column); }
    int ColumnSet() const { return m_set; }
    // The grid shows column set `set` (rebuilt at once when the page is shown).
    void SelectColumnSet(int set);
    // The page's own rule of a column, after the read-only variables are refused.
    virtual bool IsColumnEditable(uint32_t /*column*/) { return true; }
    // The fixed choices a cell of `column` is picked from; false for a typed column.
    virtual bool GetColumnChoices(uint32_t /*column*/, ChoiceList& /*choices*/) { return false; }
    // Whether the value of `column` in `row` (an item record) may be given to the variants;
    // a refusal is told to the user here.
    virtual bool IsValueAccepted(uint32_t /*column*/, const unsigned char* /*row*/) { return true; }
    // `record` (a variant item) took a new value of `column`: its dependent values follow.
    virtual void RecomputeVariant(uint32_t /*column*/, unsigned char* /*record*/) {}
    // The value of side column `column` the variants `variants` share (empty where they
    // differ), and `text` given to each of them (false refuses it).
    virtual Chaine SideText(uint32_t /*column*/, const std::vector<size_t>& /*variants*/) {
        return Chaine();
    }
    virtual bool GiveSideText(uint32_t /*column*/, const std::vector<size_t>& /*variants*/,
                              const Chaine& /*text*/) {
        return false;
    }
    // The item record the grid shows for variant `index` of the tree's combinations, and where
    // the values typed for it go: the combination's own item, unless the page keeps some of
    // its values elsewhere.
    virtual std::vector<unsigned char> VariantRecord(size_t index);
    virtual void StoreVariant(size_t index, const std::vector<unsigned char>& record);
    void RebuildGrid();
    // The variants grid row `row` stands for (indexes in the tree's combinations); none for
    // a row that is not there.
    std::vector<size_t> RowVariants(int row) const;

    CArtMasterView& m_card;

private:
    // The grid row whose record is in the grid's buffer; -1 for none.
    int BufferRow() const;
    // The place of `column` in an item record: offset and width of the variable or element.
    struct Span {
        uint32_t offset = 0, width = 0;
    };
    Span SpanOf(uint32_t column) const;
    // Row `row` shows its variants' shared values.
    void FillRow(size_t row, unsigned char* buffer);
    void ClearRows();

    // Groups the variants under the selected node into rows, with their titles.
    void GroupVariants();
    // "Sélection" lists the columns of the set in view, the entry chosen kept when it is there.
    void FillSelection();
    Chaine HeaderOf(uint32_t column);

    CComboAxeArbre m_entryLevel;
    CComboBox m_selection;
    int m_selectionSet = -1;
    std::unique_ptr<GDataTable> m_rows;
    std::unique_ptr<EGridMsg> m_msg;
    EGrid m_grid;
    std::vector<std::vector<uint32_t>> m_sets;
    std::map<uint32_t, Chaine> m_headers;
    std::set<uint32_t> m_readOnly;
    // Per row, the indexes of its variants in the tree's combinations.
    std::vector<std::vector<size_t>> m_groups;
    std::vector<Chaine> m_titles;
    int m_set = 0;
    bool m_final = true;
};
