/*
 * Describes four group prints at compile time and starts them. Each side names its group table,
 * code and label fields, dialog pages, structure, chart and title, and inherits the computing of
 * figures from ItemGroupSide or PartyAmountsSide. The public functions hand a side to
 * PrintStatGroups, which builds the job and dialog and passes on a plain and a ranked report
 * instantiated for that side. Sides hold no run-time state, only types, constants and static
 * functions.
 */
#include "print/stats/StatGroups.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "print/options/CollectionPage.h"
#include "print/stats/StatGroupPrint.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;

// The inherited kPerDepot makes the dialog offer warehouses; a ranking goes by quantity, margin
// or, by default, turnover.
struct CollectionSide : ItemGroupSide<tx::stats::CStatCollection, tx::rec::StatCollection> {
    using Page = COptionStatCollArt;
    using RangePage = COptionCollection;
    static constexpr uint32_t kTable = tx::rec::Collection::kTable;
    // Bounds the code and also locates the label, which is read at the buffer's start plus this
    // width, so it must match the record's layout. Ranked codes are looked up again with a key
    // built to this width.
    static constexpr size_t kCodeWidth = tx::rec::Collection::kCodeCollectionWidth;
    static constexpr const char* kCodeField = "CodeCollection";
    static constexpr const char* kLabelField = "LibelleCollection";
    static constexpr const char* kStructure = "StatCollectionArt";
    static constexpr uint32_t kChart = ids::kGraphiqueCollection;
    // "Statistiques mensuelles par <collection>", after the dictionary's name of the table.
    static Chaine Title() {
        Chaine title;
        // The temporary description lives until the end of this statement, so its c_str() stays
        // valid during the formatting.
        title.FormatRes(ids::kStatMensuellesPar, CollectionsDescription().c_str());
        return title;
    }
};

struct ItemFamilySide : ItemGroupSide<tx::stats::CStatFamArt, tx::rec::StatFamArt> {
    using Page = COptionStatFamArt;
    using RangePage = COptionFamilleArticle;
    static constexpr uint32_t kTable = tx::rec::Famille::kTable;
    static constexpr size_t kCodeWidth = tx::rec::Famille::kCodeFamWidth;
    static constexpr const char* kCodeField = "CodeFam";
    static constexpr const char* kLabelField = "LibFam";
    static constexpr const char* kStructure = "StatFamilleArt";
    static constexpr uint32_t kChart = ids::kGraphiqueFamilleArticle;
    static Chaine Title() { return tx::core::ResourceText(ids::kStatMensuellesFamilleArticles); }
};

// The true argument gives each month two chart series, turnover and margin. A ranking by quantity
// falls back to PerNetHT, as only margin has its own case.
struct CustomerFamilySide : PartyAmountsSide<tx::stats::CStatFamCli, tx::rec::StatFamCli, true> {
    using Page = COptionStatFamTiers;
    using RangePage = COptionFamCli;
    static constexpr uint32_t kTable = tx::rec::FamCli::kTable;
    static constexpr size_t kCodeWidth = tx::rec::FamCli::kCodeFamWidth;
    static constexpr const char* kCodeField = "CodeFam";
    static constexpr const char* kLabelField = "LibFam";
    static constexpr const char* kStructure = "StatFamilleClient";
    static constexpr uint32_t kChart = ids::kGraphiqueFamilleClient;
    static Chaine Title() { return tx::core::ResourceText(ids::kStatMensuellesFamilleClients); }
};

// The purchases alone, whatever the graph could show.
struct SupplierFamilySide : PartyAmountsSide<tx::stats::CStatFamFrn, tx::rec::StatFamFrn, false> {
    using Page = COptionStatFamFrn;
    using RangePage = COptionFamFrn;
    static constexpr uint32_t kTable = tx::rec::FamilleFourn::kTable;
    static constexpr size_t kCodeWidth = tx::rec::FamilleFourn::kCodeFamWidth;
    static constexpr const char* kCodeField = "CodeFam";
    static constexpr const char* kLabelField = "LibFam";
    static constexpr const char* kStructure = "StatFamilleFourn";
    static constexpr uint32_t kChart = ids::kGraphiqueFamilleFourn;
    static Chaine Title() { return tx::core::ResourceText(ids::kStatMensuellesFamilleFourn); }
};

} // namespace

bool PrintStatCollectionArt() {
    return PrintStatGroups<CollectionSide>();
}

bool PrintStatFamilleArt() {
    return PrintStatGroups<ItemFamilySide>();
}

bool PrintStatFamilleClient() {
    return PrintStatGroups<CustomerFamilySide>();
}

// Without the margin series, every ranking orders by PerNetHT, even one by margin.
bool PrintStatFamilleFourn() {
    return PrintStatGroups<SupplierFamilySide>();
}

} // namespace tx::print::stats
