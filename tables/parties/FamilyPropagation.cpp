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

constexpr int kCustomerFamilyKey = 4, kSupplierFamilyKey = 3;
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

// Walks the members of `family`, each locked, changed by `apply` (false: it failed), rewritten
// and shown by
// `describe` (code, name) in the progress window, all in one transaction.
long ApplyToMembers(GDataTable& members, int key, std::string_view family,
                    const std::function<bool()>& apply,
                    const std::function<std::pair<std::string, std::string>()>& describe,
                    IProgressDlg* progress) {
    // The members are listed first: they all share the family's key, and a walk that rewrites
    // each would seek its place again among all the others after every write.
    RangeFamily(members, key, family);
    std::vector<int32_t> positions;
    for (int32_t pos = members.GetFirst(); pos >= 0; pos = members.GetNext())
        positions.push_back(pos);
    // Leaving early rolls every member back.
    TableTransaction transaction(members);
    if (!transaction.Started())
        return -1;
    long changed = 0;
    for (int32_t pos : positions) {
        if (members.RePos(pos) < 0)
            return -1;
        if (progress) {
            const auto [code, name] = describe();
            progress->SetTexts(code.c_str(), name.c_str());
            if (progress->IsCancelled())
                return -1;
        }
        if (!members.Lock(pos))
            return -1;
        if (!apply() || members.Update(pos) < 0)
            return -1;
        ++changed;
    }
    return transaction.Finish(true) ? changed : -1;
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
    return ApplyToMembers(
        customers, kCustomerFamilyKey, family.CodeFam(),
        [&] {
            customers.AppliqueFamille(family, choices);
            return ReplacePeriodicInvoices(storedInvoices, familyModels, family.CodeFam(),
                                           customers.Rec().sCliCode());
        },
        [&] {
            return std::pair{std::string(customers.Rec().sCliCode()),
                             std::string(customers.Rec().sCliRaisonSoc())};
        },
        progress);
}

long PropagateSupplierFamily(const tx::rec::FamilleFourn& family, bool account, bool type,
                             IProgressDlg* progress) {
    CFourn suppliers;
    suppliers.LireContacts = 0;
    suppliers.MajAdresses = 0;
    return ApplyToMembers(
        suppliers, kSupplierFamilyKey, family.CodeFam(),
        [&] {
            suppliers.AppliqueFamille(family, account, type);
            return true;
        },
        [&] {
            return std::pair{std::string(suppliers.Rec().sFrnCode()),
                             std::string(suppliers.Rec().sFrnRaisonSoc())};
        },
        progress);
}

} // namespace tx::parties
