/*
 * Builds the key bounds that hold a table to one item's lines, and finds a line's document from
 * the bytes that open its record.
 */
#include "cards/consult/LignesArticle.h"

#include "tables/base/TextesCles.h"

#include <cstring>
#include <vector>

namespace tx::consult {

bool LitPieceDeLigne(CPiece& piece, const unsigned char* record) {
    // The kind is byte 0, the prefix bytes 1 to 4 and the number bytes 5 to 8; memcpy because
    // neither integer is aligned.
    int32_t prefix = 0, number = 0;
    std::memcpy(&prefix, record + 1, sizeof prefix);
    std::memcpy(&number, record + 5, sizeof number);
    return piece.GetEqualPiece(char(record[0]), prefix, number) >= 0;
}

void SetRangeArticle(EDataTable& table, const CriteresLignes& criteres, std::string_view article,
                     int keyAll, int keyKind, bool withDates) {
    const std::string code = KeyText(article, tx::rec::Ligne::kCodeArticleWidth);
    // A date's key bytes, as a line record holds them.
    std::vector<unsigned char> record(tx::rec::Ligne::kBufferLength, 0);
    const auto date = [&](const EDate& d) {
        tx::rec::Ligne(record.data()).SetDateLigne(d);
        return std::string(reinterpret_cast<const char*>(record.data()) +
                               tx::rec::Ligne::kDateLigneOffset,
                           tx::rec::Ligne::kDateLigneWidth);
    };
    std::string low = code, high = code;
    int key = keyAll;
    if (criteres.kind != CriteresLignes::kAllKinds) {
        key = keyKind;
        low += char(criteres.kind);
        high += char(criteres.kind);
    }
    // Segments are appended in key order: code, kind if chosen, date. Without dates both bounds
    // stay the same prefix, so no date is ruled out.
    if (withDates) {
        low += date(criteres.debut);
        high += date(criteres.fin);
    }
    table.SetCurKey(key);
    table.SetKeyRange(key, low.data(), int(low.size()), high.data(), int(high.size()));
}

} // namespace tx::consult
