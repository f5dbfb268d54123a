// Commission formulas of the sales representatives: one rule per record (items concerned,
// basis and range, commission), described after each read as four texts that the
// representative card and the commissions print show.
#pragma once

#include "dictionary/rec/Formule.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CFormule : public GDataTable {
public:
    CFormule();
    CFormule(int table, const char* fileName, int placement, int openMode, bool flag);
    tx::rec::Formule Rec() const { return tx::rec::Formule(GetBuffer()); }

    void InitBuffer() override;
    void CalcExtensions() override;
    // The rules of one representative.
    void SetRangeCode(std::string_view representant);
    int32_t Relit(int32_t pos) { return RePos(pos, false); }

    // Set by the commissions print in the dossier currency: fixed amounts are converted.
    uint8_t bConvertirCommission = 0;
    double TauxConversion = 0;
};

// The copy the representative card edits before saving.
class CFormuleTemp : public CFormule {
public:
    CFormuleTemp();
};
