// Standard words, validation messages and boolean words of a locale: the base library's own
// words (OK, Yes, Error ...) in the locale's language from the string table, the English list
// filling any gap, and the words accepted and written for true and false.
#include "core/LanguageInfos.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <initializer_list>

namespace {

// The words of a list separated by ';' (an empty text gives no word).
PTableau<Chaine> SplitWords(const Chaine& text) {
    PTableau<Chaine> words;
    // Without this test an empty text would reach the final Add and give one empty word.
    if (text.IsEmpty())
        return words;
    int start = 0;
    // Empty words between separators are kept, so every word keeps its position: "OK;;Abort" gives
    // "OK", an empty word and "Abort". The text after the last ';' has no separator behind it and
    // is added after the loop.
    for (int sep; (sep = text.FindChar(';', false, start)) >= 0; start = sep + 1)
        words.Add(text.Mid(start, sep - start));
    words.Add(text.Mid(start));
    return words;
}

// The order is a contract: other code in this file reads the words by position (5 Yes, 6 No, 7
// True, 8 False), and the string table's list has to follow the same order.
const PTableau<Chaine>& DefaultStandardWords() {
    static const PTableau<Chaine> words =
        SplitWords(Chaine("OK;Cancel;Abort;Retry;Ignore;Yes;No;True;False;Close;Help;Previous;"
                          "Next;Finish;Error;Warning;Info;Disk;Directory;Path;File;Finished;"
                          "Application;DB;Status;Date;Description"));
    return words;
}

// A string of the table in a language: the second (German) column for German, the first
// otherwise and whenever the entry has no second column; empty when the table lacks the id.
Chaine StringInLanguage(uint32_t id, uint16_t langId) {
    const tx::res::StringEntry* entry = tx::res::FindString(id);
    if (entry == nullptr)
        return Chaine();
    // The low ten bits of a language id are its primary language, so 0x0407 and 0x0807 both give
    // 0x07 and read the German column.
    if ((langId & 0x3FF) == 0x07 && entry->swiss != nullptr)
        return Chaine(entry->swiss);
    return Chaine(entry->text);
}

int IndexOfExact(const PTableau<Chaine>& list, const Chaine& text) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return i;
    return -1;
}

} // namespace

const PTableau<Chaine>& LanguageCache::StandardWords() {
    LoadOnce(kStandardWords, [this] {
        Chaine text = StringInLanguage(tx::res::ids::kStandardWords, LangId());
        m_standardWords = SplitWords(text);
        const PTableau<Chaine>& defaults = DefaultStandardWords();
        // A word missing at the end or left empty takes the English word of the same position.
        // Since i rises by one, ElementAt grows the array by at most one element per step. Words
        // of the table beyond the English list stay.
        for (int i = 0; i < defaults.GetSize(); ++i)
            if (m_standardWords.GetSize() < i + 1 || m_standardWords[i].IsEmpty())
                m_standardWords.ElementAt(i) = defaults[i];
    });
    return m_standardWords;
}

// No English list stands behind these messages: a position the table does not fill yields an empty
// text.
const PTableau<Chaine>& LanguageCache::ValidationMessages() {
    LoadOnce(kValidationMessages, [this] {
        Chaine text = StringInLanguage(tx::res::ids::kValidationMessages, LangId());
        m_validationMessages = SplitWords(text);
    });
    return m_validationMessages;
}

void LanguageCache::LoadBooleanWords() {
    // Loaded before the LoadOnce below, so the two loads do not nest and the lambda can read the
    // finished list.
    const PTableau<Chaine>& words = StandardWords();
    LoadOnce(kBooleanWords, [this, &words] {
        m_trueWords.RemoveAll();
        m_falseWords.RemoveAll();
        for (const char* w : {"yes", "true", "1"})
            m_trueWords.Add(Chaine(w));
        // Each insertion goes to the front, so the locale's Yes word ends up first, its True word
        // second, and the fixed English words and the digit follow.
        m_trueWords.InsertAt(0, words.GetAt(7));
        m_trueWords.InsertAt(0, words.GetAt(5));
        for (const char* w : {"no", "false", "0"})
            m_falseWords.Add(Chaine(w));
        m_falseWords.InsertAt(0, words.GetAt(8));
        m_falseWords.InsertAt(0, words.GetAt(6));
    });
}

Chaine ELanguageInfos::StandardWord(int index) const {
    return m_cache->StandardWords().GetAt(index);
}

bool ELanguageInfos::IsStandardWord(const Chaine& text) const {
    return IndexOfExact(m_cache->StandardWords(), text) >= 0;
}

// An unknown text gives the size of the list, not -1; StandardWord then returns an empty text for
// that index.
int ELanguageInfos::IndexOfStandardWord(const Chaine& text) const {
    const PTableau<Chaine>& words = m_cache->StandardWords();
    int i = IndexOfExact(words, text);
    return i < 0 ? words.GetSize() : i;
}

Chaine ELanguageInfos::YesNoWord(bool flag) const {
    return StandardWord(flag ? 5 : 6);
}

Chaine ELanguageInfos::ValidationMessage(int index) const {
    return m_cache->ValidationMessages().GetAt(index);
}

// The return value says whether the text was understood, and out carries the meaning; out is left
// untouched when the result is false.
bool ELanguageInfos::ParseBool(const Chaine& text, bool& out) const {
    const char* s = text.c_str();
    const char* e = s + text.GetLength();
    while (s < e && (*s == ' ' || *s == '\t'))
        ++s;
    while (e > s && (e[-1] == ' ' || e[-1] == '\t'))
        --e;
    if (s == e)
        return false;
    m_cache->LoadBooleanWords();
    // The position in this array is the answer: list 0 sets out to true, list 1 to false.
    const PTableau<Chaine>* lists[] = {&m_cache->m_trueWords, &m_cache->m_falseWords};
    // A single character is compared with the first letter of each word, ignoring case: "n" finds
    // no true word in English, then matches "No" and sets out to false. The true words are
    // searched first, so a letter that begins words of both lists means true.
    if (e - s == 1) {
        for (int l = 0; l < 2; ++l)
            for (int i = 0; i < lists[l]->GetSize(); ++i) {
                const Chaine& word = (*lists[l])[i];
                if (!word.IsEmpty() && ToUpperChar(word.GetAt(0)) == ToUpperChar(*s)) {
                    out = l == 0;
                    return true;
                }
            }
        return false;
    }
    // Longer input must equal a whole word apart from case: " TRUE " is trimmed to "TRUE" and
    // matches "true", while "tr" matches nothing in the English lists.
    Chaine trimmed(s, static_cast<int>(e - s));
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < lists[l]->GetSize(); ++i)
            if ((*lists[l])[i].IsEqualNoCase(trimmed)) {
                out = l == 0;
                return true;
            }
    return false;
}
