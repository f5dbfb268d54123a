// ChaineW: the UTF-16 counterpart of Chaine, through which string resources are read.
//
// Like Chaine it is one pointer to the first character of a shared, copy-on-write block of the
// process's BlockStorage; the block's length counts BYTES, the two-byte terminating zero
// included. There is no shared empty wide text: an empty ChaineW owns a two-byte block.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class EResourceModule;

class ChaineW {
public:
    ChaineW();
    ChaineW(const char16_t* s);
    ChaineW(char16_t c, int n);
    // One wide character per byte of the Windows-1252 text.
    explicit ChaineW(const Chaine& s);
    ChaineW(const ChaineW& other) noexcept;
    ChaineW(ChaineW&& other) noexcept;
    ~ChaineW();

    ChaineW& operator=(const ChaineW& other) noexcept;
    ChaineW& operator=(ChaineW&& other) noexcept;
    ChaineW& operator=(const Chaine& s);

    ChaineW& Empty();
    bool IsEmpty() const noexcept { return Header()->length == 2; }
    int GetLength() const noexcept { return static_cast<int>(Header()->length / 2) - 1; }
    char16_t operator[](int i) const noexcept { return m_text[i]; }
    const char16_t* c_str() const noexcept { return m_text; }
    // Characters up to the first zero.
    int BufferLength() const noexcept;
    const char16_t* GetTextOrNull(bool nullIfEmpty) const noexcept {
        return nullIfEmpty && IsEmpty() ? nullptr : m_text;
    }

    // A block of its own with room for n characters; growing sets the length to n.
    char16_t* GetBuffer(int n);
    // n < 0: the length up to the first zero; otherwise n, with a zero written at n.
    void ReleaseBuffer(int n = -1);

    ChaineW& operator+=(char16_t c);
    ChaineW& operator+=(const ChaineW& other);
    friend ChaineW operator+(const ChaineW& a, const ChaineW& b);
    friend ChaineW operator+(const ChaineW& a, char16_t c);

    // The Windows-1252 text; a character the code page lacks becomes '?'.
    Chaine ToChaine() const;

    // ----- String resources (StringResources.cpp) -----

    // The string id of module (null: the program's own table) in language: 0xFFFF any
    // language, 0 the neutral one. False when the string is missing or empty; the text is left
    // unchanged when the whole block of 16 is missing in that language.
    bool LoadString(uint32_t id, const EResourceModule* module, uint16_t language);
    // LoadString, then with any language when that failed and language was not 0.
    bool LoadStringFallback(uint32_t id, const EResourceModule* module, uint16_t language);
    bool LoadStringNeutral(uint32_t id, const EResourceModule* module);
    // In the interface language, with the fallback.
    bool LoadStringCurrent(uint32_t id, const EResourceModule* module);
    static bool LoadStringNew(uint32_t id, const EResourceModule* module, ChaineW& out);
    // In the interface language without fallback; defaultText when that fails.
    ChaineW& LoadStringOr(uint32_t id, const EResourceModule* module, const ChaineW& defaultText);

private:
    using BlockHeader = tx::core::BlockHeader;
    BlockHeader* Header() const noexcept {
        return BlockHeader::FromText(reinterpret_cast<const char*>(m_text));
    }
    // A fresh block with reference count 1 for n characters (the zero included in bytes).
    static BlockHeader* NewBlock(int n);
    static void Release(BlockHeader* block) noexcept;
    void SetBlock(BlockHeader* block) noexcept {
        m_text = reinterpret_cast<char16_t*>(block->Text());
    }
    // Makes the block unshared with room for n characters, keeping the text.
    void Reserve(int n);

    char16_t* m_text;
};

static_assert(sizeof(ChaineW) == sizeof(void*));
