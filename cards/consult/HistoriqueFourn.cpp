#include "cards/consult/HistoriqueFourn.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CPiece.h"

using namespace tx::documents;

IMPLEMENT_DYNCREATE(CHistoriqueFourn, CHistoriqueView)

// The purchase side: supplier invoices, receptions and orders, opened with right 170; the
// properties sheet leaves out the customers' table.
CHistoriqueFourn::CHistoriqueFourn()
    : CHistoriqueView(Side{kTemplate,
                           {kFactureFournisseur, kReception, kCommandeFournisseur},
                           170,
                           {tx::rec::Client::kTable}}) {}

CHistoriqueView::Party CHistoriqueFourn::ReadParty(const unsigned char* record) const {
    const tx::rec::Fourn supplier(const_cast<unsigned char*>(record));
    return {std::string(supplier.sFrnCode()), std::string(supplier.sFrnRaisonSoc()),
            std::string(supplier.CodeDevise())};
}
