// Entries of the data dictionary.
#include "platform/dictionary/DDicoBase.h"

namespace {
// Keys come with no description and links with neither header nor description, so null must become
// an empty text here.
Chaine TextOrEmpty(const char* s) {
    return s != nullptr ? Chaine(s) : Chaine();
}
} // namespace

DDicoBase::DDicoBase(int kind, uint32_t number, const char* name, uint32_t flags,
                     const char* header, const char* description)
    : m_kind(kind), m_number(number), m_name(TextOrEmpty(name)), m_flags(flags),
      m_nativeHeader(TextOrEmpty(header)), m_nativeDescription(TextOrEmpty(description)) {}

// Giving the text already held returns early, so it does not raise the modified mark that
// DDicoBase::IsModified reports.
void DDicoBase::SetNativeHeader(const Chaine& text) {
    if (text == m_nativeHeader)
        return;
    m_nativeHeader = text;
    m_modified = true;
}

void DDicoBase::SetNativeDescription(const Chaine& text) {
    if (text == m_nativeDescription)
        return;
    m_nativeDescription = text;
    m_modified = true;
}

void DDicoBase::SetInternalFlag(int bit, bool on) {
    // The bit must lie in 0 to 31, since a shift by 32 or more is undefined.
    uint32_t mask = 1u << bit;
    m_internalFlags = on ? (m_internalFlags | mask) : (m_internalFlags & ~mask);
}
