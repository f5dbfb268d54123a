/*
 * Keeps a tree of options on a QTreeWidget, with two maps filled as nodes are added: identifier to
 * node, and node to option kind. Public calls find the node by identifier and then act on the Qt
 * item, which holds the check state itself. Check changes come back through itemChanged to
 * OnItemChanged, which keeps radio buttons exclusive and calls the change handler. m_changing is
 * raised while the code changes check states itself, so those changes neither recurse nor reach
 * the handler.
 */
#include "windows/controls/OptionTreeCtrl.h"

#include "platform/ui/Text.h"
#include "windows/controls/OptionImages.h"

#include <QIcon>
#include <QPixmap>

#include <QTreeWidget>

IMPLEMENT_DYNAMIC(CCheckOptionTreeCtrl, CWnd)

namespace {
constexpr int kImageRole = Qt::UserRole;
constexpr int kSelectedImageRole = Qt::UserRole + 1;
} // namespace

QWidget* CCheckOptionTreeCtrl::CreateWidget(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    QObject::connect(tree, &QTreeWidget::itemChanged, tree,
                     [this](QTreeWidgetItem* item) { OnItemChanged(item); });
    // QColor::rgb() carries the alpha in its top byte, so the mask turns 0xFFC0C0C0 into the plain
    // colour 0xC0C0C0.
    m_optionImages.LoadMasked(IDB_OPTION_CHECKS, kOptionImageSize, 0,
                              kOptionMaskColour.rgb() & 0xFFFFFF);
    return tree;
}

QTreeWidget* CCheckOptionTreeCtrl::Tree() const {
    return qobject_cast<QTreeWidget*>(GetWidget());
}

CCheckOptionTreeCtrl::HTREEITEM CCheckOptionTreeCtrl::Insert(const char* text, HTREEITEM parent,
                                                             HTREEITEM insertAfter) {
    QTreeWidget* tree = Tree();
    if (!tree)
        return nullptr;
    QTreeWidgetItem* under = parent ? parent : tree->invisibleRootItem();
    // indexOfChild gives -1 for a node that is not a child of this parent, so such an insertAfter
    // puts the item last, as nullptr does. After the child at index 1, the new item takes index 2.
    const int after = insertAfter ? under->indexOfChild(insertAfter) : -1;
    auto* item = new QTreeWidgetItem(QStringList(tx::ui::FromCp1252(text ? text : "")));
    under->insertChild(after >= 0 ? after + 1 : under->childCount(), item);
    return item;
}

CCheckOptionTreeCtrl::HTREEITEM CCheckOptionTreeCtrl::AddGroup(UINT id, const char* text,
                                                               HTREEITEM parent, BOOL expanded,
                                                               HTREEITEM insertAfter) {
    HTREEITEM node = Insert(text, parent, insertAfter);
    if (!node)
        return nullptr;
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    node->setData(0, kImageRole, 0);
    node->setData(0, kSelectedImageRole, 0);
    node->setExpanded(expanded != FALSE);
    m_ids[id] = node;
    m_kinds[node] = kGroup;
    return node;
}

CCheckOptionTreeCtrl::HTREEITEM
CCheckOptionTreeCtrl::AddCheckItem(UINT id, const char* text, HTREEITEM parent, int selectedImage,
                                   int image, HTREEITEM insertAfter, int kind) {
    if (id == 0 || m_ids.count(id) != 0)
        return nullptr;
    HTREEITEM item = Insert(text, parent, insertAfter);
    if (!item)
        return nullptr;
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    if (image >= 0 && image < m_optionImages.GetImageCount())
        item->setIcon(0, QIcon(QPixmap::fromImage(m_optionImages.GetImage(image))));
    if (kind == kCheckBox || kind == kRadio)
        item->setCheckState(0, Qt::Unchecked);
    m_ids[id] = item;
    // The kind is recorded last on purpose: the data, icon and check state set above can raise
    // itemChanged, and OnItemChanged ignores a node whose kind is still -1.
    m_kinds[item] = kind;
    return item;
}

CCheckOptionTreeCtrl::HTREEITEM CCheckOptionTreeCtrl::GetItemFromId(UINT id) const {
    auto it = m_ids.find(id);
    return it == m_ids.end() ? nullptr : it->second;
}

int CCheckOptionTreeCtrl::GetOptionKind(HTREEITEM item) const {
    auto it = m_kinds.find(item);
    return it == m_kinds.end() ? -1 : it->second;
}

bool CCheckOptionTreeCtrl::GetCheck(UINT id) const {
    HTREEITEM item = GetItemFromId(id);
    return item && item->checkState(0) == Qt::Checked;
}

// Groups and unknown identifiers are left alone. Unlike a click, this may uncheck a radio button
// and leave its group with none checked.
void CCheckOptionTreeCtrl::SetCheck(UINT id, bool checked) {
    HTREEITEM item = GetItemFromId(id);
    const int kind = item ? GetOptionKind(item) : -1;
    if (kind != kCheckBox && kind != kRadio)
        return;
    m_changing = true;
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    if (kind == kRadio && checked)
        UncheckOtherRadios(item);
    m_changing = false;
}

// Expects m_changing to be raised by the caller, as each setCheckState here raises itemChanged
// again. A top-level item has no parent(), so its neighbours are found under the invisible root.
void CCheckOptionTreeCtrl::UncheckOtherRadios(HTREEITEM item) {
    QTreeWidgetItem* under = item->parent() ? item->parent() : Tree()->invisibleRootItem();
    for (int i = 0; i < under->childCount(); ++i)
        if (QTreeWidgetItem* other = under->child(i);
            other != item && GetOptionKind(other) == kRadio)
            other->setCheckState(0, Qt::Unchecked);
}

void CCheckOptionTreeCtrl::SetEnabled(UINT id, bool enabled) {
    if (HTREEITEM item = GetItemFromId(id))
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled
                               : item->flags() & ~Qt::ItemIsEnabled);
}

bool CCheckOptionTreeCtrl::IsEnabled(UINT id) const {
    HTREEITEM item = GetItemFromId(id);
    return item && (item->flags() & Qt::ItemIsEnabled);
}

void CCheckOptionTreeCtrl::OnItemChanged(HTREEITEM item) {
    const int kind = GetOptionKind(item);
    if (m_changing || (kind != kCheckBox && kind != kRadio))
        return;
    // itemChanged is emitted during setCheckState itself; without the flag, unchecking the other
    // radio buttons would re-enter here and check them again.
    m_changing = true;
    if (kind == kRadio) {
        // A radio button is left by choosing another one, never by unchecking it.
        if (item->checkState(0) == Qt::Checked)
            UncheckOtherRadios(item);
        else
            item->setCheckState(0, Qt::Checked);
    }
    // Lowered before the handler runs, so the handler starts from the normal state and may call
    // SetCheck, which raises and lowers the flag itself.
    m_changing = false;
    if (!m_onChange)
        return;
    for (const auto& [id, node] : m_ids)
        if (node == item) {
            // The loop ends right after the call, so it does not go on walking a map that the
            // handler may have changed.
            m_onChange(id);
            break;
        }
}

// Groups count too, since they share the identifier map with the options.
int CCheckOptionTreeCtrl::GetCount() const {
    return int(m_ids.size());
}
