// A web text of a record (its web description, a family's web header): a rich text of the
// descriptions table under a kind and the record's code, read into the page's editor once per
// record shown and written back by the card's save (an empty text removes the stored one).
#pragma once

#include "core/Chaine.h"
#include "windows/controls/AutoRichEditCtrl.h"

#include <cstdint>
#include <functional>
#include <string_view>

class CWnd;

namespace tx::cards::items {

class WebText {
public:
    enum : long { kMaxLength = 4000 };
    explicit WebText(uint8_t kind) : m_kind(kind) {}

    // Makes the editor in place of the page's control `id`; `onTyped` hears the user's changes.
    void Create(CWnd& page, UINT id, std::function<void()> onTyped);
    // Reads the text of `code` unless it was read for the record shown (none for a new one).
    void Read(std::string_view code, bool newRecord);
    void Forget() { m_read = false; }
    bool IsRead() const { return m_read; }
    // The text as the editor holds it, as RTF; empty when the editor holds no text.
    std::string Text();
    // Writes the text of `code` when it was read for the record.
    void Store(std::string_view code);

private:
    uint8_t m_kind;
    CAutoRichEditCtrl m_editor;
    std::function<void()> m_onTyped;
    bool m_read = false;
    bool m_loading = false;
};

} // namespace tx::cards::items
