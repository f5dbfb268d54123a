// "Options" of the sales and purchase journals: the range of document numbers listed ("N° de
// &Pièces ") and which subtotals print (day, week closed on a chosen weekday, month, third
// party, and on the sales side the representative). The page
// shows and edits the subtotal choices of the job it is given; the sort chosen on "Général"
// presets the boxes: by third party its box, by representative its box, otherwise the day.
#pragma once

#include "print/framework/PrintDefaultPage.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/MaskEdits.h"

#include <cstdint>

// The subtotal choices of a journal job, and the document numbers it lists.
struct JournalSubtotals {
    int32_t groupMode = 1;  // 1 by date, 2 by third party, 3 by representative
    int32_t weekEndDay = 1; // 1 Monday to 7 Sunday
    int32_t party = 0, representative = 0, day = 0, week = 0, month = 0;
    // The first and last document numbers (prefix and number); empty: every number.
    sNumeroPiece firstNumber{}, lastNumber{};
};

class COptionPiecesJournal : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionPiecesJournal)
public:
    enum : UINT {
        IDC_DAY = 25186,
        IDC_WEEK = 25187,
        IDC_MONTH = 25188,
        IDC_CUSTOMER = 25189,
        IDC_REPRESENTATIVE = 25190,
        IDC_WEEKDAY = 25192,
        IDC_SUPPLIER = 25519,
        IDC_FIRST_NUMBER = 25523,
        IDC_LAST_NUMBER = 25524,
    };
    // `partyBox`: the customer's (sales) or the supplier's (purchases) box; `withRepresentative`:
    // the sales side's representative box.
    COptionPiecesJournal(UINT templateId, UINT partyBox, bool withRepresentative)
        : CPrintDefaultPage(templateId), m_partyBox(partyBox),
          m_withRepresentative(withRepresentative) {}

    void SetJob(JournalSubtotals* subtotals) { m_subtotals = subtotals; }
    // Presets the boxes for the order chosen on "Général" once the page exists.
    void SetSortVariable(uint32_t variable) override;
    void SetRuptureMode(int32_t mode);
    // The boxes and the weekday back into the job's choices, group mode 1.
    void ReadBack() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CButton m_day, m_week, m_month, m_party, m_representative;
    CComboBox m_weekday;
    EEditNoPiece m_firstNumber, m_lastNumber;
    JournalSubtotals* m_subtotals = nullptr;
    UINT m_partyBox;
    bool m_withRepresentative;
};

class COptionPieceVente : public COptionPiecesJournal {
public:
    static constexpr UINT kTemplate = 4268;
    COptionPieceVente() : COptionPiecesJournal(kTemplate, IDC_CUSTOMER, true) {}
};

class COptionPiecesAchat : public COptionPiecesJournal {
public:
    static constexpr UINT kTemplate = 4269;
    COptionPiecesAchat() : COptionPiecesJournal(kTemplate, IDC_SUPPLIER, false) {}
};
