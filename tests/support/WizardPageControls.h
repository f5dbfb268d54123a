// What the maintenance wizards' tests do on a page: find a check box or button, type a date
// into a date edit as the user leaves it, press F1, and look for a picture the sheet shows.
#pragma once

#include "platform/ui/Icons.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Wnd.h"
#include "windows/controls/DateEdits.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>

#include <vector>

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

// F1 pressed on a wizard page: the page's topic, as the program asked its help for it (the
// wizards' topics start at 0x20000), is added to `asked`; `topics` are those asked so far.
inline void PressPageHelp(CWnd& page, const std::vector<DWORD_PTR>& topics,
                          std::vector<DWORD_PTR>& asked) {
    const size_t before = topics.size();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(page.GetWidget(), &f1);
    if (topics.size() > before)
        asked.push_back(topics.back() - 0x20000);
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

// Whether wizard `sheet` shows the picture of its active page: the watermark beside a page
// without header, the header picture above the others.
inline bool ShowsPagePicture(CPropertySheet& sheet, UINT watermark, UINT header) {
    return sheet.GetActivePage()->m_bHideHeader ? SheetShowsImage(sheet, watermark, {164, 314})
                                                : SheetShowsImage(sheet, header, {48, 48});
}

} // namespace tx::test
