// The base of the preference pages: the company record they edit in place (the buffer of the
// application's company table) and whether the page has been shown, since the sheet's OK works
// only on the pages the user saw.
#pragma once

#include "dictionary/rec/Societe.h"
#include "windows/frames/GResizablePage.h"

#include <memory>
#include <vector>

class EButton;
class EEdit;

class PrefPage : public GResizablePage {
    DECLARE_DYNAMIC(PrefPage)
public:
    PrefPage(UINT nIDTemplate, unsigned char* company);
    ~PrefPage() override;

    bool IsShown() const { return m_shown && IsWindow(); }

protected:
    tx::rec::Societe Company() const { return tx::rec::Societe(m_company); }
    // A bound edit in place of the template's control `id`, over `width` bytes of `type` at
    // `offset` of the company record; every valid change goes into the record at once.
    EEdit* BindCompanyEdit(UINT id, int16_t type, uint32_t offset, int width);
    // A check box in place of the template's `id`, over the company byte at `offset`.
    EButton* BindCompanyCheck(UINT id, uint32_t offset);
    // Called at the end of the page's OnInitDialog.
    void MarkShown() { m_shown = true; }
    // A bound control's new value (typed, or set by its arrows) goes into the record when it
    // lies within its limits.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    unsigned char* m_company;
    std::vector<std::unique_ptr<CWnd>> m_controls;

private:
    bool m_shown = false;
};
