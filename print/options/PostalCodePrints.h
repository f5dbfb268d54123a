// The lists of the postal codes and of the departments. Both tables are keyed by country first:
// their dialogs read the key chosen on the "Général" page from the lower to the upper country
// (the dossier's country while the departments' page is not shown), then, when an upper bound
// is given on the field that follows the country in that key, from the lower to the upper bound
// of that field. The other bounds filter the records read: the postal codes by code, town,
// department code and department name (the name compared byte by byte; a postal code whose
// department is not found passes), the departments by code and, without regard to case, by
// name. The departments' list plays a country line (section 1) before the departments of each
// country. A list window prints its selection in its order.
#pragma once

#include <cstdint>
#include <vector>

namespace tx::print {

// False when the user cancelled: nothing prints.
bool PrintCodesPostaux(const std::vector<int32_t>& selection);
bool PrintDepartements(const std::vector<int32_t>& selection);

} // namespace tx::print
