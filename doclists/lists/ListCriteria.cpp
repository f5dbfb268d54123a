#include "doclists/lists/ListCriteria.h"

#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/DocumentStates.h"

namespace tx::doclists {

namespace {
using namespace tx::documents;

// A fixed-width field's text without its padding (spaces or zeros).
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}
} // namespace

bool ListCriteria::IsActive() const {
    return !start.IsEmpty() || !end.IsEmpty() || !partyCode.empty() || printed || transferred ||
           creditNotes || partial || validated || quoteState >= 0 || !prefix.empty() ||
           number != 0 || !depot.empty() || rotating;
}

bool ListCriteria::Accepts(const unsigned char* record) const {
    const tx::rec::Piece piece(const_cast<unsigned char*>(record));
    const int kind = piece.TypePiece();
    const sDate date = piece.DatePiece();
    if ((!start.IsEmpty() && date < start) || (!end.IsEmpty() && end < date))
        return false;
    if (side == Side::Stock)
        return AcceptsStock(record);
    if (!partyCode.empty() && piece.CodeTiers().substr(0, partyCode.size()) != partyCode)
        return false;
    if (!DocumentStates{printed, transferred, creditNotes, partial}.Keeps(record))
        return false;
    if (side == Side::Sales && kind == kFacture &&
        !KeepsThreeState(validated, piece.Validee() != 0))
        return false;
    return side != Side::Sales || kind != kDevis || quoteState < 0 ||
           piece.EtatDevis() == quoteState;
}

bool ListCriteria::AcceptsStock(const unsigned char* record) const {
    const tx::rec::Piece piece(const_cast<unsigned char*>(record));
    if (!prefix.empty() || number != 0) {
        if (TrimRight(piece.Prefixe()) != prefix)
            return false;
        if (fromNumber ? piece.Numero() < number : piece.Numero() > number)
            return false;
    }
    if (!depot.empty() && TrimRight(piece.CodeDepot()) != depot)
        return false;
    return piece.TypePiece() != kInventaire ||
           (KeepsThreeState(rotating, piece.InventaireTournant() != 0) &&
            KeepsThreeState(validated, piece.EtatTransfert() != 0));
}

} // namespace tx::doclists
