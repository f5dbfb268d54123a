// The customer-relations actions report: the gathered actions in the order of their work table,
// under up to five nested groups (each with its header, sections 1 to 5, and its footer of
// subtotals, sections 6 to 10, by criterion number), then the grand total (11), the summary by
// kind and date (12 to 14) and the summary by kind (15 to 17). An action prints as section 0,
// or as a deal's line (6) when the deals alone print.
#include "print/crm/PrintCRM.h"

#include "tables/base/DureeTexte.h"
#include "tables/base/TextesCles.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace tx::print::crm {

namespace {

using tx::rec::KRstat;

enum CrmSection {
    kCrmDetail = 0,
    kCrmFirstHeader = 1,
    kCrmFirstFooter = 6,
    kCrmGrandTotal = 11,
    kCrmKindDateHeader = 12,
    kCrmKindHeader = 15,
};

// A criterion's value in a work record.
std::string CriterionValue(const CrmWorkRecord& work, int criterion) {
    const KRstat rec = work.Rec();
    switch (criterion) {
    case kDeal:
        return std::string(rec.CodeAffaire());
    case kKind:
        return std::to_string(rec.TypeAction());
    case kDate: {
        const EDate date = rec.DateAction();
        return std::string(date.DateToString(229).c_str());
    }
    case kCustomer:
        return std::string(rec.CodeTiers());
    default:
        return std::string(rec.CodeRepresentant());
    }
}

// Copies a criterion's field of `from` into `to`.
void CopyCriterion(const CrmWorkRecord& from, CrmWorkRecord& to, int criterion) {
    const KRstat source = from.Rec();
    KRstat target = to.Rec();
    switch (criterion) {
    case kDeal:
        target.SetCodeAffaire(source.CodeAffaire());
        break;
    case kKind:
        target.SetTypeAction(source.TypeAction());
        break;
    case kDate:
        target.SetDateAction(source.DateAction());
        break;
    case kCustomer:
        target.SetCodeTiers(source.CodeTiers());
        break;
    default:
        target.SetCodeRepresentant(source.CodeRepresentant());
        break;
    }
}

class CrmPlay {
public:
    CrmPlay(tx::report::SReport* context, SPrintCRM& job) : m_job(job), m_report(context) {}

    uint32_t Play() {
        Bind();
        for (const auto& [key, record] : m_job.Detail.Records()) {
            if (m_played == 0)
                break;
            Detail(record);
        }
        if (!m_printed || m_played == 0)
            return 1;
        CloseGroups(0);
        if (m_played != 0)
            GrandTotal();
        if (m_played != 0)
            Summary(m_job.KindDates, kCrmKindDateHeader, true);
        if (m_played != 0)
            Summary(m_job.Kinds, kCrmKindHeader, false);
        if (m_played == 0)
            return 1;
        m_report.End();
        return 0;
    }

private:
    void Bind() {
        // The options, under the base family's name for the deals alone too.
        m_job.FillOptions();
        AddInfosToReport(&m_job);
        tx::report::AddRubricToReport(kCrmFamily, m_job.Options.data(), m_job.ActivePrint());
        tx::report::AddRubricToReport(KRstat::kName, m_current.record.data(), m_job.ActivePrint());
        for (EDataTable* table :
             {static_cast<EDataTable*>(&m_job.Customers), static_cast<EDataTable*>(&m_job.Actions),
              static_cast<EDataTable*>(&m_job.Deals),
              static_cast<EDataTable*>(&m_job.Representatives)})
            BindTableToReport(*table, &m_job);
    }

    bool Breaks(int criterion) const { return m_job.Breaks[size_t(criterion)] != 0; }

    void Detail(const CrmWorkRecord& record) {
        // The first group whose value changes closes, with every group inside it.
        for (int level = 0; level < kCriteria; ++level) {
            const int criterion = m_job.Order[size_t(level)];
            if (Breaks(criterion) && CriterionValue(record, criterion) != m_remembered[criterion]) {
                CloseGroups(level);
                break;
            }
        }
        if (m_played == 0)
            return;
        m_current = record;
        // A group that opens opens every group inside it again.
        bool opened = false;
        for (int level = 0; level < kCriteria && m_played != 0; ++level) {
            const int criterion = m_job.Order[size_t(level)];
            const std::string value = CriterionValue(record, criterion);
            if (Breaks(criterion) && (opened || value != m_remembered[criterion])) {
                ReadCriterion(criterion);
                m_played = m_report.PlayRecord(kCrmFirstHeader + criterion);
                opened = true;
            }
            m_remembered[criterion] = value;
        }
        if (m_played == 0 || !ReadAction())
            return;
        const KRstat rec = m_current.Rec();
        for (int criterion = 0; criterion < kCriteria; ++criterion)
            if (Breaks(criterion)) {
                CrmWorkRecord& group = m_groups[size_t(criterion)];
                group.Add(rec.QuantiteA(), m_current.duration, rec.Total());
                CopyCriterion(m_current, group, criterion);
            }
        m_total.Add(rec.QuantiteA(), m_current.duration, rec.Total());
        ReadCriterion(kDeal);
        SetTexts(m_current);
        m_played = m_report.PlayRecord(m_job.DealsOnly ? kCrmFirstFooter : kCrmDetail);
        m_printed = true;
    }

    // The footers of the groups inside `level`, from the outermost, then its own.
    void CloseGroups(int level) {
        for (int inner = level + 1; inner < kCriteria && m_played != 0; ++inner)
            Footer(m_job.Order[size_t(inner)]);
        if (m_played != 0)
            Footer(m_job.Order[size_t(level)]);
    }

    // A group's footer with its sums; none for a group without duration (a deal's also needs
    // no amount).
    void Footer(int criterion) {
        if (criterion < 0 || criterion >= kCriteria || !Breaks(criterion))
            return;
        CrmWorkRecord& group = m_groups[size_t(criterion)];
        const KRstat sums = group.Rec();
        if (group.duration == 0 && (criterion != kDeal || sums.Total() == 0)) {
            group.Clear();
            return;
        }
        const CrmWorkRecord kept = m_current;
        m_current = group;
        ReadCriterion(criterion);
        SetTexts(m_current);
        m_played = m_report.PlayRecord(kCrmFirstFooter + criterion);
        group.Clear();
        m_current = kept;
        ReadCriterion(criterion);
    }

    void GrandTotal() {
        m_current = m_total;
        SetTexts(m_current);
        m_played = m_report.PlayRecord(kCrmGrandTotal);
        m_total.Clear();
    }

    // A summary's header, one line per record of `table` and its total; the kind-and-date
    // summary sums its records into the grand total, which the kind summary's total shows too.
    void Summary(const CrmWorkTable& table, int header, bool sums) {
        if (table.Empty())
            return;
        m_played = m_report.PlayRecord(header);
        for (const auto& [key, record] : table.Records()) {
            if (m_played == 0)
                return;
            m_current = record;
            SetTexts(m_current);
            if (sums)
                m_total.Add(record.Rec().QuantiteA(), record.duration, 0);
            m_played = m_report.PlayRecord(header + 1);
        }
        if (m_played == 0)
            return;
        m_current = m_total;
        SetTexts(m_current);
        m_played = m_report.PlayRecord(header + 2);
    }

    // The texts a work record shows: its kind's name and its duration.
    static void SetTexts(CrmWorkRecord& work) {
        KRstat rec = work.Rec();
        rec.SetPeriodeTexte(CHistAction::LibelleType(rec.TypeAction()).c_str());
        rec.SetSemaineTexte(FormatDureeMinutes(work.duration).c_str());
    }

    // The record a criterion's value names, read for the report (none read: an empty one).
    void ReadCriterion(int criterion) {
        const KRstat rec = m_current.Rec();
        switch (criterion) {
        case kDeal:
            Read(m_job.Deals, rec.CodeAffaire(), 7);
            break;
        case kCustomer:
            Read(m_job.Customers, rec.CodeTiers(), 11);
            break;
        case kRepresentative:
            Read(m_job.Representatives, rec.CodeRepresentant(), 7);
            break;
        default:
            SetTexts(m_current);
            break;
        }
    }

    static void Read(EDataTable& table, std::string_view code, int width) {
        const std::string key = KeyText(code, size_t(width));
        if (code.empty() || table.GetEqual(0, key.data(), width) < 0)
            table.InitBuffer();
    }

    // The action of the current record read again; false when it no longer exists. The deals
    // alone print no action.
    bool ReadAction() {
        CHistAction& actions = m_job.Actions;
        if (m_job.DealsOnly) {
            actions.InitBuffer();
            return true;
        }
        const KRstat rec = m_current.Rec();
        unsigned char key[23] = {};
        const std::string customer = KeyText(rec.CodeTiers(), 11);
        const int32_t number = rec.NumAction();
        const double order = rec.OrdreAction();
        std::memcpy(key, customer.data(), 11);
        std::memcpy(key + 11, &number, sizeof number);
        std::memcpy(key + 15, &order, sizeof order);
        return actions.GetEqual(5, key, sizeof key) >= 0;
    }

    SPrintCRM& m_job;
    TReportTarlen m_report;
    CrmWorkRecord m_current; // the record the report reads as the work table's
    std::array<CrmWorkRecord, kCriteria> m_groups;
    CrmWorkRecord m_total;
    // The value of each criterion's last header; none before the first.
    std::array<std::optional<std::string>, kCriteria> m_remembered;
    int m_played = 1;
    bool m_printed = false;
};

} // namespace

uint32_t ReportCRM(tx::report::SReport* context) {
    return CrmPlay(context, *static_cast<SPrintCRM*>(context->job)).Play();
}

} // namespace tx::print::crm
