// What the web stock pages of the item and family cards share. The causes of unavailability a
// record shows on the web shop (0 none, 1 out of stock, 2 available at the supplier, 3
// discontinued) and their texts: the shop settings may give their own text to causes 1 to 3,
// otherwise the default stays. The settings belong to the web-shop link, which the program
// installs; without it the defaults are shown and nothing is kept. The availability delay, in
// days, typed or stepped with the arrows beside it.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <functional>

class CSpinButtonCtrl;
class CWnd;

namespace tx::cards::items {

// The texts of causes 1 to 3 as the settings hold them (empty: the default text).
using WebReasonLabels = std::array<Chaine, 3>;

struct WebReasonStore {
    std::function<WebReasonLabels()> load;
    std::function<void(const WebReasonLabels&)> save;
};
void SetWebReasonStore(WebReasonStore store);
WebReasonLabels LoadWebReasonLabels();
// Keeps the texts in the settings; false when there is nowhere to keep them.
bool SaveWebReasonLabels(const WebReasonLabels& labels);

// The text shown for cause `reason` (0 to 3).
Chaine WebReasonText(int reason, const WebReasonLabels& labels);

// The radio buttons of the web stock pages, one per cause, in the order of the causes.
enum : unsigned { kWebReasonFirstRadio = 28128, kWebReasonCount = 4 };
// The settings texts into the radio buttons of causes 1 to 3.
void ShowWebReasonTexts(CWnd& page, const WebReasonLabels& labels);
// Checks the radio button of `reason` alone (a stored value past the causes checks none).
void CheckWebReason(CWnd& page, int reason);

// The delay edit and its arrows.
enum : unsigned { kWebDelayEdit = 25486, kWebDelaySpin = 26782, kWebMaxDelay = 1000 };
// Attaches `spin` to the page's arrows, beside the delay edit, from 0 to the longest delay.
void PrepareWebDelay(CWnd& page, CSpinButtonCtrl& spin);
// The delay the edit holds; -1 when it is not one.
int TypedWebDelay(CWnd& page);

} // namespace tx::cards::items
