/*
 * Edits a currency and its dated rates. The stored history is copied into m_lines, a working table
 * that the grid shows and that typing or deleting a rate changes; only OnRecordSaved writes it
 * back. The card's date lives in m_line and its rate in the record, and ShowRate sets the two
 * together. Choosing a grid line or leaving the date field shows a rate, while leaving the rate
 * field files it under the current date. Searches and changes in m_lines are followed by setting
 * its range to the currency again, which the grid relies on.
 */
#include "cards/commerce/CDevisesView.h"

#include "core/Chaine.h"
#include "dictionary/rec/Devises.h"
#include "fields/ErBuffer.h"
#include "tables/base/Transaction.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"

#include <cstring>

namespace {

using tx::rec::Devises;
using tx::rec::HistDev;

constexpr int kCurrenciesRight = 89;
constexpr uint32_t kLineDate = 71013, kLineRate = 71014;

} // namespace

namespace tx::cards::commerce {

// Moving to a line of the grid brings its date and rate into the card.
void RateHistoryMsg::OnSetFocusLine(int row, uint32_t) {
    m_card.ShowLine(row);
}

} // namespace tx::cards::commerce

IMPLEMENT_DYNCREATE(CDevisesView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CDevisesView, tx::parties::ReferenceCard)
ON_COMMAND(ID_CARD_DELETE, OnDeleteLine)
ON_COMMAND(CDevisesView::kDeleteLine, OnDeleteLine)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDeleteLine)
END_MESSAGE_MAP()

CDevisesView::CDevisesView() : ReferenceCard(4387, kCode, kCurrenciesRight) {
    // The card opens on today's date, set before Create binds the date field to this memory.
    EDate today;
    today.Today();
    HistDev(m_line.data()).SetDateTaux(today);
}

CDevisesView::~CDevisesView() {
    // The grid goes before the working copy it shows.
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

BOOL CDevisesView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 71001) ||
        !Bind<EButton>(*this, kEuroZone, 71003) || !Bind(*this, kLabel, 71002) ||
        !Bind(*this, kUnit, 71510) || !Bind(*this, kSubUnit, 71509) || !Bind(*this, kSymbol, 71004))
        return FALSE;
    auto* rate = Bind(*this, kRate, 71005);
    if (!rate)
        return FALSE;
    // Leaving the rate field is what files the typed rate in the working history.
    rate->onLeft = [this] { EnterRate(); };
    m_rate = rate;
    tx::windows::CreateInPlaceOf(m_date, *this, kRateDate);
    // Bound to the card's own date, not to the record: the date is never saved.
    if (!m_date.IsWindow() ||
        !m_date.Bind(kTypeDate, m_line.data() + HistDev::kDateTauxOffset, HistDev::kDateTauxWidth))
        return FALSE;
    m_date.InitControl();
    m_date.SetFlag(EControl::kImmediateUpdate, true);
    m_date.onLeft = [this] { OnDateLeft(); };
    if (!m_grid.CreateInPlace(this, kHistoryPlace))
        return FALSE;
    m_grid.AttachMsg(&m_msg);
    m_grid.AttachData(&m_lines);
    m_grid.AddCol(kLineDate);
    m_grid.AddCol(kLineRate);
    // Rates are typed in the card, for its date; the grid shows and chooses lines.
    m_grid.SetReadOnly(true);
    m_grid.SetModeInsert(false);
    return TRUE;
}

// Gives an empty code when there is no record, which the callers treat as having no history.
Chaine CDevisesView::Code() {
    return GetRecordBuffer() ? tx::parties::FieldText(Devises(GetRecordBuffer()).Code()) : Chaine();
}

// Once the card is modified, m_lines may hold rates not yet saved; reloading it then would lose
// them.
void CDevisesView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (GetRecordBuffer() && !IsModified())
        LoadHistory();
}

// The range is opened first so that the deletion empties the whole working table, including lines
// of the currency shown before. A currency not yet stored, at position -1, then starts with no
// lines.
void CDevisesView::LoadHistory() {
    const Chaine code = Code();
    m_lines.SetKeyRange(0, nullptr, 0, nullptr, 0);
    m_lines.DeleteLoop();
    if (GetPosition() != -1 && !code.IsEmpty()) {
        CHistDev stored;
        stored.SetRangeDevise(code);
        for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext()) {
            // Only the stored part of the line is copied between the two tables, here and when
            // saving.
            std::memcpy(m_lines.GetBuffer(), stored.GetBuffer(), HistDev::kStoredLength);
            if (m_lines.Insert() < 0)
                break;
        }
    }
    m_lines.SetRangeDevise(code);
    if (m_grid.IsWindow())
        m_grid.Reset();
}

// Writes the record without calling OnModification, so looking through the history does not mark
// the card as modified.
void CDevisesView::ShowRate(const EDate& date, double rate) {
    HistDev(m_line.data()).SetDateTaux(date);
    m_date.SendMessage(tx::windows::kMsgRedisplay, 0, 0);
    if (GetRecordBuffer()) {
        Devises(GetRecordBuffer()).SetTaux(rate);
        m_rate->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
    }
}

// A row without a line is ignored. RePos must succeed before Rec is read, as it makes that line
// the current one.
void CDevisesView::ShowLine(int row) {
    const int32_t pos = m_grid.GetRowPosition(row);
    if (pos < 0 || m_lines.RePos(pos, false) < 0)
        return;
    ShowRate(m_lines.Rec().DateTaux(), m_lines.Rec().Taux());
}

// A date with no line of its own shows 0, not the rate of a neighbouring date. The range is set
// again after the search.
void CDevisesView::OnDateLeft() {
    const Chaine code = Code();
    const EDate date = RateDate();
    const bool found = !code.IsEmpty() && m_lines.GetEqualDate(code, date) >= 0;
    ShowRate(date, found ? m_lines.Rec().Taux() : 0.0);
    m_lines.SetRangeDevise(code);
}

// Nothing is filed without a code, for a rate of 0 or less, or on an unmodified card. The 0 that
// OnDateLeft shows for a new date therefore never becomes a line by itself.
void CDevisesView::EnterRate() {
    const Chaine code = Code();
    const double rate = GetRecordBuffer() ? Devises(GetRecordBuffer()).Taux() : 0.0;
    if (code.IsEmpty() || rate <= 0 || !IsModified())
        return;
    // The result is the position of the written line, negative on failure. After the grid is
    // rebuilt, the row with that position is selected: if 12 was written, the row whose position
    // is 12.
    const int32_t written = m_lines.SetTaux(code, RateDate(), rate);
    m_lines.SetRangeDevise(code);
    m_grid.Reset();
    for (int row = 0; written >= 0 && row < m_grid.GetRowCount(); ++row)
        if (m_grid.GetRowPosition(row) == written)
            m_grid.SetSelectedRows({row});
}

// Takes the first selected line out of the working copy only; the stored history keeps it until
// the currency is saved. The card then shows the line the grid has selected, or today's date with
// 0 when none is.
void CDevisesView::OnDeleteLine() {
    const std::vector<int> rows = m_grid.GetSelectedRows();
    if (rows.empty() || !CanModify())
        return;
    const int32_t pos = m_grid.GetRowPosition(rows.front());
    if (pos < 0 || m_lines.RePos(pos, false) < 0 || !m_lines.DeleteOne(pos))
        return;
    m_lines.SetRangeDevise(Code());
    m_grid.Reset();
    const std::vector<int> left = m_grid.GetSelectedRows();
    if (!left.empty()) {
        ShowLine(left.front());
    } else {
        EDate today;
        today.Today();
        ShowRate(today, 0.0);
    }
    // Reports the deletion as a field change, since no bound control does it.
    SendMessage(tx::windows::kMsgFieldModified, kDeleteLine, 0);
}

void CDevisesView::OnUpdateDeleteLine(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_grid.GetSelectedRows().empty());
}

// The old lines are deleted and the working ones inserted within one transaction. The first
// failure clears `ok`, which stops the copy and is passed to Finish.
void CDevisesView::OnRecordSaved() {
    const Chaine code = Code();
    CHistDev stored;
    stored.SetRangeDevise(code);
    // The stored history is replaced whole, or left as it was.
    TableTransaction transaction(stored);
    bool ok = stored.DeleteLoop();
    m_lines.SetRangeDevise(code);
    for (int32_t pos = m_lines.GetFirst(); ok && pos >= 0; pos = m_lines.GetNext()) {
        std::memcpy(stored.GetBuffer(), m_lines.GetBuffer(), HistDev::kStoredLength);
        ok = stored.Insert() >= 0;
    }
    transaction.Finish(ok);
    // The currency's rate is that of its latest line, 0 without any.
    stored.SetRangeDevise(code);
    // The rate is read from the stored history because the field may be showing that of an older
    // date chosen in the grid.
    Devises currency(GetRecordBuffer());
    currency.SetTaux(stored.GetFirst() >= 0 ? stored.Rec().Taux() : 0.0);
    m_rate->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
    // The currencies the cards and documents offer are those with a rate: this one's, new or
    // changed, counts from now on.
    CDevises().LoadListeDevises();
}
