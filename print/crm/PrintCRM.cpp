#include "print/crm/PrintCRM.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "print/options/RangeFilters.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "windows/controls/ProgressDialogs.h"

#include <memory>
#include <optional>
#include <string>

using tx::documents::kAucunePiece;

namespace tx::print::crm {

namespace {

namespace ids = tx::res::ids;
using tx::rec::HistAction;
using tx::rec::KRstat;

// The actions' keys: by customer and date, by date.
enum { kActionsByCustomer = 0, kActionsByDate = 4 };

// Whether a record was found and passes its table's bounds and saved filter.
bool PassesBounds(EDataTable& table) {
    return table.IsInFilter() && table.IsInCondition();
}

// The bounds of a range page the user opened, into the table read; none when not opened.
std::optional<RecordRange> TakeBounds(CRangeOptionPage& page, CRangePrintTable& table) {
    if (!page.IsActivated() || !page.IsWindow())
        return std::nullopt;
    RecordRange range = page.TakeRange();
    table.SetRange(range);
    return range;
}

class CrmGathering {
public:
    explicit CrmGathering(SPrintCRM& job) : m_job(job), m_progress(nullptr, TRUE) {}
    ~CrmGathering() { m_progress.DestroyWindow(); }

    void Run() {
        m_progress.Create(nullptr);
        m_progress.SetCaption(tx::core::ResourceText(ids::kPreparationImpression).c_str());
        CPrintHistAction& actions = m_job.Actions;
        actions.SetFilter(&m_job, 0);
        if (m_job.PrintSelection != 0 && !m_job.Selection.empty())
            SelectedCustomers();
        else
            WholePeriod();
        actions.SetFilter(nullptr, 0);
        actions.SetKeyRange(kActionsByCustomer, nullptr, 0, nullptr, 0);
    }

private:
    // The actions of each selected customer, by customer and date.
    void SelectedCustomers() {
        CClient& customers = m_job.Customers;
        for (const int32_t position : m_job.Selection) {
            if (customers.RePos(position) < 0)
                continue;
            const std::string code = KeyText(customers.Rec().sCliCode(), 11);
            RangeActions(code, code);
            for (int32_t pos = m_job.Actions.GetFirst(); pos >= 0 && !Cancelled();
                 pos = m_job.Actions.GetNext())
                Consider(false);
        }
    }

    // Every action of the period: by customer and date from the first customer bound when
    // there is one, else by date.
    void WholePeriod() {
        const sCriteresClient& bounds = m_job.CustomerCriteria;
        CPrintHistAction& actions = m_job.Actions;
        if (m_job.CustomersBounded && bounds.codeMin[0] != 0) {
            RangeActions(KeyText(bounds.codeMin, 11), bounds.codeMax[0] != 0
                                                          ? KeyText(bounds.codeMax, 11)
                                                          : std::string(11, '\xFF'));
        } else {
            actions.InitSegment(kActionsByDate, 0, m_job.Start.IsValid() ? &m_job.Start : nullptr,
                                m_job.End.IsValid() ? &m_job.End : nullptr);
            actions.ApplySegments();
        }
        CClient& customers = m_job.Customers;
        for (int32_t pos = actions.GetFirst(); pos >= 0 && !Cancelled(); pos = actions.GetNext()) {
            const HistAction action = actions.Rec();
            m_progress.SetDetailText((std::string(action.DateAction().DateToString(229).c_str()) +
                                      "\n" + std::string(action.CodeClient()))
                                         .c_str());
            const std::string code = KeyText(action.CodeClient(), 11);
            if (customers.GetEqual(0, code.data(), int(code.size())) < 0)
                continue;
            Consider(true);
        }
    }

    // The actions' walk by customer and date, from `low` to `high` within the period.
    void RangeActions(const std::string& low, const std::string& high) {
        CPrintHistAction& actions = m_job.Actions;
        actions.InitSegment(kActionsByCustomer, 0, low.data(), high.data());
        actions.InitSegment(kActionsByCustomer, 1, m_job.Start.IsValid() ? &m_job.Start : nullptr,
                            m_job.End.IsValid() ? &m_job.End : nullptr);
        actions.ApplySegments();
    }

    bool Cancelled() { return m_cancelled = m_cancelled || m_progress.IsCancelled(); }

    // The action in the actions' buffer, of the customer in the customers' buffer, added to the
    // work tables unless a page's bounds leave it out.
    void Consider(bool wholePeriod) {
        const HistAction action = m_job.Actions.Rec();
        const tx::rec::Client customer = m_job.Customers.Rec();
        if (wholePeriod && m_job.CustomersBounded && !PassesBounds(m_job.Customers))
            return;
        const std::string representative(customer.CodeRepresentant());
        if (m_job.RepresentativesBounded && !Passes(m_job.Representatives, representative, 7))
            return;
        const std::string deal(action.CodeAffaire());
        if (m_job.DealsBounded && !Passes(m_job.Deals, deal, 7))
            return;
        CrmWorkRecord probe;
        KRstat rec = probe.Rec();
        rec.SetCodeAffaire(deal);
        rec.SetCodeTiers(action.CodeClient());
        rec.SetCodeRepresentant(representative);
        rec.SetTypeAction(action.TypeAction());
        rec.SetDateAction(action.DateAction());
        if (!m_job.DealsOnly) {
            rec.SetNumAction(action.NumAction());
            rec.SetOrdreAction(action.Ordre());
        }
        const double amount = Amount(action);
        m_job.Detail.FindOrAdd(probe).Add(1, action.Duree(), amount);
        m_job.KindDates.FindOrAdd(probe).Add(1, action.Duree(), 0);
        m_job.Kinds.FindOrAdd(probe).Add(1, action.Duree(), 0);
    }

    // A code passes a page's bounds when it names no record of the table, or one within them;
    // an empty code never does.
    static bool Passes(CRangePrintTable& table, const std::string& code, int width) {
        if (code.empty())
            return false;
        const std::string key = KeyText(code, width);
        return table.GetEqual(0, key.data(), width) < 0 || PassesBounds(table);
    }

    // A sales line's amount, or what remains to pay of the action's document; 0 when the
    // action refers to none that can be read.
    double Amount(const HistAction& action) {
        if (action.TypeAction() == CHistAction::kLigneVente)
            return m_lines.GetEqualLigne(action.TypePiece(), action.Prefixe(), action.Numero(),
                                         action.NumLigne(), action.OrdreLigne()) >= 0
                       ? m_lines.Rec().MontantNetHT()
                       : 0;
        if (action.TypePiece() == kAucunePiece)
            return 0;
        sPieceKey key;
        key.type = int8_t(action.TypePiece());
        key.SetPrefixe(action.Prefixe());
        key.numero = action.Numero();
        return m_documents.GetEqualPiece(key) >= 0 ? m_documents.Rec().NetAPayer() : 0;
    }

    SPrintCRM& m_job;
    CProgressPrintDlg m_progress;
    CPiece m_documents;
    CLigne m_lines;
    bool m_cancelled = false;
};

} // namespace

CPrintCRM::CPrintCRM(SPrintCRM* job) : CPrintDlg(tx::rec::KRstat::kTable, job), m_crm(job) {
    m_general.SetPrintJob(job);
    m_general.SetDicoTable(tx::rec::HistAction::kTable);
    AddPage(&m_general);
    AddPage(&m_deals);
    AddPage(&m_representatives);
    AddPage(&m_customers);
    SetSelectionPages({&m_customers});
    SetReportTitle(tx::core::ResourceText(ids::kImpressionRelationClient));
}

BOOL CPrintCRM::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    SetWindowText(GetReportTitle().c_str());
    m_general.SetDates(&m_crm->Start, &m_crm->End, GetReportTitle(), false);
    // Opened on the current customer alone: its bounds page has no use.
    if (m_crm->PrintSelection != 0)
        ShowSelectionPages(false);
    return TRUE;
}

bool CPrintCRM::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintCRM& job = *m_crm;
    if (m_customers.IsActivated() && m_customers.IsWindow()) {
        job.CustomerCriteria = CriteresClient(m_customers.TakeRange());
        job.Customers.Criteres = &job.CustomerCriteria;
        job.Customers.SetCondition(m_customers.GetCondition());
        job.CustomersBounded = true;
    }
    if (const auto deals = TakeBounds(m_deals, job.Deals)) {
        job.SetDealBounds(*deals);
        job.DealsBounded = true;
    }
    if (const auto representatives = TakeBounds(m_representatives, job.Representatives)) {
        job.SetRepresentativeBounds(*representatives);
        job.RepresentativesBounded = true;
    }
    job.Actions.SetCondition(m_general.GetCondition());
    return true;
}

void GatherActions(SPrintCRM& job) {
    job.Detail = CrmWorkTable(DetailKey(job.Order, job.DealsOnly));
    CrmGathering(job).Run();
}

bool PrintCRM(const std::vector<int32_t>& selection) {
    auto job = std::make_unique<SPrintCRM>();
    job->Selection = selection;
    const Chaine title = tx::core::ResourceText(ids::kImpressionRelationClient);
    CPrintCRM dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    GatherActions(*job);
    job.release()->Run(&ReportCRM, tx::core::ResourceText(ids::kTitreRelationClient), nullptr);
    return true;
}

} // namespace tx::print::crm
