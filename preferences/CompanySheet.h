// A sheet whose pages edit the company record in place (the buffer of the application's company
// table): OK runs the sheet's own sequence and ends it when that succeeds; Cancel puts the whole
// record back as it was when the sheet was built. Each sheet destroys its window in its own
// destructor, before its member pages go.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <vector>

class CSociete;

class CCompanySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CCompanySheet)
public:
    // The OK sequence; false, the sheet staying open, when a check refused.
    virtual bool OnOK() = 0;
    // Puts the company record back as it was when the sheet was built, and ends the sheet.
    void OnCancel();

protected:
    // `tree`: the pages in a tree rather than in tabs.
    CCompanySheet(UINT caption, CSociete& company, bool tree, CWnd* parent, UINT selectPage);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // What else the sheet puts back on Cancel.
    virtual void OnCancelled() {}

    CSociete& m_company;

private:
    std::vector<unsigned char> m_snapshot;
};
