/*
 * Runs the customer and the supplier statistics through one template, PrintStatGroups, so that the
 * two prints differ only in the side struct they pass. Each struct gathers, at compile time, the
 * pages, table, code width, field names, structure name, chart and title of its party. The two
 * entry points at the end hand back the template's result.
 */
#include "print/stats/StatTiers.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFrn.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatGroupPrint.h"
#include "tables/stats/CStatCli.h"

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;

// kCodeField and kLabelField are dictionary names given as text, so the compiler does not check
// them against the record as it does kCodeWidth.
struct CustomerSide : PartyAmountsSide<tx::stats::CStatCli, tx::rec::StatCli, true> {
    using Page = COperiodeMensuelleClient;
    using RangePage = COptionClient;
    static constexpr uint32_t kTable = tx::rec::Client::kTable;
    static constexpr size_t kCodeWidth = tx::rec::Client::ksCliCodeWidth;
    static constexpr const char* kCodeField = "sCliCode";
    static constexpr const char* kLabelField = "sCliRaisonSoc";
    static constexpr const char* kStructure = "StatistiquesClient";
    static constexpr uint32_t kChart = ids::kGraphiqueClient;
    static Chaine Title() { return tx::core::ResourceText(ids::kStatMensuellesClient); }
};

// Declares the same names as CustomerSide; a name added to one for the template's use is needed in
// the other too.
struct SupplierSide : PartyAmountsSide<tx::stats::CStatFrn, tx::rec::StatFrn, false> {
    using Page = COptionPeriodeStatFrn;
    using RangePage = COptionFournisseur;
    static constexpr uint32_t kTable = tx::rec::Fourn::kTable;
    static constexpr size_t kCodeWidth = tx::rec::Fourn::ksFrnCodeWidth;
    static constexpr const char* kCodeField = "sFrnCode";
    static constexpr const char* kLabelField = "sFrnRaisonSoc";
    static constexpr const char* kStructure = "StatistiquesFourn";
    static constexpr uint32_t kChart = ids::kGraphiqueFournisseur;
    static Chaine Title() { return tx::core::ResourceText(ids::kStatMensuellesFourn); }
};

} // namespace

bool PrintStatClients() {
    return PrintStatGroups<CustomerSide>();
}

bool PrintStatFournisseurs() {
    return PrintStatGroups<SupplierSide>();
}

} // namespace tx::print::stats
