// The process's locale state. Windows kept the format locale in the thread locale and the
// languages of the program's strings in its resources; here the machine's locale comes from
// the environment (LocaleData.h) and the string table holds French with a German (Switzerland)
// column.
#include "core/Loc.h"

#include "core/HexDigits.h"
#include "core/LocaleData.h"
#include "core/ProcessSingleton.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr uint16_t kFrench = 1036;
// In hexadecimal the two are 040C and 0807. Their low ten bits, 12 and 7, are the primary
// languages that MatchResourceLanguage compares.
constexpr uint16_t kGermanSwiss = 2055;

// Up to eight hexadecimal digits, either case; stops at the first other character.
uint32_t ParseHex(const char* s) {
    uint32_t v = 0;
    // Eight digits fill the 32 bits exactly, so v cannot overflow. "0000040C", the form
    // SetLanguage writes, gives 4 * 256 + 12 = 1036.
    for (int i = 0; i < 8 && s[i]; ++i) {
        const int d = tx::core::HexDigitValue(s[i]);
        if (d < 0)
            break;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return v;
}

} // namespace

// Members are initialised in the order the class declares them, so m_localeId must stay ahead of
// m_language and m_threadLocale, and m_uiLanguage ahead of m_uiInfos.
ELoc::ELoc()
    : m_localeId(tx::core::MachineLocale()), m_language(tx::core::ConvertDefaultLocale(m_localeId)),
      m_uiLanguage(static_cast<uint16_t>(tx::core::ConvertDefaultLocale(LOCALE_SYSTEM_DEFAULT))),
      m_uiInfos(m_uiLanguage), m_threadLocale(m_localeId) {
    m_resourceLanguages.Add(kFrench);
    m_resourceLanguages.Add(kGermanSwiss);
}

ELoc& ELoc::Instance() {
    return *ProcessSingletonInstance<ELoc>("ELoc");
}

bool ELoc::MatchResourceLanguage(uint16_t& langId) const {
    // The whole list is searched for an exact match before any match by primary language, so a
    // listed country is not replaced by an earlier one of the same language.
    for (int i = 0; i < m_resourceLanguages.GetSize(); ++i)
        if (m_resourceLanguages[i] == langId)
            return true;
    for (int i = 0; i < m_resourceLanguages.GetSize(); ++i)
        if ((m_resourceLanguages[i] & 0x3FF) == (langId & 0x3FF)) {
            // For 2060 (080C hexadecimal, French in Belgium) the low ten bits are 12, so langId
            // becomes 1036.
            langId = m_resourceLanguages[i];
            return true;
        }
    return false;
}

bool ELoc::SetLanguage(uint16_t langId) {
    // When the language is already current, only the thread locale changes; m_uiInfos and the
    // environment are left as they are.
    if (langId == m_uiLanguage) {
        m_threadLocale = langId;
        return true;
    }
    m_uiInfos.SetLCID(langId);
    uint16_t matched = langId;
    // Without a match, matched keeps langId. With one, only m_uiLanguage and "cdLangID" take the
    // resource language, while m_uiInfos and m_threadLocale keep the language asked for.
    MatchResourceLanguage(matched);
    m_uiLanguage = matched;
    m_threadLocale = langId;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(m_uiLanguage));
    setenv("cdLangID", hex, 1);
    return true;
}

void ELoc::InitLanguage() {
    const char* env = std::getenv("cdLangID");
    // An unset variable and one that does not start with a hexadecimal digit both give 0, which
    // selects the machine's language below.
    auto langId = static_cast<uint16_t>(env ? ParseHex(env) : 0);
    if (langId == 0) {
        langId = static_cast<uint16_t>(tx::core::ConvertDefaultLocale(LOCALE_SYSTEM_DEFAULT));
        if (!MatchResourceLanguage(langId))
            langId = kFrench;
    }
    SetLanguage(langId);
}

Chaine ELoc::Country() {
    // An empty country is not remembered as known, so the environment is read again on the next
    // call.
    if (m_country.IsEmpty()) {
        const char* env = std::getenv("cdCountry");
        m_country = Chaine(env);
    }
    return m_country;
}

bool ELoc::SetCountry(const Chaine& country) {
    // Going through Country() compares against the environment's value even when none has been
    // read yet.
    if (Country() == country)
        return true;
    int rc = country.IsEmpty() ? unsetenv("cdCountry") : setenv("cdCountry", country.c_str(), 1);
    if (rc != 0)
        return false;
    // Updated only after the environment call has succeeded, so a failure leaves the old country
    // in place.
    m_country = country;
    return true;
}

Chaine GetLanguageISOName(uint32_t lcid) {
    return Chaine(tx::core::LocaleInfoText(lcid, LOCALE_SISO639LANGNAME));
}

Chaine GetSystemLanguageISOName() {
    return GetLanguageISOName(tx::core::ConvertDefaultLocale(LOCALE_SYSTEM_DEFAULT));
}

uint16_t GetSystemUILanguage() {
    return static_cast<uint16_t>(tx::core::MachineLocale());
}

Chaine GetUILanguageISOName() {
    return GetLanguageISOName(GetSystemUILanguage());
}

bool IsYesNoText(const Chaine& text) {
    bool value = false;
    // Uses the words of the format language, whereas ELoc::ParseBool uses those of the interface
    // language.
    return ELoc::Instance().Language().ParseBool(text, value);
}

bool IsYesText(const Chaine& text) {
    bool value = false;
    return ELoc::Instance().Language().ParseBool(text, value) && value;
}

Chaine& SetYesNo(Chaine& text, bool flag) {
    return text = ELoc::Instance().Language().YesNoWord(flag);
}
