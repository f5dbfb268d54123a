// The external link of a record (a file, a folder or an internet address) as the pages and tabs
// that carry one edit it: an edit of at most the field's 127 characters, where a longer text
// (pasted) is told and cut, and a button that opens the link with the desktop, shown only while
// there is a link. The window holding the two controls forwards the edit's changes here.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CWnd;

namespace tx::windows {

class LienExterne {
public:
    // The record's field: 127 characters and the terminating zero.
    static constexpr size_t kLongueurMax = 127;

    LienExterne(CWnd& parent, UINT editId, UINT openId);

    // The edit takes one character more than the field, so that a text too long is told.
    void Init();
    // The edit shows `link` without that counting as typed; the button follows.
    void Show(std::string_view link);
    // The edit's text after it changed: longer than the field, it is told (message 7042) and
    // cut in the edit. Nothing while the edit's text is being set here.
    std::optional<std::string> Typed();
    // The open button is shown while `link` is not empty.
    void ShowOpenButton(std::string_view link);
    // Opens `link` with the desktop's opener (a failure is told there); nothing when empty.
    void Open(std::string_view link);

private:
    void SetEditText(std::string_view text);

    CWnd& m_parent;
    UINT m_editId;
    UINT m_openId;
    bool m_setting = false;
};

} // namespace tx::windows
