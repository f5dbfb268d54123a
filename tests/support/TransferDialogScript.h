// The accounting transfer's dialog filled as a user fills it: the period typed into its two
// date edits, the sides ticked, a format chosen.
#pragma once

#include "accounting/transfer/TransfertComptaDlg.h"
#include "platform/ui/Controls.h"
#include "windows/controls/DateEdits.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tx::test {

// Sets the period from `start` to `end` and ticks `sides` in the transfer dialog; chooses the
// format `type` (-1: the first listed).
inline void FillTransferDialog(CWnd& dialog, const std::vector<UINT>& sides, const char* start,
                               const char* end, int type = -1) {
    QApplication::processEvents();
    for (const auto& [id, text] : {std::pair{25265u, start}, std::pair{25267u, end}}) {
        auto* edit = dynamic_cast<CDateEdit*>(dialog.GetDlgItem(int(id)));
        EXPECT_NE(edit, nullptr);
        edit->SetWindowText(text);
        edit->ValidateOnLeave(nullptr);
    }
    for (const UINT side : sides) {
        CWnd* box = dialog.GetDlgItem(int(side));
        box->SendMessage(BM_SETCHECK, 1);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(side), WORD(BN_CLICKED)), LPARAM(box));
    }
    if (type >= 0) {
        auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CTransfertComptaDlg::kTypes));
        for (int i = 0; types != nullptr && i < types->GetCount(); ++i)
            if (int(types->GetItemData(i)) == type)
                types->SetCurSel(i);
    }
    EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
}

} // namespace tx::test
