// What the maintenance wizards' tests do on a page: find a check box or button, and type a date
// into a date edit as the user leaves it.
#pragma once

#include "platform/ui/Wnd.h"
#include "windows/controls/DateEdits.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace tx::test {

inline QAbstractButton* PageBox(CWnd& page, int id) {
    CWnd* item = page.GetDlgItem(id);
    return item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
}

inline void TypePageDate(CWnd& page, int id, const char* text) {
    auto* edit = dynamic_cast<CDateEdit*>(page.GetDlgItem(id));
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(text);
    edit->ValidateOnLeave(nullptr);
}

} // namespace tx::test
