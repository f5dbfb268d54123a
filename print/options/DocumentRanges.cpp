/*
 * Copies the bounds of the opened range pages into members, then tests documents one at a time
 * against those copies. The Take methods therefore run before the first call to Keeps. Keeps
 * chooses the customer and representative tests or the supplier test from the document's kind,
 * then applies the currency and warehouse tests to both sides. The table members serve as lookup
 * cursors: a test may move them to another record, so nothing may rely on their position between
 * two documents.
 */
#include "print/options/DocumentRanges.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "documents/CPiece.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangeFilters.h"
#include "print/options/SelectionPages.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/PartyKeys.h"

#include <string>
#include <string_view>

namespace tx::print {

namespace {

using tx::rec::Piece;

// Both ends are included and the comparison is plain byte order: with bounds "B" and "D", "D" is
// kept but "D1" is not, since a longer text sorts after its own beginning. An empty value fails
// any non-empty lower bound.
bool DocumentWithin(std::string_view value, const Chaine& from, const Chaine& to) {
    return (from.IsEmpty() || value >= std::string_view(from.c_str())) &&
           (to.IsEmpty() || value <= std::string_view(to.c_str()));
}

bool DocumentPageOpened(const CPrintDefaultPage* page) {
    return page != nullptr && page->IsActivated() && page->IsWindow();
}

} // namespace

DocumentRanges::DocumentRanges()
    : m_representatives(tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut") {}

void DocumentRanges::TakeCustomers(COptionClient* page) {
    if (!DocumentPageOpened(page))
        return;
    m_customerBounds = CriteresClient(page->TakeRange());
    // The table keeps a pointer to this object's own member, which is one reason the class cannot
    // be copied: a copy would still point into the first object.
    m_customers.Criteres = &m_customerBounds;
    m_customers.SetCondition(page->GetCondition());
    m_customersBounded = true;
}

void DocumentRanges::TakeSuppliers(COptionFournisseur* page) {
    if (!DocumentPageOpened(page))
        return;
    m_supplierBounds = FiltreFournisseur(page->TakeRange());
    m_suppliers.Filtre = &m_supplierBounds;
    m_suppliers.SetCondition(page->GetCondition());
    m_suppliersBounded = true;
}

void DocumentRanges::TakeRepresentatives(COptionRepresentant* page) {
    if (!DocumentPageOpened(page))
        return;
    // The range is taken once and used twice: by the table for its filter, and as two texts that
    // RepresentativeKept compares with the document's code before any lookup.
    const RecordRange range = page->TakeRange();
    m_representatives.SetRange(range);
    m_representativeFrom = range.codeFrom;
    m_representativeTo = range.codeTo;
    m_representativesBounded = true;
}

void DocumentRanges::TakeCurrencies(const COptionPrintDevises* page) {
    if (page == nullptr || !page->Exists())
        return;
    // These are labels, not codes, so CurrencyKept has to read the currency's record before it can
    // compare.
    m_currencyFrom = page->FirstLabel();
    m_currencyTo = page->LastLabel();
}

void DocumentRanges::TakeDepots(const COptionPrintDepots* page) {
    // Both bounds are cleared when the page is missing or gives no range, so values from an
    // earlier call or a partial answer cannot go on bounding.
    if (page == nullptr || !page->GetDepotRange(m_depotFrom, m_depotTo))
        m_depotFrom = m_depotTo = Chaine();
}

bool DocumentRanges::Keeps(const Piece& document) {
    const bool sales = !tx::documents::IsCoteFournisseur(document.TypePiece());
    // A purchase document's representative is not looked at, even when the representatives page
    // was opened.
    if (sales ? !CustomerKept(document) || !RepresentativeKept(document) : !SupplierKept(document))
        return false;
    return CurrencyKept(document) &&
           DocumentWithin(TexteChampZ(document.CodeDepot()), m_depotFrom, m_depotTo);
}

bool DocumentRanges::CustomerKept(const Piece& document) {
    if (!m_customersBounded)
        return true;
    // The code and name compared here are those written on the document, so these bounds still
    // hold when the customer's record is gone.
    const sCriteresClient& b = m_customerBounds;
    if (!tx::parties::WithinBounds(document.CodeTiers(), b.codeMin, sizeof b.codeMin, b.codeMax,
                                   sizeof b.codeMax, false) ||
        !tx::parties::WithinBounds(document.NomTiers(), b.raisonSocMin, sizeof b.raisonSocMin,
                                   b.raisonSocMax, sizeof b.raisonSocMax, true))
        return false;
    // A customer that no longer exists is not held against the page's other bounds.
    const auto code = tx::parties::CodeKey(document.CodeTiers());
    // A negative result means no such record, and the document is then kept. Otherwise the lookup
    // has loaded the customer that the filter and the condition judge, so it must come first.
    return m_customers.GetEqual(0, code.data(), int(code.size())) < 0 ||
           (m_customers.IsInFilter() && m_customers.IsInCondition());
}

bool DocumentRanges::SupplierKept(const Piece& document) {
    if (!m_suppliersBounded)
        return true;
    const FiltreFourn& b = m_supplierBounds;
    if (!tx::parties::WithinBounds(document.CodeTiers(), b.CodeDebut, sizeof b.CodeDebut, b.CodeFin,
                                   sizeof b.CodeFin, false) ||
        !tx::parties::WithinBounds(document.NomTiers(), b.NomDebut, sizeof b.NomDebut, b.NomFin,
                                   sizeof b.NomFin, true))
        return false;
    const auto code = tx::parties::CodeKey(document.CodeTiers());
    // As for customers, a supplier that is not found has only the document's own code and name to
    // satisfy.
    return m_suppliers.GetEqual(0, code.data(), int(code.size())) < 0 ||
           (m_suppliers.IsInFilter() && m_suppliers.IsInCondition());
}

bool DocumentRanges::RepresentativeKept(const Piece& document) {
    if (!m_representativesBounded)
        return true;
    const std::string_view code = TexteChampZ(document.CodeRepresentant());
    if (!DocumentWithin(code, m_representativeFrom, m_representativeTo))
        return false;
    const std::string key = KeyText(code, tx::rec::Representant::kCodeRepresentantWidth);
    if (m_representatives.GetEqual(0, key.data(), int(key.size())) < 0) {
        // A representative that no longer exists leaves its documents out; a document without
        // one is held against an empty representative.
        if (!code.empty())
            return false;
        // Blanks the record so that the filter and condition do not judge the representative left
        // by an earlier document. This point is reached only with an empty code that passed the
        // bounds, hence with no lower bound set.
        m_representatives.InitBuffer();
    }
    return m_representatives.IsInFilter() && m_representatives.IsInCondition();
}

bool DocumentRanges::CurrencyKept(const Piece& document) {
    // Without a label bound the currency table is not read at all.
    if (m_currencyFrom.IsEmpty() && m_currencyTo.IsEmpty())
        return true;
    const std::string key =
        KeyText(TexteChampZ(document.CodeDevise()), tx::rec::Devises::kCodeWidth);
    // A currency that is not found does not exclude its document, unlike a missing representative.
    if (m_currencies.GetEqualKey(key.data(), 0, int(key.size())) < 0)
        return true;
    return DocumentWithin(TexteChampZ(m_currencies.Rec().Libelle()), m_currencyFrom, m_currencyTo);
}

} // namespace tx::print
