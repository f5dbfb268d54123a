// The tree with columns over the tree view.
#include "trace/TreeListCtrl.h"

#include "platform/ui/Text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Lays a list-style column interface over a QTreeWidget. Attach has to succeed first: without a
// tree the other methods do nothing or return an empty or failing result. InsertColumn must then
// come before InsertItem, which refuses rows while there is no column. Texts are converted between
// Windows-1252 and QString on their way in and out.
Qt::Alignment AlignmentOf(int format) {
    switch (format & 3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Moves the texts of item and all below it from column nCol on one column to the right.
void OpenColumn(QTreeWidgetItem* item, int nCol, int count) {
    // Runs from the right so that each text is read before it is overwritten: with nCol 1 and
    // count 4, column 2 moves to 3, then 1 to 2, and 1 is blanked.
    for (int c = count - 1; c > nCol; --c) {
        item->setText(c, item->text(c - 1));
        item->setTextAlignment(c, Qt::Alignment(item->textAlignment(c - 1)));
    }
    item->setText(nCol, QString());
    for (int i = 0; i < item->childCount(); ++i)
        OpenColumn(item->child(i), nCol, count);
}

} // namespace

BOOL CTreeListCtrl::Attach(UINT nID, CWnd* pParent) {
    // GetTree is null when the control exists but is not a QTreeWidget, so that case fails here
    // too.
    if (!SubclassDlgItem(nID, pParent) || GetTree() == nullptr)
        return FALSE;
    QTreeWidget* tree = GetTree();
    tree->setColumnCount(0);
    tree->setHeaderHidden(false);
    tree->header()->setStretchLastSection(false);
    tree->setRootIsDecorated(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Fixed sections keep a column's place on screen equal to the index callers use.
    tree->header()->setSectionsMovable(false);
    return TRUE;
}

QTreeWidget* CTreeListCtrl::GetTree() const {
    return qobject_cast<QTreeWidget*>(GetWidget());
}

int CTreeListCtrl::GetColumnCount() const {
    QTreeWidget* tree = GetTree();
    return tree != nullptr ? tree->columnCount() : 0;
}

int CTreeListCtrl::InsertColumn(int nCol, const char* heading, int nFormat, int nWidth) {
    QTreeWidget* tree = GetTree();
    if (tree == nullptr)
        return -1;
    const int count = tree->columnCount();
    // An index out of range is moved to the nearest end: with three columns, -1 inserts at 0 and 9
    // appends at 3. The caller gets the index really used.
    nCol = std::clamp(nCol, 0, count);
    QTreeWidgetItem* header = tree->headerItem();
    // The tree is widened before the texts move, so the last one has a column to go to.
    tree->setColumnCount(count + 1);
    OpenColumn(header, nCol, count + 1);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        OpenColumn(tree->topLevelItem(i), nCol, count + 1);
    header->setText(nCol, tx::ui::FromCp1252(heading != nullptr ? heading : ""));
    header->setTextAlignment(nCol, AlignmentOf(nFormat));
    if (nWidth != -1)
        tree->setColumnWidth(nCol, nWidth);
    return nCol;
}

HTREEITEM CTreeListCtrl::InsertItem(const char* text, int image, int selectedImage,
                                    HTREEITEM parent) {
    (void)selectedImage; // the view marks a selected row itself
    QTreeWidget* tree = GetTree();
    if (tree == nullptr || tree->columnCount() == 0)
        return nullptr;
    // The constructor appends the item to its parent or to the tree, which owns it from then on.
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, tx::ui::FromCp1252(text != nullptr ? text : ""));
    // The icon is taken at insertion, so SetImageList must come first; an index outside the list
    // leaves the item without one.
    if (image >= 0 && image < int(m_images.size()))
        item->setIcon(0, m_images[size_t(image)]);
    return item;
}

BOOL CTreeListCtrl::SetItemText(HTREEITEM item, int nCol, const char* text) {
    if (item == nullptr || nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    item->setText(nCol, tx::ui::FromCp1252(text != nullptr ? text : ""));
    return TRUE;
}

std::string CTreeListCtrl::GetItemText(HTREEITEM item, int nCol) const {
    if (item == nullptr || nCol < 0 || nCol >= GetColumnCount())
        return std::string();
    return tx::ui::ToCp1252(item->text(nCol));
}

void CTreeListCtrl::DeleteAllItems() {
    // Deletes the items, so every HTREEITEM a caller still holds becomes invalid; the columns
    // stay.
    if (QTreeWidget* tree = GetTree())
        tree->clear();
}

void CTreeListCtrl::RecalcLayout() {
    if (QTreeWidget* tree = GetTree())
        tree->horizontalScrollBar()->setValue(0);
}
