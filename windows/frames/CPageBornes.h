// A wizard page of two code bounds: the lookups made over the page's place-holders, and the
// label beside each following the code it shows.
#pragma once

#include "windows/controls/CodeLookupEdits.h"
#include "windows/frames/CPageAssistant.h"

class CPageBornes : public CPageAssistant {
public:
    CPageBornes(UINT templateId, UINT title, UINT subtitle, const tx::windows::BornesPaire& bornes)
        : CPageAssistant(templateId, title, subtitle), m_bornes(bornes) {}
    BOOL OnInitDialog() override;
    const tx::windows::BornesPaire& Bornes() const { return m_bornes; }
    // False when the page's place-holders could not take the lookups.
    bool IsInitialise() const { return m_initialise; }
    tx::windows::BornesPaire m_bornes;

protected:
    LRESULT OnLookupChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool m_initialise = false;
};
