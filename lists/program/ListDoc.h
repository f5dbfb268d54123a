// The document of a list window and of the cards opened from it: a master-file document whose
// table object is the one the list shows, opened through the table's class (its checks and
// rules), so that the list, its cards and the lookup edits served by it share one table.
#pragma once

#include "windows/frames/CFichiersDoc.h"

class CListDoc : public CFichiersDoc {
    DECLARE_DYNCREATE(CListDoc)
public:
    EDataTable* CreateTable(UINT nTableId) override;
};
