// What the import hooks of the master tables share (see ImportHelpers.h).
#include "tables/reference/ImportHelpers.h"

#include "core/ResourceText.h"
#include "dossier/GDataTable.h"
#include "fields/ErFieldComposite.h"
#include "fields/ImportValue.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/Descriptors.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/CPays.h"

namespace tx::imports {

// Tells whether the file has the column, even when its value on this line is empty.
bool HasImported(const ErFieldComposite& record, const Chaine& name) {
    return record.FindField(name) >= 0;
}

// Replaces the value of a column the file has; for an absent one nothing happens and no column is
// added.
void SetImported(ErFieldComposite& record, const Chaine& name, const Chaine& value) {
    const int i = record.FindField(name);
    if (i >= 0)
        record.GetAt(i).SetChaine(value);
}

namespace {

// Null when no schema is current, when it has no dictionary or when the number has no entry, so
// callers need a single test.
const DDicoBase* DictionaryEntry(uint32_t number) {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    return dico != nullptr ? dico->GetItem(number) : nullptr;
}

} // namespace

bool HasImportedVariable(const ErFieldComposite& record, uint32_t variable) {
    const DDicoBase* entry = DictionaryEntry(variable);
    // The kind is checked first, so that a number designating another sort of entry is never
    // matched by its name.
    return entry != nullptr && entry->GetKind() == tx::dico::kKindVariable &&
           HasImported(record, entry->GetName());
}

// An empty caption means the entry is unknown or has no description; ImportedCaptionOf takes it as
// "not imported".
Chaine DescribedCaption(uint32_t format, uint32_t entry) {
    const DDicoBase* described = DictionaryEntry(entry);
    Chaine caption;
    if (described != nullptr && !described->GetDescription().IsEmpty())
        caption.FormatRes(format, described->GetDescription().c_str());
    return caption;
}

// On false, `text` and `captionOut` are left as they were. True only means that the column exists:
// its text may be empty.
bool ImportedCaptionOf(const ErFieldComposite& record, uint32_t format, uint32_t entry,
                       Chaine& text, Chaine* captionOut) {
    const Chaine caption = DescribedCaption(format, entry);
    if (caption.IsEmpty() || !HasImported(record, caption))
        return false;
    text = tx::fields::ImportedText(record, caption);
    if (captionOut != nullptr)
        *captionOut = caption;
    return true;
}

bool CaptionTextFits(const Chaine& caption, const Chaine& text, size_t width, Chaine& why) {
    // The width includes the terminator: a field of width 11 takes 10 characters, and a text of 11
    // is refused with 10 given as the limit.
    if (static_cast<size_t>(text.GetLength()) < width)
        return true;
    why.FormatRes(tx::res::ids::kImportTexteTropLong, text.c_str(), caption.c_str(),
                  static_cast<int>(width) - 1);
    return false;
}

// Gives the code as the found record holds it, or an empty string when the table cannot be opened
// or lacks the code. It fits only tables whose key 0 is a code of this width placed at the start
// of the record. Using its own table object leaves the caller's position alone.
std::string StoredCode(uint32_t table, std::string_view code, size_t width) {
    GDataTable reference(static_cast<int>(table));
    const std::string key = KeyText(code, width);
    if (!reference.IsOpen() || reference.GetEqual(0, key.data(), static_cast<int>(width)) < 0)
        return std::string();
    const char* stored = reinterpret_cast<const char*>(reference.GetBuffer());
    // A code that fills the whole width may have no terminator, so the length is bounded.
    return std::string(stored, strnlen(stored, width));
}

std::string ImportedRtf(const ErFieldComposite& record, const Chaine& caption) {
    Chaine text = tx::fields::ImportedText(record, caption);
    // Tested before the conversion, so that an absent text stays an empty string and ImportMemo
    // writes no memo for it.
    if (text.IsEmpty())
        return std::string();
    text.SetRtfFromText(Chaine());
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
}

void ImportMemo(const ErFieldComposite& record, const Chaine& caption, int32_t kind,
                std::string_view code) {
    const std::string rtf = ImportedRtf(record, caption);
    if (rtf.empty())
        return;
    CMemos memos;
    memos.InitBuffer();
    memos.SetBlob(0, rtf);
    memos.WriteMemo(kind, Chaine(std::string(code).c_str()), false);
}

// Tries the number, then the name, then the default country of the first company record, and gives
// 0 when there is no company.
int32_t CountryFromName(const Chaine& name) {
    CPays pays;
    // The export writes a party's country as its number: a number that is a country's is that
    // country, never a new one named by the digits.
    double given = 0;
    // The range is checked before the cast, since converting a double that does not fit is
    // undefined. The last comparison refuses fractions: 33.5 becomes 33, which differs.
    if (tx::fields::ParseImportNumber(name, given) && given >= 1 && given <= 32767 &&
        given == static_cast<int16_t>(given)) {
        const int16_t key = static_cast<int16_t>(given);
        if (pays.GetEqual(0, &key, sizeof key) >= 0)
            return key;
    }
    // GetOrInsertPays changes the text it is given to upper case, so it gets a copy, limited to 60
    // characters, and `name` stays intact.
    Chaine cut(name.c_str(), name.GetLength() < 60 ? name.GetLength() : 60);
    const int32_t number = pays.GetOrInsertPays(cut);
    if (number >= 0)
        return number;
    CSociete societe;
    return societe.GetFirst() >= 0 ? societe.Rec().PaysDefaut() : 0;
}

} // namespace tx::imports
