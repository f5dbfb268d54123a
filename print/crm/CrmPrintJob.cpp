/*
 * Holds the logic behind the CRM prints: which actions are taken, how they are grouped and what
 * the report receives as options. SPrintCRM carries the settings, and CPrintHistAction asks its
 * Selects about each action read. CrmWorkTable gathers the figures in one work record per key, the
 * key being built by DetailKey, KindDateKey or KindKey. FillOptions copies the settings into the
 * options block.
 */
#include "print/crm/CrmPrintJob.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Representant.h"
#include "print/options/OptionPeriode.h"
#include "resources/StringIds.h"

#include <cstring>

namespace tx::print::crm {

namespace {

namespace ids = tx::res::ids;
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

// Indexed by the same criterion numbers as kCriterionSegments, so a criterion added or moved in
// one table has to be changed in the other.
constexpr uint32_t kCriterionNames[kCriteria] = {ids::kGroupeCodeAffaire, ids::kGroupeTypeAction,
                                                 ids::kGroupeDate, ids::kGroupeCodeClient,
                                                 ids::kGroupeCommercial};

// The customers' block of the options is the customers' own filter record.
static_assert(sizeof(sCriteresClient) == tx::rec::ImprRelationClient::kCliClassificationOffset +
                                             tx::rec::ImprRelationClient::kCliClassificationWidth);

// Whether `code` lies within the bounds `low` and `high` (empty: no bound), byte by byte.
bool WithinCodes(std::string_view code, const char* low, size_t lowSize, const char* high,
                 size_t highSize) {
    // strnlen stops at the field's size, so a code that fills its field without a final zero is
    // still read correctly. With bounds B and D, C12 is inside, but D1 is outside because it sorts
    // after D.
    const std::string_view from(low, strnlen(low, lowSize)), to(high, strnlen(high, highSize));
    return (from.empty() || code >= from) && (to.empty() || code <= to);
}

} // namespace

Chaine CriterionName(int criterion) {
    return criterion >= 0 && criterion < kCriteria
               ? tx::core::ResourceText(kCriterionNames[criterion])
               : Chaine();
}

void CrmWorkRecord::Add(double actions, int64_t minutes, double amount) {
    KRstat rec = Rec();
    rec.SetQuantiteA(rec.QuantiteA() + actions);
    rec.SetTotal(rec.Total() + amount);
    // The minutes are kept beside the record, not in one of its fields, which is why FindOrAdd
    // resets them separately.
    duration += minutes;
}

CrmWorkRecord& CrmWorkTable::FindOrAdd(const CrmWorkRecord& probe) {
    const std::string key = tx::engine::EncodeRecordKey(m_key, probe.record.data());
    // The probe is copied only when its key is new, and its own figures are then cleared so that
    // they are not counted. For two actions of 30 and 45 minutes under one key, the first call
    // starts a record at 0, Add brings it to 30, and the second call finds it for Add to reach 75.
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
    // Entries outside the criteria, such as -1, add no segment, so the key holds only the levels
    // in use, in their order.
    for (const int32_t criterion : order)
        if (criterion >= 0 && criterion < kCriteria)
            key.segments.push_back(kCriterionSegments[criterion]);
    // The action's number and order at the end keep actions with equal criteria apart. An order of
    // 2, 1 and then -1 gives date, kind, number and order; for deals only it stops at date and
    // kind, and such actions share a record.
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
    // Without a job no action is filtered out. The cast above requires that the filter value, when
    // set, be an SPrintCRM.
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
    // The name is rebuilt from the family each time, so repeated calls do not pile up suffixes and
    // switching off restores the plain name.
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

void SPrintCRM::SetDealBounds(const RecordRange& range) {
    tx::rec::ImprRelationClient options = OptionsRecord();
    options.SetAffCode(0, range.codeFrom.c_str());
    options.SetAffCode(1, range.codeTo.c_str());
    options.SetAffLibelle(0, range.labelFrom.c_str());
    options.SetAffLibelle(1, range.labelTo.c_str());
}

void SPrintCRM::SetRepresentativeBounds(const RecordRange& range) {
    tx::rec::ImprRelationClient options = OptionsRecord();
    options.SetRepCode(0, range.codeFrom.c_str());
    options.SetRepCode(1, range.codeTo.c_str());
    options.SetRepNom(0, range.labelFrom.c_str());
    options.SetRepNom(1, range.labelTo.c_str());
    // When the range carries no choice of state, all states are taken.
    options.SetRepStatut(int16_t(range.choice.value_or(COptionRepresentant::kAllStates)));
}

void SPrintCRM::FillOptions() {
    // The customers' criteria are copied as raw bytes to the start of the options, which depends
    // on the structure matching the record's layout; the static_assert above checks its size.
    std::memcpy(Options.data(), &CustomerCriteria, sizeof CustomerCriteria);
    tx::rec::ImprRelationClient options = OptionsRecord();
    options.SetPeriode(0, Start);
    options.SetPeriode(1, End);
    // A level without a valid criterion gets an empty name, which also clears what an earlier fill
    // left there.
    for (int level = 0; level < kCriteria; ++level)
        options.SetLibelleNiveau(level, CriterionName(Order[size_t(level)]).c_str());
}

} // namespace tx::print::crm
