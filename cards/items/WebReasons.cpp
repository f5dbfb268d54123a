/*
 * Resolves the text of an unavailability cause from the installed settings or the built-in
 * defaults, and drives the web page controls that show causes and delay. Loading and saving go
 * through one shared store, so it has to be installed before a page loads its labels. Labels sit
 * one place below their cause, as cause 0 has none in the settings.
 */
#include "cards/items/WebReasons.h"

#include "core/ResourceText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "resources/StringIds.h"

#include <cstdlib>

namespace tx::cards::items {

namespace {

WebReasonStore& InstalledWebReasonStore() {
    static WebReasonStore store;
    return store;
}

// Indexed by cause, so the order must follow causes 0 to 3.
constexpr uint32_t kWebReasonDefaults[] = {
    tx::res::ids::kWebMotifAucun, tx::res::ids::kWebMotifRupture,
    tx::res::ids::kWebMotifFournisseur, tx::res::ids::kWebMotifDiscontinue};

} // namespace

void SetWebReasonStore(WebReasonStore store) {
    InstalledWebReasonStore() = std::move(store);
}

// Without a loader the three labels come back empty, which WebReasonText takes as the defaults.
WebReasonLabels LoadWebReasonLabels() {
    const WebReasonStore& store = InstalledWebReasonStore();
    return store.load ? store.load() : WebReasonLabels();
}

bool SaveWebReasonLabels(const WebReasonLabels& labels) {
    const WebReasonStore& store = InstalledWebReasonStore();
    if (!store.save)
        return false;
    // The store reports nothing back, so true only means that the labels were handed over.
    store.save(labels);
    return true;
}

Chaine WebReasonText(int reason, const WebReasonLabels& labels) {
    if (reason < 0 || reason >= int(kWebReasonCount))
        return Chaine();
    // Cause 2 reads labels[1]; when that is empty, it falls to kWebReasonDefaults[2].
    if (reason > 0 && !labels[size_t(reason - 1)].IsEmpty())
        return labels[size_t(reason - 1)];
    return tx::core::ResourceText(kWebReasonDefaults[reason]);
}

// An empty label leaves the radio with the text it already has.
void ShowWebReasonTexts(CWnd& page, const WebReasonLabels& labels) {
    for (int reason = 1; reason < int(kWebReasonCount); ++reason)
        if (CWnd* radio = page.GetDlgItem(int(kWebReasonFirstRadio) + reason);
            radio && !labels[size_t(reason - 1)].IsEmpty())
            radio->SetWindowText(labels[size_t(reason - 1)].c_str());
}

void CheckWebReason(CWnd& page, int reason) {
    for (int n = 0; n < int(kWebReasonCount); ++n)
        if (CWnd* radio = page.GetDlgItem(int(kWebReasonFirstRadio) + n))
            radio->SendMessage(BM_SETCHECK, WPARAM(n == reason ? 1 : 0));
}

void PrepareWebDelay(CWnd& page, CSpinButtonCtrl& spin) {
    spin.SubclassDlgItem(kWebDelaySpin, &page);
    if (CWnd* delay = page.GetDlgItem(int(kWebDelayEdit)); delay && spin.IsWindow())
        tx::ui::SetSpinBuddy(spin.GetWidget(), delay->GetWidget());
    spin.SetRange(0, int(kWebMaxDelay));
}

int TypedWebDelay(CWnd& page) {
    const std::string text = page.GetDlgItemText(int(kWebDelayEdit));
    // atoi gives 0 for an empty text; 1000 is kept, while 1001 and -5 give -1.
    const int delay = std::atoi(text.c_str());
    return delay < 0 || delay > int(kWebMaxDelay) ? -1 : delay;
}

} // namespace tx::cards::items
