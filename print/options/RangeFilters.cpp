// The range pages' bounds as their tables' filter records (see RangeFilters.h).
#include "print/options/RangeFilters.h"

#include "dictionary/rec/Article.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EIxIndex.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "tables/items/CArticle.h"
#include "tables/items/CGamme.h"

namespace tx::print {

namespace {

// Every state of the suppliers' filter record; every nature of the items'.
constexpr int16_t kTousEtats = 2, kToutesNatures = -1;

// Taking bounds reads the page's controls, so a page that was never opened must be passed over; a
// null page counts as not shown.
bool Shown(const CPrintDefaultPage* page) {
    return page != nullptr && page->IsActivated() && page->IsWindow();
}

// `apply` (generic items' codes, the three ranges' value codes) once the page was shown.
template <class Apply> void WithGenericRanges(COptionArticleGenerique* generics, Apply apply) {
    if (!Shown(generics))
        return;
    // The ranges are numbered from 1 on the page and from 0 in the array: values[0] holds range 1.
    const CodeRange values[3] = {generics->TakeRange(1), generics->TakeRange(2),
                                 generics->TakeRange(3)};
    apply(generics->TakeMasterRange(), values);
}

} // namespace

// The record starts zeroed, so any criterion not copied here stays zero or empty.
sCriteresClient CriteresClient(const RecordRange& range) {
    sCriteresClient criteres{};
    CopyBound(criteres.codeMin, range.codeFrom);
    CopyBound(criteres.codeMax, range.codeTo);
    CopyBound(criteres.raisonSocMin, range.labelFrom);
    CopyBound(criteres.raisonSocMax, range.labelTo);
    CopyBound(criteres.codePostalMin, range.postcodes.from);
    CopyBound(criteres.codePostalMax, range.postcodes.to);
    CopyBound(criteres.representantMin, range.representatives.from);
    CopyBound(criteres.representantMax, range.representatives.to);
    CopyBound(criteres.familleMin, range.families.from);
    CopyBound(criteres.familleMax, range.families.to);
    // Without a choice the status is 0, whereas the suppliers' record uses 2 and the items' uses
    // -1 for the same purpose; the three defaults are not interchangeable.
    criteres.statut = int16_t(range.choice.value_or(0));
    return criteres;
}

FiltreFourn FiltreFournisseur(const RecordRange& range) {
    FiltreFourn filtre{};
    CopyBound(filtre.CodeDebut, range.codeFrom);
    CopyBound(filtre.CodeFin, range.codeTo);
    CopyBound(filtre.NomDebut, range.labelFrom);
    CopyBound(filtre.NomFin, range.labelTo);
    CopyBound(filtre.CPDebut, range.postcodes.from);
    CopyBound(filtre.CPFin, range.postcodes.to);
    CopyBound(filtre.FamilleDebut, range.families.from);
    CopyBound(filtre.FamilleFin, range.families.to);
    // A missing choice must become kTousEtats, because the zero left by the initialisation would
    // be a state of its own.
    filtre.Etat = int16_t(range.choice.value_or(kTousEtats));
    return filtre;
}

// Unlike the two functions above, this one writes into the caller's block and touches only these
// seven fields, so the block must be initialised beforehand.
void CopyItemRange(const RecordRange& range, sFiltreArticle& filter) {
    CopyBound(filter.CodeDe, range.codeFrom);
    CopyBound(filter.CodeA, range.codeTo);
    CopyBound(filter.DesignationDe, range.labelFrom);
    CopyBound(filter.DesignationA, range.labelTo);
    CopyBound(filter.FamilleDe, range.families.from);
    CopyBound(filter.FamilleA, range.families.to);
    filter.Statut = int16_t(range.choice.value_or(kToutesNatures));
}

// These fields are distinct from those CopyItemRange writes, so the two can fill the same block in
// either order.
void CopyGenericRanges(const CodeRange& masters, const CodeRange (&values)[3],
                       sFiltreArticle& filter) {
    CopyBound(filter.ArtMasterDe, masters.from);
    CopyBound(filter.ArtMasterA, masters.to);
    CopyBound(filter.Gamme1De, values[0].from);
    CopyBound(filter.Gamme1A, values[0].to);
    CopyBound(filter.Gamme2De, values[1].from);
    CopyBound(filter.Gamme2A, values[1].to);
    CopyBound(filter.Gamme3De, values[2].from);
    CopyBound(filter.Gamme3A, values[2].to);
}

// For an order on state then postcode, state 1 and postcodes 75000 to 75999 give segment 0 held to
// 1 and segment 1 from "75000" to "75999". Without a chosen state the same order gives nothing,
// since the postcode is then looked for on segment 0.
std::vector<SegmentBounds> OrderBounds(const EIxIndex* order, uint32_t table,
                                       const RecordRange& range) {
    std::vector<SegmentBounds> bounds;
    if (order == nullptr)
        return bounds;
    const auto& segments = order->Segments();
    // A segment the key stores as the field's bytes, in the field's own order.
    const auto named = [&segments](size_t at, const char* name) {
        // A null name or a position past the last segment simply does not match, so callers need
        // not test for either.
        return name != nullptr && at < segments.size() && segments[at].variable != nullptr &&
               !segments[at].descending && !segments[at].noCase &&
               segments[at].variable->GetName() == Chaine(name);
    };
    size_t at = 0;
    if (range.choice && named(0, ChoiceFieldOf(table))) {
        // The bound is the 16-bit value as it lies in memory, and both ends are equal: the state
        // is pinned, which lets the next segment be bounded too.
        const auto state = int16_t(*range.choice);
        const std::string bytes(reinterpret_cast<const char*>(&state), sizeof state);
        bounds.push_back({0, bytes, bytes});
        at = 1;
    }
    // The items' own filter sets their bounds without regard to case, which the key does not.
    if (table == tx::rec::Article::kTable)
        return bounds;
    for (const auto& [pair, field] : FurtherBounds(table)) {
        const BoundPair& pairBounds = range.*pair;
        // A pair with one end filled is kept, its other end passed as an empty string; only a
        // wholly empty pair is passed over.
        if (field.compare != RangeCompare::kBytes || !named(at, field.name) ||
            (pairBounds.from.IsEmpty() && pairBounds.to.IsEmpty()))
            continue;
        bounds.push_back({int(at), pairBounds.from.c_str(), pairBounds.to.c_str()});
        // One range is enough: once a segment spans several values, the values of the segments
        // after it no longer form a single run in the key.
        break;
    }
    return bounds;
}

// The caller owns the page, and gets null when the number of range levels is 0.
std::unique_ptr<COptionArticleGenerique> GenericItemsPage() {
    return NbNiveauxGammes() != 0 ? std::make_unique<COptionArticleGenerique>() : nullptr;
}

// Each page is tested by itself, so either can be null or unopened without stopping the other from
// giving its bounds.
void TakeItemBounds(COptionArticle* items, COptionArticleGenerique* generics,
                    sFiltreArticle& filter) {
    if (Shown(items))
        CopyItemRange(items->TakeRange(), filter);
    WithGenericRanges(generics, [&filter](const CodeRange& masters, const CodeRange(&values)[3]) {
        CopyGenericRanges(masters, values, filter);
    });
}

bool TakeGenericBounds(COptionArticleGenerique* generics, CItemRangeTable& items) {
    WithGenericRanges(generics, [&items](const CodeRange& masters, const CodeRange(&values)[3]) {
        items.SetGenericRanges(masters, values);
    });
    // The answer depends on the page having been shown, not on its bounds: a page left blank still
    // gives true.
    return Shown(generics);
}

} // namespace tx::print
