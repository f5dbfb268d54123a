// The windows the customer and customer-family cards open through the program, which installs
// them at start-up: the discount code's card ("Remise Article :") and the accounting entries of
// a customer (its accounting page's balances). Without an installed opener a link does nothing.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CWnd;
class DDico;

namespace tx::parties {

using DiscountOpener = std::function<void(const std::string& code)>;
void SetDiscountOpener(DiscountOpener opener);
void OpenDiscount(const std::string& code);

// The discount code lookup made in place of `lookup` on `page`, bound to `variable` of `record`,
// with the link button `link` beside it opening the card of the code it shows. The page keeps
// the lookup; nullptr when it cannot be made.
std::unique_ptr<CWnd> MakeDiscountLink(CWnd& page, const DDico& dico, unsigned char* record,
                                       UINT link, UINT lookup, uint32_t variable);

// The consultation of the accounting entries of the customer stored at `pos`.
using AccountEntriesOpener = std::function<void(int32_t pos)>;
void SetAccountEntriesOpener(AccountEntriesOpener opener);
void OpenAccountEntries(int32_t pos);

} // namespace tx::parties
