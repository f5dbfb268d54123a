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
    tx::windows::BornesPaire m_bornes;

protected:
    LRESULT OnLookupChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
