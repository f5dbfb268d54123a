// Combination trees of item ranges: a named, reusable set of range-value combinations, stored
// as combination records under the tree's code and deleted with the tree.
#pragma once

#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/CombiGammes.h"
#include "dossier/GDataTable.h"

class CCombiGammes : public GDataTable {
public:
    CCombiGammes();
    tx::rec::CombiGammes Rec() const { return tx::rec::CombiGammes(GetBuffer()); }
};

class CArbreRepartition : public GDataTable {
public:
    CArbreRepartition();
    tx::rec::ArbreRepartition Rec() const { return tx::rec::ArbreRepartition(GetBuffer()); }
    void InitBuffer() override;
    // Deletes the tree's combinations then the tree, in one transaction.
    bool DeleteOne(int32_t pos = -1) override;
};
