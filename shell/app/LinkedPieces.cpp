// Following a document's payments to the documents they tie it to.
#include "shell/app/LinkedPieces.h"

#include "documents/CPiece.h"
#include "tables/company/PieceKey.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tx::shell {

namespace {
constexpr int kPaymentsByPiece = 13;
constexpr int kDueDatesByMatching = 3;
constexpr int kPieceKeyLength = int(sizeof(sPieceKey));

// The due-date key of a payment: side (1 byte), party code (11 bytes: its text, then zero
// bytes whatever the record holds after the text), matching number (4 bytes).
void MatchKey(const tx::rec::Paiement& payment, unsigned char (&key)[16]) {
    // Zeroing first is what pads a short party code: a 5-character code fills bytes 1 to 5 and
    // bytes 6 to 11 stay zero.
    std::memset(key, 0, sizeof key);
    key[0] = payment.Cote();
    const std::string_view party = payment.CodeTiers();
    // A code longer than 11 characters is cut, so it cannot run into the matching number at byte
    // 12.
    std::memcpy(key + 1, party.data(), std::min<size_t>(party.size(), 11));
    const int32_t matching = payment.NumLettrage();
    std::memcpy(key + 12, &matching, sizeof matching);
}
} // namespace

// Walks the document's payments and turns each one into document keys, by the deposit invoice it
// names or by the due dates sharing its matching number, then looks each key up in pieces.
PTableau<int32_t> CollectLinkedPieces(const void* pieceKey, CPiece& pieces, CPaiement& payments,
                                      CGEcheance& dueDates) {
    PTableau<int32_t> found;
    payments.SetCurKey(kPaymentsByPiece);
    payments.SetKeyRange(kPaymentsByPiece, pieceKey, kPieceKeyLength, nullptr, 0);
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        const tx::rec::Paiement payment = payments.Rec();
        // A non-zero deposit mark means the payment itself names the deposit invoice, so its key
        // is built from the payment's own prefix and number.
        if (payment.Acompte() != 0) {
            sPieceKey deposit;
            deposit.type = tx::documents::kFactureAcompte;
            deposit.SetPrefixe(payment.PrefixeAcompte());
            deposit.numero = payment.NumeroAcompte();
            // A key with no document behind it gives -1 and is left out of the result without
            // stopping the walk.
            if (const int32_t at = pieces.GetEqualPiece(deposit); at != -1)
                found.Add(at);
            // A deposit payment adds at most its invoice; its due dates are not looked at.
            continue;
        }
        unsigned char match[16];
        MatchKey(payment, match);
        dueDates.SetCurKey(kDueDatesByMatching);
        dueDates.SetKeyRange(kDueDatesByMatching, match, int(sizeof match), nullptr, 0);
        // This inner walk moves only the due-dates table, so the outer loop can go on from its
        // current payment afterwards.
        for (int32_t due = dueDates.GetFirst(); due >= 0; due = dueDates.GetNext()) {
            const unsigned char* record = dueDates.GetBuffer();
            // A due-date record begins with the 9-byte key of its document, which is why the raw
            // buffer can be compared here and copied into a key below.
            if (std::memcmp(record, pieceKey, kPieceKeyLength) == 0)
                continue; // the document's own due date
            sPieceKey other;
            std::memcpy(&other, record, sizeof other);
            if (const int32_t at = pieces.GetEqualPiece(other); at != -1)
                found.Add(at);
        }
    }
    return found;
}

} // namespace tx::shell
