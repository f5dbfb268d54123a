// The documents a print of documents keeps by their party, representative, currency and
// warehouse, as its range pages bound them. A sales document's customer code and name must lie
// within the customers page's bounds and its customer, when it still exists, within the page's
// other bounds and saved filter; its representative within the representatives page's bounds
// (a representative that no longer exists leaves the document out). A purchase document's
// supplier is held against the suppliers page alike. Then the document's currency, when it
// exists, must carry a label within the currencies page's labels, and its warehouse code must
// lie within the warehouses chosen. A page never opened bounds nothing; an empty bound does not
// bound.
#pragma once

#include "core/Chaine.h"
#include "print/options/RangePrintTable.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"

class COptionClient;
class COptionFournisseur;
class COptionRepresentant;
class COptionPrintDevises;
class COptionPrintDepots;

namespace tx::rec {
class Piece;
}

namespace tx::print {

class DocumentRanges {
public:
    DocumentRanges();
    DocumentRanges(const DocumentRanges&) = delete;
    DocumentRanges& operator=(const DocumentRanges&) = delete;

    // Each page's bounds, when the user opened it (a page may be none).
    void TakeCustomers(COptionClient* page);
    void TakeSuppliers(COptionFournisseur* page);
    void TakeRepresentatives(COptionRepresentant* page);
    void TakeCurrencies(const COptionPrintDevises* page);
    void TakeDepots(const COptionPrintDepots* page);

    // Whether `document` lies within every bound taken.
    bool Keeps(const tx::rec::Piece& document);

private:
    bool CustomerKept(const tx::rec::Piece& document);
    bool SupplierKept(const tx::rec::Piece& document);
    bool RepresentativeKept(const tx::rec::Piece& document);
    bool CurrencyKept(const tx::rec::Piece& document);

    bool m_customersBounded = false, m_suppliersBounded = false;
    bool m_representativesBounded = false;
    sCriteresClient m_customerBounds{};
    FiltreFourn m_supplierBounds{};
    CClient m_customers;
    CFourn m_suppliers;
    CRangePrintTable m_representatives;
    Chaine m_representativeFrom, m_representativeTo;
    CDevises m_currencies;
    Chaine m_currencyFrom, m_currencyTo; // labels
    Chaine m_depotFrom, m_depotTo;
};

} // namespace tx::print
