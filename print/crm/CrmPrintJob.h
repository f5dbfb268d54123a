// The customer-relations actions print ("Relation Client"): its job, which holds what the
// dialog chose (the period, which actions, the customers, representatives and deals bounds,
// the groups and their order), the tables the print reads, and the three work tables into which
// the actions are gathered before the report plays them: the detail (one record per action, or
// per combination of the group values when only the deals print), the totals per kind and date,
// and the totals per kind.
#pragma once

#include "dictionary/rec/ImprRelationClient.h"
#include "dictionary/rec/KRstat.h"
#include "platform/engine/EDate.h"
#include "platform/engine/KeyCodec.h"
#include "print/framework/PrintJob.h"
#include "print/options/RangePrintTable.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace tx::print::crm {

// The criteria the report groups by; each one's number is kept in the order and the settings.
enum Criterion : int32_t { kDeal = 0, kKind = 1, kDate = 2, kCustomer = 3, kRepresentative = 4 };
constexpr int kCriteria = 5;
using CriteriaOrder = std::array<int32_t, kCriteria>;
constexpr CriteriaOrder kDefaultOrder = {kDeal, kKind, kDate, kCustomer, kRepresentative};
// A criterion's name: its item's in the order tree, its value's in the settings and its
// level's caption in the report.
Chaine CriterionName(int criterion);

// The executed-actions choice of the three-state box: every action, the executed ones, the
// others.
enum : int32_t { kAllActions = 0, kExecutedOnly = 1, kNotExecutedOnly = 2 };

// The report's family, and the one of the print of the deals alone.
inline constexpr const char* kCrmFamily = "ImprRelationClient";
inline constexpr const char* kDealsOnlySuffix = "!Affaires Uniquement";

// A gathered record: the work record (KRstat layout) and the sum of its actions' durations, in
// minutes.
struct CrmWorkRecord {
    std::array<unsigned char, tx::rec::KRstat::kBufferLength> record{};
    int64_t duration = 0;

    tx::rec::KRstat Rec() { return tx::rec::KRstat(record.data()); }
    tx::rec::KRstat Rec() const {
        return tx::rec::KRstat(const_cast<unsigned char*>(record.data()));
    }
    // Adds one action (or a group's sums) to the record's number, duration and amount.
    void Add(double actions, int64_t minutes, double amount);
    void Clear() { *this = CrmWorkRecord(); }
};

// A work table: its records kept in the order of their key (segments of the work record).
class CrmWorkTable {
public:
    explicit CrmWorkTable(tx::engine::KeySpec key) : m_key(std::move(key)) {}
    // The record of `probe`'s key: found, or a new copy of `probe` inserted with nothing added.
    CrmWorkRecord& FindOrAdd(const CrmWorkRecord& probe);
    const std::map<std::string, CrmWorkRecord>& Records() const { return m_records; }
    bool Empty() const { return m_records.empty(); }

private:
    tx::engine::KeySpec m_key;
    std::map<std::string, CrmWorkRecord> m_records;
};

// The work tables' keys: the detail by the criteria in the order chosen (then the action itself
// unless the deals alone print), the other two by kind and date, and by kind.
tx::engine::KeySpec DetailKey(const CriteriaOrder& order, bool dealsOnly);
tx::engine::KeySpec KindDateKey();
tx::engine::KeySpec KindKey();

class SPrintCRM;

// The actions of the print: with the job as filter context, the walks keep the actions of the
// period whose kind, executed state and priority the job's choices select (and, when the job
// bounds the customers by code, whose customer lies within the bounds).
class CPrintHistAction : public CHistAction {
public:
    bool IsInFilter() override;
};

class SPrintCRM : public SPrintOption {
public:
    SPrintCRM();

    // The report's family for the deals switch: the base name, or the deals-only one.
    void SetDealsOnly(bool on);
    // Whether the action in the actions' buffer is one the job's choices select.
    bool Selects(const tx::rec::HistAction& action) const;
    // The deals' or representatives' bounds a page gave, into the options the models read.
    void SetDealBounds(const RecordRange& range);
    void SetRepresentativeBounds(const RecordRange& range);
    // The period, the customers' bounds and the caption of each group level (the name of the
    // criterion at that level) into the options the models read.
    void FillOptions();
    tx::rec::ImprRelationClient OptionsRecord() {
        return tx::rec::ImprRelationClient(Options.data());
    }

    EDate Start, End;
    // The customers' bounds the customers table reads (through its criteria), and whether the
    // customers, representatives and deals pages bound what prints.
    sCriteresClient CustomerCriteria{};
    bool CustomersBounded = false, RepresentativesBounded = false, DealsBounded = false;
    std::array<uint8_t, kCriteria> Breaks{1, 1, 1, 1, 1}; // by criterion number
    bool DealsOnly = false;
    int32_t Kind = 0; // 0: every kind
    int32_t Executed = kAllActions;
    int32_t Priority = 0; // 0: every priority
    CriteriaOrder Order = kDefaultOrder;
    std::array<unsigned char, tx::rec::ImprRelationClient::kBufferLength> Options{};

    CPrintHistAction Actions;
    CClient Customers;
    CRangePrintTable Representatives;
    CRangePrintTable Deals;
    CrmWorkTable Detail{DetailKey(kDefaultOrder, false)};
    CrmWorkTable KindDates{KindDateKey()};
    CrmWorkTable Kinds{KindKey()};
};

} // namespace tx::print::crm
