// "Pièces" of the reminders: the period of the documents reminded (kept with the report's
// settings), their numbers ("Du :" and "Au :") and their copies, each document's own or a number
// from 0 to 99.
#pragma once

#include "env/Date.h"
#include "print/options/OptionPrintPiece.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

class COptionPieceRelance : public COptionPrintPiece {
    DECLARE_DYNAMIC(COptionPieceRelance)
public:
    static constexpr UINT kTemplate = 4462;
    enum : UINT { IDC_PERIOD = 25379, IDC_START = 25265, IDC_END = 25267 };
    COptionPieceRelance() : COptionPrintPiece(kTemplate) {}

    // The documents' period: `start` and `end` take the dates last confirmed under `keyName`
    // when the page is first shown, and are kept there again on confirmation.
    void SetPeriod(sDate* start, sDate* end, const Chaine& keyName);

protected:
    BOOL OnInitDialog() override;

private:
    void BindPeriod();

    CDateEdit m_endEdit;
    CDateEdit m_startEdit;
    EComboDefaultDate m_periodCombo;
    sDate* m_start = nullptr;
    sDate* m_end = nullptr;
    Chaine m_periodKey;
};
