// What windows, combo boxes and rich edit controls offer the text conversions of Chaine.
//
// The window framework implements these small interfaces over its controls, so that the
// Chaine operations that read or write a control's text stay in core without knowing the
// toolkit. Texts cross them as Windows-1252 bytes. A combo box or rich edit is a window too:
// the window part is a virtual base so that a framework whose controls derive from its window
// class implements the window text once, in that class.
#pragma once

#include <functional>

class IChaineWindow {
public:
    virtual ~IChaineWindow() = default;
    // The length of the window's text; negative when it cannot tell.
    virtual int GetWindowTextLength() const = 0;
    // Copies at most size - 1 characters and a NUL into buffer; returns the count copied.
    virtual int GetWindowText(char* buffer, int size) const = 0;
    virtual void SetWindowText(const char* text) = 0;
};

class IChaineComboBox : public virtual IChaineWindow {
public:
    // The selected item, -1 for none.
    virtual int GetCurSel() const = 0;
    // The length of an item's text, -1 for a bad index.
    virtual int GetLBTextLen(int index) const = 0;
    // Copies the item's text and a NUL into buffer (GetLBTextLen + 1 bytes); returns its length.
    virtual int GetLBText(int index, char* buffer) const = 0;
};

class IChaineRichEdit : public virtual IChaineWindow {
public:
    // Hands the content out as RTF, chunk by chunk; sink returns how many bytes it took.
    using Sink = std::function<int(const char* data, int size)>;
    // Asks for RTF to read: source fills at most size bytes and returns the count (0 ends).
    using Source = std::function<int(char* buffer, int size)>;

    virtual void StreamOutRtf(const Sink& sink) = 0;
    virtual void StreamInRtf(const Source& source) = 0;
    virtual void SetRedraw(bool redraw) = 0;
    virtual void Invalidate(bool eraseBackground) = 0;
};
