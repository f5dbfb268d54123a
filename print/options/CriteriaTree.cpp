/*
 * Shows criteria as the children of a single root and lets the user reorder them by dragging. Each
 * item carries its criterion number as data, so the order of the children is the result, read back
 * through Order. SetRoot must come before AddCriterion, which adds nothing without a root. A drop
 * on the widget is handed to MoveItem, the one place that changes the order.
 */
#include "print/options/CriteriaTree.h"

#include "platform/ui/Text.h"

#include <QDropEvent>
#include <QTreeWidget>

#include <functional>
#include <utility>

IMPLEMENT_DYNAMIC(CCriteriaTree, CWnd)

namespace {

constexpr int kCriterionRole = Qt::UserRole;

// A tree whose drops move its items by the rules of its owner, never by the view's own.
class CriteriaTreeWidget final : public QTreeWidget {
public:
    using Drop = std::function<void(QTreeWidgetItem* dragged, QTreeWidgetItem* target)>;
    CriteriaTreeWidget(QWidget* parent, Drop drop) : QTreeWidget(parent), m_drop(std::move(drop)) {
        setHeaderHidden(true);
        setDragEnabled(true);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // A copy leaves the dragged item to the owner's move.
        setDefaultDropAction(Qt::CopyAction);
    }

protected:
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void dragMoveEvent(QDragMoveEvent* event) override {
        QTreeWidget::dragMoveEvent(event);
        // Accepts every position, whatever the base view decided; MoveItem turns down the
        // unsuitable ones at the drop.
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        // The dragged item is taken to be the current one. Over empty space itemAt gives null,
        // which MoveItem refuses.
        m_drop(currentItem(), itemAt(event->position().toPoint()));
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

private:
    Drop m_drop;
};

} // namespace

// The drop handler keeps a pointer to this object, which must therefore outlive any drop on the
// widget.
QWidget* CCriteriaTree::CreateWidget(QWidget* parent) {
    return new CriteriaTreeWidget(
        parent,
        [this](QTreeWidgetItem* dragged, QTreeWidgetItem* target) { MoveItem(dragged, target); });
}

QTreeWidget* CCriteriaTree::Tree() const {
    return qobject_cast<QTreeWidget*>(GetWidget());
}

CCriteriaTree::HTREEITEM CCriteriaTree::SetRoot(const Chaine& text) {
    QTreeWidget* tree = Tree();
    if (tree == nullptr)
        return nullptr;
    // Deletes the previous root and criteria; item handles obtained earlier are no longer valid.
    tree->clear();
    auto* root = new QTreeWidgetItem(QStringList(tx::ui::FromCp1252(text.c_str())));
    root->setData(0, kCriterionRole, -1);
    tree->addTopLevelItem(root);
    return root;
}

CCriteriaTree::HTREEITEM CCriteriaTree::AddCriterion(int32_t criterion, const Chaine& text) {
    HTREEITEM root = Root();
    if (root == nullptr)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList(tx::ui::FromCp1252(text.c_str())));
    item->setData(0, kCriterionRole, criterion);
    root->addChild(item);
    // The root opens on its criteria (a root without children cannot be open).
    root->setExpanded(true);
    return item;
}

CCriteriaTree::HTREEITEM CCriteriaTree::Root() const {
    QTreeWidget* tree = Tree();
    return tree != nullptr && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
}

CCriteriaTree::HTREEITEM CCriteriaTree::ItemOf(int32_t criterion) const {
    HTREEITEM root = Root();
    for (int i = 0; root != nullptr && i < root->childCount(); ++i)
        if (root->child(i)->data(0, kCriterionRole).toInt() == criterion)
            return root->child(i);
    return nullptr;
}

std::vector<int32_t> CCriteriaTree::Order() const {
    std::vector<int32_t> order;
    HTREEITEM root = Root();
    for (int i = 0; root != nullptr && i < root->childCount(); ++i)
        order.push_back(root->child(i)->data(0, kCriterionRole).toInt());
    return order;
}

bool CCriteriaTree::MoveItem(HTREEITEM dragged, HTREEITEM target) {
    HTREEITEM root = Root();
    if (dragged == nullptr || target == nullptr || dragged == target || dragged == root ||
        (target == root && !root->isExpanded()))
        return false;
    QTreeWidgetItem* parent = dragged->parent();
    // takeChild detaches the item without deleting it, so it must be inserted again on every path
    // below.
    QTreeWidgetItem* moved = parent->takeChild(parent->indexOfChild(dragged));
    if (target == root)
        root->insertChild(0, moved);
    else
        parent->insertChild(parent->indexOfChild(target) + 1, moved);
    // Removal can shift the current item, which the next drop would take as the dragged one.
    Tree()->setCurrentItem(moved);
    return true;
}
