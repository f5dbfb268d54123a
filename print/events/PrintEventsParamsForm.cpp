// The parameters' form of the print events log (see PrintEventsParamsForm.h).
#include "print/events/PrintEventsParamsForm.h"

#include "platform/ui/Frame.h"
#include "print/events/PrintEventsParams.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNCREATE(CPrintEventsParamsForm, CFormView)

BEGIN_MESSAGE_MAP(CPrintEventsParamsForm, CFormView)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CPrintEventsParamsForm::kEvents, OnEventChecked)
ON_BN_CLICKED(CPrintEventsParamsForm::kRefresh, OnRefresh)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnDayModified)
END_MESSAGE_MAP()

CPrintEventsParamsForm::CPrintEventsParamsForm() : CFormView(kTemplate) {}

BOOL CPrintEventsParamsForm::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFormView::Create(pParent, pContext))
        return FALSE;
    tx::windows::CreateInPlaceOf(m_firstDay, *this, kFirstDay);
    tx::windows::CreateInPlaceOf(m_lastDay, *this, kLastDay);
    tx::windows::CreateInPlaceOf(m_events, *this, kEvents);
    m_events.EnableChecks();
    return TRUE;
}

void CPrintEventsParamsForm::SetParams(EPrintEventsParams* params) {
    // The edits work on the days inside `params`, so it must outlive their use.
    m_firstDay.BindDate(&params->FirstDay());
    m_lastDay.BindDate(&params->LastDay());
}

void CPrintEventsParamsForm::FillEventList(const std::set<std::string>& kinds) {
    // Both sets are taken before the list and m_codes are replaced, since the old ticks can only
    // be read from those two together.
    const std::set<std::string> before(m_codes.begin(), m_codes.end());
    const std::set<std::string> ticked = SelectedEvents();
    // Ticks set while filling must not count as the user's: a refresh asked from here would fill
    // the list again, without end.
    m_filling = true;
    m_events.ResetContent();
    m_codes.assign(kinds.begin(), kinds.end());
    for (const std::string& kind : m_codes) {
        const int line = m_events.AddString(kind.c_str());
        // Example: with A ticked and B unticked before, a log that now holds A, B and C gives A
        // ticked, B unticked and C ticked. On the first filling every kind comes ticked.
        m_events.SetCheck(line, before.count(kind) == 0 || ticked.count(kind) != 0 ? 1 : 0);
    }
    m_filling = false;
}

std::set<std::string> CPrintEventsParamsForm::SelectedEvents() const {
    std::set<std::string> kinds;
    // Line n of the list stands for m_codes[n], so the list must keep the order in which
    // FillEventList adds the kinds.
    for (int line = 0; line < int(m_codes.size()) && line < m_events.GetCount(); ++line)
        if (m_events.GetCheck(line) != 0)
            kinds.insert(m_codes[size_t(line)]);
    return kinds;
}

void CPrintEventsParamsForm::OnEventChecked() {
    if (!m_filling)
        AskRefresh();
}

LRESULT CPrintEventsParamsForm::OnDayModified(WPARAM, LPARAM) {
    AskRefresh();
    return 0;
}

void CPrintEventsParamsForm::AskRefresh() {
    // Posted, so the handler of the edit or tick finishes before the list is filled again.
    if (CFrameWnd* frame = GetParentFrame())
        frame->PostMessage(kMsgRefresh);
}
