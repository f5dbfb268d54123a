// Imported values (see ImportValue.h).
#include "fields/ImportValue.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "env/Date.h"
#include "env/DateFmt.h"
#include "fields/ErField.h"
#include "fields/ErFieldComposite.h"
#include "resources/StringIds.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace tx::fields {

namespace {

// Converts source text to a field's type and refuses what the field would not give back.
// ImportValue clears the field on empty text, then picks a converter by type. Text and numbers are
// written first, read back and compared, and the old value is put back on a mismatch; dates are
// parsed in full before the field is touched. The Imported functions go the other way, reading a
// column of the source record as text, number or byte.
bool IsTextType(int16_t type) {
    return type == kTypeZString || type == kTypeStr || type == kTypeAutre || type == kTypeChaine ||
           type == kTypeCharacter || type == kTypeRaw;
}

// The resource string must take the refused text first and the field name second.
Chaine Reason(int id, const Chaine& text, const ErField& dest) {
    Chaine why;
    why.FormatRes(id, text.c_str(), dest.GetName().c_str());
    return why;
}

int Digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Day, month and year of "j/m/aaaa" or "j/m/aa" (also with '.' or '-'; two-digit years in the
// format locale's window, as a spreadsheet writes its short dates) or of "aaaa-mm-jj".
bool ParseImportDate(const Chaine& text, sDate& out) {
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    char separator = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        const int d = Digit(c);
        if (d >= 0) {
            // Four digits at most per part, which also keeps the sum far from overflowing.
            if (++digits[part] > 4)
                return false;
            parts[part] = parts[part] * 10 + d;
        } else if ((c == '/' || c == '.' || c == '-') && part < 2 && digits[part] > 0 &&
                   (separator == 0 || separator == c)) {
            // The first separator fixes the one to use, so "1/2-2024" is refused, as is "1//2024",
            // where a part has no digits.
            separator = c;
            ++part;
        } else {
            return false;
        }
    }
    if (part != 2 || digits[2] == 0)
        return false;
    // The digit counts choose the order: "2024-03-05" is read as day 5, month 3, year 2024, and
    // "5/3/24" has its year expanded. A last part of one or three digits is refused unless the
    // year comes first.
    if (digits[0] == 4) // year first
        out = sDate(parts[2], parts[1], parts[0]);
    else if (digits[2] == 4)
        out = sDate(parts[0], parts[1], parts[2]);
    else if (digits[2] == 2 && digits[0] <= 2)
        out = sDate(parts[0], parts[1], DateFmt().ExpandTwoDigitYear(parts[2]));
    else
        return false;
    return out.IsValid();
}

bool ImportText(const Chaine& text, ErField& dest, Chaine& why) {
    ErBuffer& buffer = *dest.GetBuffer();
    const int size = dest.GetSize();
    std::vector<unsigned char> saved(static_cast<size_t>(size));
    if (dest.GetData() != nullptr && size > 0)
        std::memcpy(saved.data(), dest.GetData(), saved.size());
    buffer.SetChaine(text);
    // The comparison uses the prepared text, not the raw one, so a change PrepareText makes is not
    // taken for a loss. Trailing blanks are ignored on both sides because padding is not a
    // difference.
    Chaine expected = buffer.PrepareText(text);
    Chaine stored = buffer.AsChaine();
    expected.TrimRight(' ');
    stored.TrimRight(' ');
    if (dest.GetType() == kTypeChaine || stored == expected)
        return true;
    if (dest.GetData() != nullptr && size > 0)
        std::memcpy(dest.GetData(), saved.data(), saved.size());
    // Used for the message only: the most characters the field takes, one less than its size for
    // these two types.
    const int most =
        dest.GetType() == kTypeZString || dest.GetType() == kTypeAutre ? size - 1 : size;
    why.FormatRes(tx::res::ids::kImportTexteTropLong, text.c_str(), dest.GetName().c_str(), most);
    return false;
}

bool ImportNumber(const Chaine& text, ErField& dest, Chaine& why) {
    double value = 0;
    if (!ParseImportNumber(text, value)) {
        why = Reason(tx::res::ids::kImportNombreInvalide, text, dest);
        return false;
    }
    ErBuffer& buffer = *dest.GetBuffer();
    const double before = buffer.AsDouble();
    buffer.SetDouble(value);
    const double stored = buffer.AsDouble();
    // A float field cannot give back a double such as 0.1 exactly, so both sides are compared at
    // float precision. For other types any difference, such as a lost fraction, refuses the
    // number.
    const bool fits = dest.GetType() == kTypeFloat
                          ? static_cast<float>(stored) == static_cast<float>(value)
                          : stored == value;
    if (fits)
        return true;
    buffer.SetDouble(before);
    why = Reason(tx::res::ids::kImportNombreHorsBornes, text, dest);
    return false;
}

} // namespace

// On failure `value` is left untouched. A lone comma is a decimal point, never a group mark:
// "1,234" gives 1.234, "1 234,5" gives 1234.5, and "1,234,567" is refused at its second comma.
bool ParseImportNumber(const Chaine& text, double& value) {
    double whole = 0;
    double scale = 0; // 0 before the decimal point, then 0.1, 0.01...
    bool negative = false;
    bool anyDigit = false;
    int i = 0;
    const int n = text.GetLength();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    for (; i < n; ++i) {
        const char c = text[i];
        const int d = Digit(c);
        if (d >= 0) {
            anyDigit = true;
            if (scale == 0) {
                whole = whole * 10 + d;
            } else {
                // For "12,5" whole is 12 and scale 0.1 here, which gives 12.5.
                whole += d * scale;
                scale /= 10;
            }
        } else if ((c == '.' || c == ',') && scale == 0) {
            scale = 0.1;
        } else if ((c == ' ' || c == '\xA0') && scale == 0 && anyDigit) {
            continue; // group separator
        } else if ((c == 'e' || c == 'E') && anyDigit) {
            // A power of ten, as the export writes a value very small or very large
            // ("8,881784E-16").
            int at = i + 1;
            const bool below = at < n && text[at] == '-';
            if (at < n && (text[at] == '-' || text[at] == '+'))
                ++at;
            int power = 0;
            const int first = at;
            // The cap keeps power from overflowing. Digits left unread after it make the end check
            // below fail.
            for (; at < n && Digit(text[at]) >= 0 && power < 10000; ++at)
                power = power * 10 + Digit(text[at]);
            // "12E" and "12E-" have no power and are refused.
            if (at == first)
                return false;
            whole *= std::pow(10.0, below ? -power : power);
            i = at;
            break;
        } else {
            break;
        }
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Refuses a sign or point alone, trailing text as in "12 kg", and a power too large for a
    // double, such as "1E999".
    if (!anyDigit || i != n || !std::isfinite(whole))
        return false;
    value = negative ? -whole : whole;
    return true;
}

bool ImportValue(const Chaine& text, ErField& dest, Chaine& why) {
    // The one refusal that leaves `why` as it was: the field has no buffer or no memory to write
    // to.
    if (dest.GetBuffer() == nullptr || (dest.GetData() == nullptr && dest.GetSize() > 0))
        return false;
    const int16_t type = dest.GetType();
    // Only a truly empty text clears; blanks alone go on to the converter, and a number field
    // refuses them.
    if (text.IsEmpty() && type != kTypeChaine) {
        dest.Clear();
        return true;
    }
    if (IsTextType(type))
        return ImportText(text, dest, why);
    if (type == kTypeDate) {
        sDate date;
        if (!ParseImportDate(text, date)) {
            why = Reason(tx::res::ids::kImportDateInvalide, text, dest);
            return false;
        }
        dest.GetBuffer()->SetDate(date);
        return true;
    }
    if (type == kTypeBool || type == kTypeBdBool) {
        // The yes and no words the export writes for such a field, or a number.
        if (bool yes = false; ELoc::Instance().ParseBool(text, yes)) {
            dest.GetBuffer()->SetInt64(yes ? 1 : 0);
            return true;
        }
        return ImportNumber(text, dest, why);
    }
    if (dest.GetBuffer()->Categorie() == kCategoryNumber)
        return ImportNumber(text, dest, why);
    // Other types are stored without being read back, so nothing is refused here.
    dest.SetChaine(text);
    return true;
}

Chaine ImportedText(const ErFieldComposite& record, const Chaine& name) {
    const int i = record.FindField(name);
    return i >= 0 ? record.GetAt(i).GetBuffer()->AsChaine() : Chaine();
}

// Gives 0 for a missing column, an empty text and an invalid number alike; a caller that must tell
// them apart needs ImportedText.
double ImportedNumber(const ErFieldComposite& record, const Chaine& name) {
    double value = 0;
    return ParseImportNumber(ImportedText(record, name), value) ? value : 0;
}

// Returns 256 for anything above 255, so the caller can detect a value too large for a byte;
// negatives become 0 and 12.9 becomes 12. The range is tested before the cast because casting a
// double outside int's range is undefined.
int ImportedByte(const ErFieldComposite& record, const Chaine& name) {
    const double value = ImportedNumber(record, name);
    return value < 0 ? 0 : value > 255 ? 256 : static_cast<int>(value);
}

} // namespace tx::fields
