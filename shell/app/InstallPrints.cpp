/*
 * Connects the print functions to the application. A command object turns command ids into calls
 * of those functions, and InstallPrints gives the print side what it needs from the application
 * through a PrintHost filled with callbacks. The callbacks read the application when a print asks,
 * so a dossier opened or closed later is seen without installing again. Lists get printers and
 * selection commands of their own, registered by table, which receive the positions selected in
 * the list. Callbacks and command object refer to the application without owning it, so it has to
 * outlive their use.
 */
#include "shell/app/InstallPrints.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Villes.h"
#include "lists/program/ListPrint.h"
#include "lists/program/ListTables.h"
#include "platform/os/ShellOpen.h"
#include "platform/report/Printers.h"
#include "platform/report/TReport.h"
#include "print/crm/PrintCRM.h"
#include "print/documents/ModelCheck.h"
#include "print/documents/PrintAllPieces.h"
#include "print/documents/PrintPieces.h"
#include "print/documents/PrintRelance.h"
#include "print/events/PrintEventLog.h"
#include "print/framework/AppModelLibrary.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintDoc.h"
#include "print/framework/PrintServices.h"
#include "print/framework/PrinterSetup.h"
#include "print/framework/lists/DocumentListPrint.h"
#include "print/framework/lists/FilePrints.h"
#include "print/framework/lists/PrintFreightHistory.h"
#include "print/framework/lists/PrintItemHistory.h"
#include "print/framework/lists/PrintJournal.h"
#include "print/framework/lists/PrintPartyHistory.h"
#include "print/framework/lists/PrintStockMovements.h"
#include "print/options/EcoDeclarationPrint.h"
#include "print/options/GoodsDeclarationPrint.h"
#include "print/options/OptionDefault.h"
#include "print/options/PostalCodePrints.h"
#include "print/options/RangeValuesPrint.h"
#include "print/options/RecordListPrint.h"
#include "print/payments/PrintEcheancier.h"
#include "print/payments/PrintLettresCheques.h"
#include "print/payments/PrintPaiements.h"
#include "print/payments/PrintRelances.h"
#include "print/payments/PrintReleves.h"
#include "print/payments/PrintRemises.h"
#include "print/payments/PrintTraites.h"
#include "print/stats/AvailabilityPrint.h"
#include "print/stats/PalmaresCommandes.h"
#include "print/stats/PalmaresRotation.h"
#include "print/stats/PortfolioPrint.h"
#include "print/stats/PrintCommissions.h"
#include "print/stats/PrintTableauBord.h"
#include "print/stats/ReplenishmentPrint.h"
#include "print/stats/StatArticles.h"
#include "print/stats/StatCollections.h"
#include "print/stats/StatComparatives.h"
#include "print/stats/StatCroisees.h"
#include "print/stats/StatGroups.h"
#include "print/stats/StatTiers.h"
#include "print/stats/StockStatePrint.h"
#include "resources/StringIds.h"
#include "shell/app/ChargerModeles.h"
#include "shell/app/DossierSession.h"
#include "shell/app/OtherStations.h"
#include "shell/app/PrintCommands.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"
#include "users/UserLogin.h"

#include <memory>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;

// The customers' and suppliers' lists' prints of their selection.
constexpr UINT kListPayments = 20089, kListSchedule = 20090;

// Runs print commands for the application, which knows it through the PrintCommands interface. It
// keeps no state between commands beyond the reference to the application.
class ProgramPrintCommands final : public PrintCommands {
public:
    explicit ProgramPrintCommands(CTarlenApp& app) : m_app(app) {}
    // True means the id was recognised, whatever the print itself did; false leaves the id to the
    // caller. The fixed ids are tried first, then the lists of the reference tables, then the two
    // command-line verbs, so a fixed id wins if it is also known further down.
    bool Run(unsigned id) override {
        switch (id) {
        case kPrinterSetup:
            tx::print::ConfigurePrinters();
            return true;
        case kModelDesigner:
            tx::print::OpenModelDesigner(Chaine(), Chaine());
            return true;
        case kPrintPreview:
            // The window in front (a document, a list, a card) previews what it prints; none
            // did.
            tx::print::TellNothingToPrint();
            return true;
        case kPostalCodesList:
            // The empty braces are an empty list of positions: a menu command has no selection to
            // pass. The printer registered for the same table in InstallPrints calls this function
            // with the positions of its list.
            tx::print::PrintCodesPostaux({});
            return true;
        case kDepartmentsList:
            tx::print::PrintDepartements({});
            return true;
        // Here and in the pairs below, two ids share one call and the comparison supplies the
        // flag: 6206 asks for labels and passes true, 20019 asks for the list and passes false.
        case kItemsList:
        case kItemLabels:
            tx::print::PrintArticles({}, id == kItemLabels);
            return true;
        case kCustomersList:
            tx::print::PrintClients({}, tx::print::FilePrintForm::List);
            return true;
        case kCustomerLabels:
            tx::print::PrintClients({}, tx::print::FilePrintForm::Labels);
            return true;
        case kOutstandings:
            // The printer registered for the customers' list chooses between List and Labels, so
            // it doesn't lead to this form.
            tx::print::PrintClients({}, tx::print::FilePrintForm::Outstanding);
            return true;
        case kSuppliersList:
        case kSupplierLabels:
            tx::print::PrintFournisseurs({}, id == kSupplierLabels);
            return true;
        case kSalesJournal:
            tx::print::PrintJalVente();
            return true;
        case kSalesDiscountJournal:
            tx::print::PrintJalRemisesVentes();
            return true;
        case kDepositInvoiceJournal:
            tx::print::PrintJalFacturesAcompte();
            return true;
        case kPurchaseJournal:
            tx::print::PrintJalAchat();
            return true;
        // The flag is true for the delivery history and false for the sales history. The item and
        // supplier histories below follow the same pattern, with receptions in place of deliveries
        // on the purchase side.
        case kCustomerSalesHistory:
        case kCustomerDeliveryHistory:
            tx::print::PrintHistoClient(id == kCustomerDeliveryHistory);
            return true;
        case kItemSalesHistory:
        case kItemDeliveryHistory:
            tx::print::PrintHistoArticle(id == kItemDeliveryHistory);
            return true;
        case kItemPurchaseHistory:
        case kItemReceptionHistory:
            tx::print::PrintHistoAchatArticle(id == kItemReceptionHistory);
            return true;
        case kSupplierPurchaseHistory:
        case kSupplierReceptionHistory:
            tx::print::PrintHistoFourn(id == kSupplierReceptionHistory);
            return true;
        case kSalesFreightHistory:
        case kDeliveryFreightHistory:
        case kPurchaseFreightHistory:
        case kReceptionFreightHistory:
            // The first flag picks the purchase side, the second picks deliveries or receptions
            // over invoices. So 20789 gives (false, false), 20790 (true, false), 20791 (false,
            // true) and 20792 (true, true). A new id in this group has to be added to the right
            // comparisons as well as to the case labels.
            tx::print::PrintHistoFraisPort(
                id == kPurchaseFreightHistory || id == kReceptionFreightHistory,
                id == kDeliveryFreightHistory || id == kReceptionFreightHistory);
            return true;
        case kSalesDocumentList:
            tx::print::PrintListePiecesVente();
            return true;
        case kPurchaseDocumentList:
            tx::print::PrintListePiecesAchat();
            return true;
        case kItemStatistics:
            tx::print::stats::PrintStatArticles();
            return true;
        case kCustomerStatistics:
            tx::print::stats::PrintStatClients();
            return true;
        case kSupplierStatistics:
            tx::print::stats::PrintStatFournisseurs();
            return true;
        case kOrderRanking:
            tx::print::stats::PrintPalmaresCommandes();
            return true;
        case kRotationRanking:
            // The default depot is read at each run, so a change made since start-up is taken into
            // account.
            tx::print::stats::PrintPalmaresRotation(m_app.GetDepotDefaut());
            return true;
        case kCollectionSummary:
            tx::print::stats::PrintStatCollections();
            return true;
        case kCommissions:
            tx::print::stats::PrintCommissions();
            return true;
        case kCustomerRelations:
            tx::print::crm::PrintCRM({});
            return true;
        case kStockState:
            tx::print::stats::PrintEtatDeStock();
            return true;
        case kStockMovements:
            tx::print::PrintMouvements();
            return true;
        case kReplenishment:
            tx::print::stats::PrintReappro();
            return true;
        case kAvailability:
            tx::print::stats::PrintDisponibilite();
            return true;
        case kCustomerOrderPortfolio:
            tx::print::stats::PrintPortefeuilleCommandesClients();
            return true;
        case kSupplierOrderPortfolio:
            tx::print::stats::PrintPortefeuilleCommandesFourn();
            return true;
        case kQuotePortfolio:
            tx::print::stats::PrintPortefeuilleDevis();
            return true;
        case kEventsLog:
            tx::print::OpenPrintEventLog();
            return true;
        case kRangeValues:
            tx::print::PrintListeGammes();
            return true;
        case kEcoDeclaration:
            tx::print::PrintDeclarationEcoMobilier();
            return true;
        case kGoodsDeclarations:
            tx::print::PrintAllDEB();
            return true;
        case kCustomerComparatives:
            tx::print::stats::PrintStatComparatives();
            return true;
        case kSupplierComparatives:
            tx::print::stats::PrintStatComparativesFourn();
            return true;
        case kCollectionStatistics:
            tx::print::stats::PrintStatCollectionArt();
            return true;
        case kItemFamilyStatistics:
            tx::print::stats::PrintStatFamilleArt();
            return true;
        case kCustomerFamilyStatistics:
            tx::print::stats::PrintStatFamilleClient();
            return true;
        case kSupplierFamilyStatistics:
            tx::print::stats::PrintStatFamilleFourn();
            return true;
        case kCustomerCrossStatistics:
            tx::print::stats::PrintStatCroiseesClients();
            return true;
        case kSupplierCrossStatistics:
            tx::print::stats::PrintStatCroiseesFourn();
            return true;
        case kDashboardPrint:
            tx::print::stats::PrintTableauBord();
            return true;
        case kDunningLetters:
            tx::print::OpenPrintRelances(false);
            return true;
        case kCustomerSchedule:
        case kSupplierSchedule:
            // The side is a code, not a flag: 0 for customers and 2 for suppliers. The selection
            // commands registered in InstallPrints use the same two values.
            tx::print::PrintEcheancier(id == kCustomerSchedule ? 0 : 2);
            return true;
        case kCustomerPayments:
        case kSupplierPayments:
        case kPromissoryNotes:
            // Three ids, two arguments: 20101 gives (0, false), 20102 gives (2, false) and 20157
            // gives (2, true). Promissory notes are therefore the supplier side with the second
            // argument set.
            tx::print::PrintPaiements(id == kCustomerPayments ? 0 : 2, id == kPromissoryNotes);
            return true;
        case kBillsOfExchange:
            tx::print::PrintTraites();
            return true;
        case kInvoiceStatements:
            tx::print::PrintRelevesFactures();
            return true;
        case kBankRemittanceSheets:
        case kDisbursementSheets:
            // With only two case labels, anything that isn't the bank sheet is the disbursement
            // sheet; a third label would need its own test here.
            tx::print::PrintRemises(id == kBankRemittanceSheets
                                        ? tx::print::RemittanceSheet::Bank
                                        : tx::print::RemittanceSheet::Disbursements);
            return true;
        case kChequeLetters:
            tx::print::PrintLettresCheques();
            return true;
        case kCustomerOrderReminders:
            // The three reminder commands share one function and differ only in the kind of
            // document they pass: customer orders, quotes or supplier orders.
            tx::print::PrintRelancesCommandes(tx::documents::kCommandeClient);
            return true;
        case kQuoteReminders:
            tx::print::PrintRelancesCommandes(tx::documents::kDevis);
            return true;
        case kSupplierOrderReminders:
            tx::print::PrintRelancesCommandes(tx::documents::kCommandeFournisseur);
            return true;
        case kStopPrints:
            // Every print is done by the time its command returns: nothing waits to be stopped.
            tx::report::PrnControl::CloseApp(0);
            return true;
        default:
            break;
        }
        // Zero means the id belongs to none of the reference lists, and the search goes on below.
        // Any other value is the table to print, here without a selection.
        if (const uint32_t table = tx::print::RecordListOfCommand(id)) {
            tx::print::PrintRecordList(table, {});
            return true;
        }
        // The ids of the verbs come from a call instead of the enum below, so they are compared
        // after the switch. The cast brings them to the unsigned type of id.
        if (id == unsigned(GetVerbCommand(kRunZQAnalyse))) {
            // The model check of the companion product: its answer is the run's exit code.
            GCommandLineInfo info;
            m_app.ParseCommandLine(info);
            // The check runs to its end before the program leaves command-line mode, since its
            // result is the argument of the call.
            m_app.ExitCommandLineMode(tx::print::CheckPieceModels(info.m_kinds));
            return true;
        }
        // The last id this object knows; whatever is left over is refused.
        if (id != unsigned(GetVerbCommand(kRunPrintFact)))
            return false;
        // The menu and the command line share this id, and only the run mode tells them apart. In
        // any other mode the user gets the dialog and the program stays open.
        if (m_app.GetRunMode() != kRunPrintFact) {
            // "&Impressions" > "&Pièces...": the documents of a kind chosen in its dialog.
            tx::print::PrintAllPieces();
            return true;
        }
        // The invoices of the day the command line names, into one PDF file in its folder;
        // the program then closes.
        GCommandLineInfo info;
        m_app.ParseCommandLine(info);
        // Without a folder on the command line nothing is printed. The exit code is 0 in both
        // cases.
        if (!info.m_strFolder.IsEmpty())
            tx::print::PrintInvoicesOfDay(info.m_strFolder, info.m_nNumber);
        m_app.ExitCommandLineMode(0);
        return true;
    }

private:
    // These values have to match the ids that the commands are sent with. They serve as case
    // labels in Run, so two of them can't be equal: the switch would not compile. 57606 and 57609
    // are MFC's standard ids for printer setup and print preview.
    enum : unsigned {
        kPrinterSetup = 57606,
        kPrintPreview = 57609,
        kStopPrints = 6199,
        kModelDesigner = 5629,
        kSalesJournal = 5628,
        kPurchaseJournal = 6244,
        kSalesDiscountJournal = 20788,
        kDepositInvoiceJournal = 20212,
        kCustomerSalesHistory = 6159,
        kCustomerDeliveryHistory = 20783,
        kItemSalesHistory = 6160,
        kItemDeliveryHistory = 20784,
        kItemPurchaseHistory = 20087,
        kItemReceptionHistory = 20786,
        kSupplierPurchaseHistory = 20085,
        kSupplierReceptionHistory = 20785,
        kSalesFreightHistory = 20789,
        kPurchaseFreightHistory = 20790,
        kDeliveryFreightHistory = 20791,
        kReceptionFreightHistory = 20792,
        kSalesDocumentList = 6276,
        kPurchaseDocumentList = 6277,
        kPostalCodesList = 20066,
        kDepartmentsList = 20067,
        kItemsList = 20019,
        kItemLabels = 6206,
        kCustomersList = 20018,
        kCustomerLabels = 6205,
        kOutstandings = 20052,
        kSuppliersList = 20020,
        kSupplierLabels = 6278,
        kItemStatistics = 20036,
        kCustomerStatistics = 20035,
        kSupplierStatistics = 20055,
        kOrderRanking = 20146,
        kRotationRanking = 20139,
        kCollectionSummary = 20418,
        kCommissions = 20069,
        kCustomerRelations = 20256,
        kStockState = 20037,
        kStockMovements = 20034,
        kReplenishment = 20041,
        kAvailability = 20084,
        kCustomerOrderPortfolio = 20053,
        kSupplierOrderPortfolio = 20054,
        kQuotePortfolio = 20136,
        kEventsLog = 20496,
        kRangeValues = 20420,
        kEcoDeclaration = 20795,
        kGoodsDeclarations = 20078,
        kCustomerComparatives = 20038,
        kSupplierComparatives = 20787,
        kCollectionStatistics = 20419,
        kItemFamilyStatistics = 20115,
        kCustomerFamilyStatistics = 20116,
        kSupplierFamilyStatistics = 20117,
        kCustomerCrossStatistics = 20081,
        kSupplierCrossStatistics = 20083,
        kDashboardPrint = 20138,
        kDunningLetters = 6265,
        kCustomerSchedule = 20099,
        kSupplierSchedule = 20100,
        kCustomerPayments = 20101,
        kSupplierPayments = 20102,
        kPromissoryNotes = 20157,
        kBillsOfExchange = 20047,
        kInvoiceStatements = 6272,
        kBankRemittanceSheets = 20070,
        kDisbursementSheets = 20106,
        kChequeLetters = 20110,
        kCustomerOrderReminders = 6321,
        kQuoteReminders = 20576,
        kSupplierOrderReminders = 20145,
    };
    // Not owned. It is asked for the default depot, the run mode and the command line.
    CTarlenApp& m_app;
};

} // namespace

// Does the whole wiring in one call: document templates first, then the host, the printers and
// dialogs, the printers of the lists, and last the command object. Nothing is printed here; what
// is registered runs later.
void InstallPrints(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Print, tx::print::NewPrintDocTemplate());
    app.AddDocTemplate(DocTemplateSlot::PrintEvents, tx::print::NewPrintEventLogTemplate());
    tx::print::PrintHost host;
    // Answers an empty path while no dossier is open. Callers depend on that: OfferDocumentModels
    // in the preferences gives up when it gets one.
    host.dossierFolder = [&app] {
        if (!app.IsDossierOpen())
            return Chaine();
        const std::string path = tx::core::Cp1252ToUtf8(app.GetDossierPath().c_str());
        // The folder is what stands before the last slash: "/data/demo/demo.dat" gives
        // "/data/demo". A bare "demo.dat" has no slash and gives ".", the current folder, so that
        // it isn't taken for a closed dossier. The search is done on UTF-8 text and the result
        // goes back to code page 1252.
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos
                   ? Chaine(".")
                   : Chaine(tx::core::Utf8ToCp1252Lossy(path.substr(0, slash)).c_str());
    };
    // The session is reached only behind the test for an open dossier; otherwise the name is
    // empty.
    host.companyName = [&app] {
        return app.IsDossierOpen() ? app.GetDossierSession().GetApp().GetCompanyName() : Chaine();
    };
    host.newPreview = [](const Chaine& title) -> tx::report::PreviewTarget* {
        return tx::print::OpenPreviewDocument(title);
    };
    host.interactive = [&app] { return app.IsInteractive(); };
    // The right is looked up at each question, so it follows the user who is logged in at that
    // moment.
    host.commandRight = [](unsigned id) { return EUserLogin::Instance().HasCommandRight(id); };
    host.pdfButtonLabel = [] { return CTarlenApp::GetPdfButtonLabel(); };
    host.exportButtonLabel = [] { return CTarlenApp::GetCsvButtonLabel(); };
    host.tempPdfPath = [](const Chaine& title) { return CTarlenApp::GetTempPdfPath(title); };
    host.choosePdfPath = [](const Chaine& title) { return CTarlenApp::ChoosePdfPath(title); };
    host.trackPopupMenu = [&app](CMenu* menu, unsigned flags, int x, int y, CWnd* owner) {
        return app.TrackPopupMenu(menu, flags, x, y, owner);
    };
    // Asking to give exclusivity up (false) always succeeds, without a look at the other stations.
    // Asking for it (true) succeeds only when no other station is connected. Nothing is locked
    // here: the answer holds for the moment of the question.
    host.exclusiveDossier = [](bool on) { return !on || !OtherStationConnected(); };
    // Wraps the loading of models. The window and the title are fetched at each call, so the main
    // window need not exist yet when the host is installed.
    host.loadingModels = [&app](const std::function<void()>& load) {
        CChargerModeles::Pendant(app.GetMainWnd(), app.GetTitreApplication(), load);
    };
    // The host is moved away, so every callback has to be set above this line; setting one
    // afterwards would have no effect on the prints.
    tx::print::InstallPrintHost(std::move(host));
    // Compares addresses: the window has to be the task panel of the main frame itself, not a
    // child of it. Without a main frame the answer is false.
    tx::print::SetNavigationPanelTest([&app](const CWnd* window) {
        CMainFrame* frame = app.GetMainFrame();
        return frame != nullptr && window == &frame->GetTaskPanel();
    });
    // A PDF made for the user opens in the desktop's viewer; a verb run leaves it where it is.
    tx::report::SetPdfOpener([&app](const std::string& path) {
        if (app.IsInteractive())
            ShellOpenFile(path.c_str(), nullptr);
    });
    using tx::report::QVXPrn;
    // Pairs a printer number with the resource of its displayed name. The numbers are identifiers
    // and not positions, so neither their gaps nor the order of the entries matters to the loop
    // below.
    const std::pair<int, uint32_t> printers[] = {
        {10, ids::kImprimanteBL},         {11, ids::kImprimanteFacture},
        {12, ids::kImprimanteDevis},      {13, ids::kImprimanteCommande},
        {14, ids::kImprimanteEtiquettes}, {2, ids::kImprimanteFax},
        {4, ids::kImprimantePdf}};
    for (const auto& [id, name] : printers)
        QVXPrn::DeclarePrinter(id, tx::core::ResourceText(name));
    tx::print::InstallDocumentPrint();
    tx::print::InstallPrinterDialogs();
    tx::print::RegisterOptionPageTemplates();
    // The lists of the reference tables print through their list dialog.
    for (const uint32_t table : tx::print::RecordListTables())
        RegisterListPrinter(table, [table](const std::vector<int32_t>& positions, bool) {
            // The table is captured by value because the loop variable is gone by the time a list
            // prints. The unnamed flag is the request for labels, which these lists ignore.
            tx::print::PrintRecordList(table, positions);
        });
    // The items, customers and suppliers lists print their selection as a list or as labels.
    RegisterListPrinter(tx::rec::Article::kTable,
                        [](const std::vector<int32_t>& positions, bool labels) {
                            tx::print::PrintArticles(positions, labels);
                        });
    RegisterListPrinter(
        tx::rec::Client::kTable, [](const std::vector<int32_t>& positions, bool labels) {
            // The list dialog gives only a yes or no for labels, turned here into the form that
            // PrintClients expects.
            tx::print::PrintClients(positions, labels ? tx::print::FilePrintForm::Labels
                                                      : tx::print::FilePrintForm::List);
        });
    RegisterListPrinter(tx::rec::Fourn::kTable,
                        [](const std::vector<int32_t>& positions, bool labels) {
                            tx::print::PrintFournisseurs(positions, labels);
                        });
    // Towns and departments ignore the request for labels too, but have print functions of their
    // own instead of PrintRecordList.
    RegisterListPrinter(tx::rec::Villes::kTable, [](const std::vector<int32_t>& positions, bool) {
        tx::print::PrintCodesPostaux(positions);
    });
    RegisterListPrinter(tx::rec::Depart::kTable, [](const std::vector<int32_t>& positions, bool) {
        tx::print::PrintDepartements(positions);
    });
    // The payments and the due-date schedule of the customers or suppliers selected in their
    // list.
    for (const auto& [table, side] :
         {std::pair{tx::rec::Client::kTable, uint8_t(0)}, {tx::rec::Fourn::kTable, uint8_t(2)}}) {
        // Both commands are registered once per table. The side, 0 for customers and 2 for
        // suppliers, is copied into the callback, so the same command id prints the right side
        // from either list. The false leaves out the promissory notes, which have their own menu
        // command.
        RegisterListSelectionCommand(table, kListPayments,
                                     [side](CWnd*, const std::vector<int32_t>& positions) {
                                         tx::print::PrintPaiements(side, false, positions);
                                     });
        RegisterListSelectionCommand(table, kListSchedule,
                                     [side](CWnd*, const std::vector<int32_t>& positions) {
                                         tx::print::PrintEcheancier(side, positions);
                                     });
    }
    // Static for the same reason as the command object below: the combo box class is given a bare
    // address and doesn't own the library.
    static tx::print::AppModelLibrary models;
    CModelesCombo::SetModelLibrary(&models);
    static std::unique_ptr<ProgramPrintCommands> commands;
    // A second call builds a new object and destroys the former one, so the application has to be
    // given the new pointer right after it, as the next line does. The static owner keeps the
    // object alive once this function has returned.
    commands = std::make_unique<ProgramPrintCommands>(app);
    CTarlenApp::SetPrintCommands(commands.get());
}

} // namespace tx::shell
