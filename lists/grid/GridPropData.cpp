/*
 * Lets the user choose a grid's columns from a tree of the table's fields, with linked tables as
 * branches, and put them in order in a list. The list holds keys in column order, while m_entries
 * maps each key to the variable and its chain of links, so the two must change together. Tree
 * items carry their kind, number and column mark in item data, and MarkColumns recomputes the
 * marks from m_entries after each change. Selecting on one side selects the matching item on the
 * other. Nothing reaches the store or the grid until OnApply, which turns the list into stored
 * columns and has the grid rebuilt.
 */
#include "lists/grid/GridPropData.h"

#include "lists/grid/GridColumnStore.h"
#include "lists/grid/GridData.h"
#include "lists/grid/ListItems.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Text.h"

#include <QTreeWidget>
#include <algorithm>

namespace {

enum Role {
    kRoleKind = Qt::UserRole, // what the item is (Kind)
    kRoleId,                  // the table, link or variable number
    kRoleLink,                // a link node's DLink
    kRoleFilled,              // a link node's children are made
    kRoleColumn,              // a field that is a column
};
enum Kind { kTableNode, kLinkNode, kFieldNode };

int KindOf(const QTreeWidgetItem* item) {
    return item->data(0, kRoleKind).toInt();
}
uint32_t IdOf(const QTreeWidgetItem* item) {
    return item->data(0, kRoleId).toUInt();
}
// The item holds a bare address of a link owned by its table's definition, so the dictionary must
// outlive the tree. Valid for link nodes alone; other kinds carry no such data.
const DLink* LinkOf(const QTreeWidgetItem* item) {
    return reinterpret_cast<const DLink*>(item->data(0, kRoleLink).value<quintptr>());
}

// The header is the text users see; an entry without one shows its name instead.
const Chaine& TextOf(const DDicoBase& entry) {
    return entry.GetHeader().IsEmpty() ? entry.GetName() : entry.GetHeader();
}

// A null parent gives a detached item, which the caller must add to the tree itself, as
// OnInitDialog does for the root.
QTreeWidgetItem* NewItem(QTreeWidgetItem* parent, const Chaine& text, Kind kind, uint32_t id) {
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, tx::ui::FromCp1252(text.c_str()));
    item->setData(0, kRoleKind, int(kind));
    item->setData(0, kRoleId, id);
    return item;
}

} // namespace

BEGIN_MESSAGE_MAP(CGridPropData, CPropertyPage)
ON_BN_CLICKED(IDC_FIELDS_ADD, OnAdd)
ON_BN_CLICKED(IDC_FIELDS_REMOVE, OnRemove)
ON_MESSAGE(EListBox::kMsgItemDeleted, OnItemDeleted)
ON_MESSAGE(EListBox::kMsgItemMovedDown, OnItemMoved)
ON_MESSAGE(EListBox::kMsgItemMovedUp, OnItemMoved)
END_MESSAGE_MAP()

CGridPropData::CGridPropData(CGridCtrl& ctrl, IGridColumnStore& store, UINT templateId)
    : CGridPropData(ctrl.GetGridData() ? ctrl.GetGridData()->GetTable() : nullptr, true, store,
                    templateId) {
    // ShowColumns works through m_ctrl, which the constructor taking a table does not set.
    m_ctrl = &ctrl;
}

CGridPropData::CGridPropData(const EDataTable* table, bool offerLinks, IGridColumnStore& store,
                             UINT templateId)
    : CPropertyPage(templateId), m_table(table), m_offerLinks(offerLinks), m_store(store) {}

void CGridPropData::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
}

bool CGridPropData::IsExcludedVariable(uint32_t id) const {
    return std::find(m_excludedVariables.begin(), m_excludedVariables.end(), id) !=
           m_excludedVariables.end();
}

bool CGridPropData::IsExcludedTable(uint32_t id) const {
    return std::find(m_excludedTables.begin(), m_excludedTables.end(), id) !=
           m_excludedTables.end();
}

BOOL CGridPropData::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    tx::lists::CreateInPlaceOf(m_columns, *this, IDC_FIELDS_COLUMNS);
    m_columns.EnableNew(false);
    CWnd* treeWnd = GetDlgItem(IDC_FIELDS_TREE);
    // Null when the control is missing or is not a tree; the page then stops its setup here, and
    // the methods using m_tree test it first.
    m_tree = treeWnd != nullptr ? qobject_cast<QTreeWidget*>(treeWnd->GetWidget()) : nullptr;
    if (m_tree == nullptr || m_table == nullptr || m_table->GetRubric() == nullptr)
        return TRUE;
    m_tree->setHeaderHidden(true);
    const DRubricTable& rubric = *m_table->GetRubric();
    // The root must be a table node before FillTable runs, since TablesAbove reads the kinds of
    // the nodes to know which tables are already on the path.
    QTreeWidgetItem* root = NewItem(nullptr, TextOf(rubric), kTableNode, rubric.GetAccelerator());
    m_tree->addTopLevelItem(root);
    FillTable(root, rubric);
    root->setExpanded(true);
    // Linked tables are read when their node is first opened, so a large dictionary costs nothing
    // until the user explores it.
    QObject::connect(m_tree, &QTreeWidget::itemExpanded, m_tree,
                     [this](QTreeWidgetItem* item) { FillLinkNode(item); });
    QObject::connect(m_tree, &QTreeWidget::currentItemChanged, m_tree,
                     [this](QTreeWidgetItem* item, QTreeWidgetItem*) { UpdateButtons(item); });
    QObject::connect(m_tree, &QTreeWidget::itemDoubleClicked, m_tree,
                     [this](QTreeWidgetItem* item, int) {
                         if (item != nullptr && KindOf(item) == kFieldNode && !IsColumn(item))
                             OnAdd();
                     });
    tx::lists::OnCurrentItemChanged(m_columns, [this] { OnSelectColumn(); });

    // The saved columns.
    const DDico* dico = rubric.GetDico();
    // A saved column whose variable the dictionary does not know still gets an entry, with an
    // empty text, so that applying the page does not silently drop it.
    for (const IGridColumnStore::StoredColumn& column : m_store.ReadStoredColumns()) {
        const DDicoBase* variable = dico != nullptr ? dico->FindRubric(column.variable) : nullptr;
        AddEntry({column.variable, column.nearestFirst},
                 variable != nullptr ? TextOf(*variable) : Chaine());
    }
    // Taken once the saved columns are in, as the order against which OnApply detects a drag.
    m_openingKeys = tx::lists::ItemKeys(m_columns);
    m_columns.SetCurSel(m_entries.empty() ? -1 : 0);
    MarkColumns();
    OnSelectColumn();
    return TRUE;
}

// Lists the tables from the item up to the root, nearest first: under a link from table 1 to table
// 2 it answers {2, 1}. A field item adds nothing of its own.
std::vector<uint32_t> CGridPropData::TablesAbove(const QTreeWidgetItem* item) const {
    std::vector<uint32_t> tables;
    for (; item != nullptr; item = item->parent())
        if (KindOf(item) == kTableNode)
            tables.push_back(IdOf(item));
        else if (KindOf(item) == kLinkNode)
            tables.push_back(LinkOf(item)->GetTargetTable());
    return tables;
}

// Adds the showable fields first, then one unfilled node for each link that can be followed. The
// parent's kind must already be set, and its DLink too when it is a link node.
void CGridPropData::FillTable(QTreeWidgetItem* parent, const DRubricTable& table) {
    // Under a link, the fields of the linked key are the linking table's own values.
    std::vector<const DVariable*> linkKey;
    if (KindOf(parent) == kLinkNode)
        if (const DKey* key = table.GetKey(LinkOf(parent)->GetTargetKey()))
            for (const DKeySegment& segment : key->GetSegments())
                linkKey.push_back(segment.variable);
    for (const DVariable* variable : CGridData::ColumnVariables(table))
        if (CGridData::IsShowable(*variable) && !IsExcludedVariable(variable->GetAccelerator()) &&
            std::find(linkKey.begin(), linkKey.end(), variable) == linkKey.end())
            NewItem(parent, TextOf(*variable), kFieldNode, variable->GetAccelerator());
    if (!m_offerLinks)
        return;
    // A link to a table already on the path is skipped, or links going both ways would nest for
    // ever: under 1 then 2, a link from 2 back to 1 is left out, as is a link from a table to
    // itself.
    const std::vector<uint32_t> path = TablesAbove(parent);
    for (const auto& link : table.GetLinks()) {
        const uint32_t target = link->GetTargetTable();
        const DRubricTable* linked = table.GetDico() ? table.GetDico()->GetTable(target) : nullptr;
        if (linked == nullptr || link->IsHidden() || IsExcludedTable(target) ||
            std::find(path.begin(), path.end(), target) != path.end())
            continue;
        const DKey* key = linked->GetKey(link->GetTargetKey());
        if (key == nullptr)
            continue;
        // A link without a header is named after the key it targets.
        const Chaine& text = link->GetHeader().IsEmpty() ? TextOf(*key) : link->GetHeader();
        QTreeWidgetItem* node = NewItem(parent, text, kLinkNode, link->GetAccelerator());
        node->setData(0, kRoleLink, quintptr(link.get()));
        // The node has no children yet; without a forced indicator Qt would offer no way to expand
        // it, and itemExpanded would not come to fill it.
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

// Fills a link node once, on expansion or when FindField passes through it. Null, other kinds of
// node and nodes already filled are ignored, so callers need not test.
void CGridPropData::FillLinkNode(QTreeWidgetItem* node) {
    if (node == nullptr || KindOf(node) != kLinkNode || node->data(0, kRoleFilled).toBool())
        return;
    node->setData(0, kRoleFilled, true);
    const DDico* dico = m_table->GetRubric()->GetDico();
    if (const DRubricTable* linked =
            dico ? dico->GetTable(LinkOf(node)->GetTargetTable()) : nullptr)
        FillTable(node, *linked);
    // The new fields carry no mark yet, though some may already be columns.
    MarkColumns();
}

// Gathers the links while climbing to the root, so the nearest link comes first: a field under
// link 10, then link 20, gives {20, 10}. FindField and MarkColumns rely on this order.
CGridPropData::Entry CGridPropData::EntryOf(const QTreeWidgetItem* field) const {
    Entry entry{IdOf(field), {}};
    for (const QTreeWidgetItem* item = field->parent(); item != nullptr; item = item->parent())
        if (KindOf(item) == kLinkNode)
            entry.links.push_back(IdOf(item));
    return entry;
}

bool CGridPropData::IsColumn(const QTreeWidgetItem* item) const {
    return item != nullptr && item->data(0, kRoleColumn).toBool();
}

// Must run after m_entries changes or new fields appear, since IsColumn reads the stored mark and
// not m_entries. Ends by refreshing the buttons, whose state depends on the marks.
void CGridPropData::MarkColumns() {
    if (m_tree == nullptr)
        return;
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it)
        if (KindOf(*it) == kFieldNode) {
            const Entry entry = EntryOf(*it);
            const auto found = m_entries.find(entry.Key());
            // The key alone is not enough: the same field reached through other links is another
            // item and must not be marked.
            const bool column = found != m_entries.end() && found->second.links == entry.links;
            (*it)->setData(0, kRoleColumn, column);
            QFont font = (*it)->font(0);
            font.setBold(column);
            (*it)->setFont(0, font);
        }
    UpdateButtons(m_tree->currentItem());
}

void CGridPropData::UpdateButtons(const QTreeWidgetItem* item) {
    const bool field = item != nullptr && KindOf(item) == kFieldNode;
    CWnd* add = GetDlgItem(IDC_FIELDS_ADD);
    CWnd* remove = GetDlgItem(IDC_FIELDS_REMOVE);
    for (CWnd* button : {add, remove})
        if (button != nullptr)
            button->ShowWindow(field ? SW_SHOW : SW_HIDE);
    if (!field)
        return;
    if (add != nullptr)
        add->EnableWindow(!IsColumn(item));
    if (remove != nullptr)
        remove->EnableWindow(IsColumn(item));
    // The field's column, when it is one, is selected in the list.
    if (IsColumn(item)) {
        const std::vector<uint32_t> keys = tx::lists::ItemKeys(m_columns);
        const auto at = std::find(keys.begin(), keys.end(), EntryOf(item).Key());
        // Set only when it differs, because a change of the list's selection selects the tree item
        // in turn.
        if (at != keys.end() && m_columns.GetCurSel() != int(at - keys.begin()))
            m_columns.SetCurSel(int(at - keys.begin()));
    }
}

// Walks from the root down the links, outermost first, hence the reverse iteration: {20, 10}
// enters link 10, then 20. Nodes not yet opened are filled on the way, so a saved column is found
// without the user expanding anything. Answers null when a link or the field is not in the tree,
// as with an excluded one.
QTreeWidgetItem* CGridPropData::FindField(uint32_t variable, const std::vector<uint32_t>& links) {
    if (m_tree == nullptr || m_tree->topLevelItemCount() == 0)
        return nullptr;
    QTreeWidgetItem* node = m_tree->topLevelItem(0);
    for (auto link = links.rbegin(); link != links.rend() && node != nullptr; ++link) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount() && next == nullptr; ++i)
            if (KindOf(node->child(i)) == kLinkNode && IdOf(node->child(i)) == *link)
                next = node->child(i);
        FillLinkNode(next);
        node = next;
    }
    for (int i = 0; node != nullptr && i < node->childCount(); ++i)
        if (KindOf(node->child(i)) == kFieldNode && IdOf(node->child(i)) == variable)
            return node->child(i);
    return nullptr;
}

void CGridPropData::SelectTreeItem(QTreeWidgetItem* item) {
    if (m_tree != nullptr && item != nullptr)
        m_tree->setCurrentItem(item);
}

void CGridPropData::OnSelectColumn() {
    const int index = m_columns.GetCurSel();
    const std::vector<uint32_t> keys = tx::lists::ItemKeys(m_columns);
    // Covers both an empty selection (-1) and an index beyond the keyed items.
    if (index < 0 || size_t(index) >= keys.size())
        return;
    const auto found = m_entries.find(keys[size_t(index)]);
    if (found != m_entries.end())
        SelectTreeItem(FindField(found->second.variable, found->second.links));
}

// Keeps the map and the list in step; an entry missing from either is left out by GetEntries.
void CGridPropData::AddEntry(const Entry& entry, const Chaine& text) {
    m_entries[entry.Key()] = entry;
    tx::lists::AddKeyedItem(m_columns, text, entry.Key());
}

// Answers the position in the list, which is the column order, or -1 when no item has the key.
int CGridPropData::FindEntry(uint32_t key) const {
    const std::vector<uint32_t> keys = tx::lists::ItemKeys(const_cast<GDragListBox&>(m_columns));
    const auto at = std::find(keys.begin(), keys.end(), key);
    return at != keys.end() ? int(at - keys.begin()) : -1;
}

void CGridPropData::OnAdd() {
    QTreeWidgetItem* item = m_tree != nullptr ? m_tree->currentItem() : nullptr;
    // Tested here as well as through the disabled button, since a double click also leads to this
    // method.
    if (item == nullptr || KindOf(item) != kFieldNode || IsColumn(item))
        return;
    const Entry entry = EntryOf(item);
    // m_entries has room for one entry per key, so a second one would overwrite the first and
    // leave two list items sharing it.
    if (FindEntry(entry.Key()) >= 0)
        return;
    AddEntry(entry, Chaine(tx::ui::ToCp1252(item->text(0)).c_str()));
    m_columns.SetCurSel(m_columns.GetCount() - 1);
    SetModified(TRUE);
    MarkColumns();
}

void CGridPropData::OnRemove() {
    SetModified(TRUE);
    QTreeWidgetItem* item = m_tree != nullptr ? m_tree->currentItem() : nullptr;
    if (item == nullptr || KindOf(item) != kFieldNode || !IsColumn(item))
        return;
    const int index = FindEntry(EntryOf(item).Key());
    if (index < 0)
        return;
    m_columns.SetCurSel(index);
    // The list does the deletion; the entry and the marks are brought up to date in OnItemDeleted,
    // when the list gives notice.
    m_columns.OnDeleteItem();
}

LRESULT CGridPropData::OnItemDeleted(WPARAM wParam, LPARAM) {
    SetModified(TRUE);
    // The entries the list no longer holds are gone.
    const std::vector<uint32_t> keys = tx::lists::ItemKeys(m_columns);
    // Done before MarkColumns, which would otherwise still find the deleted column in m_entries
    // and keep its field bold.
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = std::find(keys.begin(), keys.end(), it->first) == keys.end() ? m_entries.erase(it)
                                                                          : std::next(it);
    MarkColumns();
    const int current = int(wParam);
    if (current > 0) {
        // The item above becomes current: a value of 3 selects item 2, and its field is then
        // selected in the tree.
        m_columns.SetCurSel(current - 1);
        OnSelectColumn();
    }
    return 0;
}

LRESULT CGridPropData::OnItemMoved(WPARAM, LPARAM) {
    SetModified(TRUE);
    return 0;
}

// The order comes from the list, since the map is looked up by key and knows nothing of the user's
// order.
std::vector<CGridPropData::Entry> CGridPropData::GetEntries() const {
    std::vector<Entry> entries;
    for (uint32_t key : tx::lists::ItemKeys(const_cast<GDragListBox&>(m_columns)))
        if (const auto found = m_entries.find(key); found != m_entries.end())
            entries.push_back(found->second);
    return entries;
}

BOOL CGridPropData::OnApply() {
    // A column dragged elsewhere changes the order without a notice.
    const bool moved = tx::lists::ItemKeys(m_columns) != m_openingKeys;
    if (!ShouldRebuild(IsModified() || moved) || m_table == nullptr)
        return TRUE;
    // Each column keeps the width its variable had.
    const std::vector<IGridColumnStore::StoredColumn> old = m_store.ReadStoredColumns();
    std::vector<IGridColumnStore::StoredColumn> columns;
    for (const Entry& entry : GetEntries()) {
        const auto same = std::find_if(old.begin(), old.end(), [&](const auto& column) {
            return column.variable == entry.variable;
        });
        // A variable that was not a column before gets width 0.
        columns.push_back({entry.variable, same != old.end() ? same->width : 0, entry.links});
    }
    ShowColumns(columns);
    // The applied order becomes the new reference, so a later apply without another move does not
    // see this one again.
    m_openingKeys = tx::lists::ItemKeys(m_columns);
    SetModified(FALSE);
    return TRUE;
}

// The old columns go first, so that those written next do not add to them; the redraw comes last,
// once the new set is in place.
void CGridPropData::ShowColumns(const std::vector<IGridColumnStore::StoredColumn>& columns) {
    m_ctrl->RemoveAllColumns();
    m_store.WriteColumns(columns, *m_ctrl);
    m_ctrl->RedrawAll();
}
