// EListBox: an edit list box with New, Delete, Up and Down buttons, a maximum number of items,
// switchable New and Delete, and notices to its parent after a deletion or a move.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <QPointer>

class QListWidget;
class QPushButton;

class EListBox : public CWnd {
    DECLARE_DYNAMIC(EListBox)
public:
    // Posted to the parent: an item was deleted (wParam: the selection after it), moved down,
    // moved up.
    static constexpr UINT kMsgItemDeleted = 2350;
    static constexpr UINT kMsgItemMovedDown = 2351;
    static constexpr UINT kMsgItemMovedUp = 2352;
    static constexpr int kDefaultMaxItems = 256;

    void EnableNew(bool enable);
    void EnableDelete(bool enable);
    void SetMaxItems(int count) { m_maxItems = count; }

    int AddString(const Chaine& text);
    int GetCount() const;
    Chaine GetText(int index) const;
    int GetCurSel() const;
    void SetCurSel(int index);

    // What the buttons do (and the Insert key for New).
    void OnNewItem();
    void OnDeleteItem();
    void OnMoveUp();
    void OnMoveDown();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    QListWidget* List() const;

private:
    bool CanAdd() const;
    void Move(int by, UINT notice);

    int m_maxItems = kDefaultMaxItems;
    bool m_allowNew = true;
    bool m_allowDelete = true;
    QPointer<QListWidget> m_list;
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_delete;
};
