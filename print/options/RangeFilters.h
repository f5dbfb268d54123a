// The bounds the range pages give (items, generic items, customers, suppliers) as the filter
// records of their tables, which then walk only the records within them. Every print that
// bounds these tables goes through these, so that a page bounds alike wherever it is shown.
#pragma once

#include "print/framework/PrintJob.h"
#include "print/options/RangePages.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"

#include <cstring>
#include <memory>
#include <vector>

class COptionArticle;
class EIxIndex;
class COptionArticleGenerique;
class CPrintDefaultPage;
struct sFiltreArticle;

namespace tx::print {

struct CodeRange;
class CItemRangeTable;

// A bound into a zero-terminated field of a filter record, cut to its size; the rest of the
// field is cleared.
template <size_t N> void CopyBound(char (&field)[N], const Chaine& text) {
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = '\0';
}

// Codes, company names, postcodes, representatives and families; the classification chosen
// (none: every one).
sCriteresClient CriteresClient(const RecordRange& range);
// Codes, names, postcodes and families; the state chosen (none: every one).
FiltreFourn FiltreFournisseur(const RecordRange& range);
// The items' codes, designations and families into the items' criteria block; the nature
// chosen (none: every one).
void CopyItemRange(const RecordRange& range, sFiltreArticle& filter);
// The generic items' codes and the value codes of ranges 1 to 3 into the items' criteria block.
void CopyGenericRanges(const CodeRange& masters, const CodeRange (&values)[3],
                       sFiltreArticle& filter);

// The bounds a customers', suppliers' or items' page range puts on the leading segments of the
// order chosen for its table: the state chosen, on a leading segment of that state, then the
// bounds of the next segment's field when the page bounds it and the table's own filter
// compares it byte by byte, as the key does (the customers' and suppliers' postcodes and
// families). None when the order begins otherwise.
std::vector<SegmentBounds> OrderBounds(const EIxIndex* order, uint32_t table,
                                       const RecordRange& range);

// The generic items page an item print offers after its items page, in a dossier that uses
// ranges; none otherwise.
std::unique_ptr<COptionArticleGenerique> GenericItemsPage();
// The bounds of the items page and of the generic items page (either may be none), each once
// shown, into the items' criteria block; what a page never shown bounds is left as it was.
void TakeItemBounds(COptionArticle* items, COptionArticleGenerique* generics,
                    sFiltreArticle& filter);
// The generic items page's bounds, once shown (it may be none), onto the items a print walks;
// whether the page was shown.
bool TakeGenericBounds(COptionArticleGenerique* generics, CItemRangeTable& items);

} // namespace tx::print
