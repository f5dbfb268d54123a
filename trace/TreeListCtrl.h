// CTreeListCtrl: a tree whose items carry one text per column, under a header of column
// headings. Attached to a tree control of a dialog; the header, the painting of the texts of
// every column and horizontal scrolling are the tree view's own.
#pragma once

#include "platform/ui/Wnd.h"

#include <QIcon>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

using HTREEITEM = QTreeWidgetItem*;

enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };

class CTreeListCtrl : public CWnd {
public:
    // Takes over the dialog's tree control nID.
    BOOL Attach(UINT nID, CWnd* pParent);

    // Returns the index of the new column; the items existing get an empty text there.
    int InsertColumn(int nCol, const char* heading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    int GetColumnCount() const;
    // Appends an item under parent (null: the top level), with the image of index image.
    // Null, inserting nothing, while there is no column to hold its label.
    HTREEITEM InsertItem(const char* text, int image, int selectedImage,
                         HTREEITEM parent = nullptr);
    // False for a column that does not exist.
    BOOL SetItemText(HTREEITEM item, int nCol, const char* text);
    std::string GetItemText(HTREEITEM item, int nCol) const;
    void DeleteAllItems();
    void SetImageList(std::vector<QIcon> images) { m_images = std::move(images); }
    // Brings the view back to the left edge.
    void RecalcLayout();

    QTreeWidget* GetTree() const;

private:
    std::vector<QIcon> m_images;
};
