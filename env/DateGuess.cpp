// Recognising the layout of a date or time typed in free form: the text is cut into tokens,
// each token gets the fields it could be, the candidates are narrowed by simple constraints and
// by the locale's date order, and the surviving fields with their widths and the separators
// between tokens become the items of the pattern.
#include "env/DateFmt.h"

#include "core/AsciiChars.h"
#include "env/TimeZone.h"

#include <cstring>
#include <vector>

using tx::core::IsAsciiDigit;

namespace {

// A contradiction between the tokens: the text is not a date or time.
struct Contradiction {};

constexpr int kMaxTokens = 16; // prefix, 4 date, 5 time, a year and a zone fit well within
constexpr const char* kSeparators = " .,;:-+/()";

// A piece of the text with the fields it could still be. Only digits leave a token undecided, and
// then between date fields alone, so First is enough to tell a date token from a time token. The
// separator is the text up to the next token.
struct Token {
    DateTimeField cand[5];
    int count = 0;
    int width = 0;
    Chaine separator;

    DateTimeField First() const { return count > 0 ? cand[0] : DTF_Literal; }
    bool Has(DateTimeField f) const {
        for (int i = 0; i < count; ++i)
            if (cand[i] == f)
                return true;
        return false;
    }
    bool Only(DateTimeField f) const { return count == 1 && cand[0] == f; }
    void Add(DateTimeField f) { cand[count++] = f; }
    void Keep(DateTimeField f) { cand[0] = f, count = 1; }
    // Closes the gap in place and keeps the order of the rest. The count may drop to 0, which
    // AddToken takes as a contradiction.
    void Remove(DateTimeField f) {
        int k = 0;
        for (int i = 0; i < count; ++i)
            if (cand[i] != f)
                cand[k++] = cand[i];
        count = k;
    }
};

bool IsSeparator(char c) {
    // strchr also finds the terminating zero, so a zero character has to be ruled out first.
    return c != 0 && std::strchr(kSeparators, c) != nullptr;
}
bool Holds(const Chaine& s, char c) {
    return s.FindChar(c) >= 0;
}
bool IsH(const Chaine& s) {
    return s.EqualsNoCase("h") || s.EqualsNoCase(" h ");
}

// Works in two passes: Step cuts the text from left to right into m_tokens, then Assemble checks
// their order and settles what is undecided. A contradiction leaves by a throw that GuessFromText
// catches. An object serves one Run, as its position and tokens are not reset.
class Recogniser {
public:
    // Keeps a pointer into text, which must outlive the object. Both locales are candidates until
    // a date word is found in one of them.
    explicit Recogniser(const Chaine& text) : m_text(text.c_str()), m_length(text.GetLength()) {
        m_locales.push_back(DateFmt::kFormatLocale);
        m_locales.push_back(DateFmt::kTechnicalLocale);
    }

    // Runs the recogniser; the tokens of the pattern in item order, or a contradiction.
    std::vector<Token> Run() {
        while (m_pos < m_length) {
            if (!Step())
                break;
        }
        return Assemble();
    }

    int32_t Locale() const { return m_locales.front(); }

private:
    const char* Rest() const { return m_text + m_pos; }
    int Left() const { return m_length - m_pos; }

    Token* Last() { return m_tokens.empty() ? nullptr : &m_tokens.back(); }

    // The form is 0 while unknown, 2 for day and month, 4 for week, 5 for day of year. Once set it
    // cannot change, so a month name beside a week number is refused.
    void SetForm(int form) {
        if (m_form != 0 && m_form != form)
            throw Contradiction();
        m_form = form;
    }

    // Text met before the first token has no field to follow, so a token with the literal field is
    // made to carry it. Pieces add up: in "6, x 2024" the separator of the 6 grows to ", x ".
    void AppendSeparator(const char* s, int n) {
        if (m_tokens.empty()) {
            Token prefix;
            prefix.Add(DTF_Literal);
            m_tokens.push_back(prefix);
        }
        m_tokens.back().separator += Chaine(s, n);
    }

    // One step of the cut; false when the text is complete (a zone or offset ends it).
    bool Step() {
        const char* s = Rest();
        int left = Left();
        if (IsAsciiDigit(s[0])) {
            CutDigits();
            return true;
        }
        // Until the time has ended a sign is a plain separator, as in "2024-05-06". In
        // "10:30+02:00" the 30 ends the time, so "+02:00" is taken whole as the offset.
        if (m_timeEnded && (s[0] == '+' || s[0] == '-')) {
            int n = 1;
            while (n < left && (IsAsciiDigit(s[n]) || s[n] == ':'))
                ++n;
            AddClassified(n);
            return false;
        }
        // Must come before the word search below, which would take the W of "W05" as a word by
        // itself.
        if (s[0] == 'W' && left > 1 && IsAsciiDigit(s[1])) {
            int n = 1;
            while (n < left && IsAsciiDigit(s[n]))
                ++n;
            SetForm(4);
            AddClassified(n);
            return true;
        }
        int word = 0;
        while (word < left && !IsAsciiDigit(s[word]) && !IsSeparator(s[word]))
            ++word;
        if (word == 0) {
            int n = 0;
            while (n < left && IsSeparator(s[n]))
                ++n;
            AppendSeparator(s, n);
            m_pos += n;
            return true;
        }
        Chaine w(s, word);
        // The T stays in the separator, where ClassifyDigits finds it and reads the digits behind
        // it as the hour.
        if (w == "T") {
            AppendSeparator(s, word);
            m_pos += word;
            return true;
        }
        if (w == "Z") {
            Token t;
            t.Add(DTF_Offset);
            t.width = 2;
            AddToken(t);
            m_pos += word;
            return false;
        }
        if (ETimeZone::FindZoneName(w) != 0) {
            Token t;
            t.Add(DTF_Zone);
            t.width = 6;
            AddToken(t);
            m_pos += word;
            return false;
        }
        Chaine rest(s, left);
        // The whole rest is offered, not just w, and the length of the name found decides how much
        // is taken. The first locale that knows the word becomes the only one, for later words and
        // for the date order.
        for (int32_t locale : m_locales) {
            ELanguageInfos language(static_cast<uint32_t>(locale));
            Chaine name = language.LeadingDateWord(rest);
            if (name.IsEmpty())
                continue;
            // This rewrites the vector the loop runs over, so everything below has to return
            // without another turn.
            m_locales.assign(1, locale);
            Token t;
            // The lookups with false come before those with true, so a name that both know gets
            // width 6. A name that is neither month nor day is taken as an am/pm designator.
            if (language.MonthIndex(name, false)) {
                t.Add(DTF_Month), t.width = 6, SetForm(2);
            } else if (language.DayIndex(name, false)) {
                t.Add(DTF_DayOfWeek), t.width = 6;
            } else if (language.MonthIndex(name, true)) {
                t.Add(DTF_Month), t.width = 5, SetForm(2);
            } else if (language.DayIndex(name, true)) {
                t.Add(DTF_DayOfWeek), t.width = 5;
            } else {
                t.Add(DTF_AmPm), t.width = 5;
            }
            AddToken(t);
            m_pos += name.GetLength();
            return true;
        }
        // A word that no locale knows is not refused: it becomes literal text of the separator.
        AppendSeparator(s, word);
        m_pos += word;
        return true;
    }

    void CutDigits() {
        const char* s = Rest();
        int left = Left();
        int run = 0;
        while (run < left && IsAsciiDigit(s[run]))
            ++run;
        Token* last = Last();
        // A fraction is taken whole, before the splitting by length below; the six digits in
        // "45.123456" would otherwise become three pairs.
        if (last != nullptr && last->First() == DTF_Second && last->separator == ".") {
            AddClassified(run);
            return;
        }
        // A run is cut down to 8 digits only when text follows it. One of 9 or more that ends the
        // text is refused, as is one of 5.
        int n = run >= 8 && run < left ? 8 : run;
        if (n >= 1 && n <= 4) {
            AddClassified(n);
        } else if (n == 6) {
            // Each call moves m_pos on, so the next one sees the next pair. The pairs are a time
            // after a T, as in "T103045", or else date candidates, as in "310524".
            AddClassified(2), AddClassified(2), AddClassified(2);
        } else if (n == 7) {
            // Year and day of the year: "2024127" is day 127 of 2024.
            AddClassified(4), AddClassified(3);
        } else if (n == 8) {
            // As month and day the last four digits cannot exceed 1231, so a greater number means
            // the year is at the end: "31122024" gives 2024 and is cut 2, 2, 4, while "20241231"
            // gives 1231 and is cut 4, 2, 2.
            int tail = (s[4] - '0') * 1000 + (s[5] - '0') * 100 + (s[6] - '0') * 10 + (s[7] - '0');
            SetForm(2);
            if (tail > 1231)
                AddClassified(2), AddClassified(2), AddClassified(4);
            else
                AddClassified(4), AddClassified(2), AddClassified(2);
        } else {
            throw Contradiction();
        }
    }

    // Classifies the n characters at the front of the text as a token, adds it and takes them.
    void AddClassified(int n) {
        const char* s = Rest();
        Token t;
        if (s[0] == '+' || s[0] == '-') {
            t.Add(DTF_Offset);
            t.width = std::memchr(s, ':', static_cast<size_t>(n)) ? 4 : 2;
        } else if (s[0] == 'W') {
            t.Add(DTF_Week);
            t.width = n > 2 ? 2 : 1;
        } else {
            ClassifyDigits(s, n, t);
        }
        AddToken(t);
        m_pos += n;
    }

    void ClassifyDigits(const char* s, int n, Token& t) {
        // s: what follows the digits up to the next digit; p: the last token's separator.
        int end = n;
        while (end < Left() && !IsAsciiDigit(s[end]))
            ++end;
        Chaine after(s + n, end - n);
        Token* last = Last();
        Chaine p = last ? last->separator : Chaine();
        DateTimeField previous = last ? last->First() : DTF_Literal;
        DateTimeField field = DTF_Literal;
        // The last test leaves out digits that already have ":" before them, or the 30 in
        // "10:30:45" would become a second hour.
        if (IsH(after) || p == "T" || (Holds(after, ':') && !(p == ":"))) {
            field = DTF_Hour;
        } else if (previous == DTF_Hour || previous == DTF_Hour12) {
            field = DTF_Minute;
            if (IsH(p)) {
                m_timeEnded = true;
            } else {
                if (!Holds(p, ':') && !p.IsEmpty())
                    throw Contradiction();
                // A separator unlike the one before closes the time, as the blank does in "10:30
                // ". With equal ones, as in "10:30:45" or the unseparated "103045", seconds may
                // still come.
                if (!(p == after))
                    m_timeEnded = true;
            }
        } else if (previous == DTF_Minute) {
            if (p.IsEmpty() || Holds(p, ':')) {
                field = DTF_Second;
                if (!(p == after))
                    m_timeEnded = true;
            } else {
                // These digits are no seconds but part of the date, such as the year in "May 6
                // 10:30 2024".
                m_timeEnded = true;
            }
        } else if (previous == DTF_Second) {
            if (Holds(p, '.'))
                field = DTF_Fraction;
            m_timeEnded = true;
        }
        if (field != DTF_Literal) {
            t.Add(field);
            if (field == DTF_Fraction)
                t.width = n <= 2 ? 1 : n == 3 ? 2 : n <= 6 ? 3 : 4;
            else
                t.width = n == 1 ? 1 : 2;
            return;
        }
        int value = 0;
        for (int i = 0; i < n && i < 9; ++i)
            value = value * 10 + (s[i] - '0');
        switch (n) {
        case 1:
            t.Add(DTF_Year);
            // A 0 can only be a year, since months and days start at 1; a day of the week ends at
            // 7.
            if (s[0] != '0') {
                t.Add(DTF_Month);
                t.Add(DTF_Day);
                if (s[0] < '8')
                    t.Add(DTF_DayInWeek);
            }
            t.width = 1;
            break;
        case 2:
            // 00 and 45 can only be years, 25 is a year or a day, and 05 is a year, a month or a
            // day.
            t.Add(DTF_Year);
            if (value > 0 && value < 13)
                t.Add(DTF_Month);
            if (value > 0 && value < 32)
                t.Add(DTF_Day);
            t.width = 2;
            break;
        case 3:
            if (value < 1 || value > 366)
                throw Contradiction();
            t.Add(DTF_DayOfYear);
            t.width = 3;
            break;
        case 4:
            t.Add(DTF_Year);
            t.width = 4;
            break;
        default:
            throw Contradiction();
        }
    }

    void AddToken(const Token& t) {
        if (static_cast<int>(m_tokens.size()) >= kMaxTokens)
            throw Contradiction();
        // A token with one field claims it from the earlier ones, and one left with nothing is a
        // contradiction. In "31/12/2024" the 2024 takes the year away, leaving 31 as day and 12 as
        // month or day. A second hour is refused the same way.
        if (t.count == 1)
            for (Token& earlier : m_tokens) {
                earlier.Remove(t.cand[0]);
                if (earlier.count == 0)
                    throw Contradiction();
            }
        if (t.Has(DTF_DayOfYear))
            SetForm(5);
        else if (t.Has(DTF_Week))
            SetForm(4);
        m_tokens.push_back(t);
    }

    // Both tests are ranges, so they depend on the order of the values in DateTimeField.
    static bool IsTimeField(DateTimeField f) { return f >= DTF_Hour && f <= DTF_AmPm; }
    static bool IsDateField(DateTimeField f) { return f >= DTF_Day && f <= DTF_DayInWeek; }

    // Accepts prefix, date, time, year and zone in this order. Tokens are settled in place first
    // and copied into the items afterwards, so the copy has to stay behind both checks.
    std::vector<Token> Assemble() {
        std::vector<Token>& all = m_tokens;
        size_t i = 0;
        std::vector<Token> prefix;
        if (!all.empty() && all[0].First() == DTF_Literal && all[0].count == 1)
            prefix.push_back(all[i++]);
        if (i >= all.size())
            throw Contradiction();
        size_t end = all.size();
        for (size_t k = i; k + 1 < end; ++k)
            if (all[k].Has(DTF_Zone) || all[k].Has(DTF_Offset))
                throw Contradiction();
        std::vector<Token> zone;
        if (all[end - 1].Has(DTF_Zone) || all[end - 1].Has(DTF_Offset))
            zone.push_back(all[--end]);

        size_t dateStart = i;
        while (i < end && IsDateField(all[i].First()))
            ++i;
        size_t dateEnd = i;
        while (i < end && IsTimeField(all[i].First()))
            ++i;
        size_t timeEnd = i;
        std::vector<Token> year;
        // Only one token may follow the time, and it must have no other reading than a year:
        // "2024" passes, "24" could also be a day and is refused.
        if (i < end) {
            if (i + 1 != end || !all[i].Only(DTF_Year))
                throw Contradiction();
            year.push_back(all[i]);
        }
        size_t dateCount = dateEnd - dateStart, timeCount = timeEnd - dateEnd;
        // A single date or time token is too little to go by, which is why ParseHourOrGuessed
        // handles a lone hour itself. The upper limits are four time fields with am/pm, and a
        // weekday with three date fields.
        if (timeCount == 1 || timeCount > 5 || dateCount == 1 || dateCount > 4)
            throw Contradiction();
        if (dateCount == 0 && timeCount == 0)
            throw Contradiction();

        // These point into m_tokens and year, so neither may grow until the order is settled.
        std::vector<Token*> date;
        for (size_t k = dateStart; k < dateEnd; ++k)
            date.push_back(&all[k]);
        if (!year.empty())
            date.push_back(&year[0]);
        if (dateCount > 0)
            ResolveDateOrder(date);
        if (timeCount > 0)
            CheckTime(&all[dateEnd], static_cast<int>(timeCount));

        std::vector<Token> items = prefix;
        items.insert(items.end(), all.begin() + static_cast<long>(dateStart),
                     all.begin() + static_cast<long>(timeEnd));
        items.insert(items.end(), year.begin(), year.end());
        items.insert(items.end(), zone.begin(), zone.end());
        // GuessFromText takes cand[0] of each item, so no token may still be undecided.
        for (const Token& t : items)
            if (t.count != 1)
                throw Contradiction();
        return items;
    }

    void ResolveDateOrder(std::vector<Token*>& date) {
        if (m_form == 4) {
            DateTimeField two[] = {DTF_Year, DTF_Week};
            DateTimeField three[] = {DTF_Year, DTF_Week, DTF_DayInWeek};
            if (date.size() == 2)
                Fit(date, two, true);
            else if (date.size() == 3)
                Fit(date, three, true);
            else
                throw Contradiction();
            return;
        }
        if (m_form == 5) {
            DateTimeField two[] = {DTF_Year, DTF_DayOfYear};
            if (date.size() != 2)
                throw Contradiction();
            Fit(date, two, true);
            return;
        }
        // Only the pointer goes: the weekday keeps its item in the pattern but has no part in the
        // order.
        if (date.size() == 4 && date[0]->Only(DTF_DayOfWeek))
            date.erase(date.begin());
        if (date.size() != 3)
            throw Contradiction();
        static const DateTimeField kOrders[3][3] = {{DTF_Month, DTF_Day, DTF_Year},
                                                    {DTF_Day, DTF_Month, DTF_Year},
                                                    {DTF_Year, DTF_Month, DTF_Day}};
        int own = ELanguageInfos(static_cast<uint32_t>(Locale())).DateOrder();
        // The locale's order comes first and decides a text that fits several: "05/06/2024" is 6
        // May under order 0 and 5 June under order 1. "31/12/2024" fails order 0, as 31 is no
        // month, and falls to order 1.
        int tries[4] = {own, 1, 0, 2};
        for (int k = 0; k < 4; ++k) {
            int order = tries[k];
            if (order < 0 || order > 2 || (k > 0 && order == own))
                continue;
            if (Fit(date, kOrders[order], false))
                return;
        }
        throw Contradiction();
    }

    // Whether each token holds the field of its place; when it does, the tokens keep it.
    static bool Fit(std::vector<Token*>& date, const DateTimeField* fields, bool required) {
        // All places are checked before a token is changed, so an order that fails leaves the
        // candidates whole for the next one.
        for (size_t k = 0; k < date.size(); ++k)
            if (!date[k]->Has(fields[k])) {
                if (required)
                    throw Contradiction();
                return false;
            }
        for (size_t k = 0; k < date.size(); ++k)
            date[k]->Keep(fields[k]);
        return true;
    }

    // Wants hour, minute, second and fraction in this order, where the later ones may be missing,
    // with am/pm at one end at most. A designator turns the hour into a 12-hour one.
    static void CheckTime(Token* t, int count) {
        bool ampmFirst = t[0].Only(DTF_AmPm);
        bool ampmLast = !ampmFirst && t[count - 1].Only(DTF_AmPm);
        int k = ampmFirst ? 1 : 0;
        int stop = ampmLast ? count - 1 : count;
        if (k >= stop || !t[k].Only(DTF_Hour))
            throw Contradiction();
        if (ampmFirst || ampmLast)
            t[k].Keep(DTF_Hour12);
        ++k;
        const DateTimeField next[] = {DTF_Minute, DTF_Second, DTF_Fraction};
        for (DateTimeField f : next) {
            if (k >= stop)
                break;
            if (!t[k].Only(f))
                throw Contradiction();
            ++k;
        }
        if (k != stop)
            throw Contradiction();
    }

    const char* m_text;
    int m_length;
    int m_pos = 0;
    std::vector<Token> m_tokens;
    std::vector<int32_t> m_locales;
    int m_form = 0;
    // Set when a minute or second is not followed by the separator that stood before it; Step then
    // takes a sign for an offset.
    bool m_timeEnded = false;
};

} // namespace

bool DateFmt::GuessFromText(const Chaine& text) {
    m_items.RemoveAll();
    // The recognised locale is bound only after success, so a failed guess keeps this binding and
    // has no items.
    BindLocale(0);
    if (text.IsEmpty())
        return false;
    try {
        Recogniser recogniser(text);
        std::vector<Token> tokens = recogniser.Run();
        // A prefix token becomes a first item with the literal field and width 0, which keeps the
        // text before the first field in the pattern.
        for (const Token& t : tokens)
            AddItem(t.cand[0], t.width, t.separator);
        BindLocale(recogniser.Locale());
        m_fullYear = true;
        return true;
    } catch (const Contradiction&) {
        m_items.RemoveAll();
        return false;
    }
}
