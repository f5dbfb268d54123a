// The pages on which the payment-side prints choose their records by number and date: the
// document numbers and due dates of the bills of exchange and the statements ("Pièces"), the
// remittance numbers and dates of the remittance sheets and the cheque letters, and the
// "Général" pages of the bills of exchange and the statements. A number bound is a prefix and a
// number edited in one field ("Préfixe: AAA N°:##########").
#pragma once

#include "print/options/OptionPeriode.h"
#include "print/options/SelectionPages.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/MaskEdits.h"

#include <cstdint>
#include <utility>
#include <vector>

// The variables of its table every order a page offers begins with: always, then while the
// selection is printed, then while amounts are not all taken in the dossier's currency (0:
// none).
struct FixedOrderStart {
    std::vector<uint32_t> always;
    uint32_t whenSelection = 0, whenForeignCurrency = 0;
};

// Orders that always begin with fixed variables of the page's table.
class CTriVariableComboPrintFixe : public CTriVariableComboPrint {
public:
    explicit CTriVariableComboPrintFixe(FixedOrderStart start) : m_start(std::move(start)) {}
    void BuildSortPrefix() override;

private:
    FixedOrderStart m_start;
};

// A date page whose orders begin with fixed variables (none: the table's own orders).
class COptionPeriodeFixe : public COptionPeriode {
public:
    COptionPeriodeFixe(UINT templateId, FixedOrderStart start)
        : COptionPeriode(templateId), m_start(std::move(start)) {}

protected:
    BOOL OnInitDialog() override;

private:
    FixedOrderStart m_start;
};

// "Général" of the bills of exchange: orders beginning with the document kind.
class COptionTraite : public COptionPeriodeFixe {
public:
    static constexpr UINT kTemplate = 4416;
    static constexpr uint32_t kTypePieceVariable = 50600;
    COptionTraite() : COptionPeriodeFixe(kTemplate, {{kTypePieceVariable}}) {}
};

// "Général" of the periodic statements.
class COptionPeriodeReleve : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 4438;
    COptionPeriodeReleve() : COptionPeriode(kTemplate) {}
};

// The first and last numbers of a page, each a prefix and a number of the job.
class NumberBounds {
public:
    enum : UINT { IDC_FROM = 25523, IDC_TO = 25524 };
    void Create(CWnd& page);
    void Bind(sNumeroPiece* from, sNumeroPiece* to);
    // What was typed and not yet left goes into the bounds.
    void Take();

private:
    EEditNoPiece m_from, m_to;
};

// "Pièces": the document numbers and the due dates, bound at the first showing to the job's
// bounds, the due dates kept under the dialog's title followed by " Echéances".
class COptionTraites : public CPrintDefaultPage {
public:
    static constexpr UINT kTemplate = 4270;
    COptionTraites() : CPrintDefaultPage(kTemplate) {}

    void SetJob(sDate* start, sDate* end, sNumeroPiece* from, sNumeroPiece* to,
                const Chaine& keyPrefix);
    // The bounds typed into the job and the due dates kept; true when the page was shown (its
    // due dates then bound the due dates printed).
    bool Take();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

private:
    EComboDefaultDate m_periodCombo;
    CDateEdit m_startEdit, m_endEdit;
    NumberBounds m_numbers;
    sDate *m_start = nullptr, *m_end = nullptr;
    sNumeroPiece *m_from = nullptr, *m_to = nullptr;
    Chaine m_dueDatesKey;
    bool m_toBind = true;
};

// "Général" of the remittance sheets and cheque letters: the remittance numbers and dates.
class COptionRemise : public COptionPeriodeFixe {
public:
    COptionRemise(UINT templateId, std::vector<uint32_t> prefix)
        : COptionPeriodeFixe(templateId, {std::move(prefix)}) {}
    // The job's first and last remittance numbers, bound when the page is made.
    void SetRemiseRange(sNumeroPiece* from, sNumeroPiece* to) {
        m_from = from;
        m_to = to;
    }
    void TakeNumbers() { m_numbers.Take(); }

protected:
    BOOL OnInitDialog() override;

private:
    NumberBounds m_numbers;
    sNumeroPiece *m_from = nullptr, *m_to = nullptr;
};

// The payment variables the remittance sheets' orders begin with.
struct RemiseVariables {
    static constexpr uint32_t kDateRemise = 50511, kPrefixeRemise = 50512, kNumeroRemise = 50513,
                              kCote = 50521;
};

// "Général" of the bank remittance sheets: orders by remittance date, side, prefix and number.
class COptionRemiseBq : public COptionRemise {
public:
    static constexpr UINT kTemplate = 4301;
    COptionRemiseBq()
        : COptionRemise(kTemplate,
                        {RemiseVariables::kDateRemise, RemiseVariables::kCote,
                         RemiseVariables::kPrefixeRemise, RemiseVariables::kNumeroRemise}) {}
};

// "Général" of the disbursement sheets: orders by side, remittance prefix and number.
class COptionRemiseVirement : public COptionRemise {
public:
    static constexpr UINT kTemplate = 4382;
    COptionRemiseVirement()
        : COptionRemise(kTemplate, {RemiseVariables::kCote, RemiseVariables::kPrefixeRemise,
                                    RemiseVariables::kNumeroRemise}) {}
};
