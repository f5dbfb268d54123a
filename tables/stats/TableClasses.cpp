// The statistics library's entries of the table factory.
#include "tables/stats/TableClasses.h"

#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArt2.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/Strat.h"
#include "dossier/DossierApp.h"
#include "tables/TableClasses.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatArt2.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"
#include "tables/stats/CStrat.h"

namespace tx::stats {

namespace {

// The class is fixed at compile time and the function captures nothing, so each call simply builds
// a new table object. `Table` must have a constructor that needs no arguments.
template <class Table> void Entry(uint32_t number) {
    DossierApp::RegisterTableClass(number, [] { return std::make_unique<Table>(); });
}

} // namespace

// Each number comes from the record view of the same table, which keeps class and record layout
// paired. A new statistics table needs its own line here for the factory to build its class. The
// lower library's classes are registered by the same call, so callers need only this one.
void RegisterTableClasses() {
    tx::tables::RegisterTableClasses();
    Entry<CStatArt>(tx::rec::StatArt::kTable);
    Entry<CStatCli>(tx::rec::StatCli::kTable);
    Entry<CStatFrn>(tx::rec::StatFrn::kTable);
    Entry<CStatFamArt>(tx::rec::StatFamArt::kTable);
    Entry<CStatFamCli>(tx::rec::StatFamCli::kTable);
    Entry<CStatFamFrn>(tx::rec::StatFamFrn::kTable);
    Entry<CStrat>(tx::rec::Strat::kTable);
    Entry<CStatCollection>(tx::rec::StatCollection::kTable);
    Entry<CStatArtMaster>(tx::rec::StatArtMaster::kTable);
    Entry<CStatArt2>(tx::rec::StatArt2::kTable);
}

} // namespace tx::stats
