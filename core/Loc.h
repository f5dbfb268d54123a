// ELoc: the process-wide locale state, one per process (shared through the process singleton
// "ELoc"). It hands out the format language (dates, times and numbers) and the interface
// language (standard words, yes/no and boolean words), knows which languages the program's own
// strings exist in, and keeps the country the process runs for. The interface language and the
// country are written to the environment ("cdLangID", "cdCountry") so child processes inherit
// them.
#pragma once

#include "core/Chaine.h"
#include "core/LanguageInfos.h"
#include "core/Tableau.h"

#include <cstdint>

class ELoc {
public:
    ELoc();

    // The process's ELoc, created on first use.
    static ELoc& Instance();

    const ELanguageInfos& Language() const { return m_language; }
    uint32_t LocaleID() const { return m_localeId; }
    uint16_t UILanguage() const { return m_uiLanguage; }
    const ELanguageInfos& UILanguageInfos() const { return m_uiInfos; }
    const PTableau<uint16_t>& ResourceLanguages() const { return m_resourceLanguages; }
    Chaine UILanguageISOName() const { return m_uiInfos.ISOLanguageName(); }
    // The locale of the calling thread's conversions, as last set by SetLanguage.
    uint32_t ThreadLocale() const { return m_threadLocale; }

    // Makes langId the interface language (matched against the resource languages) and writes
    // it to "cdLangID"; true when the thread locale was set.
    bool SetLanguage(uint16_t langId);
    // The interface language from "cdLangID", else the machine's language when the program has
    // strings in it (or in another country of that language), else French.
    void InitLanguage();
    // True when a resource language equals langId or shares its primary language; langId then
    // becomes that resource language.
    bool MatchResourceLanguage(uint16_t& langId) const;

    // The country from "cdCountry" (read once while none is kept).
    Chaine Country();
    // Writes "cdCountry" (an empty text removes it); true when set.
    bool SetCountry(const Chaine& country);

    Chaine FormatNumber(double value, int decimals, bool blankIfZero) const {
        return m_language.FormatNumber(value, decimals, blankIfZero);
    }
    Chaine FormatInteger(long long value) const { return m_language.FormatInteger(value); }
    bool ParseDouble(const Chaine& text, double& out) const {
        return m_language.ParseDouble(text, out);
    }
    bool ParseInteger(const Chaine& text, int& out) const {
        return m_language.ParseInteger(text, out);
    }
    Chaine StandardWord(int index) const { return m_uiInfos.StandardWord(index); }
    Chaine ValidationMessage(int index) const { return m_uiInfos.ValidationMessage(index); }
    Chaine YesNoWord(bool flag) const { return m_uiInfos.YesNoWord(flag); }
    bool ParseBool(const Chaine& text, bool& out) const { return m_uiInfos.ParseBool(text, out); }

    // The resource languages, replaced (for tests of language matching).
    void SetResourceLanguages(const PTableau<uint16_t>& languages) {
        m_resourceLanguages = languages;
    }

private:
    uint32_t m_localeId;
    ELanguageInfos m_language;
    uint16_t m_uiLanguage;
    ELanguageInfos m_uiInfos;
    PTableau<uint16_t> m_resourceLanguages;
    Chaine m_country;
    uint32_t m_threadLocale;
};

// The ISO 639 name of a locale ("fr", "de", "en").
Chaine GetLanguageISOName(uint32_t lcid);
Chaine GetSystemLanguageISOName();
// The machine's interface language: "cdLangID" is not consulted; LC_ALL / LANG name it.
uint16_t GetSystemUILanguage();
Chaine GetUILanguageISOName();

// Yes/no words of the format language: IsYesNoText is true for a true or false word, IsYesText
// only for a true word; SetYesNo writes the word for Yes or No.
bool IsYesNoText(const Chaine& text);
bool IsYesText(const Chaine& text);
Chaine& SetYesNo(Chaine& text, bool flag);
