// What the import hooks of the master tables share: reading and changing the imported
// columns by name, looking a code up in a reference table, and storing an imported text as the
// memo of a record.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string>
#include <string_view>

class ErFieldComposite;

namespace tx::imports {

bool HasImported(const ErFieldComposite& record, const Chaine& name);
// Sets the column's value when the column is imported.
void SetImported(ErFieldComposite& record, const Chaine& name, const Chaine& value);

// The stored code of the record of that table whose key 0 begins with `code` (over `width`
// bytes), or an empty text when there is none.
std::string StoredCode(uint32_t table, std::string_view code, size_t width);

// True when the column of the table's field that carries that variable number is imported.
bool HasImportedVariable(const ErFieldComposite& record, uint32_t variable);

// The caption of a column named after a dictionary entry's description with `format`
// ("Libellé %s"); empty when the entry has no description.
Chaine DescribedCaption(uint32_t format, uint32_t entry);

// The column whose caption is the text `format` (one "%s") filled with the dictionary
// description of that entry: true, with its text (and its caption when asked), when it is
// imported.
bool ImportedCaptionOf(const ErFieldComposite& record, uint32_t format, uint32_t entry,
                       Chaine& text, Chaine* caption = nullptr);

// True when the text of the column of that caption holds in a text field of that width (its
// terminator included); false with the reason otherwise: a column read by caption is never cut.
bool CaptionTextFits(const Chaine& caption, const Chaine& text, size_t width, Chaine& why);

// The text of the column of that caption as a rich text document; empty when the column is not
// imported or empty.
std::string ImportedRtf(const ErFieldComposite& record, const Chaine& caption);

// The column of that caption, when imported with a text, becomes the memo of that kind of the
// record (as a rich text document). A failed write does not refuse the record.
void ImportMemo(const ErFieldComposite& record, const Chaine& caption, int32_t kind,
                std::string_view code);

// The country number of an imported country name (upper-cased, cut to 60 characters), the
// country being created when the dossier does not have it; the company's default country when
// it can be neither found nor created. A country's number, as the export writes it, gives that
// country.
int32_t CountryFromName(const Chaine& name);

} // namespace tx::imports
