// The status panes' contents.
#include "shell/frame/StatusPanes.h"

#include "resources/StringIds.h"

namespace tx::shell {

namespace {
constexpr uint64_t kScrollStepMs = 200;
constexpr int kWarehousesForPrefix = 3;

Chaine Text(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text;
}
} // namespace

// The first busy state that applies hides all the rest, so indexing covers a print in progress.
Chaine StatusText(const StatusSources& s) {
    if (s.indexing)
        return Text(tx::res::ids::kStatusIndexing);
    if (s.smsSending)
        return Text(tx::res::ids::kStatusSmsSending);
    if (!s.printState.IsEmpty())
        return s.printState;
    if (!s.dossierOpen || s.currencyName.IsEmpty())
        return Chaine();
    Chaine text;
    // With two warehouses, or no main one, the currency stands alone.
    if (s.warehouses >= kWarehousesForPrefix && !s.mainWarehouse.IsEmpty())
        text = Chaine(" <") + s.defaultWarehouse + " " + s.defaultWarehouseName + "> ";
    Chaine currency;
    currency.FormatRes(tx::res::ids::kStatusDossierCurrency, s.currencyName.c_str());
    return text + currency;
}

bool ScrollingText::Step(Chaine& text, uint64_t nowMs) {
    if (!m_lastStep) {
        m_lastStep = nowMs;
        return false;
    }
    // A text under two characters has nothing to turn, and the clock is left as it was.
    if (nowMs - *m_lastStep < kScrollStepMs || text.GetLength() < 2)
        return false;
    // The first character goes to the end: "ABC" becomes "BCA".
    text = text.Mid(1) + text.Left(1);
    // Counts from this call, so a late call moves one step and does not catch up.
    m_lastStep = nowMs;
    return true;
}

} // namespace tx::shell
