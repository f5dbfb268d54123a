// CCheckOptionTreeCtrl: a tree of option items grouped under group nodes and addressed by
// numeric identifiers (the exchange-mail import list: one group per message, one check item
// per document). Every identifier names one node; option kind 1 is a check box, kind 2 a radio
// button (checking one unchecks the radio buttons beside it under the same group). An item's
// image and selected image are indexes in the option pictures (bitmap 27262).
#pragma once

#include "platform/ui/Wnd.h"
#include "windows/controls/GreyImageList.h"

#include <functional>
#include <map>

class QTreeWidget;
class QTreeWidgetItem;

class CCheckOptionTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CCheckOptionTreeCtrl)
public:
    using HTREEITEM = QTreeWidgetItem*;
    static constexpr int kGroup = 0;
    static constexpr int kCheckBox = 1;
    static constexpr int kRadio = 2;

    // A group node under `parent` (nullptr: the root) after `insertAfter` (nullptr: last).
    HTREEITEM AddGroup(UINT id, const char* text, HTREEITEM parent, BOOL expanded,
                       HTREEITEM insertAfter);
    // nullptr, nothing added, when `id` is 0 or already names a node.
    HTREEITEM AddCheckItem(UINT id, const char* text, HTREEITEM parent, int selectedImage,
                           int image, HTREEITEM insertAfter, int kind);

    HTREEITEM GetItemFromId(UINT id) const;
    // The option kind of a node, -1 for a node of no option.
    int GetOptionKind(HTREEITEM item) const;
    bool GetCheck(UINT id) const;
    void SetCheck(UINT id, bool checked);
    // A disabled option keeps its state and is drawn greyed; the user cannot change it.
    void SetEnabled(UINT id, bool enabled);
    bool IsEnabled(UINT id) const;
    // Called with the option's identifier after the user changed it.
    void SetChangeHandler(std::function<void(UINT)> handler) { m_onChange = std::move(handler); }
    int GetCount() const;
    const UTImageList& GetOptionImages() const { return m_optionImages; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    HTREEITEM Insert(const char* text, HTREEITEM parent, HTREEITEM insertAfter);
    QTreeWidget* Tree() const;
    void OnItemChanged(HTREEITEM item);
    void UncheckOtherRadios(HTREEITEM item);

    std::map<UINT, HTREEITEM> m_ids;
    std::map<HTREEITEM, int> m_kinds;
    UTImageList m_optionImages;
    std::function<void(UINT)> m_onChange;
    bool m_changing = false;
};
