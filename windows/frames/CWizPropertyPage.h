// The base of every wizard page: the help topic of the page's template on the help command and
// on F1 (which the window system turns into a help request to the page), unless the page says it
// has none, and lookup edits that
// open the modal lookup dialog of their table (a wizard has no list windows to open). The lookup
// dialog belongs to the lists, which install it at start-up.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <functional>

class GEditCombo;

class CWizPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CWizPropertyPage)
public:
    CWizPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, UINT nIDHeaderTitle = 0,
                     UINT nIDHeaderSubTitle = 0);

    // Empty: derived pages call it first.
    void DoDataExchange(CDataExchange* pDX) override;
    // F1 in the page asks the page for help (WM_HELP).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // WM_HELP: the page's help topic, the request answered; a page without topic leaves it
    // unanswered.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Runs the modal lookup dialog of `edit`'s table over `page`; an empty handler takes it
    // back.
    using LookupDialog = std::function<void(GEditCombo& edit, CWnd& page)>;
    static void SetLookupDialog(LookupDialog dialog);

    // The page has no help topic: F1 and the help command ask for nothing.
    void WithoutHelp() { m_nIDHelp = 0; }

protected:
    void OnHelp();
    // A lookup edit asks for its list (lParam: the edit): the modal lookup dialog instead.
    LRESULT OnOpenList(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
