// What the document commands open: the document windows of the document entry (sales and
// purchases) and of the stock entry, installed by those parts of the program. Until they are,
// the new-document commands say that they wait for them. The dossier's currency dialog of the
// preferences is installed the same way.
#pragma once

#include "tables/company/PieceKey.h"

namespace tx::shell {

class PieceWindows {
public:
    virtual ~PieceWindows() = default;
    // Brings forward the window that shows document `key` (kind, prefix and number compared
    // byte for byte); false when no window shows it.
    virtual bool Activate(const sPieceKey& key) = 0;
    // Opens document `key` in a window of its own, or a new document when `key` is null.
    virtual void Open(const sPieceKey* key) = 0;
};

class CurrencyDialog {
public:
    virtual ~CurrencyDialog() = default;
    // The dialog of the dossier's currency and euro rate, run modally; true when the user
    // accepted it (the currency code is then read back from the company record).
    virtual bool Run() = 0;
};

} // namespace tx::shell
