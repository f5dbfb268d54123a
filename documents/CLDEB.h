// The trade-declaration lines: read by the goods-declaration export and its prints, written
// with the dossier's table set; the engine's operations are all they need.
#pragma once

#include "dossier/GDataTable.h"

class CLDEB : public GDataTable {
public:
    static constexpr int kTable = 8874;
    CLDEB() : GDataTable(kTable) {}
};
