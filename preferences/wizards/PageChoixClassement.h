// The first page of the classification wizards: the whole table (Finish at once) or one
// selection that leads to its range page (Next). `CPageChoixSommeil` adds the date since which
// suppliers and representatives must have documents (two months before today at first).
#pragma once

#include "platform/engine/EDate.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/CPageAssistant.h"

#include <vector>

class CPageChoixClassement : public CPageAssistant {
public:
    // A selection radio and the range page it leads to.
    struct Selection {
        unsigned radio;
        UINT page;
    };
    CPageChoixClassement(UINT templateId, std::vector<Selection> selections);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The range page chosen; 0 for the whole table.
    UINT PageChoisie() const { return m_page; }
    // Only the whole table may be chosen.
    bool m_selectionVerrouillee = false;
    // An introduction page comes before this one: Back is offered too.
    bool m_introduction = false;

private:
    void BoutonsChoix();

    std::vector<Selection> m_selections;
    UINT m_page = 0;
};

class CPageChoixSommeil : public CPageChoixClassement {
public:
    // `titreDePage`: the sheet takes the page's caption as its title.
    CPageChoixSommeil(UINT templateId, std::vector<Selection> selections, bool titreDePage);
    BOOL OnInitDialog() override;
    const EDate& Depuis() const { return m_depuis; }

private:
    bool m_titreDePage;
    EDate m_depuis;
    CDateEdit m_date;
};
