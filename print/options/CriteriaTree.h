// The tree that orders a report's groups: a root item and under it one item per criterion, in
// the order the report groups by. The user drags an item onto another, after which it moves,
// or onto the expanded root, which makes it the first.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <cstdint>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class CCriteriaTree : public CWnd {
    DECLARE_DYNAMIC(CCriteriaTree)
public:
    using HTREEITEM = QTreeWidgetItem*;

    // Empties the tree and makes its root, which its first criterion opens; the root.
    HTREEITEM SetRoot(const Chaine& text);
    // A criterion's item, after the root's last child; the root is then open.
    HTREEITEM AddCriterion(int32_t criterion, const Chaine& text);
    HTREEITEM Root() const;
    HTREEITEM ItemOf(int32_t criterion) const;
    // The criteria of the root's children, in tree order.
    std::vector<int32_t> Order() const;
    // Moves `dragged` onto `target`: after it under the same parent, or first under the root
    // when `target` is the expanded root; the new item is selected. Nothing moves (false) when
    // either is missing, when they are the same item, when `dragged` is the root, or when
    // `target` is the collapsed root.
    bool MoveItem(HTREEITEM dragged, HTREEITEM target);

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    QTreeWidget* Tree() const;
};
