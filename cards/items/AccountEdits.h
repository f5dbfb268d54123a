// The account edits of the item and family cards: one per VAT code, then the EU and the
// international account, bound to the sales or the purchase side of the same record layout (a
// purchase and a sales account per VAT code, then four texts, purchase before sales).
#pragma once

#include "windows/controls/OwnTableEdits.h"

#include <array>

namespace tx::cards::items {

constexpr int kAccountVatCodes = 10;
using AccountEditRow = std::array<EEditNoCompta, kAccountVatCodes + 2>;

// Makes the edits in place of the page's controls (the EU and international edits are the
// page's own) and sets the VAT codes' labels.
void MakeAccountEdits(CWnd& page, AccountEditRow& edits, UINT euId, UINT internationalId);
// Binds the edits to the side's fields of `record`, a record of the table named `table`.
void BindAccountSide(AccountEditRow& edits, const char* table, unsigned char* record,
                     bool purchases);

} // namespace tx::cards::items
