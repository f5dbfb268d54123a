// What the pages of a customer and of a supplier show and choose alike: a lookup edit over
// another table bound to a field of the card's record, the country, the currency and the default
// warehouse in their drop-downs, a date, the label of the activity code, and the party's last
// document, which opens in its window.
#pragma once

#include "platform/ui/UiTypes.h"
#include "tables/company/PieceKey.h"

#include <functional>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDevises;
class CWnd;
class DDico;
class EDate;

namespace tx::parties {

// A lookup edit made in place of `id` of `page`, bound to `variable` of `record` and searching
// `table` on its first key; kept in `controls`. nullptr when it cannot be made.
CWnd* PlaceLookup(CWnd& page, std::vector<std::unique_ptr<CWnd>>& controls, UINT id,
                  const DDico& dico, uint32_t variable, unsigned char* record, uint32_t table);

// The drop-down `id` of `page` filled with the dossier's currencies, `code` (none: the dossier's
// own) selected.
void ShowCurrencies(CWnd& page, UINT id, std::string_view code);
// The currency chosen in the drop-down `id`, read into `currency`; false when none is.
bool ChosenCurrency(CWnd& page, UINT id, CDevises& currency);

// The drop-down `id` of `page` filled with an empty entry and the warehouses, `code` selected.
void ShowWarehouses(CWnd& page, UINT id, std::string_view code);
// The code of the warehouse chosen in the drop-down `id` (empty for the empty entry); nothing
// when no entry is chosen.
std::optional<std::string> ChosenWarehouse(CWnd& page, UINT id);

// The drop-down `id` of `page` filled with the countries; `SelectCountry` shows `country` in it
// without that counting as a choice.
void ShowCountries(CWnd& page, UINT id);
void SelectCountry(CWnd& page, UINT id, int16_t country);
// The country chosen in the drop-down `id`; nothing when none is.
std::optional<int16_t> ChosenCountry(CWnd& page, UINT id);

// The text of `date` as the cards show it (day/month/year); empty for no date.
void ShowDate(CWnd& page, UINT id, const EDate& date);

// The static `id` of `page` shows the label of the activity code `code`; empty for no code or
// one the activity codes table does not hold.
void ShowActivityLabel(CWnd& page, UINT id, std::string_view code);

// Opens a document in its window; the program installs it.
using PieceOpener = std::function<void(const sPieceKey& key)>;
void SetPieceOpener(PieceOpener opener);
// The buttons `numberId` and `dateId` of `page` show the party's last document (its prefix and
// number, and its date), both empty when its date is not valid; each opens it.
void ShowLastPiece(CWnd& page, UINT numberId, UINT dateId, const sPieceKey& key, const EDate& date);
// Opens the last document `key` when the user has `right` (else he is told); nothing for a
// party without one.
void OpenLastPiece(CWnd& page, int right, const sPieceKey& key);

} // namespace tx::parties
