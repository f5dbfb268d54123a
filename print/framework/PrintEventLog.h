// The print events log window ("Journal des événements"): the dossier's event log, with on the
// left the kinds of event it holds, each ticked to be shown, and on the right the preview of the
// report of the ticked events, built as soon as the window opens and again whenever the choice
// of kinds changes.
#pragma once

#include "core/Chaine.h"
#include "dossier/EEventLog.h"
#include "platform/ui/Frame.h"

#include <memory>
#include <set>
#include <string>

class CPrintDoc;
class CTarlenAPView;
class QListWidget;
class QListWidgetItem;

class CPrintEventLogFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CPrintEventLogFrame)
public:
    // Posted by the frame to itself once its panes exist: fills the kinds and builds the report.
    static constexpr UINT kMsgRefresh = 0x94B;

    CPrintEventLogFrame();
    ~CPrintEventLogFrame() override;

    // The kinds of event the log holds, and those ticked.
    QListWidget* EventKinds() const { return m_kinds; }
    std::set<std::string> SelectedEvents() const;
    CTarlenAPView* View() const { return m_view; }
    CPrintDoc* Document() const;

protected:
    BOOL OnCreateClient(CCreateContext* pContext) override;
    LRESULT OnRefresh(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void FillEventList();
    void OnKindChanged(QListWidgetItem* item);
    // Plays the ticked events into the window's document.
    void CreateReport();

    EEventLog m_log;
    Chaine m_title;
    QListWidget* m_kinds = nullptr;
    CTarlenAPView* m_view = nullptr;
    bool m_filling = false;
};

class CDocTemplate;

namespace tx::print {

// The template of the window; the application registers it for the print events log.
CDocTemplate* NewPrintEventLogTemplate();
// Command 20496: the window, opened on the current dossier's log; null when it could not open.
CPrintEventLogFrame* OpenPrintEventLog();

} // namespace tx::print
