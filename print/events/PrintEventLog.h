// The print events log window ("Journal des événements"): the dossier's event log, with on the
// left the form of its parameters (the period and the kinds of event it holds, each ticked to
// be shown) and on the right the preview of the report of the chosen events, built as soon as
// the window opens and again whenever the parameters change or the user refreshes it.
#pragma once

#include "core/Chaine.h"
#include "dossier/EEventLog.h"
#include "platform/ui/Frame.h"

#include <memory>

class CPrintDoc;
class CPrintEventsParamsForm;
class CPrintEventsView;
class EPrintEventsParams;

class CPrintEventLogFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CPrintEventLogFrame)
public:
    CPrintEventLogFrame();
    ~CPrintEventLogFrame() override;

    CPrintEventsParamsForm* Form() const { return m_form; }
    CPrintEventsView* View() const { return m_view; }
    EPrintEventsParams& Params() const { return *m_params; }
    CPrintDoc* Document() const;

protected:
    BOOL OnCreateClient(CCreateContext* pContext) override;
    // Lists the log's kinds again, takes the form's choice and rebuilds the report.
    LRESULT OnRefresh(WPARAM, LPARAM);
    // The text of the window's tab.
    LRESULT OnTabText(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    EEventLog m_log;
    CPrintEventsParamsForm* m_form = nullptr;
    CPrintEventsView* m_view = nullptr;
    Chaine m_title;
    std::unique_ptr<EPrintEventsParams> m_params;
};

class CDocTemplate;

namespace tx::print {

// The template of the window; the application registers it for the print events log.
CDocTemplate* NewPrintEventLogTemplate();
// Command 20496: the window, opened on the current dossier's log; null when it could not open.
CPrintEventLogFrame* OpenPrintEventLog();

} // namespace tx::print
