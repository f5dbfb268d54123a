// The text side of reading and writing window, combo box and rich edit texts, and of
// clipboard memory; the controls themselves are behind the interfaces of WindowText.h.
#include "core/Chaine.h"
#include "core/WindowText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The bytes of buffer up to its first NUL (or its end).
Chaine UpToNul(const char* data, size_t size) {
    // The search stops at size, so data needs no NUL: with none, all size bytes are taken.
    const void* nul = std::memchr(data, '\0', size);
    const size_t len = nul ? static_cast<size_t>(static_cast<const char*>(nul) - data) : size;
    return Chaine(data, static_cast<int>(len));
}

} // namespace

Chaine& Chaine::SetFromWindowText(const IChaineWindow* wnd) {
    if (wnd == nullptr)
        return Empty();
    int len = wnd->GetWindowTextLength();
    // A negative length is taken as unknown, and up to 4096 characters are read.
    if (len < 0)
        len = 4096;
    std::vector<char> buffer(static_cast<size_t>(len) + 1, '\0');
    wnd->GetWindowText(buffer.data(), len + 1);
    // Cutting at the first NUL drops the unused end of the buffer when the window gave less than
    // announced.
    return *this = UpToNul(buffer.data(), buffer.size());
}

void Chaine::SetWindowText(IChaineWindow* wnd) const {
    if (wnd != nullptr)
        wnd->SetWindowText(c_str());
}

Chaine& Chaine::SetFromComboItem(const IChaineComboBox* combo, int index) {
    if (combo == nullptr)
        return Empty();
    // -1 stands for the selected item; with no selection either, the combo's own window text is
    // read.
    if (index == -1) {
        index = combo->GetCurSel();
        if (index == -1)
            return SetFromWindowText(combo);
    }
    const int len = combo->GetLBTextLen(index);
    if (len <= 0)
        return Empty();
    std::vector<char> buffer(static_cast<size_t>(len) + 1, '\0');
    // GetLBText is given no size, so the buffer relies on GetLBTextLen for its room, plus one byte
    // for the zero.
    combo->GetLBText(index, buffer.data());
    return *this = UpToNul(buffer.data(), buffer.size());
}

Chaine& Chaine::GetRichText(IChaineRichEdit* richEdit) {
    // Emptied first because the callback appends each chunk, and so that a null control gives an
    // empty text.
    Empty();
    if (richEdit == nullptr)
        return *this;
    richEdit->StreamOutRtf([this](const char* data, int size) {
        *this += Chaine(data, size);
        return size;
    });
    return *this;
}

void Chaine::SetRichText(IChaineRichEdit* richEdit) const {
    if (richEdit == nullptr)
        return;
    richEdit->SetRedraw(false);
    if (IsEmpty()) {
        richEdit->SetWindowText("");
    } else {
        int handedOut = 0;
        // Ten characters asked for four at a time go out as 4, 4, 2, then 0. handedOut is captured
        // by reference, so the callback must not be called after this block ends.
        richEdit->StreamInRtf([this, &handedOut](char* buffer, int size) {
            // A negative size is raised to 0, since clamp needs its upper bound not below the
            // lower one.
            const int count = std::clamp(GetLength() - handedOut, 0, std::max(size, 0));
            std::memcpy(buffer, c_str() + handedOut, static_cast<size_t>(count));
            handedOut += count;
            return count;
        });
    }
    // Drawing must be switched back on whichever branch ran.
    richEdit->SetRedraw(true);
    richEdit->Invalidate(true);
}

// size is the extent of the memory, which may be larger than the text; bytes after the first NUL
// are ignored.
Chaine& Chaine::SetFromGlobalMemory(const void* data, size_t size) {
    if (data == nullptr)
        return Empty();
    return *this = UpToNul(static_cast<const char*>(data), size);
}
