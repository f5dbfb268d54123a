// The list and label prints of the items ("Articles"), customers ("Clients") and suppliers
// ("Fournisseur"), and the customers whose outstanding exceeds their limit: each record of the
// selection, or of the file in the order and through the filter chosen, plays section 0 (as many
// times as labels are asked per record); a list follows each record with its sub-lists (an
// item's suppliers, a party's contacts and addresses), each a header, one section per line and,
// for the parties, a footer. Labels see the party's main contact and default address.
#pragma once

#include <cstdint>
#include <vector>

namespace tx::print {

enum class FilePrintForm { List, Labels, Outstanding };

// Each runs the print's dialog and, when the user confirms, the report; false when cancelled.
// `selection`: the record positions a list window selected (empty from a menu).
bool PrintArticles(const std::vector<int32_t>& selection, bool labels);
bool PrintClients(const std::vector<int32_t>& selection, FilePrintForm form);
bool PrintFournisseurs(const std::vector<int32_t>& selection, bool labels);

} // namespace tx::print
