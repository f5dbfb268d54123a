// One entry of the data dictionary (a table, a field, a key or a link): its number, name,
// flags and the texts the user sees. The native texts are the dictionary's own; a dossier may
// rename them (its dictionary file keeps the change), and may override them for display.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class DDicoBase {
public:
    DDicoBase(int kind, uint32_t number, const char* name, uint32_t flags, const char* header,
              const char* description);
    virtual ~DDicoBase() = default;
    DDicoBase(const DDicoBase&) = delete;
    DDicoBase& operator=(const DDicoBase&) = delete;

    int GetKind() const { return m_kind; }
    uint32_t GetAccelerator() const { return m_number; }
    const Chaine& GetName() const { return m_name; }
    bool GetFlag(uint32_t mask) const { return (m_flags & mask) != 0; }
    uint32_t GetFlags() const { return m_flags; }

    // The texts as the user sees them: the display text when one was set, else the native one.
    const Chaine& GetHeader() const { return m_header.IsEmpty() ? m_nativeHeader : m_header; }
    const Chaine& GetDescription() const {
        return m_description.IsEmpty() ? m_nativeDescription : m_description;
    }
    const Chaine& GetNativeHeader() const { return m_nativeHeader; }
    const Chaine& GetNativeDescription() const { return m_nativeDescription; }
    void SetHeader(const Chaine& text) { m_header = text; }
    void SetDescription(const Chaine& text) { m_description = text; }
    void SetNativeHeader(const Chaine& text);
    void SetNativeDescription(const Chaine& text);

    // Internal flags (bits 0 to 31) that the program keeps on entries, e.g. "renamed".
    bool GetInternalFlag(int bit) const { return (m_internalFlags >> bit) & 1u; }
    void SetInternalFlag(int bit, bool on);
    uint32_t GetInternalFlags() const { return m_internalFlags; }
    void SetInternalFlags(uint32_t flags) { m_internalFlags = flags; }

    // True when a native text was changed since the dictionary was loaded or saved.
    bool IsModified() const { return m_modified; }
    void ClearModified() { m_modified = false; }

private:
    int m_kind;
    uint32_t m_number;
    Chaine m_name;
    uint32_t m_flags;
    uint32_t m_internalFlags = 0;
    Chaine m_nativeHeader;
    Chaine m_nativeDescription;
    Chaine m_header;
    Chaine m_description;
    bool m_modified = false;
};
