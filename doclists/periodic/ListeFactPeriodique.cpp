#include "doclists/periodic/ListeFactPeriodique.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "doclists/periodic/FacturationPeriodique.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/filters/CCondition.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriode.h"
#include "print/options/RangeFilters.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CFactPeriode.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tx::doclists {

namespace {

namespace ids = tx::res::ids;
using namespace tx::print;
using tx::rec::FPeriode;

constexpr const char* kReportName = "FactPeriodGenerer";
// The sales journal's "Général" page: the period, the filter, the model and the order.
constexpr UINT kPeriodPage = 4311;

// Sections of the "FactPeriodGenerer" models.
enum ListeFactSection {
    kCustomerHeader = 0,
    kFamilyHeader = 1,
    kModelHeader = 2,
    kInvoice = 3,
    kModelFooter = 4,
    kCustomerFooter = 5,
    kFamilyFooter = 6,
    kDateFooter = 7,
};

// What the invoices are grouped by, after the order chosen in the dialog.
enum class ListeFactTri { Client, Famille, Date };

using Record = std::vector<unsigned char>;

class SPrintFactPeriodique : public SPrintOption {
public:
    SPrintFactPeriodique() {
        ReportName = kReportName;
        TableNumber = int32_t(FPeriode::kTable);
    }
    EDate Start, End;
    // Bounds of the customers and of their families; empty: unbounded.
    std::string CustomerFrom, CustomerTo, FamilyFrom, FamilyTo;
    // What the customers page bounds (codes, names, postcodes, representatives, families, the
    // classification) and the saved filter it chose; none: every customer.
    sCriteresClient CustomerCriteria{};
    std::shared_ptr<const CCondition> CustomerFilter;
    ListeFactTri Tri = ListeFactTri::Client;
    // The invoices the simulation gave, in the order printed.
    std::vector<Record> Invoices;
};

// A date as text that sorts in date order.
std::string DateKey(const EDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", int(date.year), int(date.month),
                  int(date.day));
    return text;
}

std::string Trimmed(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Whether `value` lies within the bounds (an empty one does not bound).
bool Within(const std::string& value, const std::string& from, const std::string& to) {
    return (from.empty() || value >= from) && (to.empty() || value <= to);
}

// Whether the pending invoice belongs to the print: its date in the period, its customer and
// family within the bounds chosen.
bool Printed(const SPrintFactPeriodique& job, const FPeriode& p) {
    return WithinPeriod(p.DateFacture(), job.Start, job.End) &&
           Within(Trimmed(p.CodeClient()), job.CustomerFrom, job.CustomerTo) &&
           Within(Trimmed(p.CodeFamille()), job.FamilyFrom, job.FamilyTo);
}

// Periodic invoicing simulated up to the end of the period, in a table of the print's own;
// the invoices of the print kept in the order chosen.
void Simulate(SPrintFactPeriodique& job) {
    CFPeriodeTemp pending;
    for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetFirst())
        pending.DeleteOne(pos);
    CustomerRange range;
    if (!job.CustomerTo.empty())
        range = {job.CustomerFrom, job.CustomerTo};
    if (PreparerFactures(pending, job.End, range, true) < 0) {
        job.Invoices.clear();
        return;
    }
    // Only the invoices printed are computed.
    for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext()) {
        pending.Rec().SetSelection(Printed(job, pending.Rec()) ? 1 : 0);
        pending.GDataTable::Update(pos);
    }
    SimulerFactures(pending);
    job.Invoices.clear();
    for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext())
        if (pending.Rec().Selection() != 0)
            job.Invoices.emplace_back(pending.GetBuffer(),
                                      pending.GetBuffer() + FPeriode::kBufferLength);
    // By the group chosen, then by customer and date.
    const auto order = [tri = job.Tri](const Record& r) {
        const FPeriode p(const_cast<unsigned char*>(r.data()));
        const std::string date = DateKey(p.DateFacture());
        const std::string group = tri == ListeFactTri::Famille ? Trimmed(p.CodeFamille())
                                  : tri == ListeFactTri::Date  ? date
                                                               : std::string();
        return std::make_tuple(group, Trimmed(p.CodeClient()), date);
    };
    std::stable_sort(job.Invoices.begin(), job.Invoices.end(),
                     [&](const Record& a, const Record& b) { return order(a) < order(b); });
}

class CPrintListeFactPeriodique : public CPrintDlg {
public:
    CPrintListeFactPeriodique(SPrintFactPeriodique* job, bool oneHolder)
        : CPrintDlg(FPeriode::kTable, job), m_job(job), m_oneHolder(oneHolder),
          m_period(kPeriodPage) {
        AddPage(&m_period);
        // A print for one customer or family bounds the customers itself.
        if (!oneHolder)
            AddPage(&m_customers);
        SetReportTitle(tx::core::ResourceText(ids::kApercuFacturesAGenerer));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        if (m_customers.IsActivated() && m_customers.IsWindow()) {
            const RecordRange range = m_customers.TakeRange();
            m_job->CustomerFrom = Trimmed(range.codeFrom.c_str());
            m_job->CustomerTo = Trimmed(range.codeTo.c_str());
            m_job->CustomerCriteria = CriteresClient(range);
            m_job->CustomerFilter = range.condition;
        }
        m_job->Tri = TriChoisi(GetSortIndex());
        Simulate(*m_job);
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        // The period of a print for one customer or family is not kept for the next print.
        m_period.SetDates(&m_job->Start, &m_job->End, m_oneHolder ? Chaine() : GetReportTitle(),
                          false);
        return TRUE;
    }

private:
    // The order's first variable: the invoice's date or its customer's family group the
    // invoices by it; any other order groups them by customer.
    static ListeFactTri TriChoisi(const EIxIndex* index) {
        if (index == nullptr || index->Count() == 0 || index->Segments()[0].variable == nullptr)
            return ListeFactTri::Client;
        switch (index->Segments()[0].variable->GetOffset()) {
        case FPeriode::kDateFactureOffset:
            return ListeFactTri::Date;
        case FPeriode::kCodeFamilleOffset:
            return ListeFactTri::Famille;
        default:
            return ListeFactTri::Client;
        }
    }

    SPrintFactPeriodique* m_job;
    bool m_oneHolder;
    COptionPeriode m_period;
    COptionClient m_customers;
};

// The play of the invoices: a header and a footer with its total around each customer or
// family (a footer only after each date), and around each run of invoices of one model
// (identical but for their dates).
class ListeFactPlay {
public:
    ListeFactPlay(tx::report::SReport* context, SPrintFactPeriodique& job)
        : m_job(job), m_report(context), m_record(FPeriode::kBufferLength) {
        m_customers.Criteres = &m_job.CustomerCriteria;
        m_customers.LireContacts = 0;
    }

    uint32_t Run() {
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        tx::report::AddRubricToReport(m_customers.GetRubric()->GetName(), m_customers.GetBuffer(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_pending.GetRubric()->GetName(), m_record.data(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_families.GetRubric()->GetName(), m_families.GetBuffer(),
                                      m_job.ActivePrint());
        for (const Record& invoice : m_job.Invoices) {
            if (!ReadCustomer(invoice))
                continue;
            if (!Play(invoice))
                return 1;
        }
        if (m_played == 0)
            return 1;
        if (CloseModel() && CloseGroup())
            m_report.End();
        return 0;
    }

private:
    // The value whose change closes a group.
    std::string GroupOf(const Record& r) const {
        const FPeriode p(const_cast<unsigned char*>(r.data()));
        switch (m_job.Tri) {
        case ListeFactTri::Famille:
            return std::string(p.CodeFamille());
        case ListeFactTri::Date:
            return DateKey(p.DateFacture());
        default:
            return std::string(p.CodeClient());
        }
    }
    int GroupFooter() const {
        switch (m_job.Tri) {
        case ListeFactTri::Famille:
            return kFamilyFooter;
        case ListeFactTri::Date:
            return kDateFooter;
        default:
            return kCustomerFooter;
        }
    }
    // The header of a new group, read first for a family; a date has none.
    bool OpenGroup(const Record& r) {
        switch (m_job.Tri) {
        case ListeFactTri::Famille:
            if (m_families.GetEqual(0, r.data() + FPeriode::kCodeFamilleOffset,
                                    int(tx::rec::FamCli::kCodeFamWidth)) < 0)
                m_families.InitBuffer();
            return Section(kFamilyHeader);
        case ListeFactTri::Date:
            return true;
        default:
            return Section(kCustomerHeader);
        }
    }
    // Two invoices of one model run: the same record but for the date.
    static bool SameModel(const Record& a, const Record& b) {
        constexpr std::size_t date = FPeriode::kDateFactureOffset, after = date + 4;
        if (a.size() != b.size() || a.size() < after)
            return false;
        return std::equal(a.begin(), a.begin() + date, b.begin()) &&
               std::equal(a.begin() + after, a.end(), b.begin() + after);
    }

    // The invoice's customer, when it exists and passes the bounds and the filter chosen.
    bool ReadCustomer(const Record& r) {
        const auto key =
            tx::parties::CodeKey(FPeriode(const_cast<unsigned char*>(r.data())).CodeClient());
        return m_customers.GetEqual(0, key.data(), int(key.size())) >= 0 &&
               m_customers.IsInFilter() &&
               (m_job.CustomerFilter == nullptr ||
                m_job.CustomerFilter->Evaluate(m_customers.GetBuffer()));
    }
    bool Section(int section) { return (m_played = m_report.PlayRecord(section)) != 0; }

    // The finished group's values and its total shown while its footer plays.
    bool Footer(int section, const Record& last, double total) {
        const Record current = m_record;
        m_record = last;
        FPeriode(m_record.data()).SetMontant(total);
        const bool ok = Section(section);
        m_record = current;
        return ok;
    }
    bool CloseModel() { return Footer(kModelFooter, m_lastModel, m_modelTotal); }
    bool CloseGroup() { return Footer(GroupFooter(), m_lastGroup, m_groupTotal); }

    bool Play(const Record& invoice) {
        const bool first = m_played == 0;
        const bool newGroup = first || GroupOf(invoice) != GroupOf(m_lastGroup);
        const bool newModel = newGroup || !SameModel(invoice, m_lastModel);
        if (!first && newModel && !CloseModel())
            return false;
        if (!first && newGroup && !CloseGroup())
            return false;
        m_record = invoice;
        if (newGroup) {
            m_groupTotal = 0;
            if (!OpenGroup(m_record))
                return false;
        }
        if (newModel) {
            m_modelTotal = 0;
            if (!Section(kModelHeader))
                return false;
        }
        const double amount = FPeriode(m_record.data()).Montant();
        m_modelTotal += amount;
        m_groupTotal += amount;
        m_lastModel = m_lastGroup = invoice;
        return Section(kInvoice);
    }

    SPrintFactPeriodique& m_job;
    TReportTarlen m_report;
    CFPeriodeTemp m_pending; // for its rubric
    CClient m_customers;
    GDataTable m_families{int(tx::rec::FamCli::kTable)};
    Record m_record; // the buffer the report reads the pending invoice from
    Record m_lastModel, m_lastGroup;
    double m_modelTotal = 0, m_groupTotal = 0;
    int m_played = 0;
};

uint32_t PlayFactPeriodique(tx::report::SReport* context) {
    return ListeFactPlay(context, *static_cast<SPrintFactPeriodique*>(context->job)).Run();
}

} // namespace

bool PrintListeFactPeriodique(std::string_view customer, std::string_view family) {
    auto job = std::make_unique<SPrintFactPeriodique>();
    if (!customer.empty())
        job->CustomerFrom = job->CustomerTo = Trimmed(customer);
    else if (!family.empty())
        job->FamilyFrom = job->FamilyTo = Trimmed(family);
    const Chaine title = tx::core::ResourceText(ids::kApercuFacturesAGenerer);
    {
        CPrintListeFactPeriodique dialog(job.get(), !customer.empty() || !family.empty());
        job->EndCode = dialog.DoModal();
    }
    if (!SetOutputForEndCode(*job, title))
        return false;
    job.release()->Run(&PlayFactPeriodique, title, nullptr);
    return true;
}

} // namespace tx::doclists
