// The left pane of the print events log: the period ("Du", "Au"; an empty date leaves its side
// open) and the kinds of event of the log, each ticked to be shown. Any change, and the
// "Actualiser" button, asks the window to read the log again and rebuild its report.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/FormView.h"
#include "windows/controls/DateEdits.h"

#include <set>
#include <string>
#include <vector>

class EPrintEventsParams;

class CPrintEventsParamsForm : public CFormView {
    DECLARE_DYNCREATE(CPrintEventsParamsForm)
public:
    enum : UINT {
        kTemplate = 9160,
        kFirstDay = 7752,
        kLastDay = 7753,
        kEvents = 7754,
        kRefresh = 7755
    };
    // Posted to the parent frame when the parameters changed or the user asks for a refresh.
    static constexpr UINT kMsgRefresh = 0x94B;

    CPrintEventsParamsForm();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;

    // The period edits edit the parameters' days in place.
    void SetParams(EPrintEventsParams* params);
    // Lists `kinds`: a kind listed before keeps its tick, a new one comes ticked.
    void FillEventList(const std::set<std::string>& kinds);
    std::set<std::string> SelectedEvents() const;

    CCheckListBox& EventList() { return m_events; }
    CDateEdit& FirstDayEdit() { return m_firstDay; }
    CDateEdit& LastDayEdit() { return m_lastDay; }

protected:
    void OnEventChecked();
    void OnRefresh() { AskRefresh(); }
    LRESULT OnDayModified(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void AskRefresh();

    CDateEdit m_firstDay;
    CDateEdit m_lastDay;
    CCheckListBox m_events;
    std::vector<std::string> m_codes; // the kind of each line
    bool m_filling = false;
};
