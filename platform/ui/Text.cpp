// Windows-1252 <-> QString through the program's one code-page table.
#include "platform/ui/Text.h"

#include "core/Cp1252.h"
#include "resources/StringTable.h"

#include <QList>

namespace tx::ui {

QString FromCp1252(std::string_view text) {
    QString out;
    out.reserve(qsizetype(text.size()));
    // The byte is read as unsigned, so 0x80 to 0xFF reach the table as 128 to 255; a signed char
    // would pass negative values.
    for (unsigned char c : text)
        out.append(QChar(char16_t(tx::core::Cp1252ToUnicode(c))));
    return out;
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    // Going through UCS-4 joins surrogate pairs, so a character beyond U+FFFF gives one '?' and
    // not two.
    for (char32_t cp : text.toUcs4()) {
        const int b = tx::core::UnicodeToCp1252(cp);
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}

QString LoadText(uint32_t id) {
    const tx::res::StringEntry* e = tx::res::FindString(id);
    return e ? FromCp1252(e->text) : QString();
}

} // namespace tx::ui
