#include "cards/parties/LinkedNotesPage.h"

#include "windows/CardView.h"
#include "windows/frames/CFichiersView.h"

#include <cstring>
#include <optional>
#include <string>

namespace tx::parties {

BEGIN_MESSAGE_MAP(LinkedNotesPage, NotesPage)
ON_BN_CLICKED(LinkedNotesPage::kOpenLink, OnOpenLink)
END_MESSAGE_MAP()

LinkedNotesPage::LinkedNotesPage(CFichiersView& card, UINT templateId, CMemos& memo, bool& shown,
                                 uint32_t linkVariable, uint32_t linkOffset)
    : NotesPage(card, templateId, memo, shown), m_linkVariable(linkVariable),
      m_linkOffset(linkOffset), m_link(*this, kLink, kOpenLink) {}

BOOL LinkedNotesPage::OnInitDialog() {
    NotesPage::OnInitDialog();
    if (PageEdit* link = BindRecordEdit(kLink, m_linkVariable)) {
        link->LimitText(int(tx::windows::LienExterne::kLongueurMax) + 1);
        link->onTyped = [this] { OnLinkChanged(); };
    }
    Reload();
    return TRUE;
}

std::string_view LinkedNotesPage::Link() const {
    const auto* text = reinterpret_cast<const char*>(m_view.GetRecordBuffer() + m_linkOffset);
    return {text, strnlen(text, tx::windows::LienExterne::kLongueurMax + 1)};
}

void LinkedNotesPage::Reload() {
    NotesPage::Reload();
    if (m_view.GetRecordBuffer())
        m_link.ShowOpenButton(Link());
}

void LinkedNotesPage::OnLinkChanged() {
    const std::optional<std::string> text = m_link.Typed();
    if (!text || !m_view.GetRecordBuffer())
        return;
    if (*text != Link()) {
        char* field = reinterpret_cast<char*>(m_view.GetRecordBuffer() + m_linkOffset);
        std::memset(field, 0, tx::windows::LienExterne::kLongueurMax + 1);
        std::memcpy(field, text->data(),
                    std::min(text->size(), size_t(tx::windows::LienExterne::kLongueurMax)));
        RelayToCard(tx::windows::kMsgFieldModified, kLink, 0);
    }
    m_link.ShowOpenButton(*text);
}

void LinkedNotesPage::OnOpenLink() {
    m_link.Open(Link());
}

} // namespace tx::parties
