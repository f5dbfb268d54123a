#include "print/framework/lists/HistoryLines.h"

#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "print/options/RangePages.h"
#include "print/options/RangeValuesPages.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"

#include <algorithm>
#include <cstring>

namespace tx::print {

namespace {

// The document's VAT and parafiscal rate tables.
struct HistoryDocumentRates {
    explicit HistoryDocumentRates(const tx::rec::Piece& document) {
        for (int i = 0; i < 10; ++i) {
            vat[i] = document.TauxTVA(i);
            tax[i] = document.TauxTPF(i);
        }
    }
    double vat[10], tax[10];
};

void CopyRangeBound(char* bound, size_t size, const Chaine& text) {
    std::memset(bound, 0, size);
    std::memcpy(bound, text.c_str(), std::min(size - 1, size_t(text.GetLength())));
}

// Line and component records open with their document's key.
bool ReadDocumentOf(const unsigned char* record, CPiece& documents) {
    sPieceKey key;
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
    if (item == nullptr)
        return Chaine();
    for (const Chaine* text : {&item->GetDescription(), &item->GetHeader()})
        if (!text->IsEmpty())
            return *text;
    return item->GetName();
}

void CopyItemRange(const RecordRange& range, sFiltreArticle& filter) {
    CopyRangeBound(filter.CodeDe, sizeof filter.CodeDe, range.codeFrom);
    CopyRangeBound(filter.CodeA, sizeof filter.CodeA, range.codeTo);
    CopyRangeBound(filter.DesignationDe, sizeof filter.DesignationDe, range.labelFrom);
    CopyRangeBound(filter.DesignationA, sizeof filter.DesignationA, range.labelTo);
}

void CopyGenericRanges(const CodeRange& masters, const CodeRange (&values)[3],
                       sFiltreArticle& filter) {
    CopyRangeBound(filter.ArtMasterDe, sizeof filter.ArtMasterDe, masters.from);
    CopyRangeBound(filter.ArtMasterA, sizeof filter.ArtMasterA, masters.to);
    char* bounds[][2] = {{filter.Gamme1De, filter.Gamme1A},
                         {filter.Gamme2De, filter.Gamme2A},
                         {filter.Gamme3De, filter.Gamme3A}};
    for (size_t i = 0; i < 3; ++i) {
        CopyRangeBound(bounds[i][0], sizeof filter.Gamme1De, values[i].from);
        CopyRangeBound(bounds[i][1], sizeof filter.Gamme1A, values[i].to);
    }
}

void CopyCustomerRange(const RecordRange& range, sCriteresClient& criteria) {
    criteria = sCriteresClient{};
    CopyRangeBound(criteria.codeMin, sizeof criteria.codeMin, range.codeFrom);
    CopyRangeBound(criteria.codeMax, sizeof criteria.codeMax, range.codeTo);
    CopyRangeBound(criteria.raisonSocMin, sizeof criteria.raisonSocMin, range.labelFrom);
    CopyRangeBound(criteria.raisonSocMax, sizeof criteria.raisonSocMax, range.labelTo);
    criteria.statut = int16_t(range.choice.value_or(0));
}

void CopySupplierRange(const RecordRange& range, FiltreFourn& filter) {
    filter = FiltreFourn{};
    CopyRangeBound(filter.CodeDebut, sizeof filter.CodeDebut, range.codeFrom);
    CopyRangeBound(filter.CodeFin, sizeof filter.CodeFin, range.codeTo);
    CopyRangeBound(filter.NomDebut, sizeof filter.NomDebut, range.labelFrom);
    CopyRangeBound(filter.NomFin, sizeof filter.NomFin, range.labelTo);
    constexpr int16_t kEveryState = 2;
    filter.Etat = kEveryState;
}

} // namespace tx::print
