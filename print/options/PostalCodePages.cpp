/*
 * Sets up the two range pages by telling the shared base which lookups and edits bound what, and
 * turns the country names typed on the departments' page into the numbers that records and keys
 * hold.
 */
#include "print/options/PostalCodePages.h"

#include "dictionary/rec/Pays.h"
#include "platform/engine/EDataTable.h"

#include <array>
#include <cstring>
#include <limits>

IMPLEMENT_DYNCREATE(COptionCodesPostaux, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionDepartements, CRangeOptionPage)

// The codes are the postcodes' pair, taken as typed: a code the towns do not know still bounds.
COptionCodesPostaux::COptionCodesPostaux()
    : TRangeOptionPage(kTemplate, LookupRef::CodePostal, LookupRef::Ville,
                       {0, 0, IDC_LABEL_FROM, IDC_LABEL_TO}) {
    AddPostcodeBounds(IDC_CODE_FROM, IDC_CODE_TO);
}

COptionDepartements::COptionDepartements()
    : TRangeOptionPage(kTemplate, LookupRef::Departement, LookupRef::LibDepartement) {
    AddBoundPair(IDC_COUNTRY_FROM, IDC_COUNTRY_TO, LookupRef::LibPays,
                 std::make_unique<EEditPays>(), std::make_unique<EEditPays>(),
                 &tx::print::RecordRange::countries, PairKind::kToLast);
}

std::pair<int16_t, int16_t>
COptionDepartements::CountryNumbers(const tx::print::RecordRange& range) {
    EDataTable countries{int(tx::rec::Pays::kTable)};
    // An empty name, a table that did not open and a name not found all give `none`, so they leave
    // that side open.
    const auto number = [&countries](const Chaine& name, int16_t none) {
        if (name.IsEmpty() || !countries.IsOpen())
            return none;
        // The lookup takes the full width of the name: the rest is zero-filled, and a longer name
        // is cut to leave a final zero.
        std::array<char, tx::rec::Pays::kNomPaysWidth> key{};
        std::memcpy(key.data(), name.c_str(), std::min<size_t>(name.GetLength(), key.size() - 1));
        return countries.GetEqual(1, key.data(), int(key.size())) >= 0
                   ? tx::rec::Pays(countries.GetBuffer()).NumPays()
                   : none;
    };
    // With neither country named the result is 0 to 32767.
    return {number(range.countries.from, 0),
            number(range.countries.to, std::numeric_limits<int16_t>::max())};
}
