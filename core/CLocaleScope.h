// Makes the calling thread format numbers in the "C" locale for the scope's lifetime, whatever
// the process's locale is.
#pragma once

#include <locale.h>

namespace tx::core {

class CLocaleScope {
public:
    CLocaleScope() : m_previous(::uselocale(CLocale())) {}
    ~CLocaleScope() { ::uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
        return locale;
    }
    locale_t m_previous;
};

} // namespace tx::core
