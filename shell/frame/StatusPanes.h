// What the panes of the main frame's status bar show: the status text (what the program is busy
// with, else the dossier's currency and the user's default warehouse), and the backup reminder
// that scrolls one character at a time.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <optional>

namespace tx::shell {

// The sources of the status pane, in order of urgency.
struct StatusSources {
    bool indexing = false;
    bool smsSending = false;
    Chaine printState;
    bool dossierOpen = false;
    Chaine currencyName;
    // The dossier's warehouses (entries of the warehouse list, its empty first entry left out).
    int warehouses = 0;
    Chaine mainWarehouse;
    Chaine defaultWarehouse;
    Chaine defaultWarehouseName;
};

// The text of the status pane: the first source that gives one; empty when none does.
Chaine StatusText(const StatusSources& sources);

// The reminder's text moves one character to the left at most every 200 ms.
class ScrollingText {
public:
    // `text` scrolled one step when at least 200 ms have passed since the last step (the
    // first call only starts counting); true when it moved.
    bool Step(Chaine& text, uint64_t nowMs);

private:
    std::optional<uint64_t> m_lastStep;
};

} // namespace tx::shell
