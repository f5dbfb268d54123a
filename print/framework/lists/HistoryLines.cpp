/*
 * Helpers that give history lines their amounts and group titles their wording. A line or
 * component record leads to its document through the key at its start; that document then supplies
 * the header, the rate tables and the currency rate for the calculation. The caller's document
 * table is repositioned by each calculation, so it holds the line's document afterwards.
 */
#include "print/framework/lists/HistoryLines.h"

#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"

#include <cstring>

namespace tx::print {

namespace {

// The document's VAT and parafiscal rate tables.
struct HistoryDocumentRates {
    // Copies the ten rates of each sort into plain arrays, the form in which the calculations take
    // them.
    explicit HistoryDocumentRates(const tx::rec::Piece& document) {
        for (int i = 0; i < 10; ++i) {
            vat[i] = document.TauxTVA(i);
            tax[i] = document.TauxTPF(i);
        }
    }
    double vat[10], tax[10];
};

// Line and component records open with their document's key.
bool ReadDocumentOf(const unsigned char* record, CPiece& documents) {
    sPieceKey key;
    // Copied out rather than cast, since a byte buffer promises no alignment for the key
    // structure.
    std::memcpy(&key, record, sizeof key);
    return documents.GetEqualPiece(key) >= 0;
}

} // namespace

bool HistoryInLocalCurrency(const Chaine& reportKey) {
    return ERegValue(ERegKey(kRegAppUser, reportKey), "DeviseLocale").GetBool(true);
}

bool CalcLineFromDocument(CLigne& lines, CPiece& documents, bool localCurrency) {
    if (!ReadDocumentOf(lines.GetBuffer(), documents))
        return false;
    const tx::rec::Piece document = documents.Rec();
    const HistoryDocumentRates rates(document);
    // The header is set before the amounts are computed, and only once the document has been
    // found.
    lines.SetHeader(documents.GetBuffer());
    lines.CalcMontants(rates.vat, rates.tax, document.TauxDevise(), localCurrency);
    return true;
}

bool CalcComponentFromDocument(CLigneComp& components, CPiece& documents, bool localCurrency) {
    if (!ReadDocumentOf(components.GetBuffer(), documents))
        return false;
    const tx::rec::Piece document = documents.Rec();
    const HistoryDocumentRates rates(document);
    components.SetHeader(documents.GetBuffer());
    components.CalcComposant(rates.vat, rates.tax, document.TauxDevise(), localCurrency);
    return true;
}

Chaine RubricDescription(uint32_t rubric) {
    const DDicoBase* item = ESchema::Current()->GetItem(rubric);
    // An unknown rubric gives an empty text instead of failing.
    if (item == nullptr)
        return Chaine();
    // The first non-empty text wins: with no description and the heading "Code", the result is
    // "Code".
    for (const Chaine* text : {&item->GetDescription(), &item->GetHeader()})
        if (!text->IsEmpty())
            return *text;
    return item->GetName();
}

} // namespace tx::print
