// What the maintenance wizards' tests do on a page: find a check box or button, type a date
// into a date edit as the user leaves it, and look for a picture the sheet shows.
#pragma once

#include "platform/ui/Icons.h"
#include "platform/ui/Wnd.h"
#include "windows/controls/DateEdits.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>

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

// Whether `sheet` shows image resource `id` at the size it gives it.
inline bool SheetShowsImage(CWnd& sheet, UINT id, QSize size) {
    const QImage expected = tx::ui::ImageResource(id).pixmap(size).toImage();
    for (const QLabel* label : sheet.GetWidget()->findChildren<QLabel*>())
        if (label->isVisibleTo(sheet.GetWidget()) && !label->pixmap().isNull() &&
            label->pixmap().toImage() == expected)
            return true;
    return false;
}

} // namespace tx::test
