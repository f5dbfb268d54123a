/*
 * Prints the lists of the reference tables from a single set of rows, each describing one table's
 * titles, model family, pages, bound fields and way of playing its records. PrintRecordList finds
 * the row of a table, builds a job and a dialog from it and hands both to RunPrintDialog with
 * ReportList as the report. The job is where the two halves meet: the dialog leaves the key and
 * the bounds in it, and ReportList reads them from there. They reach it in ValidateOptions, which
 * therefore has to run before the report. The menu and launcher lookups walk the same rows, so a
 * new row is enough for both to know its list.
 */
#include "print/options/RecordListPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/report/TReport.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/options/CollectionPage.h"
#include "print/options/EcoParticipationPages.h"
#include "print/options/ListDetails.h"
#include "print/options/OptionDefault.h"
#include "print/options/OptionFicheGrillesTarifs.h"
#include "print/options/PriceGridReport.h"
#include "print/options/RangePrintTable.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"

#include <functional>
#include <memory>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// Declared ahead because the two types refer to each other: the job keeps a reference to its row,
// and the row's page makers and player take the job.
struct ListReport;

// The job of a list: the table it reads, opened for the run, within the bounds chosen.
class SPrintList : public SPrintOption {
public:
    // Defined further down, once ListReport is complete, since it reads the row's fields.
    explicit SPrintList(const ListReport& report);
    // Refers to the row inside the static vector of Reports(), which outlives every job; a row
    // built on the stack would leave this dangling.
    const ListReport& Report;
    // Created with the job rather than at report time, so that the dialog can set the bounds on
    // the very table that ReportList later reads.
    std::unique_ptr<CRangePrintTable> Table;
    // Written through the pointer that PriceGridsGeneralPage gives its page, and read by
    // PlayGrids; for the other lists it stays 0.
    uint8_t ByFamily = 0; // the price grids' items under their families
};

using PageMaker = std::function<std::unique_ptr<CPrintDefaultPage>(SPrintList& job)>;
// Plays the records of the job's table into the report; 0 when a play failed.
using ListPlayer = int (*)(tx::report::TReport& report, SPrintList& job);

// The caption of a list's dialog, which also keys the values the dialog keeps.
enum class DialogTitle {
    kPrefixed, // "Impression " and the report's title
    kReport,   // the report's title alone
    kNone,     // the base's "Impression"
};

// Where a list's title comes from.
enum class TitleSource {
    kString,         // the report's title string
    kDictionaryName, // the table's name in the dictionary
};

// The rows fill this by position, so a field inserted or moved here shifts the values of every row
// that reaches it. A row may stop early and the fields left out keep their defaults: the banks'
// row ends after its label field, which gives it no choice field, the standard player, no advanced
// export, the prefixed title and the order chosen. A row that sets a late field has to spell out
// those before it, as the countries' row does to reach its key of 1.
struct ListReport {
    // The row's identity: Find stops at the first match, so a second row for the same table would
    // never be found.
    uint32_t table;
    // RecordListOfCommand skips rows holding 0, so such a list is not reachable through a command
    // number.
    UINT command;       // of the "Impressions" menu; 0: from the list window only
    // Left at 0 in the rows whose title comes from the dictionary, where TitleOf does not read it.
    uint32_t title;     // the report's title; names the PDF file
    const char* family; // the model family
    // Must be set in every row: the dialog calls it without a test, and an empty std::function
    // throws when called.
    PageMaker page;     // "Général"; for a list bounded by name only, its range page too
    PageMaker range;    // the page of the bounds; none for a list printed whole
    // An empty field stands for a bound the list does not have: the countries have a name field
    // but no code field.
    RangeField code = {}, label = {};
    const char* choice = nullptr; // the field of the kind or state chosen on the range page
    ListPlayer play = nullptr;    // none: each record plays section 0
    bool advancedExport = false;  // "Export Avancé" offered
    DialogTitle dialogTitle = DialogTitle::kPrefixed;
    // Any value from 0 up overrides the order chosen in the dialog, so 0 could not serve as the
    // "not fixed" mark.
    int key = -1; // the key always read by; -1: the order chosen
    TitleSource titleSource = TitleSource::kString;
};

// The report's title: it names the PDF file and, prefixed, the preview.
Chaine TitleOf(const ListReport& report) {
    // The string case returns before the schema is touched, so only dictionary titles depend on a
    // schema being loaded.
    if (report.titleSource == TitleSource::kString)
        return tx::core::ResourceText(report.title);
    // With no current schema, or a table the schema does not know, the title comes out empty
    // instead of failing; the dialog's title is then just its prefix.
    const ESchema* schema = ESchema::Current();
    const DDicoBase* table = schema != nullptr ? schema->GetItem(report.table) : nullptr;
    return table != nullptr ? table->GetNativeHeader() : Chaine();
}

// The table is built from the row alone and carries no bounds from the dialog yet; those arrive
// later through SetRange.
SPrintList::SPrintList(const ListReport& report)
    : Report(report), Table(std::make_unique<CRangePrintTable>(report.table, report.code,
                                                               report.label, report.choice)) {}

// Makes a maker, not a page: each call of the result creates a fresh page owned by the caller, so
// two dialogs never share one. The job is ignored, which suits pages that need nothing from it
// beyond what the dialog reads back.
template <class Page> PageMaker PageOf() {
    return [](SPrintList&) { return std::make_unique<Page>(); };
}

// Gives the page the address of the job's flag. The address stays good when PrintRecordList moves
// its unique_ptr, because that hands over ownership without moving the job itself.
std::unique_ptr<CPrintDefaultPage> PriceGridsGeneralPage(SPrintList& job) {
    auto page = std::make_unique<COptionFicheGrillesTarifs>();
    page->SetByFamily(&job.ByFamily);
    return page;
}

// The furniture eco-participation scales: their page without the item codes.
std::unique_ptr<CPrintDefaultPage> EcoScalesRangePage(SPrintList&) {
    // The page class is the one the item codes' list uses; hiding the codes fits the scales' row,
    // whose code field is empty.
    auto page = std::make_unique<COptionPrintEcoMobilier>();
    page->HideItemCodes();
    return page;
}

// Adapts PlayPriceGrids to the ListPlayer signature, passing the job's flag as a bool.
int PlayGrids(tx::report::TReport& report, SPrintList& job) {
    return PlayPriceGrids(report, *job.Table, job, job.ByFamily != 0);
}

// A list that plays lines under each of its records.
template <int (*Play)(tx::report::TReport&, EDataTable&, SPrintOption&)>
int PlayLinesOf(tx::report::TReport& report, SPrintList& job) {
    // The player is a template argument, so each instance is an ordinary function whose address
    // fits the row's plain function pointer; a lambda capturing the player would not.
    return Play(report, *job.Table, job);
}

// Short names that keep the rows below readable; each tells how a field's text is compared with
// the bounds.
constexpr auto kBytes = RangeCompare::kBytes, kNoCase = RangeCompare::kNoCase,
               kFirst32 = RangeCompare::kFirst32;

// Built on the first call and constant from then on. Jobs and dialogs hold references and pointers
// to its elements, so nothing may add to or reorder the vector after that.
const std::vector<ListReport>& Reports() {
    static const std::vector<ListReport> reports = {
        {tx::rec::Adresses::kTable,
         0,
         ids::kListeAdresses,
         "Impression des adresses",
         PageOf<COptionAdresses>(),
         nullptr,
         {},
         {},
         nullptr,
         nullptr,
         false,
         DialogTitle::kNone},
        {tx::rec::Affaire::kTable,
         20216,
         ids::kListeAffaires,
         "ImprAffaires",
         PageOf<COptionFicheAffaire>(),
         PageOf<COptionAffaire>(),
         {"CodeAffaire", kBytes},
         {"LibelleAffaire", kNoCase},
         nullptr,
         nullptr,
         false,
         DialogTitle::kReport},
        {tx::rec::ArtMaster::kTable,
         20416,
         0,
         "ArtMaster!Liste",
         PageOf<COptionArtMaster>(),
         PageOf<COptionArticleMaster>(),
         {"CodeMaster", kBytes},
         {"LibelleMaster", kBytes},
         nullptr,
         nullptr,
         true,
         DialogTitle::kPrefixed,
         -1,
         TitleSource::kDictionaryName},
        {tx::rec::Collection::kTable,
         20417,
         0,
         "Collection!Liste",
         PageOf<COptionFicheCollection>(),
         PageOf<COptionCollection>(),
         {"CodeCollection", kNoCase},
         {"LibelleCollection", kNoCase},
         nullptr,
         nullptr,
         true,
         DialogTitle::kPrefixed,
         -1,
         TitleSource::kDictionaryName},
        {tx::rec::Banque::kTable,
         20056,
         ids::kListeBanques,
         "Impression Banques",
         PageOf<COptionFicheBanque>(),
         PageOf<COptionBanque>(),
         {"CodeBanque", kBytes},
         {"NomBanque", kNoCase}},
        {tx::rec::Remise::kTable,
         20060,
         ids::kListeCodesRemises,
         "Codes Remises",
         PageOf<COptionFicheCodeRemise>(),
         PageOf<COptionCodesRemises>(),
         {"CodeRemise", kBytes},
         {"Libelle", kBytes},
         nullptr,
         &PlayLinesOf<PlayDiscountCodes>},
        {tx::rec::Representant::kTable,
         20064,
         ids::kListeCommerciaux,
         "ImpressionRepresent",
         PageOf<COptionFicheCommercial>(),
         PageOf<COptionRepresentant>(),
         {"CodeRepresentant", kBytes},
         {"Nom", kBytes},
         "Statut",
         &PlayLinesOf<PlayRepresentatives>,
         true},
        {tx::rec::CondLiv::kTable,
         20065,
         ids::kListeCondLiv,
         "ConditionsLivraisons",
         PageOf<COptionFicheCondLiv>(),
         PageOf<COptionCondLiv>(),
         {"CodeCondLiv", kBytes},
         {"LibelleCondLiv", kFirst32}},
        {tx::rec::Depot::kTable,
         20521,
         ids::kListeDepots,
         "ImpressionDepots",
         PageOf<COptionFicheDepot>(),
         PageOf<COptionDepots>(),
         {"Code", kBytes},
         {"Libelle", kBytes}},
        {tx::rec::Devises::kTable,
         20112,
         ids::kListeDevises,
         "Impression Devises",
         PageOf<COptionFicheDevise>(),
         PageOf<COptionDevises>(),
         {"Code", kBytes},
         {"Libelle", kBytes}},
        {tx::rec::FamCli::kTable,
         20057,
         ids::kListeFamillesClients,
         "Familles de clients",
         PageOf<COptionFamFicheCli>(),
         PageOf<COptionFamCli>(),
         {"CodeFam", kBytes},
         {"LibFam", kBytes},
         nullptr,
         &PlayLinesOf<PlayCustomerFamilies>,
         true},
        {tx::rec::FamilleFourn::kTable,
         20105,
         ids::kListeFamillesFourn,
         "FamillesFourn",
         PageOf<COptionFicheFamFrn>(),
         PageOf<COptionFamFrn>(),
         {"CodeFam", kBytes},
         {"LibFam", kBytes},
         nullptr,
         nullptr,
         true},
        {tx::rec::Famille::kTable,
         20021,
         ids::kListeFamillesArticles,
         "Familles Articles",
         PageOf<COptionFamArt>(),
         PageOf<COptionFamilleArticle>(),
         {"CodeFam", kBytes},
         {"LibFam", kBytes},
         nullptr,
         nullptr,
         true},
        {tx::rec::FraisPort::kTable,
         20059,
         ids::kListeFraisPort,
         "Impression FraisPort",
         PageOf<COptionFicheFraisPort>(),
         PageOf<COptionFraisPort>(),
         {"Code", kBytes},
         {"Libelle", kBytes}},
        {tx::rec::Localisation::kTable,
         20062,
         ids::kListeLocalisations,
         "Localisations",
         PageOf<COptionFicheLocal>(),
         PageOf<COptionLocalisations>(),
         {"CodeLocalisation", kBytes},
         {"LibelleLocalisation", kBytes}},
        {tx::rec::ModeRegl::kTable,
         20058,
         ids::kListeModesReglement,
         "Modes de R\xE8glement",
         PageOf<COptionFicheModeRegl>(),
         PageOf<COptionModeRegl>(),
         {"CodeModeRegl", kBytes},
         {"Libelle", kNoCase},
         "TypeModeRegl"},
        {tx::rec::ModeTransport::kTable,
         20103,
         ids::kListeModesTransport,
         "Mode de Transports",
         PageOf<COptionFicheModeTrans>(),
         PageOf<COptionModeTrans>(),
         {"Code", kBytes},
         {"Libelle", kBytes}},
        {tx::rec::NAF::kTable,
         20131,
         ids::kListeCodesNAF,
         "Codes NAF",
         PageOf<COptionFicheCodeNAF>(),
         PageOf<COptionNAF>(),
         {"Code", kBytes},
         {"Libelle", kBytes}},
        {tx::rec::NatTrans::kTable,
         20104,
         ids::kListeNaturesTrans,
         "NatureTransactions",
         PageOf<COptionFicheNaturetrans>(),
         PageOf<COptionNatureTrans>(),
         {"Code", kBytes},
         {"Libelle", kFirst32}},
        {tx::rec::CNC8::kTable,
         20209,
         ids::kListeNC8,
         "Impression NC8",
         PageOf<COptionFicheNC8>(),
         PageOf<COptionPrintNC8>(),
         {"Code", kBytes}},
        {tx::rec::Pays::kTable,
         20068,
         ids::kListePays,
         "Impression des pays",
         PageOf<COptionPays>(),
         nullptr,
         {},
         {"NomPays", kBytes},
         nullptr,
         nullptr,
         false,
         DialogTitle::kNone,
         1},
        {tx::rec::Promo::kTable,
         20192,
         ids::kListePromotions,
         "Promotions",
         PageOf<COptionFichePromos>(),
         PageOf<COptionPrintPromotion>(),
         {"CodePromo", kBytes},
         {"Libelle", kNoCase},
         nullptr,
         &PlayLinesOf<PlayPromotions>},
        {tx::rec::Textes::kTable,
         20063,
         ids::kListeTextes,
         "Textes Standards",
         PageOf<COptionTextes>(),
         nullptr,
         {},
         {"NomTexte", kBytes},
         nullptr,
         nullptr,
         false,
         DialogTitle::kNone,
         1},
        {tx::rec::EcoMobilier::kTable,
         20794,
         ids::kImpressionCodesEcoMobilier,
         "EcoParticipation!Art",
         PageOf<COptionFicheEcoMobilier>(),
         PageOf<COptionPrintEcoMobilier>(),
         {"CodeEco", kBytes},
         {"CodeBareme", kBytes},
         "Organisme",
         nullptr,
         false,
         DialogTitle::kReport},
        {tx::rec::BaremeEcoMobilier::kTable,
         20802,
         ids::kImpressionBaremesEcoMobilier,
         "EcoParticipation!Bar",
         PageOf<COptionFicheEcoMobilier>(),
         &EcoScalesRangePage,
         {},
         {"CodeBareme", kBytes},
         "Organisme",
         nullptr,
         false,
         DialogTitle::kReport},
        {tx::rec::DEEE::kTable,
         20463,
         ids::kImpressionBaremesDEEE,
         "DEEE!Liste",
         PageOf<COptionFicheDEEE>(),
         PageOf<COptionPrintDEEE>(),
         {},
         {"LibelleDEEE", kBytes},
         nullptr,
         nullptr,
         false,
         DialogTitle::kReport},
        {tx::rec::Unite::kTable,
         20061,
         ids::kListeUnites,
         "Unit\xE9s",
         PageOf<COptionFicheUnite>(),
         PageOf<COptionUnites>(),
         {"CodeUnite", kBytes},
         {"NomUnite", kBytes}},
        {tx::rec::GrilleTarifs::kTable,
         20290,
         ids::kListeGrillesTarifs,
         "GrillesTarifs",
         &PriceGridsGeneralPage,
         PageOf<COptionPrintGrillesTarifs>(),
         {"CodeGrille", kBytes},
         {"Libelle", kNoCase},
         nullptr,
         &PlayGrids},
    };
    return reports;
}

// Null when no row describes the table, which PrintRecordList takes as "no list print".
const ListReport* Find(uint32_t table) {
    for (const ListReport& report : Reports())
        if (report.table == table)
            return &report;
    return nullptr;
}

// The list's dialog: its "Général" page, then its range page; the key read by is the order
// chosen on the first, the records read those within the bounds of the second when it was
// shown.
class CPrintListDlg : public CPrintDlg {
public:
    // The pages are made while the members are initialised, from a job that must already be
    // complete, since a maker may take addresses inside it. A row without a range maker leaves
    // m_range null, and every later use has to allow for that.
    CPrintListDlg(const ListReport& report, SPrintList* job)
        : CPrintDlg(report.table, job), m_general(report.page(*job)),
          m_range(report.range ? report.range(*job) : nullptr),
          m_advancedExport(report.advancedExport) {
        // The general page goes in first, as the range pages look to the first page for the orders
        // they adjust.
        AddPage(m_general.get());
        if (m_range)
            AddPage(m_range.get());
        // For the banks, kPrefixed gives the "Impression " string followed by the list's title;
        // kReport would give the title alone.
        switch (report.dialogTitle) {
        case DialogTitle::kPrefixed:
            SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + TitleOf(report));
            break;
        case DialogTitle::kReport:
            SetReportTitle(TitleOf(report));
            break;
        // Sets nothing, so the title the base class gave itself stays.
        case DialogTitle::kNone:
            break;
        }
    }
    // Moves the user's choices from the pages into the job. It returns true in every case,
    // whatever the base's own validation returned.
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        auto* job = static_cast<SPrintList*>(GetJob());
        // A fixed key wins over the page: the countries' row has key 1 and is read by key 1
        // whatever the order shown, while the banks' row has -1 and takes GetSortKeyNumber().
        job->KeyRange.key = job->Report.key >= 0 ? job->Report.key : GetSortKeyNumber();
        // A list without a range page may carry its bounds on the general page, so that page is
        // tried instead. The cast yields null when the page holds no bounds. A page the user never
        // opened has no controls to read, hence the two tests before TakeRange; the table then
        // keeps the state it was built with and no bounds are set here.
        if (auto* range =
                dynamic_cast<CRangeOptionPage*>(m_range ? m_range.get() : m_general.get());
            range != nullptr && range->IsActivated() && range->IsWindow())
            job->Table->SetRange(range->TakeRange());
        return true;
    }

protected:
    // The base runs first so that the dialog's controls exist before the export option is switched
    // on or off. Returning TRUE leaves the initial focus to the framework.
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        EnableExportAvance(m_advancedExport);
        return TRUE;
    }

private:
    // The dialog owns the pages, while AddPage receives bare pointers to them; they have to live
    // as long as the dialog does.
    std::unique_ptr<CPrintDefaultPage> m_general, m_range;
    // Copied from the row in the constructor because it can only be applied later, in
    // OnInitDialog.
    bool m_advancedExport;
};

// Runs the report for the job the dialog prepared. The cast is unchecked: this function may only
// be given to RunPrintDialog together with an SPrintList. It returns 1 when it cannot start or a
// play fails, and otherwise what EndOrTellNothing returns.
uint32_t ReportList(tx::report::SReport* context) {
    auto* job = static_cast<SPrintList*>(context->job);
    tx::report::TReport report(context);
    CRangePrintTable* table = job->Table.get();
    // The tests run left to right, so the report is not started when the table is absent or did
    // not open.
    if (table == nullptr || !table->IsOpen() || report.Start() == 0)
        return 1;
    AddRecordToReport(job, nullptr);
    // The order and then the filter are set on the table before anything is played, so that both
    // apply from the first record on.
    ReadInJobOrder(*table, *job);
    table->SetCondition(job->Filter);
    AddInfosToReport(job);
    // Binds the model to the table's own buffer under the table's name. The binding is made once,
    // ahead of the plays, as each record read lands in that same buffer.
    tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                  job->ActivePrint());
    // The parentheses make the comparison with 0 apply to whichever player ran, the row's own or
    // the standard one. A failed play leaves here without going through EndOrTellNothing.
    if ((job->Report.play ? job->Report.play(report, *job)
                          : PlayTableRecords(report, *table, *job, false)) == 0)
        return 1;
    return EndOrTellNothing(report);
}

} // namespace

// Command 20056, for example, gives the banks' table. The test for 0 keeps a call with 0 from
// matching the addresses, whose row has no command.
uint32_t RecordListOfCommand(unsigned command) {
    for (const ListReport& report : Reports())
        if (report.command != 0 && report.command == command)
            return report.table;
    return 0;
}

// The tables come in the order of the rows, those without a menu command included.
std::vector<uint32_t> RecordListTables() {
    std::vector<uint32_t> tables;
    for (const ListReport& report : Reports())
        tables.push_back(report.table);
    return tables;
}

// An unknown table or a missing dictionary ends the call before any job or dialog is made.
bool PrintRecordList(uint32_t table, const std::vector<int32_t>& selection) {
    const ListReport* report = Find(table);
    if (report == nullptr || Dictionary() == nullptr)
        return false;
    RegisterOptionPageTemplates();
    // The job keeps a reference to the row, which is why Find returns a pointer into the static
    // list and not a copy.
    auto job = std::make_unique<SPrintList>(*report);
    job->ReportName = report->family;
    job->Selection = selection;
    // Takes the bare pointer while this function still owns the job; the next statement gives the
    // ownership away.
    CPrintListDlg dialog(*report, job.get());
    // From here the job belongs to RunPrintDialog and the local pointer is empty, so nothing after
    // this call may use it. The dialog's pointer still designates the same object.
    return RunPrintDialog(dialog, std::move(job), TitleOf(*report), &ReportList, true);
}

} // namespace tx::print
