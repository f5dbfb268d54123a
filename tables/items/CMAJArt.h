// Price update proposals: one line per item a price update processed, with the item's prices as
// the update computed them and marks telling which of them changed. The update window reviews
// the lines and applies them to the items.
#pragma once

#include "dictionary/rec/MAJArt.h"
#include "dossier/GDataTable.h"

class CMAJArt : public GDataTable {
public:
    CMAJArt() : GDataTable(tx::rec::MAJArt::kTable) {}

    tx::rec::MAJArt Rec() const { return tx::rec::MAJArt(GetBuffer()); }
};
