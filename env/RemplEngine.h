// RemplEngine: merges values into letter, HTML page and dashboard templates. A template is
// parsed once into an ordered list of plain texts and variables «${name,options}», then
// rendered as often as needed, each variable asking a field access for its current value.
// Plain text, HTML (names decoded, values escaped) and RTF (variables written «$\{name\}»,
// values escaped for RTF) share one engine.
#pragma once

#include "core/Chaine.h"

#include <memory>
#include <vector>

// Where the values of a merge come from. Names are free text for the engine.
class VFieldAccess {
public:
    virtual ~VFieldAccess() = default;
    // An opaque handle for the named value, or null when the name is unknown.
    virtual void* Find(const Chaine& name) = 0;
    virtual void Release(void* handle) = 0;
    // The value's current text; flags: 1 no digit grouping, 2 empty text for an empty value,
    // 4 regional number format.
    virtual void GetText(Chaine& out, void* handle, void* context, int flags) = 0;
    // True when the program itself marked this value as HTML to be inserted unchanged. A value
    // is never taken as HTML because of what its text holds.
    virtual bool IsRawHtml(void*) { return false; }
};

// Format flags of merge variables.
inline constexpr int kMergeNoGrouping = 1;
inline constexpr int kMergeEmptyIfEmpty = 2;
inline constexpr int kMergeRegional = 4;

class RemplEngine {
public:
    enum Mode : unsigned char { kRtfOutput = 1, kHtmlOutput = 2, kRtfScanning = 4 };
    // The marker that starts an HTML value inserted unchanged.
    static constexpr const char* kRawHtmlMarker = "<!--html-->";

    class TextItem {
    public:
        explicit TextItem(const Chaine& text) : m_text(text) {}
        virtual ~TextItem() = default;
        virtual Chaine Render(void* context) const = 0;
        const Chaine& GetText() const { return m_text; }

    protected:
        Chaine m_text;
    };

    class PlainText final : public TextItem {
    public:
        using TextItem::TextItem;
        Chaine Render(void*) const override { return m_text; }
    };

    class Variable final : public TextItem {
    public:
        Variable(const Chaine& matched, const Chaine& nameAndOptions, const RemplEngine& engine,
                 bool rtf, bool html, int formatFlags);
        ~Variable() override;
        Variable(const Variable&) = delete;
        Variable& operator=(const Variable&) = delete;
        Chaine Render(void* context) const override;

        const Chaine& GetName() const { return m_name; }
        int GetWidth() const { return m_width; }
        int GetDecimals() const { return m_decimals; }
        char GetAlignment() const { return m_alignment; }
        char GetFill() const { return m_fill; }
        int GetFormatFlags() const { return m_formatFlags; }

    private:
        void ReadOption(const Chaine& option);
        Chaine ApplyDecimals(const Chaine& text) const;
        Chaine Pad(const Chaine& text) const;

        VFieldAccess* m_access;
        Chaine m_name;
        void* m_handle = nullptr;
        int m_width = -1;
        signed char m_decimals = -1;
        char m_alignment = 0;
        char m_fill = ' ';
        bool m_rtf;
        bool m_html;
        int m_formatFlags;
    };

    RemplEngine() = default;
    RemplEngine(const RemplEngine&) = delete;
    RemplEngine& operator=(const RemplEngine&) = delete;
    ~RemplEngine() { Reset(); }

    void SetFieldAccess(VFieldAccess* access);
    VFieldAccess* GetFieldAccess() const { return m_access; }
    void SetDefaultFormatFlags(int flags) { m_defaultFlags = flags; }
    int GetDefaultFormatFlags() const { return m_defaultFlags; }
    unsigned char GetMode() const { return m_mode; }

    void Reset() { m_items.clear(); }
    // Builds the items in the current mode; returns the number of variables.
    int Parse(const Chaine& text, const Chaine& pattern);
    int ParseText(const Chaine& text, const Chaine& pattern);
    int ParseRtf(const Chaine& text, const Chaine& pattern);
    int ParseHtml(const Chaine& text, const Chaine& pattern);
    Chaine& Render(Chaine& out, void* context) const;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    const TextItem& GetItem(int i) const { return *m_items[static_cast<size_t>(i)]; }

private:
    int ParseByPattern(const Chaine& text, const Chaine& pattern);
    int ParseRtfVariables(const Chaine& text);
    void AddPlain(const Chaine& text);
    void AddVariable(const Chaine& matched, const Chaine& nameAndOptions);

    std::vector<std::unique_ptr<TextItem>> m_items;
    VFieldAccess* m_access = nullptr;
    unsigned char m_mode = 0;
    int m_defaultFlags = 0;
};

// Finds the RTF placeholder «$\{name\}» whose "$" is at or after from: collects three
// characters from each "$" skipping line breaks, then scans the name, giving up at "\par", at
// the end of the text or at a run of runLimit characters without ".", ">" or ",". Returns the
// position of the "$" (-1 when there is none); nameStart is just after the "{", nameEnd the
// position of the closing "\}" or -1 when the scan gave up.
int FindRtfPlaceholder(const Chaine& text, int from, int runLimit, int& nameStart, int& nameEnd);
