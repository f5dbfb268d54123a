/*
 * Prints the customer and supplier histories through one routine, PrintPartyHistory, which works
 * from a side record holding what differs between them: table, rubrics, titles, document kinds and
 * the function that fills the options record. The entry points choose the side and pass a flag
 * that selects its other document kind. That flag picks the title here and is kept in the job,
 * where the fill functions read it again.
 */
#include "print/framework/lists/PrintPartyHistory.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/ClientsHistorique.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FournisseurHisto.h"
#include "documents/CPiece.h"
#include "print/framework/lists/PartyHistory.h"
#include "resources/StringIds.h"

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// Both options records open on the period, and close on the currency, detail and kind switches.
template <class Options>
void FillHistoryOptions(unsigned char* record, const SPrintHistoTiers& job) {
    // The record object is a view over the caller's bytes: the setters write straight into them
    // and nothing has to be copied back.
    Options options(record);
    options.SetDateDeb(job.Start);
    options.SetDateFin(job.End);
    options.SetNature(-1);
    options.SetMonnaieLocale(job.InEuro);
    options.SetDetail(job.PrintDetail);
}

// The shared fields come first, then the one switch that only this record has.
// PrintHistoClient(true), for example, makes OtherKind true, so the switch is stored as 1.
void FillCustomerHistoryOptions(unsigned char* record, const SPrintHistoTiers& job) {
    FillHistoryOptions<tx::rec::ClientsHistorique>(record, job);
    tx::rec::ClientsHistorique(record).SetBonsLivraison(job.OtherKind ? 1 : 0);
}

void FillSupplierHistoryOptions(unsigned char* record, const SPrintHistoTiers& job) {
    FillHistoryOptions<tx::rec::FournisseurHisto>(record, job);
    tx::rec::FournisseurHisto(record).SetReceptions(job.OtherKind ? 1 : 0);
}

bool PrintPartyHistory(const PartyHistorySide& side, bool otherKind) {
    auto job = std::make_unique<SPrintHistoTiers>(side, otherKind);
    const Chaine title = tx::core::ResourceText(otherKind ? side.otherTitle : side.title);
    CDlgPrintHistoTiers dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // The sort index is asked of the dialog while it is still alive, and the job leaves the
    // unique_ptr in the same statement, so neither job nor its EndCode may be used below.
    job.release()->Run(&ReportHistoTiers, runTitle, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace

const PartyHistorySide& CustomerHistorySide() {
    // Built on the first call and shared by later ones. The values are matched to the fields by
    // position, so a field added or moved in the struct must be added or moved in both sides.
    static const PartyHistorySide side{
        "Clients!Historique",
        tx::rec::Client::kTable,
        {"sCliCode"},
        {"sCliRaisonSoc"},
        [](unsigned char* party) { return tx::rec::Client(party).sCliCode(); },
        ids::kHistoVentesClient,
        ids::kHistoBLClient,
        tx::documents::kFacture,
        tx::documents::kBonLivraison,
        COptionPeriodeHistCli::kTemplate,
        5,
        true,
        tx::rec::ClientsHistorique::kBufferLength,
        &FillCustomerHistoryOptions};
    return side;
}

const PartyHistorySide& SupplierHistorySide() {
    static const PartyHistorySide side{
        "Fournisseur!Histo",
        tx::rec::Fourn::kTable,
        {"sFrnCode"},
        {"sFrnRaisonSoc"},
        [](unsigned char* party) { return tx::rec::Fourn(party).sFrnCode(); },
        ids::kHistoAchatsFourn,
        ids::kHistoReceptionsFourn,
        tx::documents::kFactureFournisseur,
        tx::documents::kReception,
        4441,
        4,
        false,
        tx::rec::FournisseurHisto::kBufferLength,
        &FillSupplierHistoryOptions};
    return side;
}

// Options starts as zeros at the side's record length, so a field that no fill function sets reads
// as zero. The report binds the address of these bytes, so the vector must not be resized while it
// runs.
SPrintHistoTiers::SPrintHistoTiers(const PartyHistorySide& side, bool otherKind)
    : Side(side), OtherKind(otherKind), Parties(side.table, side.code, side.name, nullptr),
      Options(side.optionsLength, 0) {
    ReportName = side.reportName;
    TableNumber = int32_t(side.table);
}

bool PrintHistoClient(bool deliveryNotes) {
    return PrintPartyHistory(CustomerHistorySide(), deliveryNotes);
}

bool PrintHistoFourn(bool receptions) {
    return PrintPartyHistory(SupplierHistorySide(), receptions);
}

} // namespace tx::print
