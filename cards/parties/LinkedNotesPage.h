// The notes page of a customer or supplier card: the memo in its rich-text editor and the
// record's external link (a file, a folder or an internet address of up to 127 characters), with
// a button that opens it, shown while the link is filled.
#pragma once

#include "cards/parties/NotesPage.h"
#include "windows/controls/LienExterne.h"

#include <cstdint>
#include <string_view>

namespace tx::parties {

class LinkedNotesPage : public NotesPage {
public:
    enum : UINT { kLink = 28159, kOpenLink = 28161 };

    // The link is the text of `linkVariable`, at `linkOffset` of the card's record.
    LinkedNotesPage(CFichiersView& card, UINT templateId, CMemos& memo, bool& shown,
                    uint32_t linkVariable, uint32_t linkOffset);

    BOOL OnInitDialog() override;
    void Reload() override;

protected:
    void OnOpenLink();
    DECLARE_MESSAGE_MAP()

private:
    void OnLinkChanged();
    std::string_view Link() const;

    uint32_t m_linkVariable, m_linkOffset;
    tx::windows::LienExterne m_link;
};

} // namespace tx::parties
