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

    int GetKind() const { return kind_; }
    uint32_t GetAccelerator() const { return number_; }
    const Chaine& GetName() const { return name_; }
    bool GetFlag(uint32_t mask) const { return (flags_ & mask) != 0; }
    uint32_t GetFlags() const { return flags_; }

    // The texts as the user sees them: the display text when one was set, else the native one.
    const Chaine& GetHeader() const { return header_.IsEmpty() ? nativeHeader_ : header_; }
    const Chaine& GetDescription() const {
        return description_.IsEmpty() ? nativeDescription_ : description_;
    }
    const Chaine& GetNativeHeader() const { return nativeHeader_; }
    const Chaine& GetNativeDescription() const { return nativeDescription_; }
    void SetHeader(const Chaine& text) { header_ = text; }
    void SetDescription(const Chaine& text) { description_ = text; }
    void SetNativeHeader(const Chaine& text);
    void SetNativeDescription(const Chaine& text);

    // Internal flags (bits 0 to 31) that the program keeps on entries, e.g. "renamed".
    bool GetInternalFlag(int bit) const { return (internalFlags_ >> bit) & 1u; }
    void SetInternalFlag(int bit, bool on);
    uint32_t GetInternalFlags() const { return internalFlags_; }
    void SetInternalFlags(uint32_t flags) { internalFlags_ = flags; }

    // True when a native text was changed since the dictionary was loaded or saved.
    bool IsModified() const { return modified_; }
    void ClearModified() { modified_ = false; }

private:
    int kind_;
    uint32_t number_;
    Chaine name_;
    uint32_t flags_;
    uint32_t internalFlags_ = 0;
    Chaine nativeHeader_;
    Chaine nativeDescription_;
    Chaine header_;
    Chaine description_;
    bool modified_ = false;
};
