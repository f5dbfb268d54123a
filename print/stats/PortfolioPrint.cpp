/*
 * Turns the pages of three portfolio dialogs into a job whose own filter picks the document lines
 * that a report then plays. RunPortfolio creates the job, lends it to the dialog and, unless the
 * dialog was cancelled, releases it to Run with PlayPortefeuille as callback. ValidateOptions
 * copies the pages' choices into the job and then sets the job as filter value of its line table,
 * so later walks test lines against those choices. The order filters also leave the order in
 * job.Documents and, for customer orders, the customer in job.Parties, where the report goes on to
 * use them.
 */
#include "print/stats/PortfolioPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "platform/os/RegKey.h"
#include "print/options/RangeFilters.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

#include <cstring>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Ligne;

// The portfolios' names (their dialogs', previews' and PDF files' titles).
constexpr uint32_t kCustomerOrdersName = 5786, kSupplierOrdersName = 5788, kQuotesName = 5795;
constexpr uint32_t kPortfolioKindVariable = 18651;

int8_t PortfolioDocumentKind(PortfolioKind kind) {
    switch (kind) {
    case PortfolioKind::CustomerOrders:
        return int8_t(tx::documents::kCommandeClient);
    case PortfolioKind::SupplierOrders:
        return int8_t(tx::documents::kCommandeFournisseur);
    case PortfolioKind::Quotes:
        break;
    }
    return int8_t(tx::documents::kDevis);
}

const char* PortfolioFamily(PortfolioKind kind) {
    switch (kind) {
    case PortfolioKind::CustomerOrders:
        return "CommandesClients";
    case PortfolioKind::SupplierOrders:
        return "CommandesFourn";
    case PortfolioKind::Quotes:
        break;
    }
    return "PortefeuilleDevis";
}

// Customer orders must keep getting a CLigneEtatComCli: the report's item walk casts Lines back to
// that class without a check.
std::unique_ptr<CLignePortefeuille> PortfolioLines(PortfolioKind kind) {
    switch (kind) {
    case PortfolioKind::CustomerOrders:
        return std::make_unique<CLigneEtatComCli>();
    case PortfolioKind::SupplierOrders:
        return std::make_unique<CLigneEtatComFrn>();
    case PortfolioKind::Quotes:
        break;
    }
    return std::make_unique<CLigneEtatDevis>();
}

// Whether `value` lies within the bounds, compared byte by byte; an empty bound does not bound.
bool PortfolioWithin(const std::string& value, const Chaine& from, const Chaine& to) {
    // Both bounds are inclusive, but a longer text sorts after its own prefix: with bounds B to D,
    // the value D passes while D1 compares greater than D and is refused.
    return (from.IsEmpty() || std::strcmp(value.c_str(), from.c_str()) >= 0) &&
           (to.IsEmpty() || std::strcmp(value.c_str(), to.c_str()) <= 0);
}

// The periods, currencies and warehouses chosen.
bool PortfolioWithinBounds(SPrintPortefeuille& job, const PortfolioLineFields& line) {
    if (!WithinPeriod(line.delivery, job.DeliveryStart, job.DeliveryEnd) ||
        !WithinPeriod(line.date, job.PeriodStart, job.PeriodEnd))
        return false;
    // The bounds are currency labels while the line holds a code, so the currency record has to be
    // read first. Once a bound is set, a line whose code is not found is refused; with neither
    // bound there is no lookup.
    if (!job.CurrencyLabelFrom.IsEmpty() || !job.CurrencyLabelTo.IsEmpty()) {
        const std::string code = FixedKey(line.currency, Ligne::kCodeDeviseWidth);
        if (job.Currencies.GetEqualKey(code.data(), 0, int(code.size())) < 0 ||
            !PortfolioWithin(FieldText(job.Currencies.Rec().Libelle()), job.CurrencyLabelFrom,
                             job.CurrencyLabelTo))
            return false;
    }
    return (job.DepotFrom.IsEmpty() && job.DepotTo.IsEmpty()) ||
           PortfolioWithin(FieldText(line.depot), job.DepotFrom, job.DepotTo);
}

// An order line of an order read into the job's documents, open or settled as chosen, within
// the bounds; its delivery date falls back on the order's, else on the order's date.
bool PortfolioOrderSelected(SPrintPortefeuille& job, PortfolioLineFields& line) {
    // The kind is tested first, which spares a document read for lines of other kinds. A
    // successful read leaves job.Documents on the order, and PortfolioCustomerSelected depends on
    // it.
    if (line.kind != job.DocumentKind || job.Documents.GetEqualPiece(line.document) < 0)
        return false;
    const tx::rec::Piece document = job.Documents.Rec();
    const bool closed = document.EtatTransfert() != 0;
    if (closed && job.Orders == PortfolioOrders::NotDelivered)
        return false;
    // This has to come before the bounds test, so that the delivery period is checked against the
    // completed date.
    if (!line.delivery.IsValid())
        line.delivery =
            document.DateSeconde().IsValid() ? document.DateSeconde() : document.DatePiece();
    if (!PortfolioWithinBounds(job, line))
        return false;
    if (job.Orders == PortfolioOrders::NotDelivered && line.remaining == 0)
        return false;
    // Settled takes the lines of a closed order whatever remains, and those of an open order with
    // nothing remaining. On an open order, a line with 3 remaining passes for NotDelivered and
    // fails for Settled; with 0 remaining it is the reverse. On a closed order either line passes
    // for Settled.
    return !(job.Orders == PortfolioOrders::Settled && !closed && line.remaining != 0);
}

// The order's customer, within the customer page's bounds and filter.
bool PortfolioCustomerSelected(SPrintPortefeuille& job) {
    const std::string code =
        FixedKey(job.Documents.Rec().CodeTiers(), tx::rec::Client::ksCliCodeWidth);
    return job.Parties.GetEqual(0, code.data(), int(code.size())) >= 0 &&
           job.Parties.IsInFilter() && job.Parties.IsInCondition();
}

// The fields a portfolio's filter reads, alike on a document line and on a kit component's.
template <class LineRecord>
PortfolioLineFields LineFields(const LineRecord& line, const void* buffer) {
    PortfolioLineFields fields;
    fields.kind = line.TypePiece();
    // The document key is taken from the first bytes of the record, so both record types have to
    // begin with it.
    std::memcpy(&fields.document, buffer, sizeof fields.document);
    fields.date = line.DateLigne();
    fields.delivery = line.DateLivraison();
    fields.remaining = line.QuantiteRestante();
    fields.currency = line.CodeDevise();
    fields.depot = line.CodeDepot();
    return fields;
}

} // namespace

bool CLignePortefeuille::IsInFilter() {
    auto* job = static_cast<SPrintPortefeuille*>(GetFilterValue());
    if (job == nullptr)
        return true;
    Ligne line = Rec();
    PortfolioLineFields fields = LineFields(line, GetBuffer());
    if (!Selects(*job, fields))
        return false;
    // Writes the date Selects settled on back to the record, so that group breaks and printing by
    // delivery date see the order's date on a line that had none.
    line.SetDateLivraison(fields.delivery);
    return true;
}

bool CLigneEtatComCli::Selects(SPrintPortefeuille& job, PortfolioLineFields& line) {
    return PortfolioOrderSelected(job, line) && PortfolioCustomerSelected(job);
}

int32_t CLigneEtatComCli::GetFirstForArticle(std::string_view code) {
    const std::string low =
        FixedKey(code, Ligne::kCodeArticleWidth) + char(tx::documents::kCommandeClient);
    // Low and high bounds are the same bytes, so the range holds a single item and kind. Key 7 has
    // the item code first and the kind after it.
    SetCurKey(7);
    SetKeyRange(7, low.data(), int(low.size()), low.data(), int(low.size()));
    return GetFirst();
}

int32_t CLigneCompEtatComCli::GetFirstForArticle(std::string_view code) {
    // Here the kind byte precedes the item code, the reverse of the line table's key 7, so the two
    // prefixes cannot be exchanged.
    const std::string low =
        char(tx::documents::kCommandeClient) + FixedKey(code, Ligne::kCodeArticleWidth);
    SetCurKey(4);
    SetKeyRange(4, low.data(), int(low.size()), low.data(), int(low.size()));
    return GetFirst();
}

bool CLigneCompEtatComCli::IsInFilter() {
    auto* job = static_cast<SPrintPortefeuille*>(GetFilterValue());
    if (job == nullptr)
        return true;
    // Components do not derive from CLignePortefeuille, so the two order tests are called here
    // directly. A new test in CLigneEtatComCli::Selects has to be repeated here to keep kits and
    // plain lines alike.
    tx::rec::LigneComp component = Rec();
    PortfolioLineFields fields = LineFields(component, GetBuffer());
    if (!PortfolioOrderSelected(*job, fields) || !PortfolioCustomerSelected(*job))
        return false;
    component.SetDateLivraison(fields.delivery);
    return true;
}

bool CLigneEtatComFrn::Selects(SPrintPortefeuille& job, PortfolioLineFields& line) {
    return PortfolioOrderSelected(job, line);
}

bool CLigneEtatDevis::Selects(SPrintPortefeuille& job, PortfolioLineFields& line) {
    // A quote line is taken with its dates as they stand.
    return line.kind == job.DocumentKind && PortfolioWithinBounds(job, line);
}

SPrintPortefeuille::SPrintPortefeuille(PortfolioKind kind)
    : Kind(kind), DocumentKind(PortfolioDocumentKind(kind)),
      Parties(kind == PortfolioKind::SupplierOrders ? tx::rec::Fourn::kTable
                                                    : tx::rec::Client::kTable,
              {kind == PortfolioKind::SupplierOrders ? "sFrnCode" : "sCliCode"},
              {kind == PortfolioKind::SupplierOrders ? "sFrnRaisonSoc" : "sCliRaisonSoc"},
              kind == PortfolioKind::SupplierOrders ? nullptr : "Statut"),
      Lines(PortfolioLines(kind)) {
    TableNumber = int32_t(Ligne::kTable);
    ReportName = Chaine(PortfolioFamily(kind));
}

CEtatPortefeuille::CEtatPortefeuille(SPrintPortefeuille* job, uint32_t reportName)
    : CPrintDlg(Ligne::kTable, job), m_portfolio(job) {
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) +
                   tx::core::ResourceText(reportName));
}

void CEtatPortefeuille::AddPages(COptionPeriode& general,
                                 std::unique_ptr<CRangeOptionPage> parties) {
    m_general = &general;
    m_parties = std::move(parties);
    AddPage(m_general);
    AddPage(m_parties.get());
    AddPage(&m_items);
    if ((m_generics = GenericItemsPage()))
        AddPage(m_generics.get());
    AddPage(&m_currencies);
    if (AppTables::Get().PlusieursDepots()) {
        m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
}

BOOL CEtatPortefeuille::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    SPrintPortefeuille& job = *m_portfolio;
    BindDates(job);
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

bool CEtatPortefeuille::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintPortefeuille& job = *m_portfolio;
    TakeGeneral(job);
    job.ItemPageShown = m_items.IsActivated() && m_items.IsWindow();
    if (job.ItemPageShown)
        job.Items.SetRange(m_items.TakeRange());
    if (TakeGenericBounds(m_generics.get(), job.Items))
        job.ItemPageShown = true;
    // The report's PartySelected tests the party bounds only with this flag set; a page that was
    // not opened leaves the range untouched.
    job.PartyPageShown = m_parties->IsActivated() && m_parties->IsWindow();
    if (job.PartyPageShown)
        job.Parties.SetRange(m_parties->TakeRange());
    // The currency page's choices once shown, else the report's last choice.
    if (m_currencies.Exists()) {
        job.InEuro = m_currencies.LocalCurrency() ? 1 : 0;
        job.CurrencyLabelFrom = m_currencies.FirstLabel();
        job.CurrencyLabelTo = m_currencies.LastLabel();
    } else {
        job.InEuro =
            ERegValue(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale").GetBool(true) ? 1 : 0;
    }
    // Empty bounds switch off two things: the warehouse test of the line filter and the report's
    // grouping by warehouse.
    if (!m_depots || !m_depots->GetDepotRange(job.DepotFrom, job.DepotTo))
        job.DepotFrom = job.DepotTo = Chaine();
    job.KeyRange.key = GetSortKeyNumber();
    const CTriVariableComboPrint* orders = m_general->GetSortVariableCombo();
    job.SortVariable = orders != nullptr ? int32_t(orders->GetSortVariable()) : 0;
    const EIxIndex* order = orders != nullptr ? orders->GetSelectedIndex() : nullptr;
    // A missing order, segment or variable leaves KindLeads false. The report then walks the key
    // without a kind prefix, and the line filter drops the other kinds.
    job.KindLeads = order != nullptr && order->Count() > 0 &&
                    order->Segments()[0].variable != nullptr &&
                    order->Segments()[0].variable->GetAccelerator() == kPortfolioKindVariable;
    // Set after the choices are in the job, since the filter reads them from it. The pointer stays
    // valid because Lines and Components are members of the job itself.
    job.Lines->SetFilter(&job, 0);
    if (job.Kind == PortfolioKind::CustomerOrders)
        job.Components.SetFilter(&job, 0);
    return true;
}

CEtatCommandes::CEtatCommandes(SPrintPortefeuille* job)
    : CEtatPortefeuille(job, kCustomerOrdersName) {
    AddPages(m_page, std::make_unique<COptionClient>());
}

void CEtatCommandes::TakeGeneral(SPrintPortefeuille& job) {
    job.Orders = m_page.Orders();
    job.PrintDetail = !m_page.IsDetailLeftOut();
    // WithComponents is taken for customer orders alone; in the other portfolios it keeps its
    // default false, so the report's component branches stay off.
    job.WithComponents = m_page.WithComponents();
}

void CEtatCommandes::BindDates(SPrintPortefeuille& job) {
    m_page.SetDates(&job.PeriodStart, &job.PeriodEnd, GetReportTitle(), false);
    m_page.SetDatesLivraison(&job.DeliveryStart, &job.DeliveryEnd, GetReportTitle());
}

CEtatCommandesFourn::CEtatCommandesFourn(SPrintPortefeuille* job)
    : CEtatPortefeuille(job, kSupplierOrdersName) {
    AddPages(m_page, std::make_unique<COptionFournisseur>());
}

void CEtatCommandesFourn::TakeGeneral(SPrintPortefeuille& job) {
    job.Orders = m_page.Orders();
    job.PrintDetail = !m_page.IsDetailLeftOut();
}

void CEtatCommandesFourn::BindDates(SPrintPortefeuille& job) {
    m_page.SetDates(&job.PeriodStart, &job.PeriodEnd, GetReportTitle(), false);
    m_page.SetDatesLivraison(&job.DeliveryStart, &job.DeliveryEnd, GetReportTitle());
    m_page.SetLibelleReception();
}

CEtatDevis::CEtatDevis(SPrintPortefeuille* job) : CEtatPortefeuille(job, kQuotesName) {
    AddPages(m_page, std::make_unique<COptionClient>());
}

void CEtatDevis::TakeGeneral(SPrintPortefeuille& job) {
    job.Orders = PortfolioOrders::All;
    job.PrintDetail = !m_page.IsDetailLeftOut();
    job.WantedQuoteState = m_page.QuoteState();
    // A negative state means no choice: -1 switches the filter off, while 0 keeps the quotes in
    // state 0.
    job.QuoteStateFilter = job.WantedQuoteState >= 0;
}

void CEtatDevis::BindDates(SPrintPortefeuille& job) {
    m_page.SetDates(&job.PeriodStart, &job.PeriodEnd, GetReportTitle(), false);
    m_page.SetDatesLivraison(&job.DeliveryStart, &job.DeliveryEnd, GetReportTitle());
}

namespace {

template <class Dialog> bool RunPortfolio(PortfolioKind kind, uint32_t name) {
    // The job is declared before the dialog that points to it, so it outlives the dialog's use of
    // it and is freed here when the dialog is cancelled.
    auto job = std::make_unique<SPrintPortefeuille>(kind);
    Dialog dialog(job.get());
    const Chaine title = tx::core::ResourceText(name);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // release ends the ownership here: nothing in this function deletes the job once Run is
    // called. The sort index comes from the dialog, which must therefore still exist.
    job.release()->Run(&PlayPortefeuille, runTitle, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace

bool PrintPortefeuilleCommandesClients() {
    return RunPortfolio<CEtatCommandes>(PortfolioKind::CustomerOrders, kCustomerOrdersName);
}

bool PrintPortefeuilleCommandesFourn() {
    return RunPortfolio<CEtatCommandesFourn>(PortfolioKind::SupplierOrders, kSupplierOrdersName);
}

bool PrintPortefeuilleDevis() {
    return RunPortfolio<CEtatDevis>(PortfolioKind::Quotes, kQuotesName);
}

} // namespace tx::print::stats
