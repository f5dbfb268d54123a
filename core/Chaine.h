// Chaine: the text type of the whole program, 8-bit Windows-1252 with copy-on-write sharing.
//
// A Chaine is exactly one pointer wide: the address of the first character of a text block
// from BlockStorage, whose 12-byte header (reference count, length with the NUL, capacity)
// lies just before it. Copying shares the block (one atomic increment); the first write to a
// shared block copies it. The text is always NUL-terminated but may hold embedded NULs:
// operations between Chaine values use the stored length, those taking a zero-terminated text
// stop at its first NUL. Positions are 0-based ints and -1 means "not found"; where a start
// position is taken, it is compared as an unsigned number, so a negative start acts as a very
// large one. Case-insensitive operations go through the Windows-1252 tables of CaseTables.h.
//
// An empty Chaine points at one static empty block that is never written nor freed.
//
// Conversion to a zero-terminated text is implicit (operator const char*) so that a Chaine can
// be handed to any function taking one; c_str() says it explicitly. To keep overloads
// unambiguous, every comparison with a zero-terminated text has its own exact overload, and a
// Chaine cannot be tested as a bool (which would always be true through the pointer).
#pragma once

#include "core/BlockStorage.h"
#include "core/CaseTables.h"
#include "core/CheckedFormat.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>

template <class T> class PTableau;
class EResourceModule;
struct FileFindData;
class IChaineWindow;
class IChaineComboBox;
class IChaineRichEdit;

namespace tx::core {

// The shared empty text: never freed and never written (it lives in read-only memory). Its
// reference count is never changed and never 1, so no writer ever takes it for its own.
struct EmptyTextBlock {
    BlockHeader header;
    char text[4];
};
extern const EmptyTextBlock kEmptyText;

} // namespace tx::core

class Chaine {
public:
    using BlockHeader = tx::core::BlockHeader;

    // ----- Construction and destruction -----

    Chaine() noexcept : m_text(const_cast<char*>(tx::core::kEmptyText.text)) {}
    Chaine(const Chaine& other) noexcept : m_text(other.m_text) { AddRef(Header()); }
    Chaine(Chaine&& other) noexcept : m_text(other.m_text) { other.m_text = Chaine().m_text; }
    // Copies a zero-terminated text. A null pointer gives the empty text; a value of 0xFFFF or
    // less is not a text but the id of a string resource, whose text is loaded.
    Chaine(const char* s);
    // Exactly len bytes (embedded NULs kept), or with stopAtNul up to the first NUL among them.
    Chaine(const char* data, int len, bool stopAtNul = false);
    // n copies of c (n = 0 gives a block of its own, not the shared empty text).
    Chaine(char c, int n);
    ~Chaine() { ReleaseBlock(Header()); }

    // ----- Assignment -----

    Chaine& operator=(const Chaine& other) noexcept {
        if (m_text != other.m_text) {
            AddRef(other.Header());
            ReleaseBlock(Header());
            m_text = other.m_text;
        }
        return *this;
    }
    Chaine& operator=(Chaine&& other) noexcept {
        char* text = m_text;
        m_text = other.m_text;
        other.m_text = text;
        return *this;
    }
    Chaine& Assign(const Chaine& other) noexcept { return *this = other; }
    // s may point into this text.
    Chaine& operator=(const char* s);
    Chaine& operator=(char c);
    Chaine& Assign(const char* data, int len);
    // At most len characters of the zero-terminated text s.
    Chaine& AssignN(const char* s, int len);
    Chaine& Empty() noexcept;
    // Takes over block together with the reference the caller hands over.
    Chaine& AttachBlock(BlockHeader* block) noexcept;

    // ----- Appending and concatenation -----

    Chaine& operator+=(const Chaine& other);
    Chaine& operator+=(const char* s);
    Chaine& operator+=(char c) {
        // An unshared block with room grows in place.
        BlockHeader* h = Header();
        if (h->refCount != 1 || h->length + 1 >= h->capacity)
            return AppendSlow(c);
        m_text[h->length - 1] = c;
        m_text[h->length++] = 0;
        return *this;
    }

    friend Chaine operator+(const Chaine& a, const Chaine& b);
    friend Chaine operator+(const Chaine& a, const char* s);
    friend Chaine operator+(const char* s, const Chaine& b);
    friend Chaine operator+(const Chaine& a, char c);
    friend Chaine operator+(char c, const Chaine& b);

    // ----- Length and direct access -----

    int GetLength() const noexcept { return static_cast<int>(Header()->length) - 1; }
    bool IsEmpty() const noexcept { return Header()->length == 1; }
    char GetAt(int i) const noexcept { return m_text[i]; }
    char& operator[](int i);
    char& LastChar();
    const char* c_str() const noexcept { return m_text; }
    operator const char*() const noexcept { return m_text; }
    explicit operator bool() const = delete;

    // Writable buffer of at least n characters plus the NUL.
    char* GetBuffer(int n);
    // Ends writing through the buffer: n = -1 takes the text up to its first NUL.
    void ReleaseBuffer(int n = -1);
    // Sets the length to n (the first n bytes are kept) and returns the writable text.
    char* SetLength(int n);

    // ----- Block helpers (argument and result are header addresses) -----

    static BlockHeader* UnshareBlock(BlockHeader* block);
    static BlockHeader* ReallocBlock(BlockHeader* block, int n);
    static BlockHeader* ReallocBlockDiscard(BlockHeader* block, int n);
    static BlockHeader* FitBlock(BlockHeader* block);
    // The shared empty block.
    static BlockHeader* EmptyBlock() noexcept {
        return const_cast<BlockHeader*>(&tx::core::kEmptyText.header);
    }

    // ----- Comparison (three-way results are -1, 0 or 1) -----

    int Compare(const Chaine& other) const noexcept;
    int CompareNoCase(const Chaine& other) const noexcept;
    int CompareNoCaseLower(const Chaine& other) const noexcept;
    bool IsEqualNoCase(const Chaine& other) const noexcept;
    bool EqualsNoCase(const char* s) const;
    bool IsCharNoCase(char c) const noexcept;
    // Equal texts in different blocks end up sharing other's block.
    bool IsEqualAndShare(Chaine& other) noexcept;
    bool operator==(const Chaine& other) const noexcept;
    bool StartsWith(const Chaine& prefix) const noexcept;
    bool StartsWithNoCase(const Chaine& prefix) const noexcept;

    // ----- Case -----

    Chaine& MakeUpper();
    Chaine& MakeLower();
    Chaine& MakeReverse();
    Chaine& Capitalize(const Chaine& separators);

    // ----- Search -----

    int FindChar(char c, bool noCase = false, int start = 0) const noexcept;
    int ReverseFindChar(char c, bool noCase, int start = -1) const noexcept;
    int ReverseFindChar(char c, int start = -1) const noexcept;
    bool MatchAt(const Chaine& sub, int n, bool noCase, int pos) const noexcept;
    int Find(const Chaine& sub, bool noCase = false, int start = 0) const noexcept;
    int ReverseFind(const Chaine& sub, bool noCase, int start = -1) const noexcept;
    int ReverseFind(const Chaine& sub, int start = -1) const noexcept;
    int FindOneOf(const Chaine& set, int start = 0) const noexcept;
    int FindNotOneOf(const Chaine& set, int start = 0) const noexcept;
    int ReverseFindOneOf(const Chaine& set, int start = -1) const noexcept;
    bool ContainsOnly(const Chaine& set) const noexcept;
    bool ContainsChar(char c) const noexcept;
    int FindCharOutsideQuotes(char c, char quote, bool noCase = false,
                              int start = 0) const noexcept;
    int CountChar(char c, bool noCase = false) const noexcept;
    int CountSub(const Chaine& sub, bool noCase = false) const noexcept;
    int FieldCount(char sep, bool noCase = false) const noexcept;
    int FieldCount(const Chaine& sep, bool noCase = false) const noexcept;

    // ----- Extraction -----

    Chaine Left(int n) const;
    Chaine Right(int n) const;
    Chaine Mid(int start) const;
    Chaine Mid(int start, int count) const;
    Chaine SpanIncluding(const Chaine& set) const;
    Chaine SpanExcluding(const Chaine& set) const;
    Chaine WordAt(int start) const;
    Chaine Field(char sep, int index, bool noCase = false, bool toEnd = false) const;
    Chaine Field(const Chaine& sep, int index, bool noCase = false, bool toEnd = false) const;
    Chaine NestedField(char open, char close, int n, bool noCase = false) const;
    Chaine NestedField(const Chaine& open, const Chaine& close, int n, bool noCase = false) const;
    Chaine BeforeChar(char c, bool noCase = false) const;
    Chaine Before(const Chaine& sep, bool noCase = false) const;
    Chaine AfterChar(char c, bool noCase = false) const;
    Chaine After(const Chaine& sep, bool noCase = false) const;
    Chaine BeforeLastChar(char c) const;
    Chaine BeforeLast(const Chaine& sep) const;
    Chaine AfterLastChar(char c, bool noCase = false) const;
    Chaine AfterLast(const Chaine& sep, bool noCase = false) const;
    bool SplitAtChar(char c, Chaine& before, Chaine& after, bool noCase = false) const;
    bool SplitAt(const Chaine& sep, Chaine& before, Chaine& after, bool noCase = false) const;
    Chaine GetLine(int n) const;

    // ----- Inserting, deleting, replacing ranges -----

    Chaine& Insert(int pos, const Chaine& s);
    Chaine& InsertChar(int pos, char c);
    Chaine& Delete(int pos, int n);
    Chaine& Splice(int pos, int count, const Chaine& s);
    char RemoveAt(int pos);
    char RemoveLast();
    Chaine Extract(int pos, int count);

    // ----- Padding and tabs -----

    Chaine& PadLeft(int n, char fill = ' ');
    Chaine& PadRight(int n, char fill = ' ');
    Chaine& Center(int n, char fill = ' ');
    int DisplayWidth(int tabWidth) const noexcept;
    Chaine& ExpandTabs(int tabWidth);
    Chaine& CompressTabs(int tabWidth);
    Chaine& PadToColumn(int column, int tabWidth);

    // ----- Replacing and removing characters and substrings -----

    Chaine& Replace(char from, char to, int start = 0);
    Chaine& ReplaceNoCase(char from, char to, int start = 0);
    int ReplaceFirst(char from, char to, int start = 0);
    Chaine& Replace(const Chaine& sub, const Chaine& repl, bool noCase = false, int start = 0);
    int ReplaceFirst(const Chaine& sub, const Chaine& repl, bool noCase = false, int start = 0);
    Chaine& Remove(char c);
    Chaine& RemoveAll(const Chaine& sub, bool noCase, int start = 0);
    Chaine& RemoveAll(const Chaine& sub);
    Chaine& RemoveChars(const Chaine& set);
    Chaine& KeepChars(const Chaine& set);
    Chaine& KeepAlphanumeric();
    Chaine& CollapseRuns(char c);
    Chaine RemoveCR() const;
    Chaine ToCrLf() const;

    // ----- Trimming -----

    Chaine& TrimLeft(char c);
    Chaine& TrimRight(char c);
    Chaine& TrimLeft(const Chaine& set);
    Chaine& TrimRight(const Chaine& set);

    // ----- Quoting -----

    Chaine& Quote(char q);
    Chaine& Unquote(char q);

    // ----- Delimited fields that change the text -----

    Chaine& InsertField(char sep, int n, const Chaine& value, bool noCase = false);
    Chaine& InsertField(const Chaine& sep, int n, const Chaine& value, bool noCase = false);
    Chaine& AppendField(char sep, const Chaine& value);
    Chaine& AppendField(const Chaine& sep, const Chaine& value);
    Chaine& InsertLine(int n, const Chaine& line);
    Chaine CutField(char sep, int n, bool noCase = false);
    Chaine CutField(const Chaine& sep, int n, bool noCase = false);
    Chaine CutAfterLastChar(char c, bool noCase = false);
    Chaine CutAfterLast(const Chaine& sep, bool noCase = false);
    Chaine CutNestedField(char open, char close, int n, bool noCase = false);
    Chaine CutNestedField(const Chaine& open, const Chaine& close, int n, bool noCase = false);
    Chaine CutLine(int n);
    Chaine& Join(char sep, const PTableau<Chaine>& items);
    Chaine& Join(const Chaine& sep, const PTableau<Chaine>& items);
    Chaine& Join(char sep, const PTableau<Chaine>& items, char quote);
    Chaine& Join(const Chaine& sep, const PTableau<Chaine>& items, char quote);

    // ----- Quote-aware fields -----

    Chaine FieldOutsideQuotes(char sep, char quote, int n, bool noCase = false,
                              bool toEnd = false) const;
    Chaine NthGroup(char open, char close, int n, char quote, bool noCase = false) const;
    int CountCharOutsideQuotes(char c, char quote, bool noCase = false) const noexcept;
    int CountGroups(char open, char quote, bool noCase = false) const noexcept;
    int CountOutsideQuotes(const Chaine& sub, char quote, bool noCase = false) const noexcept;
    PTableau<Chaine> SplitOutsideQuotes(char sep, char quote, bool noCase, bool unquote) const;
    PTableau<Chaine> SplitOutsideQuotes(char sep, char quote, bool unquote = false) const;

    // ----- Lines and wrapping -----

    Chaine& WordWrap(int width);
    Chaine ApplyMask(const Chaine& mask, char fill, bool rightAlign) const;

    // ----- Splitting -----

    PTableau<Chaine> Split(char sep, bool noCase = false) const;
    PTableau<Chaine> Split(const Chaine& sep, bool noCase = false) const;
    PTableau<Chaine> SplitLines() const;
    PTableau<Chaine> Tokenize(const char* separators) const;
    PTableau<Chaine> SplitEvery(int n) const;
    int SplitWidths(const int* widths, int count, PTableau<Chaine>& out) const;
    PTableau<Chaine> SplitWidths(const int* widths, int count) const;
    PTableau<Chaine> CutWidths(const int* widths, int count);

    // ----- Paths in the Windows form ('\' and '/' separate, ':' ends a drive; ChainePath.cpp)
    // -----

    Chaine& AppendPath(const Chaine& name);
    Chaine& AppendPath(const char* name);
    Chaine& ResolvePath(const Chaine& rel);
    Chaine GetResolvedPath(const Chaine& rel) const;
    // Splits into root and rest; true when the root is not empty.
    bool SplitPathRoot(Chaine& root, Chaine& rest) const;
    Chaine GetPathRoot() const;
    bool IsPathRoot() const;
    bool IsAbsolutePath() const noexcept;
    Chaine GetDirectoryPart() const;
    Chaine GetParentDirectory() const;
    Chaine GetFileNamePart() const;
    Chaine GetExtension() const;
    Chaine GetFileTitlePart() const;
    Chaine GetPathWithoutExtension() const;
    Chaine& RemoveTrailingSeparators();
    Chaine& NormalizePath();
    Chaine& MakeValidFileName(bool checkReserved);
    bool IsValidFileName() const;

    // ----- Files named by this path (ChaineFile.cpp) -----

    bool PathExists() const;
    bool FileExists() const;
    bool IsExistingDirectory() const;
    bool DirectoryExists() const;
    // The file of a loaded module (a dynamic-loader handle), or of the program for null.
    Chaine& GetModuleFileName(void* module = nullptr);
    // A new, empty file created exclusively in directory; the text becomes its path (empty
    // when none could be created).
    Chaine& MakeTempFileName(const Chaine& directory, const Chaine& prefix);
    Chaine& MakeTempFile(const Chaine& prefix);
    bool ReadFromFile(const Chaine& path);
    bool ReadFromHandle(int fd);
    bool WriteToHandle(int fd) const;
    // Replaces the file whole: the text goes to a new file beside it, renamed into place.
    bool WriteToFile(const Chaine& path) const;

    // ----- Numbers (ChaineNumbers.cpp); blanks are removed before reading -----

    int ToInt() const;
    int64_t ToInt64() const;
    uint32_t ToULong() const;
    uint64_t ToUInt64() const;
    // '.' and ',' both read as the decimal point.
    double ToDouble() const;
    Chaine& SetLong(int32_t value);
    Chaine& SetInt64(int64_t value);
    Chaine& SetULong(uint32_t value);
    Chaine& SetUInt64(uint64_t value);
    Chaine& SetDouble(double value, int decimals);
    // Blanks, an optional sign and digits, blanks: at most maxChars characters, sign included.
    bool IsInteger(int maxChars) const;
    bool IsInt32Text() const { return IsInteger(10); }
    bool IsInt64Text() const { return IsInteger(20); }
    bool IsUnsigned(int maxChars) const;
    bool IsUInt32Text() const { return IsUnsigned(10); }
    bool IsUInt64Text() const { return IsUnsigned(20); }
    // A number with optional groups of three digits, a decimal part and an exponent; an empty
    // or all-blank text counts as one.
    bool IsNumber() const;

    // ----- Hexadecimal text (ChaineNumbers.cpp) -----

    Chaine& SetHex(const void* bytes, int length);
    // Decodes pairs of digits into buf (zero-filled first when the text is shorter); returns
    // the number of bytes decoded (only counts them for a null buf).
    int HexToBytes(char* buf, unsigned length) const;
    uint32_t HexToULong() const;
    Chaine& SetHexULong(uint32_t value);

    // ----- Formatting (ChaineFormat.cpp) -----

    // printf formatting, always in the "C" locale whatever the process's locale is.
    Chaine& Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    Chaine& FormatV(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    // A format that is not in the source text (a string resource, a window's caption): filled
    // only when its conversions match the values in number and kind, else the format as it
    // stands followed by the values (see CheckedFormat.h).
    template <class... Args> Chaine& FormatChecked(const char* fmt, const Args&... args) {
        return AssignCheckedFormat(fmt, tx::core::FormatValues(args...));
    }
    // The format is string resource id in the interface language.
    template <class... Args> Chaine& FormatRes(uint32_t id, const Args&... args) {
        Chaine fmt;
        fmt.LoadString(id);
        return FormatChecked(fmt.c_str(), args...);
    }
    // Message formatting: %1 to %99 insert the values (texts unless "%1!d!" and the like say
    // otherwise), %n a line break, %0 ends the message. Unchanged when fmt is malformed; shown
    // as it stands followed by the values when an insert has no value of its kind.
    template <class... Args> Chaine& FormatMessage(const char* fmt, const Args&... args) {
        return AssignCheckedMessage(fmt, tx::core::FormatValues(args...));
    }
    template <class... Args> Chaine& FormatMessageRes(uint32_t id, const Args&... args) {
        Chaine fmt;
        fmt.LoadString(id);
        return FormatMessage(fmt.c_str(), args...);
    }
    // The text of a system error code (the codes of the Windows API the program names), or
    // string 64012 with the code when there is none.
    Chaine& FormatSystemMessage(uint32_t code);
    // The message for a failed shell launch; empty for a success code (above 32).
    Chaine& FormatShellExecuteError(int code, const Chaine& file, const Chaine& verb);

    // ----- Amounts in words in the format language (ChaineWords.cpp, see AmountInWords.h) -----
    // An amount with its unit and sub-unit words ("euro", "centime": automatic plurals), in
    // cheque form (the fraction only when above 0) when cheque is set.
    Chaine& SetAmountInWords(double value, const Chaine& unit, const Chaine& subUnit, int decimals,
                             bool cheque);
    // A whole number with a unit text ("euros,euro;centimes,centime"), without one, and a
    // number read to decimals (the fraction only when above 0).
    Chaine& SetWordsWithUnit(double value, const Chaine& unitText);
    Chaine& SetWords(double value);
    Chaine& SetWordsDecimals(double value, int decimals);

    // ----- Character sets (ChaineCharsets.cpp) -----

    Chaine& AnsiToOem();
    Chaine& OemToAnsi();
    // Into a single-byte code page, a blank for a character the page lacks; unchanged for a
    // code page not known here.
    Chaine& ToCodePage(unsigned codePage);
    Chaine& RemoveAccents();
    Chaine& ToPlainAscii();
    Chaine& FromMacText();
    Chaine& ToMacText();

    // ----- Fixed-size character fields (ChaineCharsets.cpp) -----

    void CopyPadded(char* dst, unsigned n, char fill) const;
    void CopyToField(char* dst, unsigned n, char fill) const;
    const char* GetTextOrNull(bool nullIfEmpty) const noexcept {
        return nullIfEmpty && IsEmpty() ? nullptr : m_text;
    }

    // ----- Environment and system names (ChaineSystem.cpp) -----

    // Expands %NAME% references to environment variables (undefined ones stay as written).
    Chaine& ExpandEnvironment();
    Chaine& SetFromEnvironment(const Chaine& name);
    // Sets the variable name to this text; an empty text removes it.
    bool SetEnvironment(const Chaine& name) const;
    Chaine& SetComputerName();
    Chaine& SetUserName();

    // ----- String resources (StringResources.cpp; a null module is the program's table) -----

    bool LoadString(uint32_t id);
    bool LoadString(uint32_t id, const EResourceModule* module);
    bool LoadString(uint32_t id, const EResourceModule* module, uint16_t language);
    bool LoadStringNeutral(uint32_t id, const EResourceModule* module);
    Chaine& LoadString(uint32_t id, const EResourceModule* module, const Chaine& defaultText);

    // ----- Rich text and HTML (Rtf.cpp, Html.cpp) -----

    Chaine& EscapeRtf();
    // A complete RTF document holding this text (the default header when header is empty).
    Chaine& SetRtfFromText(const Chaine& header);
    Chaine& RtfToText();
    Chaine& RtfFragmentToText();
    bool IsRtf() const;
    Chaine& HtmlEscape();
    Chaine& HtmlDecode();

    // ----- Files: queries and wildcards (FileQuery.cpp, Wildcard.cpp) -----

    bool GetFindData(FileFindData& data) const;
    // File times in 100-nanosecond units since 1601 (0 when nothing matches).
    uint64_t GetLastWriteTime() const;
    uint64_t GetLastAccessTime() const;
    uint64_t GetCreationTime() const;
    unsigned GetFileSize() const;
    bool IsReadOnly() const;
    Chaine GetTrueFileName() const;
    Chaine GetShortFileName() const;
    Chaine GetLongPathName() const;
    Chaine GetShortPathName() const;

    bool MatchesWildcardAt(const Chaine& pattern, int pos) const;
    bool MatchesWildcardAtNoCase(const Chaine& pattern, int pos) const;
    Chaine FindWildcard(const Chaine& pattern, int& pos, int start, bool noCase) const;
    Chaine FindWildcard(const Chaine& pattern, int& pos, int start, bool noCase,
                        PTableau<Chaine>& captures) const;
    int FindWildcardPos(const Chaine& pattern, int start, bool noCase) const;
    PTableau<Chaine> WildcardCaptures(const Chaine& pattern, int start, bool noCase) const;
    int FindWildcardCapture(const Chaine& pattern, Chaine& firstCapture, int start,
                            bool noCase) const;
    Chaine& EscapeWildcards();

    // ----- Window, control and clipboard texts (ChaineWindow.cpp; see WindowText.h) -----

    // The window's text, cut at its first NUL.
    Chaine& SetFromWindowText(const IChaineWindow* wnd);
    void SetWindowText(IChaineWindow* wnd) const;
    // index -1: the selected item, or the edit text when nothing is selected.
    Chaine& SetFromComboItem(const IChaineComboBox* combo, int index = -1);
    // The control's content as RTF.
    Chaine& GetRichText(IChaineRichEdit* richEdit);
    // Streams this RTF text into the control (an empty text empties it), redrawn once.
    void SetRichText(IChaineRichEdit* richEdit) const;
    // Clipboard memory: its bytes up to the first NUL; empty for no memory.
    Chaine& SetFromGlobalMemory(const void* data, size_t size);

private:
    Chaine& AssignCheckedFormat(const char* fmt, std::span<const tx::core::FormatValue> values);
    Chaine& AssignCheckedMessage(const char* fmt, std::span<const tx::core::FormatValue> values);
    BlockHeader* Header() const noexcept { return BlockHeader::FromText(m_text); }
    void SetBlock(BlockHeader* block) noexcept { m_text = block->Text(); }
    // Counts change atomically; while the process has never started a second thread, plain
    // arithmetic gives the same result (the C library clears the flag before a thread starts).
    static void AddRef(BlockHeader* block) noexcept {
        if (block == EmptyBlock())
            return;
        if (__libc_single_threaded)
            ++block->refCount;
        else
            std::atomic_ref(block->refCount).fetch_add(1, std::memory_order_relaxed);
    }
    static void ReleaseBlock(BlockHeader* block) noexcept {
        if (block == EmptyBlock())
            return;
        const int32_t before =
            __libc_single_threaded
                ? block->refCount--
                : std::atomic_ref(block->refCount).fetch_sub(1, std::memory_order_acq_rel);
        if (before == 1)
            BlockStorage::FreeBlock(block);
    }
    Chaine& AppendSlow(char c);
    // A fresh block for n bytes (NUL included) with reference count 1 and length n.
    static BlockHeader* NewBlock(uint32_t capacity, uint32_t n);
    // True when p points into this text's block (a source that an edit could free or move).
    bool Overlaps(const char* p) const noexcept {
        return p >= m_text && p < m_text + Header()->capacity;
    }
    // A new text of a + b (either may be null with its length 0).
    static Chaine Concat(const char* a, int lenA, const char* b, int lenB);
    // A new text of exactly these bytes (the shared empty text for none).
    static Chaine FromBytes(const char* data, int len);
    // A new text of len bytes for the caller to fill (NUL already at len).
    static Chaine NewText(int len);
    // Where the n-th (n >= 1) top-level bracketed section lies: the first character after its
    // opening and the position of its closing; false when there are fewer sections.
    bool LocateNested(char open, char close, int n, bool noCase, int& start, int& end) const;
    bool LocateNested(const Chaine& open, const Chaine& close, int n, bool noCase, int& start,
                      int& end) const;
    // Removes the characters [pos, pos + n) (both inside the text) into a new block.
    void CutOut(int pos, int n);
    // Returns the text before position p and removes it; the whole text when p is -1 or at
    // the end.
    Chaine CutBeforeFirst(int p);

    char* m_text;
};

static_assert(sizeof(Chaine) == sizeof(void*));

// Between two Chaine values these stop at the first NUL, unlike operator==.
bool operator<(const Chaine& a, const Chaine& b) noexcept;
bool operator<=(const Chaine& a, const Chaine& b) noexcept;
bool operator>(const Chaine& a, const Chaine& b) noexcept;
bool operator>=(const Chaine& a, const Chaine& b) noexcept;

// With a zero-terminated text: strcmp of the zero-terminated forms (a null s counts as empty).
// (!= and the reversed forms are the language's rewrites of these ==.)
bool operator==(const Chaine& a, const char* s) noexcept;
bool operator<(const Chaine& a, const char* s) noexcept;
bool operator<=(const Chaine& a, const char* s) noexcept;
bool operator>(const Chaine& a, const char* s) noexcept;
bool operator>=(const Chaine& a, const char* s) noexcept;
bool operator<(const char* s, const Chaine& b) noexcept;
bool operator<=(const char* s, const Chaine& b) noexcept;
bool operator>(const char* s, const Chaine& b) noexcept;
bool operator>=(const char* s, const Chaine& b) noexcept;

// Process-wide constant texts, built before any other static object of the program.
extern const Chaine EmptyChaine;
extern const Chaine ChaineCrLf;
