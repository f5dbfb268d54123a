#include "tables/parties/FamilyPropagation.h"

#include "core/AppServices.h"
#include "tables/base/Transaction.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CFactPeriode.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tx::parties {

namespace {

constexpr int kCustomerFamilyKey = 4, kSupplierFamilyKey = 3, kCustomerPostcodeKey = 2;
constexpr int kFamilyCodeWidth = 7;

// The members of `family` in `members`, on the key that begins with the family code.
void RangeFamily(GDataTable& members, int key, std::string_view family) {
    char code[kFamilyCodeWidth] = {};
    std::memcpy(code, family.data(), std::min(family.size(), sizeof code - 1));
    members.SetCurKey(key);
    members.SetKeyRange(key, code, kFamilyCodeWidth, nullptr, 0);
}

long CountMembers(GDataTable& members, int key, std::string_view family) {
    RangeFamily(members, key, family);
    long count = 0;
    for (int32_t pos = members.GetFirst(); pos >= 0; pos = members.GetNext())
        ++count;
    return count;
}

// The customer's stored periodic invoices replaced with the family's models (the customer
// card's own copy of them is what CClient::AppliqueFamille replaces); false when one cannot be
// written.
bool ReplacePeriodicInvoices(CFactPeriode& stored, CFactPeriode& models, std::string_view family,
                             std::string_view customer) {
    constexpr uint8_t kCustomerInvoices = 0, kFamilyModels = 1;
    stored.SetRangeTiers(kCustomerInvoices, customer);
    if (stored.GetFirst() >= 0 && !stored.DeleteLoop())
        return false;
    models.SetRangeTiers(kFamilyModels, family);
    for (int32_t pos = models.GetFirst(); pos >= 0; pos = models.GetNext()) {
        stored.InitBuffer();
        std::memcpy(stored.GetBuffer(), models.GetBuffer(), tx::rec::FactPeriode::kStoredLength);
        stored.Rec().SetTypeTiers(kCustomerInvoices);
        stored.Rec().SetCodeTiers(customer);
        if (stored.Insert() < 0)
            return false;
    }
    return true;
}

// The members of `family` on `key`, listed before any is rewritten: they all share the
// family's key, and a walk that rewrites each would seek its place again among all the others
// after every write.
std::vector<int32_t> FamilyMembers(GDataTable& members, int key, std::string_view family) {
    RangeFamily(members, key, family);
    std::vector<int32_t> positions;
    for (int32_t pos = members.GetFirst(); pos >= 0; pos = members.GetNext())
        positions.push_back(pos);
    return positions;
}

// What a walk does to a member.
struct MemberChange {
    // Whether the member read needs the change; none given: every member does.
    std::function<bool()> wanted;
    // Changes the member's buffer; false when it failed.
    std::function<bool()> apply;
};

// One member of a walk and what it is to undergo.
struct WalkStep {
    int32_t pos;
    const MemberChange* change;
};

using MemberShown = std::function<std::pair<std::string, std::string>()>;

std::vector<WalkStep> Steps(const std::vector<int32_t>& positions, const MemberChange& change) {
    std::vector<WalkStep> steps;
    steps.reserve(positions.size());
    for (int32_t pos : positions)
        steps.push_back({pos, &change});
    return steps;
}

// Walks the members of `steps`, each shown (code, name) in the progress window and, when it
// needs its change, locked, changed and rewritten, all in one transaction. The members changed,
// or -1 when cancelled or failed: then none changed.
long ApplyToMembers(GDataTable& members, const std::vector<WalkStep>& steps,
                    const MemberShown& describe, IProgressDlg* progress) {
    // Leaving early rolls every member back.
    TableTransaction transaction(members);
    if (!transaction.Started())
        return -1;
    long changed = 0;
    for (const WalkStep& step : steps) {
        if (members.RePos(step.pos) < 0)
            return -1;
        if (progress) {
            const auto [code, name] = describe();
            progress->SetTexts(code.c_str(), name.c_str());
            if (progress->IsCancelled())
                return -1;
        }
        if (step.change->wanted && !step.change->wanted())
            continue;
        if (!members.Lock(step.pos))
            return -1;
        if (!step.change->apply() || members.Update(step.pos) < 0)
            return -1;
        ++changed;
    }
    return transaction.Finish(true) ? changed : -1;
}

// The customer shown in the progress window: its code and company name.
MemberShown CustomerShown(CClient& customers) {
    return [&customers] {
        return std::pair{std::string(customers.Rec().sCliCode()),
                         std::string(customers.Rec().sCliRaisonSoc())};
    };
}

} // namespace

long CustomerFamilyMembers(std::string_view code) {
    CClient customers;
    customers.LireContacts = 0;
    return CountMembers(customers, kCustomerFamilyKey, code);
}

long SupplierFamilyMembers(std::string_view code) {
    CFourn suppliers;
    suppliers.LireContacts = 0;
    return CountMembers(suppliers, kSupplierFamilyKey, code);
}

long PropagateCustomerFamily(const tx::rec::FamCli& family, const CClient::ChoixFamille& choices,
                             IProgressDlg* progress) {
    CClient customers;
    // The settings leave the contacts and the address blocks as they are.
    customers.LireContacts = 0;
    customers.MajAdressesDefaut = 0;
    CFactPeriode storedInvoices, familyModels;
    const MemberChange change{{}, [&] {
                                  customers.AppliqueFamille(family, choices);
                                  return ReplacePeriodicInvoices(storedInvoices, familyModels,
                                                                 family.CodeFam(),
                                                                 customers.Rec().sCliCode());
                              }};
    return ApplyToMembers(
        customers, Steps(FamilyMembers(customers, kCustomerFamilyKey, family.CodeFam()), change),
        CustomerShown(customers), progress);
}

long PropagateSupplierFamily(const tx::rec::FamilleFourn& family, bool account, bool type,
                             IProgressDlg* progress) {
    CFourn suppliers;
    suppliers.LireContacts = 0;
    suppliers.MajAdresses = 0;
    const MemberChange change{{}, [&] {
                                  suppliers.AppliqueFamille(family, account, type);
                                  return true;
                              }};
    return ApplyToMembers(
        suppliers, Steps(FamilyMembers(suppliers, kSupplierFamilyKey, family.CodeFam()), change),
        [&] {
            return std::pair{std::string(suppliers.Rec().sFrnCode()),
                             std::string(suppliers.Rec().sFrnRaisonSoc())};
        },
        progress);
}

long PropagateRepresentativeRegion(std::string_view representative,
                                   const std::vector<std::string>& departments,
                                   const std::vector<std::string>& dropped,
                                   std::string_view firstFamily, std::string_view lastFamily,
                                   IProgressDlg* progress) {
    CClient customers;
    customers.LireContacts = 0;
    customers.MajAdressesDefaut = 0;
    const std::string code(representative), first(firstFamily), last(lastFamily);
    auto inRange = [&] {
        const std::string family(customers.Rec().CodeFamille());
        return (first.empty() || family >= first) && family <= last;
    };
    auto represented = [&] { return std::string(customers.Rec().CodeRepresentant()) == code; };
    const MemberChange take{[&] { return inRange() && !represented(); },
                            [&] {
                                customers.Rec().SetCodeRepresentant(code);
                                return true;
                            }};
    const MemberChange lose{[&] { return inRange() && represented(); },
                            [&] {
                                customers.Rec().SetCodeRepresentant("");
                                return true;
                            }};
    // A department holds the customers whose postcode begins with its code.
    std::vector<WalkStep> steps;
    auto add = [&](const std::vector<std::string>& codes, const MemberChange& change) {
        customers.SetCurKey(kCustomerPostcodeKey);
        for (const std::string& department : codes) {
            if (department.empty() ||
                !customers.SetKeyRange(kCustomerPostcodeKey, department.data(),
                                       int(department.size()), nullptr, 0))
                continue;
            for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext())
                steps.push_back({pos, &change});
        }
    };
    add(departments, take);
    add(dropped, lose);
    return ApplyToMembers(customers, steps, CustomerShown(customers), progress);
}

} // namespace tx::parties
