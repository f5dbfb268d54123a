#include "print/documents/DocumentMentions.h"

#include "dictionary/rec/Devises.h"
#include "dictionary/rec/MentionsPiece.h"
#include "resources/StringIds.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CPays.h"
#include "tables/reference/CTextes.h"

#include <algorithm>
#include <cstring>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Piece;

// VAT regimes of a document's party.
enum : uint8_t { kRegimeUE = 1, kRegimeInternational = 2 };

std::string Country(int16_t country, int16_t paysSociete) {
    if (country == 0 || country == paysSociete)
        return {};
    return CPays::NomPays(country).c_str();
}

// "franc suisse (CHF)": the currency's name and code, the code alone when it has no name.
std::string Currency(std::string_view code) {
    CDevises currencies;
    const std::string text(code);
    char key[CDevises::kCodeLength] = {};
    std::memcpy(key, text.data(), std::min(text.size(), sizeof key - 1));
    if (currencies.GetEqualKey(key, 0, sizeof key) < 0)
        return text;
    const std::string name(tx::rec::Devises(currencies.GetBuffer()).Libelle());
    return name.empty() ? text : name + " (" + text + ")";
}

std::string VatMention(const Piece& piece) {
    // A sale to an EU buyer without a VAT number bears VAT (the regime's second byte is then
    // empty), and a document with its own reverse-charge mention says it itself.
    if (!piece.MentionAutoLiquidation().empty())
        return {};
    uint32_t name = 0, wording = 0;
    if (piece.RegimeTVA() == kRegimeUE && piece.RegimeTVA2() != 0) {
        name = ids::kTexteMentionUE;
        wording = ids::kTexteMentionUEDefaut;
    } else if (piece.RegimeTVA() == kRegimeInternational) {
        name = ids::kTexteMentionExport;
        wording = ids::kTexteMentionExportDefaut;
    } else {
        return {};
    }
    return CTextes::SurUneLigne(CTextes().GetTexteNomOuDefaut(name, wording)).c_str();
}

} // namespace

DocumentMentions ComposeMentions(const Piece& piece, int16_t paysSociete,
                                 std::string_view deviseDossier) {
    DocumentMentions mentions;
    mentions.paysAdresse1 = Country(piece.TiersAdresse1CodePa(), paysSociete);
    mentions.paysAdresse2 = Country(piece.TiersAdresse2CodePa(), paysSociete);
    const std::string_view code = piece.CodeDevise();
    if (!code.empty() && code != deviseDossier)
        mentions.devise = Currency(code);
    mentions.mentionTva = VatMention(piece);
    return mentions;
}

void WriteMentions(const DocumentMentions& mentions, unsigned char* record) {
    tx::rec::MentionsPiece rubric(record);
    rubric.SetPaysAdresse1(mentions.paysAdresse1);
    rubric.SetPaysAdresse2(mentions.paysAdresse2);
    rubric.SetDevise(mentions.devise);
    rubric.SetMentionTVA(mentions.mentionTva);
}

} // namespace tx::print
