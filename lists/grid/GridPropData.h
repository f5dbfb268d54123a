// Page "Champs" of the grid property sheet: the grid's columns, chosen among the fields of its
// table and of the tables its links lead to (a tree: the table, its fields, then one node per
// link with the linked table's fields and links, never a table already on the way from the
// root). The column list keeps its order (moved with the list's buttons or by dragging); on OK,
// when something changed, the columns are saved in list order (each keeping the width its
// variable had) and the grid shows them.
#pragma once

#include "lists/grid/GridColumnStore.h"
#include "lists/grid/GridCtrl.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/DragListBox.h"

#include <map>
#include <vector>

class DRubricTable;
class EDataTable;
class QTreeWidget;
class QTreeWidgetItem;

class CGridPropData : public CPropertyPage {
public:
    static constexpr UINT kTemplate = 4264;
    enum : UINT {
        IDC_FIELDS_TREE = 25054,
        IDC_FIELDS_ADD = 25055,
        IDC_FIELDS_REMOVE = 25056,
        IDC_FIELDS_COLUMNS = 25969,
    };

    // One column of the list: its variable and its link chain, nearest link first.
    struct Entry {
        uint32_t variable = 0;
        std::vector<uint32_t> links;
        // The list's item data: the variable plus 10000 times the nearest link.
        uint32_t Key() const { return variable + 10000u * (links.empty() ? 0u : links.front()); }
    };

    CGridPropData(CGridCtrl& ctrl, IGridColumnStore& store, UINT templateId = kTemplate);

    void SetExcludedVariables(std::vector<uint32_t> variables) {
        m_excludedVariables = std::move(variables);
    }
    void SetExcludedTables(std::vector<uint32_t> tables) { m_excludedTables = std::move(tables); }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    // The columns in list order.
    std::vector<Entry> GetEntries() const;
    // The tree item of `variable` under the chain `links` (nearest first), its link nodes
    // filled on the way; null when the tree does not offer it.
    QTreeWidgetItem* FindField(uint32_t variable, const std::vector<uint32_t>& links);
    // Selects a tree item as the user would.
    void SelectTreeItem(QTreeWidgetItem* item);
    bool IsColumn(const QTreeWidgetItem* item) const;
    QTreeWidget* Tree() const { return m_tree; }

    void OnAdd();
    void OnRemove();

protected:
    // A page over another kind of grid, showing `table`; without `offerLinks` only the
    // table's own fields are offered.
    CGridPropData(const EDataTable* table, bool offerLinks, IGridColumnStore& store,
                  UINT templateId);
    // Whether OK rebuilds the columns: by default only after a change.
    virtual bool ShouldRebuild(bool changed) { return changed; }
    // Stores the chosen columns and shows them on the grid.
    virtual void ShowColumns(const std::vector<IGridColumnStore::StoredColumn>& columns);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectColumn();
    LRESULT OnItemDeleted(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The fields and link nodes of `table` under `parent` (reached through `parent`'s chain).
    void FillTable(QTreeWidgetItem* parent, const DRubricTable& table);
    // A link node's children, made the first time they are needed.
    void FillLinkNode(QTreeWidgetItem* node);
    Entry EntryOf(const QTreeWidgetItem* field) const;
    // The tables from the root down to `item`'s table.
    std::vector<uint32_t> TablesAbove(const QTreeWidgetItem* item) const;
    void AddEntry(const Entry& entry, const Chaine& text);
    int FindEntry(uint32_t key) const;
    void UpdateButtons(const QTreeWidgetItem* item);
    void MarkColumns();
    bool IsExcludedVariable(uint32_t id) const;
    bool IsExcludedTable(uint32_t id) const;

    CGridCtrl* m_ctrl = nullptr;
    const EDataTable* m_table = nullptr;
    bool m_offerLinks = true;
    IGridColumnStore& m_store;
    std::vector<uint32_t> m_excludedVariables;
    std::vector<uint32_t> m_excludedTables;
    std::map<uint32_t, Entry> m_entries; // by list item data
    std::vector<uint32_t> m_openingKeys; // the list as the page opened
    QTreeWidget* m_tree = nullptr;
    GDragListBox m_columns;
};
