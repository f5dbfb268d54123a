#include "print/framework/lists/JournalDialog.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "print/framework/lists/JournalJob.h"
#include "resources/StringIds.h"
#include "tables/company/AppTables.h"

namespace tx::print {

namespace {
constexpr uint32_t kDateVariable = 17414, kPartyVariable = 17416, kRepresentativeVariable = 17440;
} // namespace

namespace {
std::unique_ptr<COptionPeriodeJournal> JournalPeriodPage(bool sales) {
    if (sales)
        return std::make_unique<COptionPeriodeJournalVente>();
    return std::make_unique<COptionPeriodeJournalAchat>();
}
std::unique_ptr<COptionPiecesJournal> JournalOptionsPage(bool sales) {
    if (sales)
        return std::make_unique<COptionPieceVente>();
    return std::make_unique<COptionPiecesAchat>();
}
} // namespace

CDlgPrintJournal::CDlgPrintJournal(SPrintJal* job)
    : CDlgPrintJournal(job, JournalPeriodPage(job->Side.sales), JournalOptionsPage(job->Side.sales),
                       tx::core::ResourceText(tx::res::ids::kImpressionPrefix) +
                           tx::core::ResourceText(job->Side.title)) {}

CDlgPrintJournal::CDlgPrintJournal(SPrintJal* job, std::unique_ptr<COptionPeriodeJournal> period,
                                   std::unique_ptr<COptionPiecesJournal> pieces,
                                   const Chaine& title, JournalPages more)
    : CPrintDlg(tx::rec::Piece::kTable, job), m_jal(job), m_period(std::move(period)),
      m_pieces(std::move(pieces)), m_more(std::move(more)) {
    m_pieces->SetJob(&job->Subtotals);
    AddPage(m_period.get());
    for (const auto& page : m_more.between)
        AddPage(page.get());
    AddPage(m_pieces.get());
    for (const auto& page : m_more.after)
        AddPage(page.get());
    if (AppTables::Get().PlusieursDepots()) {
        m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
    SetReportTitle(title);
}

BOOL CDlgPrintJournal::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    m_period->SetDates(&m_jal->Start, &m_jal->End, GetReportTitle(), false);
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

void CDlgPrintJournal::SetSortVariable(uint32_t variable) {
    CPrintDlg::SetSortVariable(variable);
    m_pieces->SetSortVariable(variable);
}

bool CDlgPrintJournal::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintJal& job = *m_jal;
    job.PrintDetail = m_period->IsDetailLeftOut() ? 0 : 1;
    const bool piecesOpened = m_pieces->IsActivated();
    if (piecesOpened)
        m_pieces->ReadBack();
    job.InEuro =
        ERegValue(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale").GetBool(true) ? 1 : 0;
    job.KeyRange.key = GetSortKeyNumber();
    // The order's variable after the fixed segments decides the groups.
    const CTriVariableComboPrint* orders = m_period->GetSortVariableCombo();
    const uint32_t variable = orders != nullptr ? orders->GetSortVariable() : kDateVariable;
    JournalSubtotals& subtotals = job.Subtotals;
    if (variable == kPartyVariable) {
        subtotals.groupMode = 2;
        if (!piecesOpened)
            subtotals.party = 1;
    } else if (variable == kRepresentativeVariable && job.Side.sales) {
        subtotals.groupMode = 3;
        if (!piecesOpened)
            subtotals.representative = 1;
    } else {
        subtotals.groupMode = 1;
    }
    if (!m_depots || !m_depots->GetDepotRange(m_jal->DepotFrom, m_jal->DepotTo))
        m_jal->DepotFrom = m_jal->DepotTo = Chaine();
    job.FillOptions();
    return true;
}

} // namespace tx::print
