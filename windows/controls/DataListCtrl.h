// EDataListCtrl: a report list bound to one table. The owner names the table and the columns
// (fields of the table or of tables reached through its links), and Fill lists one row per
// record of the table's current key and range. Each row keeps its record's position, so owners
// exchange sets of positions (checked rows, selected rows) rather than row indexes. Rows may
// carry a check box (a flag field of the table, or every row) and an icon; a click on a heading
// sorts by the stored values of that column, a second click on it reverses the order.
#pragma once

#include "core/TableauUnique.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Wnd.h"
#include "windows/controls/DataListColumns.h"

#include <map>
#include <memory>
#include <vector>

class EDataTable;
class QTreeWidget;
class QTreeWidgetItem;

class EDataListCtrl : public CWnd {
    DECLARE_DYNAMIC(EDataListCtrl)
public:
    EDataListCtrl();
    ~EDataListCtrl() override;

    // Names separated by ','; the number of columns.
    int SetColumns(EDataTable* table, const Chaine& names);
    int SetColumns(EDataTable* table, const PTableau<Chaine>& names);
    int SetColumns(EDataTable* table, const std::vector<uint32_t>& fieldNumbers);
    // After SetColumns: the flag field of the bound table that checks a row.
    void SetCheckField(uint32_t fieldNumber);
    void SetCheckField(const Chaine& name);
    void SetDefaultIcon(HICON icon) { m_defaultIcon = icon; }

    // Lists the records again: 0 once the table's end is reached, 1 without columns, else the
    // status of the last read.
    int Fill();
    bool IsFilled() const { return m_filled; }

    // Every row carries a check box, checked by CheckAll, SetChecked or the user. A change of a
    // row's box sends kNotifyCheckChanged (WM_COMMAND) to the parent.
    void EnableChecks() { m_checkBoxes = true; }
    enum : int { kNotifyCheckChanged = 40 };

    void CheckAll(bool checked);
    // Positions of the checked rows; without check boxes every row counts as checked.
    PUniqueT<int> GetChecked() const;
    void SetChecked(const PUniqueT<int>& positions);
    PUniqueT<int> GetSelected() const;
    void SetSelected(const PUniqueT<int>& positions);
    int FindPosition(int position) const;
    int GetItemPosition(int item) const;
    int GetItemCount() const;
    Chaine GetItemText(int item, int column) const;
    // The image of a row in the lists the rows share; -1 for none.
    int GetItemImage(int item) const;
    int GetColumnCount() const { return int(m_columns.size()); }
    Chaine GetColumnHeader(int column) const;

    void SortByColumn(int column);
    void SortByName(const Chaine& fieldName);

protected:
    QWidget* CreateWidget(QWidget* parent) override;

    // The text of a cell for the table's current record.
    virtual Chaine GetItemText(EDataTable* table, const DataListColumn& column);
    // The row's icon of one size; nullptr for none.
    virtual HICON GetItemIcon(EDataTable* table, bool large);
    // Whether the current record's row is checked: the check field's value.
    virtual bool IsItemChecked(EDataTable* table);

private:
    struct Row;
    QTreeWidget* Tree() const;
    QTreeWidgetItem* Item(int index) const;
    const Row* RowOf(const QTreeWidgetItem* item) const;
    bool HasCheckBoxes() const {
        return m_checkBoxes || m_checkAll || m_checkField.variable != nullptr;
    }
    void RebuildHeader();
    void ClearRows();
    void AddRow();
    int ImageIndex(HICON small, HICON large);
    void SortRows();

    EDataTable* m_table = nullptr;
    std::unique_ptr<DataListLinks> m_links;
    std::vector<DataListColumn> m_columns;
    bool m_checkAll = false;
    bool m_checkBoxes = false;
    DataListColumn m_checkField;
    HICON m_defaultIcon = nullptr;
    // Each distinct icon once, small and large images at the same index.
    std::vector<std::pair<QIcon, QIcon>> m_images;
    std::map<HICON, int> m_iconIndexes;
    std::vector<std::unique_ptr<Row>> m_rows;
    int m_sortColumn = 0;
    bool m_sortDescending = false;
    bool m_filled = false;
};
