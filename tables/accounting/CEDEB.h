// Declarations of exchanges of goods within the European Union: one record per flow
// (introductions or expeditions) and period, numbered per flow, with the period's month and
// year as the declaration prints them.
#pragma once

#include "dictionary/rec/EDEB.h"
#include "dossier/GDataTable.h"

class CEDEB : public GDataTable {
public:
    CEDEB();
    tx::rec::EDEB Rec() const { return tx::rec::EDEB(GetBuffer()); }
    void InitBuffer() override;
    void CalcExtensions() override;
    // The next number of the flow; the range on the flow stays set.
    int32_t GetNextNumero(uint8_t flux);
    // Month ("03") and two-digit year ("15") of the period's end.
    void CalcPeriode();
};
