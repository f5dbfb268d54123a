// The card of a table that has no card window of its own, built from the dictionary: every
// field the card edits (CardFieldsOf) on a row with its label and a bound control (an edit, a
// date edit, a check box, or a lookup edit over the table a code refers to), two columns of
// rows a page, the pages chosen by a tab bar. Everything else (the record copy, edit mode and
// its lock, saving, navigation, deletion) is the card base's; a deletion first asks the table
// class whether the record may go, as a list's deletion does.
#pragma once

#include "cards/generic/CardFields.h"
#include "platform/ui/Controls.h"
#include "windows/frames/CFichiersView.h"

#include <memory>
#include <vector>

class DDico;

namespace tx::cards {

class CardPage;

class CDicoCardView : public CFichiersView {
    DECLARE_DYNCREATE(CDicoCardView)
public:
    CDicoCardView();
    ~CDicoCardView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    // The table's own check of what still uses the record, the one a list's deletion asks.
    BOOL CanDelete() override;

    int GetPageCount() const { return int(m_pages.size()); }
    int GetActivePage() const { return m_activePage; }
    void ShowPage(int page);
    const std::vector<CardField>& GetFields() const { return m_fields; }
    // The control of a field's element, nullptr when the card does not show it.
    CWnd* FindFieldControl(uint32_t variable, int element = 0) const;

private:
    void BuildPage(int page, const DDico& dico);
    // The control of one field, created on `page` at `rect` and bound to its variable; nullptr
    // when it cannot be made.
    std::unique_ptr<CWnd> MakeControl(const CardField& field, const DDico& dico, CWnd& page,
                                      const CRect& rect, UINT id);

    std::vector<CardField> m_fields;
    std::vector<CWnd*> m_fieldControls;           // one per field, nullptr when none was made
    std::vector<std::unique_ptr<CWnd>> m_windows; // labels and controls
    std::vector<std::unique_ptr<CardPage>> m_pages;
    CTabCtrl m_tabs;
    int m_activePage = 0;
    uint32_t m_recordTextOffset = 0;
    bool m_hasRecordText = false;
};

} // namespace tx::cards
