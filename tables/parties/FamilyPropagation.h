// Applying a family's settings to its members (customers of a customer family, suppliers of a
// supplier family), and a representative's region to the customers it covers: every member is
// locked, changed and rewritten in one transaction, so that the members change all together or not
// at all. The progress window names each member and may be cancelled: the transaction is then
// abandoned and every member stays as it was.
#pragma once

#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "tables/parties/CClient.h"

#include <string>
#include <string_view>
#include <vector>

class IProgressDlg;

namespace tx::parties {

// The number of customers of the family `code`.
long CustomerFamilyMembers(std::string_view code);
// The number of suppliers of the family `code`.
long SupplierFamilyMembers(std::string_view code);

// The chosen settings of `family` given to each of its customers (their auto-liquidation flag
// and periodic invoices always follow the family). Answers the number of customers changed, or
// -1 when cancelled or when the changes could not be written: then none changed.
long PropagateCustomerFamily(const tx::rec::FamCli& family, const CClient::ChoixFamille& choices,
                             IProgressDlg* progress);

// The family's type and its account root (the account of each supplier rebuilt from it) given
// to each of its suppliers, as chosen; the same answer.
long PropagateSupplierFamily(const tx::rec::FamilleFourn& family, bool account, bool type,
                             IProgressDlg* progress);

// The customers of a representative's region whose family lies from `firstFamily` to
// `lastFamily` (an empty first family sets no lower bound): in each of `departments` (their
// postcode begins with its code) those of another representative or none get `representative`;
// in each of `dropped` (departments the representative no longer covers) those he had lose him.
// The same answer.
long PropagateRepresentativeRegion(std::string_view representative,
                                   const std::vector<std::string>& departments,
                                   const std::vector<std::string>& dropped,
                                   std::string_view firstFamily, std::string_view lastFamily,
                                   IProgressDlg* progress);

} // namespace tx::parties
