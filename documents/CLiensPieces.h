// Which document was produced from which: one record per pair (a document, the document it was
// carried over to), keyed by the first document then the second.
#pragma once

#include "dossier/GDataTable.h"
#include "tables/company/PieceKey.h"

class CLiensPieces : public GDataTable {
public:
    CLiensPieces();
    // Records the link from `document` (a document record) to the document it was carried
    // over to (the key at 2886) unless it exists already; the position, or -1.
    int32_t AddLien(const unsigned char* document);
    // True when `key` is the first document of at least one link.
    bool HasLiens(const sPieceKey& key);
    // With `second`, the link from `document` to it. Without: every link to `document` (the
    // quotes it came from going back to "in progress"), and for a deposit invoice its links to
    // later documents too. False when a deletion or a quote's rewrite failed.
    bool DeleteLiens(const unsigned char* document, const sPieceKey* second);
};
