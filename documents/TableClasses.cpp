// The documents library's entries of the table factory.
#include "documents/TableClasses.h"

#include "documents/CLDEB.h"
#include "documents/CLiensPieces.h"
#include "documents/CLigDesc.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "dossier/DossierApp.h"
#include "tables/stats/TableClasses.h"

namespace tx::documents {

namespace {

template <class Table> void Entry(uint32_t number) {
    DossierApp::RegisterTableClass(number, [] { return std::make_unique<Table>(); });
}

} // namespace

void RegisterTableClasses() {
    tx::stats::RegisterTableClasses();
    Entry<CLigne>(1818);
    Entry<CPiece>(2005);
    Entry<CPieceTxt>(7980);
    Entry<CLDEB>(8874);
    Entry<CLigneComp>(10628);
    Entry<CLigDesc>(15217);
    Entry<CLiensPieces>(24410);
}

} // namespace tx::documents
