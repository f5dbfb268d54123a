// The documents library's entries of the table factory.
#include "documents/TableClasses.h"

#include "dictionary/rec/LDEB.h"
#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceTxt.h"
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

// Fills the table factory with one creator per table number, taken from the record type's kTable,
// so that opening a table by number builds the matching class. The creator captures nothing and
// makes a new object at each call, owned by whoever asked for it.
template <class Table> void Entry(uint32_t number) {
    DossierApp::RegisterTableClass(number, [] { return std::make_unique<Table>(); });
}

} // namespace

void RegisterTableClasses() {
    // The statistics entries go in first, then those of the documents.
    tx::stats::RegisterTableClasses();
    Entry<CLigne>(tx::rec::Ligne::kTable);
    Entry<CPiece>(tx::rec::Piece::kTable);
    Entry<CPieceTxt>(tx::rec::PieceTxt::kTable);
    Entry<CLDEB>(tx::rec::LDEB::kTable);
    Entry<CLigneComp>(tx::rec::LigneComp::kTable);
    Entry<CLigDesc>(tx::rec::LigDesc::kTable);
    Entry<CLiensPieces>(tx::rec::LiensPieces::kTable);
}

} // namespace tx::documents
