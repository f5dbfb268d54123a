// The "Général" pages of the statistics prints: a range of whole months (month edits and the
// monthly period combo) whose changes reach the print dialog as message 2125 with the number of
// the control that changed, and the pages that add a ranking choice ("Tri ") with the number of
// lines to print ("Im&primer les :" N "premiers").
#pragma once

#include "print/framework/PrintDefaultPage.h"
#include "print/options/OptionPeriode.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class COptionPeriodeMensuelle : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionPeriodeMensuelle)
public:
    enum : UINT { IDC_PERIOD = 25379, IDC_START = 25265, IDC_END = 25267 };
    // The message the page sends its print dialog when the period changes.
    static constexpr UINT kMsgPeriodChanged = 2125;
    explicit COptionPeriodeMensuelle(UINT templateId) : CPrintDefaultPage(templateId) {}

    // Binds the month edits to the job's dates, restored from "Date Début" and "Date Fin" kept
    // under `keyName` (an absent value leaves the job's date), and fills the monthly combo.
    void SetDates(sDate* start, sDate* end, const Chaine& keyName);

protected:
    BOOL OnInitDialog() override;
    // The job receives whole months: the first day of the start month, the last of the end's.
    LRESULT OnApplyMonths(WPARAM, LPARAM);
    LRESULT OnDateChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    MonthYearEdit m_startEdit;
    MonthYearEdit m_endEdit;
    EComboDefaultMonth m_periodCombo;
    sDate* m_start = nullptr;
    sDate* m_end = nullptr;
};

// The number typed in `edit` (none: 0), kept within 0 and `max`.
int32_t CountOf(const CWnd* edit, int32_t max);

// What a statistics print ranks its lines by.
enum class StatRanking : uint8_t { None, Quantity, Turnover, Margin };

// A monthly period page with the ranking radios: "none" gives the order combo, a ranking gives
// the count of lines to print instead.
class COptionPeriodeClassement : public COptionPeriodeMensuelle {
    DECLARE_DYNAMIC(COptionPeriodeClassement)
public:
    enum : UINT {
        IDC_RANK_NONE = 25594,
        IDC_RANK_QUANTITY = 25757,
        IDC_RANK_TURNOVER = 25603,
        IDC_RANK_MARGIN = 25614,
        IDC_COUNT = 26125,
        IDC_COUNT_SPIN = 26785
    };
    static constexpr int32_t kMaxCount = 1000;
    StatRanking Ranking() const { return m_ranking; }
    // N of "Im&primer les :" (0: no limit).
    int32_t Count() const;

protected:
    // `radios`: the template's ranking radios and what each chooses.
    COptionPeriodeClassement(UINT templateId,
                             std::initializer_list<std::pair<UINT, StatRanking>> radios)
        : COptionPeriodeMensuelle(templateId), m_radios(radios) {}
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Choose(StatRanking ranking);

    std::vector<std::pair<UINT, StatRanking>> m_radios;
    StatRanking m_ranking = StatRanking::None;
};

// The item statistics: "&Personnalisé", "&Quantité", "&Chiffre d'affaires", "Ma&rge".
class COptionMensuellleArticle : public COptionPeriodeClassement {
public:
    static constexpr UINT kTemplate = 4303;
    COptionMensuellleArticle()
        : COptionPeriodeClassement(kTemplate, {{IDC_RANK_NONE, StatRanking::None},
                                               {IDC_RANK_QUANTITY, StatRanking::Quantity},
                                               {IDC_RANK_TURNOVER, StatRanking::Turnover},
                                               {IDC_RANK_MARGIN, StatRanking::Margin}}) {}
};

// The customer statistics: "&Aucun", "&Chiffre d'affaires", "&Marge".
class COperiodeMensuelleClient : public COptionPeriodeClassement {
public:
    static constexpr UINT kTemplate = 4304;
    explicit COperiodeMensuelleClient(UINT templateId = kTemplate)
        : COptionPeriodeClassement(templateId, {{IDC_RANK_NONE, StatRanking::None},
                                                {IDC_RANK_TURNOVER, StatRanking::Turnover},
                                                {IDC_RANK_MARGIN, StatRanking::Margin}}) {}
};

// The collection statistics: "&Aucun", "&Quantité", "&Chiffre d'affaires", "&Marge".
class COptionStatCollArt : public COptionPeriodeClassement {
public:
    static constexpr UINT kTemplate = 4729;
    explicit COptionStatCollArt(UINT templateId = kTemplate)
        : COptionPeriodeClassement(templateId, {{IDC_RANK_NONE, StatRanking::None},
                                                {IDC_RANK_QUANTITY, StatRanking::Quantity},
                                                {IDC_RANK_TURNOVER, StatRanking::Turnover},
                                                {IDC_RANK_MARGIN, StatRanking::Margin}}) {}
};

// The item family statistics: the collection statistics' choices.
class COptionStatFamArt : public COptionStatCollArt {
public:
    static constexpr UINT kTemplate = 4405;
    COptionStatFamArt() : COptionStatCollArt(kTemplate) {}
};

// The customer family statistics: the customer statistics' choices.
class COptionStatFamTiers : public COperiodeMensuelleClient {
public:
    static constexpr UINT kTemplate = 4408;
    COptionStatFamTiers() : COperiodeMensuelleClient(kTemplate) {}
};

// The supplier family statistics: "&Aucun", "&Chiffre d'affaires".
class COptionStatFamFrn : public COptionPeriodeClassement {
public:
    static constexpr UINT kTemplate = 4584;
    COptionStatFamFrn()
        : COptionPeriodeClassement(kTemplate, {{IDC_RANK_NONE, StatRanking::None},
                                               {IDC_RANK_TURNOVER, StatRanking::Turnover}}) {}
};

// The supplier statistics: the period, the order and the model.
class COptionPeriodeStatFrn : public COptionPeriodeMensuelle {
public:
    static constexpr UINT kTemplate = 4443;
    COptionPeriodeStatFrn() : COptionPeriodeMensuelle(kTemplate) {}
};
