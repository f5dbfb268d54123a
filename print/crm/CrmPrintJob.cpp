#include "print/crm/CrmPrintJob.h"

#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Representant.h"
#include "print/options/OptionPeriode.h"

#include <cstring>

namespace tx::print::crm {

namespace {

using tx::dico::FieldType;
using tx::engine::KeySegment;
using tx::engine::KeySpec;
using tx::rec::KRstat;

// The work record's field of each criterion, in criterion order.
constexpr KeySegment kCriterionSegments[kCriteria] = {
    {KRstat::kCodeAffaireOffset, KRstat::kCodeAffaireWidth, FieldType::Text, 0},
    {KRstat::kTypeActionOffset, KRstat::kTypeActionWidth, FieldType::Short, 0},
    {KRstat::kDateActionOffset, KRstat::kDateActionWidth, FieldType::Date, 0},
    {KRstat::kCodeTiersOffset, KRstat::kCodeTiersWidth, FieldType::Text, 0},
    {KRstat::kCodeRepresentantOffset, KRstat::kCodeRepresentantWidth, FieldType::Text, 0},
};

// Whether `code` lies within the bounds `low` and `high` (empty: no bound), byte by byte.
bool WithinCodes(std::string_view code, const char* low, size_t lowSize, const char* high,
                 size_t highSize) {
    const std::string_view from(low, strnlen(low, lowSize)), to(high, strnlen(high, highSize));
    return (from.empty() || code >= from) && (to.empty() || code <= to);
}

} // namespace

void CrmWorkRecord::Add(double actions, int64_t minutes, double amount) {
    KRstat rec = Rec();
    rec.SetQuantiteA(rec.QuantiteA() + actions);
    rec.SetTotal(rec.Total() + amount);
    duration += minutes;
}

CrmWorkRecord& CrmWorkTable::FindOrAdd(const CrmWorkRecord& probe) {
    const std::string key = tx::engine::EncodeRecordKey(m_key, probe.record.data());
    auto [at, added] = m_records.try_emplace(key, probe);
    if (added) {
        KRstat rec = at->second.Rec();
        rec.SetQuantiteA(0);
        rec.SetTotal(0);
        at->second.duration = 0;
    }
    return at->second;
}

KeySpec DetailKey(const CriteriaOrder& order, bool dealsOnly) {
    KeySpec key;
    for (const int32_t criterion : order)
        if (criterion >= 0 && criterion < kCriteria)
            key.segments.push_back(kCriterionSegments[criterion]);
    if (!dealsOnly) {
        key.segments.push_back(
            {KRstat::kNumActionOffset, KRstat::kNumActionWidth, FieldType::Long, 0});
        key.segments.push_back(
            {KRstat::kOrdreActionOffset, KRstat::kOrdreActionWidth, FieldType::Double, 0});
    }
    return key;
}

KeySpec KindDateKey() {
    return KeySpec{{kCriterionSegments[kKind], kCriterionSegments[kDate]}};
}

KeySpec KindKey() {
    return KeySpec{{kCriterionSegments[kKind]}};
}

bool CPrintHistAction::IsInFilter() {
    const auto* job = static_cast<const SPrintCRM*>(GetFilterValue());
    return job == nullptr || job->Selects(Rec());
}

SPrintCRM::SPrintCRM()
    : Representatives(tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut"),
      Deals(tx::rec::Affaire::kTable, {"CodeAffaire"}, {"LibelleAffaire"}, nullptr) {
    TableNumber = int32_t(tx::rec::HistAction::kTable);
    ReportName = kCrmFamily;
}

void SPrintCRM::SetDealsOnly(bool on) {
    DealsOnly = on;
    ReportName = Chaine(kCrmFamily) + (on ? kDealsOnlySuffix : "");
}

bool SPrintCRM::Selects(const tx::rec::HistAction& action) const {
    const sCriteresClient& c = CustomerCriteria;
    return WithinPeriod(action.DateAction(), Start, End) &&
           (!CustomersBounded || c.codeMin[0] == 0 || c.codeMax[0] == 0 ||
            WithinCodes(action.CodeClient(), c.codeMin, sizeof c.codeMin, c.codeMax,
                        sizeof c.codeMax)) &&
           (Kind == 0 || action.TypeAction() == Kind) &&
           (Executed != kExecutedOnly || action.Executee() != 0) &&
           (Executed != kNotExecutedOnly || action.Executee() == 0) &&
           (Priority == 0 || action.Priorite() == Priority);
}

} // namespace tx::print::crm
