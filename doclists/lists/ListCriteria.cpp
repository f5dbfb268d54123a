/*
 * Decides, record by record, whether a document passes the criteria typed or ticked in the search.
 * Accepts runs from the tests common to all sides, period then number, to those of one side, and
 * stops at the first that fails. Stock documents branch off before the party, currency and
 * settlement tests. The letter helpers here serve both these comparisons and the bounds of key
 * ranges, so the two must fold case alike.
 */
#include "doclists/lists/ListCriteria.h"

#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/DocumentStates.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/SocieteOuverte.h"

#include <algorithm>

namespace tx::doclists {

namespace {
using namespace tx::documents;

// A fixed-width field's text without its padding (spaces or zeros).
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

// The case of the letters a to z only, whatever the program's locale: the key ranges built
// on a typed beginning rely on it.
char CapitalOf(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
char SmallLetterOf(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    // The length test comes first, since the comparison reads as many characters of the text as
    // the beginning has. An empty beginning matches everything.
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](char a, char b) { return CapitalOf(a) == CapitalOf(b); });
}

// Whether nothing is left to pay: an invoice on its due dates, another document on its net to
// pay.
bool IsSettled(const tx::rec::Piece& piece) {
    const int kind = piece.TypePiece();
    const double left = kind == kFacture || kind == kFactureFournisseur ? piece.MontantEchelonne()
                                                                        : piece.NetAPayer();
    // Rounding first lets a tiny floating-point remainder count as nothing left.
    return tx::montants::Arrondi(left) == 0;
}
} // namespace

// Typed "Du7" gives "DU7" here and "du7" from SmallLettersOf. Digits, accented letters and the
// length stay as they are.
std::string CapitalsOf(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), CapitalOf);
    return out;
}

std::string SmallLettersOf(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), SmallLetterOf);
    return out;
}

bool InvoicesAwaitValidation() {
    // Stays false when the callback is not run.
    bool await = false;
    AvecSociete(
        [&](const tx::rec::Societe& company) { await = company.ValidationFactures() != 0; });
    return await;
}

bool ListCriteria::IsActive() const {
    // A box at 2 is as active as one at 1, and quote state 0 is a real choice, hence the test
    // against -1. The direction flag has no effect without a prefix or number, so it is not
    // counted.
    return !start.IsEmpty() || !end.IsEmpty() || !partyCode.empty() || !partyName.empty() ||
           !representative.empty() || !currency.empty() || printed || settled || transferred ||
           creditNotes || partial || validated || quoteState >= 0 || !prefix.empty() ||
           number != 0 || !depot.empty() || rotating;
}

bool ListCriteria::Accepts(const unsigned char* record) const {
    const tx::rec::Piece piece(const_cast<unsigned char*>(record));
    const int kind = piece.TypePiece();
    const sDate date = piece.DatePiece();
    // Both ends are inclusive: a document dated on the start or end day is kept.
    if ((!start.IsEmpty() && date < start) || (!end.IsEmpty() && end < date))
        return false;
    // With prefix "FA" and number 120 going up, FA 120 and FA 121 pass but FA 119 does not. A
    // number alone asks for documents whose prefix is blank.
    if ((!prefix.empty() || number != 0) &&
        (TrimRight(piece.Prefixe()) != prefix ||
         (fromNumber ? piece.Numero() < number : piece.Numero() > number)))
        return false;
    if (side == Side::Stock)
        return AcceptsStock(record);
    if (!StartsWithNoCase(piece.CodeTiers(), partyCode) ||
        !StartsWithNoCase(piece.NomTiers(), partyName) ||
        !StartsWithNoCase(piece.CodeRepresentant(), representative))
        return false;
    if (!DocumentStates{printed, transferred, creditNotes, partial}.Keeps(record))
        return false;
    // Deposit invoices and till receipts have no settled state of their own.
    if (kind != kFactureAcompte && kind != kTicket && !KeepsThreeState(settled, IsSettled(piece)))
        return false;
    if (!currency.empty() && TrimRight(piece.CodeDevise()) != currency)
        return false;
    if (side == Side::Sales && kind == kFacture &&
        !KeepsThreeState(validated, piece.Validee() != 0))
        return false;
    // A chosen quote state restricts quotes only; other kinds in the same list pass.
    return side != Side::Sales || kind != kDevis || quoteState < 0 ||
           piece.EtatDevis() == quoteState;
}

bool ListCriteria::AcceptsStock(const unsigned char* record) const {
    const tx::rec::Piece piece(const_cast<unsigned char*>(record));
    if (!depot.empty() && TrimRight(piece.CodeDepot()) != depot)
        return false;
    // The inventory boxes are tested on inventories only, so other stock documents are kept once
    // their warehouse matches.
    return piece.TypePiece() != kInventaire ||
           (KeepsThreeState(rotating, piece.InventaireTournant() != 0) &&
            KeepsThreeState(validated, IsInventaireValide(piece)));
}

} // namespace tx::doclists
