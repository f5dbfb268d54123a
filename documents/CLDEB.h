// The trade-declaration lines: read by the goods-declaration export and its prints, written
// with the dossier's table set; the engine's operations are all they need.
#pragma once

#include "dictionary/rec/LDEB.h"
#include "dossier/GDataTable.h"

class CLDEB : public GDataTable {
public:
    static constexpr int kTable = tx::rec::LDEB::kTable;
    CLDEB() : GDataTable(kTable) {}
};
