// What a document's print says beside its own record when its party, its currency or its VAT
// regime calls for it: the country of an address abroad, the currency of a document not in the
// dossier's, the VAT exemption of an intra-EU sale to a registered buyer or of an export. The
// models read them as the fields of the "Mentions" rubric.
#pragma once

#include "dictionary/rec/Piece.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tx::print {

struct DocumentMentions {
    std::string paysAdresse1, paysAdresse2; // the countries, empty at home; Windows-1252
    std::string devise;                     // "franc suisse (CHF)", empty in the dossier's
    std::string mentionTva;                 // the standard text the regime calls for
};

// `paysSociete` is the company's country, `deviseDossier` the dossier's currency code. The VAT
// mentions come from the dossier's standard texts, or their default wording; a document that
// carries a reverse-charge mention of its own prints that one alone.
DocumentMentions ComposeMentions(const tx::rec::Piece& piece, int16_t paysSociete,
                                 std::string_view deviseDossier);

// The mentions laid out as the "Mentions" rubric's record (`record` holds its length).
void WriteMentions(const DocumentMentions& mentions, unsigned char* record);

} // namespace tx::print
