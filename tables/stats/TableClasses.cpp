// The statistics library's entries of the table factory.
#include "tables/stats/TableClasses.h"

#include "dossier/DossierApp.h"
#include "tables/TableClasses.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatArt2.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"
#include "tables/stats/CStrat.h"

namespace tx::stats {

namespace {

template <class Table> void Entry(uint32_t number) {
    DossierApp::RegisterTableClass(number, [] { return std::make_unique<Table>(); });
}

} // namespace

void RegisterTableClasses() {
    tx::tables::RegisterTableClasses();
    Entry<CStatArt>(2419);
    Entry<CStatCli>(2738);
    Entry<CStatFrn>(7441);
    Entry<CStatFamArt>(11246);
    Entry<CStatFamCli>(11252);
    Entry<CStatFamFrn>(11258);
    Entry<CStrat>(15832);
    Entry<CStatCollection>(20046);
    Entry<CStatArtMaster>(21641);
    Entry<CStatArt2>(25933);
}

} // namespace tx::stats
