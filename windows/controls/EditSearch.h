// EEditSearch: the search box of a list window or a lookup dialog (ISearchEditHost). Enter
// chooses the current record, Escape closes the host, Page Up, Page Down, Up and Down move in
// the host's list, Insert has the host create a record, and the mouse wheel scrolls that list;
// in any other parent those keys are eaten, Insert aside. Everything else is a bound edit's.
#pragma once

#include "windows/bound/EEdit.h"

class QEvent;

class EEditSearch : public EEdit {
    DECLARE_DYNAMIC(EEditSearch)
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The wheel turned over the box: the host's list takes the focus and scrolls (true), or,
    // with no such host, the box's own handling (false).
    bool OnMouseWheel(QEvent* wheel);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};
