// The dashboard page's rows read from the documents and the agenda: the quotes to follow up and
// the next appointments.
#include "print/dashboards/html/TableauDeBordPage.h"

#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "env/Time.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CCalendar.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace tx::print::dashboards {

namespace {

constexpr int kTableauDeBordMaxRows = 5;
// The key byte of the quotes, and the state of a quote in progress.
constexpr uint8_t kDashboardQuoteKind = tx::documents::kDevis, kDashboardQuoteInProgress = 1;
// Recurrence states whose events are plain ones (none, or an exception taken out of the
// series).
constexpr int32_t kDashboardNoRecurrence = 0, kDashboardRecurrenceException = 3;

} // namespace

Chaine CTableauDeBordPage::FollowUpRows(GDataTable& documents, const Chaine& block) {
    documents.SetKeyRange(0, &kDashboardQuoteKind, 1, &kDashboardQuoteKind, 1);
    std::vector<std::pair<EDate, int32_t>> quotes;
    for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
        const tx::rec::Piece quote(documents.GetBuffer());
        if (quote.EtatDevis() == kDashboardQuoteInProgress && quote.EtatTransfert() == 0 &&
            quote.DateValidite().IsValid())
            quotes.emplace_back(quote.DateValidite(), pos);
    }
    std::stable_sort(quotes.begin(), quotes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Chaine rows;
    int count = 0;
    for (const auto& [validity, pos] : quotes) {
        if (count == kTableauDeBordMaxRows || !(validity < m_reference))
            break;
        if (documents.RePos(pos) < 0)
            continue;
        rows += MergeTableauDeBordBlock(block, m_main);
        ++count;
    }
    return rows;
}

Chaine CTableauDeBordPage::AppointmentRows(const Chaine& block) {
    m_events = std::make_unique<CCalendarEvents>();
    m_events->LireTiers = true;
    m_main.AddTable(m_events->GetRubric(), m_events->GetBuffer());
    CCalendarReccurencePatterns patterns;
    const Chaine user = AppContext::Get().currentUser;
    const sTime now(1);
    unsigned char from[8];
    m_reference.ToBytes(from);
    std::memcpy(from + 4, &now, 4);
    Chaine rows;
    int count = 0;
    for (int32_t pos = m_events->GetGreaterEqual(1, from, 8);
         pos >= 0 && count < kTableauDeBordMaxRows; pos = m_events->GetNext()) {
        tx::rec::CalendarEvents event(m_events->GetBuffer());
        if (!user.IsEmpty() && TexteChamp(TexteChampZ(event.CodeUtilisateur())) != user)
            continue;
        // An occurrence of a series shows the series' time.
        const tx::dico::RecTime start = event.HeureDebut();
        const int32_t pattern = event.NumModeleRecurrence();
        const int32_t state = event.EtatRecurrence();
        if (pattern != 0 && state != kDashboardNoRecurrence &&
            state != kDashboardRecurrenceException && patterns.GetEqual(0, &pattern, 4) >= 0)
            event.SetHeureDebut(
                tx::rec::CalendarReccurencePatterns(patterns.GetBuffer()).HeureOccurrence());
        rows += MergeTableauDeBordBlock(block, m_main);
        event.SetHeureDebut(start);
        ++count;
    }
    // Outside the rows the record shows nothing.
    m_events->InitBuffer();
    return rows;
}

} // namespace tx::print::dashboards
