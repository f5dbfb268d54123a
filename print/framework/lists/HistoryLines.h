// What the histories and the stock movements share: whether a report's amounts are in the
// dossier's currency, the amounts of a line or component line computed from its document, the
// description that opens a group's title and the item, customer and supplier pages' bounds.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class CLigne;
class CLigneComp;
class CPiece;
struct FiltreFourn;
struct sCriteresClient;
struct sFiltreArticle;

namespace tx::print {

struct RecordRange;
struct CodeRange;

// The report's settings key (named after its dialog's caption) says "DeviseLocale"; true when
// it says nothing.
bool HistoryInLocalCurrency(const Chaine& reportKey);

// Reads the document of the current line (component line) into `documents`, makes it the
// line's header and computes the line's amounts with the document's rates, in the dossier's
// currency when `localCurrency`. False, nothing computed, when the document is gone.
bool CalcLineFromDocument(CLigne& lines, CPiece& documents, bool localCurrency);
bool CalcComponentFromDocument(CLigneComp& components, CPiece& documents, bool localCurrency);

// What the group titles open with: the dictionary item's description, else its heading, else
// its name.
Chaine RubricDescription(uint32_t rubric);
// The item page's bounds into the items' criteria block.
void CopyItemRange(const RecordRange& range, sFiltreArticle& filter);
// The generic items' codes and the value codes of ranges 1 to 3 into the items' criteria block.
void CopyGenericRanges(const CodeRange& masters, const CodeRange (&values)[3],
                       sFiltreArticle& filter);
// The customer page's codes, names and classification (0: any) into the customers' criteria;
// the supplier page's codes and names into the suppliers' filter, of any state.
void CopyCustomerRange(const RecordRange& range, sCriteresClient& criteria);
void CopySupplierRange(const RecordRange& range, FiltreFourn& filter);

} // namespace tx::print
