// The range pages of the postal codes' and departments' lists. The postal codes are bounded by
// code (the postcodes' pair of the range: both edits open empty, a code is taken as typed) and by
// town (the "to" edit on the last town). The departments' page, which both lists show, bounds by
// country (the "to" edit on the last country), then by department code and name, the edits
// offering the departments of the dossier's country from its first to its last.
#pragma once

#include "print/options/RangePages.h"

#include <utility>

class COptionCodesPostaux : public TRangeOptionPage<EEditCP, EEditVille> {
    DECLARE_DYNCREATE(COptionCodesPostaux)
public:
    static constexpr UINT kTemplate = 4289;
    COptionCodesPostaux();
};

class COptionDepartements : public TRangeOptionPage<EEditDepart, EEditLibDepart> {
    DECLARE_DYNCREATE(COptionDepartements)
public:
    static constexpr UINT kTemplate = 4291;
    enum : UINT { IDC_COUNTRY_FROM = 25682, IDC_COUNTRY_TO };
    COptionDepartements();
    // The numbers of the countries the range's country names bound: from 0 when the "from"
    // edit names none, to the highest number when the "to" edit names none (or the last
    // country).
    static std::pair<int16_t, int16_t> CountryNumbers(const tx::print::RecordRange& range);
};
