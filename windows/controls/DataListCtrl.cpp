/*
 * Shows the records of a table as top-level items of a tree widget, one item per record.
 * SetColumns comes first, since it sets the table and the links that columns and check field are
 * resolved through; Fill then walks the table and AddRow copies each record's texts and values
 * into a Row whose address the item carries. Sorting, positions and cell texts afterwards work
 * from items and Rows without reading the table, so an item finds its own Row in whatever order
 * the items stand.
 */
#include "windows/controls/DataListCtrl.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/Status.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Text.h"
#include "platform/ui/WaitCursor.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(EDataListCtrl, CWnd)

struct EDataListCtrl::Row {
    // The table's current position when the row was added. It identifies the record, while the
    // item index changes with each sort.
    int32_t position;
    std::vector<Chaine> texts;
    // Kept beside the texts so that sorting compares field values: 9 comes before 10, though "10"
    // comes before "9" as text.
    std::vector<EVariant> values;
};

namespace {

// Column 0 of an item holds the address of its Row under this role and its image index, or -1,
// under the next one.
constexpr int kRowRole = Qt::UserRole;

// Orders two stored values of a field of `type`; an empty value comes first.
int CompareValues(tx::dico::FieldType type, const EVariant& a, const EVariant& b) {
    using tx::dico::FieldType;
    // The difference of the two flags is the order: empty against filled gives 0 - 1 = -1, two
    // empty values give 0.
    if (a.IsEmpty() || b.IsEmpty())
        return int(!a.IsEmpty()) - int(!b.IsEmpty());
    switch (type) {
    case FieldType::Text:
    case FieldType::Bytes:
    case FieldType::Reserved:
    case FieldType::Blob:
        return a.GetText().Compare(b.GetText());
    case FieldType::Float:
    case FieldType::Double: {
        const double x = a.GetDouble(), y = b.GetDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    default: {
        // Dates and times travel as one number whose high bytes are the year or the hours.
        const int64_t x = a.GetLong(), y = b.GetLong();
        // Compared rather than subtracted, because a 64-bit difference may not fit the int
        // returned.
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
}

// Redrawing off while rows are rebuilt, and the wait cursor.
class FillGuard {
public:
    explicit FillGuard(QTreeWidget* tree) : m_tree(tree) {
        if (m_tree)
            m_tree->setUpdatesEnabled(false);
    }
    // Runs on each way out of Fill, its early return without columns included, so the tree is
    // never left with drawing off.
    ~FillGuard() {
        if (m_tree)
            m_tree->setUpdatesEnabled(true);
    }

private:
    CWaitCursor m_wait;
    QTreeWidget* m_tree;
};

} // namespace

EDataListCtrl::EDataListCtrl() = default;

// The items carry addresses of Rows, and m_rows is destroyed after this body, so the items go
// first.
EDataListCtrl::~EDataListCtrl() {
    if (QTreeWidget* tree = Tree())
        tree->clear();
}

QWidget* EDataListCtrl::CreateWidget(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setColumnCount(0);
    tree->header()->setSectionsClickable(true);
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree,
                     [this](int section) { SortByColumn(section); });
    // The check box sits in column 0, so changes in other columns are not passed on to the parent.
    QObject::connect(tree, &QTreeWidget::itemChanged, tree, [tree](QTreeWidgetItem*, int column) {
        if (column == 0)
            tx::ui::NotifyParent(tree, kNotifyCheckChanged);
    });
    return tree;
}

QTreeWidget* EDataListCtrl::Tree() const {
    return qobject_cast<QTreeWidget*>(GetWidget());
}

// Null without a widget or for an index out of range, which is why GetItemPosition and GetItemText
// need no check of the item index.
QTreeWidgetItem* EDataListCtrl::Item(int index) const {
    QTreeWidget* tree = Tree();
    return tree ? tree->topLevelItem(index) : nullptr;
}

const EDataListCtrl::Row* EDataListCtrl::RowOf(const QTreeWidgetItem* item) const {
    return item ? reinterpret_cast<const Row*>(item->data(0, kRowRole).value<quintptr>()) : nullptr;
}

// ----- Columns -----

int EDataListCtrl::SetColumns(EDataTable* table, const Chaine& names) {
    return SetColumns(table, names.Split(','));
}

int EDataListCtrl::SetColumns(EDataTable* table, const PTableau<Chaine>& names) {
    m_table = table;
    // The steps of the columns and of the check field point to tables that the DataListLinks
    // object holds, so both are emptied before it is replaced. A check field therefore has to be
    // set again after each SetColumns.
    m_columns.clear();
    m_checkField = DataListColumn();
    m_links = std::make_unique<DataListLinks>(*table);
    for (int i = 0; i < names.GetSize(); ++i) {
        DataListColumn column;
        // A name that resolves to no field leaves no gap: with A, X, B and X unknown, B becomes
        // column 1 and the result is 2.
        if (m_links->Resolve(names[i], column))
            m_columns.push_back(std::move(column));
    }
    RebuildHeader();
    return int(m_columns.size());
}

int EDataListCtrl::SetColumns(EDataTable* table, const std::vector<uint32_t>& fieldNumbers) {
    m_table = table;
    m_columns.clear();
    m_checkField = DataListColumn();
    m_links = std::make_unique<DataListLinks>(*table);
    for (uint32_t number : fieldNumbers) {
        DataListColumn column;
        if (m_links->Resolve(number, column))
            m_columns.push_back(std::move(column));
    }
    RebuildHeader();
    return int(m_columns.size());
}

void EDataListCtrl::SetCheckField(uint32_t fieldNumber) {
    m_checkField = DataListColumn();
    // Nothing is resolved before SetColumns has made the links. After a failed Resolve the column
    // is reset, since a null variable is what HasCheckBoxes and IsItemChecked take as "no check
    // field".
    if (m_links && !m_links->Resolve(fieldNumber, m_checkField))
        m_checkField = DataListColumn();
}

void EDataListCtrl::SetCheckField(const Chaine& name) {
    m_checkField = DataListColumn();
    if (m_links && !m_links->Resolve(name, m_checkField))
        m_checkField = DataListColumn();
}

Chaine EDataListCtrl::GetColumnHeader(int column) const {
    if (column < 0 || column >= GetColumnCount())
        return Chaine();
    const DVariable& v = *m_columns[size_t(column)].variable;
    return v.GetHeader().IsEmpty() ? v.GetName() : v.GetHeader();
}

void EDataListCtrl::RebuildHeader() {
    // Existing rows hold texts and values indexed by the former columns, so they are dropped and
    // Fill has to run again.
    m_filled = false;
    ClearRows();
    QTreeWidget* tree = Tree();
    if (!tree)
        return;
    QStringList headers;
    for (int i = 0; i < GetColumnCount(); ++i)
        headers << tx::ui::FromCp1252(GetColumnHeader(i).c_str());
    tree->setColumnCount(int(headers.size()));
    tree->setHeaderLabels(headers);
}

// ----- Filling -----

void EDataListCtrl::ClearRows() {
    if (QTreeWidget* tree = Tree())
        tree->clear();
    m_rows.clear();
}

Chaine EDataListCtrl::GetItemText(EDataTable* table, const DataListColumn& column) {
    // Follow brings the linked records into their buffers before the column's control formats the
    // field. That control is shared by all rows, so its text holds only until the next record.
    column.Follow(*table);
    column.text->ValueInString();
    return column.text->GetText();
}

HICON EDataListCtrl::GetItemIcon(EDataTable*, bool) {
    return m_defaultIcon;
}

bool EDataListCtrl::IsItemChecked(EDataTable* table) {
    return m_checkField.variable != nullptr && m_checkField.Value(*table).GetLong() != 0;
}

int EDataListCtrl::Fill() {
    QTreeWidget* tree = Tree();
    FillGuard guard(tree);
    m_filled = false;
    ClearRows();
    if (m_columns.empty() || m_table == nullptr)
        return 1;
    // The walk moves the table's own current record, which AddRow and the virtual cell methods
    // read.
    for (int32_t pos = m_table->GetFirst(); pos != -1; pos = m_table->GetNext())
        AddRow();
    if (tree)
        for (int c = 0; c < tree->columnCount(); ++c)
            tree->resizeColumnToContents(c);
    // Applies the current sort, column 0 ascending until another is chosen, so the table's key
    // order only decides between equal values.
    SortRows();
    m_filled = true;
    // Reaching the end of the table is the normal way out of the loop and counts as 0. After
    // another status the rows read so far stay listed.
    const int status = m_table->IsError();
    return status == tx::engine::kEndOfFile ? 0 : status;
}

void EDataListCtrl::AddRow() {
    auto row = std::make_unique<Row>();
    row->position = m_table->GetCurrent();
    for (const DataListColumn& column : m_columns) {
        row->texts.push_back(GetItemText(m_table, column));
        // Taken from the field, not from the cell text: an override of GetItemText changes what is
        // shown but not the sort order.
        row->values.push_back(column.Value(*m_table));
    }
    const int image = ImageIndex(GetItemIcon(m_table, false), GetItemIcon(m_table, true));
    // After CheckAll(true) the check field is no longer asked. Boxes ticked by the user are not
    // carried over from one Fill to the next.
    const bool checked = m_checkAll || IsItemChecked(m_table);
    if (QTreeWidget* tree = Tree()) {
        auto* item = new QTreeWidgetItem(tree);
        for (size_t c = 0; c < row->texts.size(); ++c)
            item->setText(int(c), tx::ui::FromCp1252(row->texts[c].c_str()));
        if (image >= 0)
            item->setIcon(0, m_images[size_t(image)].first);
        // The Row is allocated on its own, so this address stays good when the unique_ptr moves
        // into m_rows and when that vector grows.
        item->setData(0, kRowRole, QVariant::fromValue(reinterpret_cast<quintptr>(row.get())));
        item->setData(0, kRowRole + 1, image);
        // Without this call the item has no check state at all, which GetChecked counts as
        // checked.
        if (HasCheckBoxes())
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    m_rows.push_back(std::move(row));
}

int EDataListCtrl::ImageIndex(HICON small, HICON large) {
    if (small == nullptr && large == nullptr)
        return -1;
    // Either handle finds the pair: once (A, B) is stored at index 0, a call with (null, B) also
    // returns 0. An icon thus keeps the partner it first came with.
    for (HICON icon : {small, large}) {
        auto known = m_iconIndexes.find(icon);
        if (icon != nullptr && known != m_iconIndexes.end())
            return known->second;
    }
    const int index = int(m_images.size());
    // At least one handle is set here; a missing size borrows the icon of the other, so both lists
    // keep the same indexes.
    m_images.emplace_back((small ? small : large)->icon, (large ? large : small)->icon);
    for (HICON icon : {small, large})
        if (icon != nullptr)
            m_iconIndexes[icon] = index;
    return index;
}

// ----- Rows, checks and selection -----

int EDataListCtrl::GetItemCount() const {
    // Zero without a widget, so the loops that call Item(i) up to this count never meet a null
    // item.
    QTreeWidget* tree = Tree();
    return tree ? tree->topLevelItemCount() : 0;
}

int EDataListCtrl::GetItemPosition(int item) const {
    const Row* row = RowOf(Item(item));
    return row ? row->position : -1;
}

// Searches the items in their displayed order; the index found holds only until the next sort or
// Fill.
int EDataListCtrl::FindPosition(int position) const {
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItemPosition(i) == position)
            return i;
    return -1;
}

Chaine EDataListCtrl::GetItemText(int item, int column) const {
    const Row* row = RowOf(Item(item));
    return row && column >= 0 && size_t(column) < row->texts.size() ? row->texts[size_t(column)]
                                                                    : Chaine();
}

int EDataListCtrl::GetItemImage(int item) const {
    QTreeWidgetItem* it = Item(item);
    return it ? it->data(0, kRowRole + 1).toInt() : -1;
}

void EDataListCtrl::CheckAll(bool checked) {
    // Remembered beyond the present rows: those added by later Fills start checked until
    // CheckAll(false).
    m_checkAll = checked;
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

PUniqueT<int> EDataListCtrl::GetChecked() const {
    PUniqueT<int> positions;
    for (int i = 0; i < GetItemCount(); ++i) {
        const QVariant state = Item(i)->data(0, Qt::CheckStateRole);
        if (!state.isValid() || state.toInt() != Qt::Unchecked)
            positions.Add(GetItemPosition(i));
    }
    return positions;
}

void EDataListCtrl::SetChecked(const PUniqueT<int>& positions) {
    PUniqueT<int> set = positions;
    // The set replaces the former checks: rows absent from it are unchecked, and positions that
    // match no row are ignored.
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->setCheckState(0, set.Contains(GetItemPosition(i)) ? Qt::Checked : Qt::Unchecked);
}

PUniqueT<int> EDataListCtrl::GetSelected() const {
    PUniqueT<int> positions;
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->isSelected())
            positions.Add(GetItemPosition(i));
    return positions;
}

void EDataListCtrl::SetSelected(const PUniqueT<int>& positions) {
    PUniqueT<int> set = positions;
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->setSelected(set.Contains(GetItemPosition(i)));
}

// ----- Sorting -----

void EDataListCtrl::SortByColumn(int column) {
    // Must be worked out before m_sortColumn changes. Clicks on column 2 while column 0 is current
    // give ascending, then descending, then ascending again; a first click on column 0 gives
    // descending, as Fill has already sorted it ascending.
    m_sortDescending = column == m_sortColumn && !m_sortDescending;
    // The mask keeps the number from being negative: -1 becomes 65535, which SortRows turns down
    // as beyond the last column.
    m_sortColumn = column & 0xFFFF;
    SortRows();
}

void EDataListCtrl::SortByName(const Chaine& fieldName) {
    for (int c = 0; c < GetColumnCount(); ++c)
        if (m_columns[size_t(c)].variable->GetName().EqualsNoCase(fieldName)) {
            // Same path as a click on the heading, so naming the current sort column again
            // reverses the order.
            SortByColumn(c);
            return;
        }
}

void EDataListCtrl::SortRows() {
    QTreeWidget* tree = Tree();
    if (!tree || m_sortColumn >= GetColumnCount())
        return;
    const size_t column = size_t(m_sortColumn);
    const tx::dico::FieldType type = m_columns[column].variable->GetType();
    QList<QTreeWidgetItem*> items;
    // The items are moved out and put back, not rebuilt, so they keep their check state and their
    // Row address.
    while (tree->topLevelItemCount() > 0)
        items.append(tree->takeTopLevelItem(0));
    // Stable, so rows equal in this column keep the order of the previous sort.
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const Row* ra = RowOf(a);
        const Row* rb = RowOf(b);
        const EVariant none;
        const EVariant& va = column < ra->values.size() ? ra->values[column] : none;
        const EVariant& vb = column < rb->values.size() ? rb->values[column] : none;
        const int order = CompareValues(type, va, vb);
        // Descending tests order > 0 instead of negating the ascending test, which would be true
        // for equal rows and break the strict ordering the sort requires.
        return m_sortDescending ? order > 0 : order < 0;
    });
    tree->addTopLevelItems(items);
}
