// The account edits of the item and family cards: one per VAT code, then the EU and the
// international account, bound to the sales or the purchase side of the same record layout (a
// purchase and a sales account per VAT code, then four texts, purchase before sales).
#pragma once

#include "core/Chaine.h"
#include "tables/items/ArticleSociete.h"
#include "windows/controls/OwnTableEdits.h"

#include <array>
#include <string_view>

namespace tx::cards::items {

constexpr int kAccountVatCodes = 10;
using AccountEditRow = std::array<EEditNoCompta, kAccountVatCodes + 2>;

// Makes the edits in place of the page's controls (the EU and international edits are the
// page's own) and sets the VAT codes' labels.
void MakeAccountEdits(CWnd& page, AccountEditRow& edits, UINT euId, UINT internationalId);
// Binds the edits to the side's fields of `record`, a record of the table named `table`.
void BindAccountSide(AccountEditRow& edits, const char* table, unsigned char* record,
                     bool purchases);

// Whether `accepted` takes every account of `record` (an item or a family) that can be used:
// the purchase then the sales account of the exempt code and of each VAT code with a rate
// (those of a code without a rate are never used), then the four EU and international ones.
// Stops at the first refused, which the check has told.
template <class Record, class Check>
bool RecordAccountsAccepted(const Record& record, Check accepted) {
    const auto text = [](std::string_view field) {
        return Chaine(field.data(), int(field.size()), true);
    };
    const ArticleSociete& company = ArticleSociete::Get();
    for (int v = 0; v < kAccountVatCodes; ++v)
        if (v == 0 || company.tauxTva[size_t(v)] != 0)
            if (!accepted(text(record.TexteA(v))) || !accepted(text(record.TexteB(v))))
                return false;
    for (int k = 0; k < 4; ++k)
        if (!accepted(text(record.Texte(k))))
            return false;
    return true;
}

} // namespace tx::cards::items
