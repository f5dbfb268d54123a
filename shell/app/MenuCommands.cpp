// The table of the application's menu commands.
#include "shell/app/MenuCommands.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DetailsEtatDevis.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/HistUser.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Raccourcis.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "resources/StringIds.h"

#include <algorithm>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using F = CommandForm;

// A contact list's argument is its table times ten plus the parties it shows (0 customers,
// 2 suppliers). The list commands need no waiting part: the list windows say so themselves.
constexpr MenuCommand kCommands[] = {
    {5579, F::TableList, tx::rec::Client::kTable, true, 0},
    {5595, F::TableList, tx::rec::Fourn::kTable, true, 0},
    {5596, F::TableList, tx::rec::Article::kTable, true, 0},
    {20383, F::TableList, tx::rec::ArtMaster::kTable, true, 0},
    {5588, F::TableList, tx::rec::ModeRegl::kTable, true, 0},
    {5601, F::TableList, tx::rec::Banque::kTable, true, 0},
    {5597, F::TableList, tx::rec::Representant::kTable, true, 0},
    {20010, F::TableList, tx::rec::Remise::kTable, true, 0},
    {20745, F::TableList, 27017, true, 0},
    {5585, F::TableList, tx::rec::Villes::kTable, false, 0},
    {5586, F::TableList, tx::rec::Depart::kTable, false, 0},
    {5587, F::TableList, tx::rec::Pays::kTable, false, 0},
    {20130, F::TableList, tx::rec::NAF::kTable, false, 0},
    {5589, F::TableList, tx::rec::FraisPort::kTable, false, 0},
    {5592, F::TableList, tx::rec::Famille::kTable, false, 0},
    {20042, F::TableList, tx::rec::Unite::kTable, false, 0},
    {20520, F::TableList, tx::rec::Depot::kTable, false, 0},
    {20028, F::TableList, tx::rec::Localisation::kTable, false, 0},
    {20408, F::TableList, tx::rec::Collection::kTable, false, 0},
    {20410, F::TableList, tx::rec::Gamme1::kTable, false, 0},
    {20411, F::TableList, tx::rec::Gamme2::kTable, false, 0},
    {20412, F::TableList, tx::rec::Gamme3::kTable, false, 0},
    {20421, F::TableList, tx::rec::ArbreRepartition::kTable, false, 0},
    {20266, F::TableList, tx::rec::GrilleTarifs::kTable, false, 0},
    {20191, F::TableList, tx::rec::Promo::kTable, false, 0},
    {6166, F::TableList, tx::rec::FamCli::kTable, false, 0},
    {6289, F::TableList, tx::rec::FamilleFourn::kTable, false, 0},
    {20215, F::TableList, tx::rec::Affaire::kTable, false, 0},
    {20217, F::TableList, tx::rec::EtatAffaire::kTable, false, 0},
    {20224, F::TableList, tx::rec::Objet::kTable, false, 0},
    {6225, F::TableList, tx::rec::Devises::kTable, false, 0},
    {6189, F::TableList, tx::rec::Textes::kTable, false, 0},
    {20579, F::TableList, tx::rec::DetailsEtatDevis::kTable, false, 0},
    {20029, F::TableList, tx::rec::CondLiv::kTable, false, 0},
    {20076, F::TableList, tx::rec::ModeTransport::kTable, false, 0},
    {20077, F::TableList, tx::rec::NatTrans::kTable, false, 0},
    {20208, F::TableList, tx::rec::CNC8::kTable, false, 0},
    {20462, F::TableList, tx::rec::DEEE::kTable, false, 0},
    {20793, F::TableList, tx::rec::EcoMobilier::kTable, false, 0},
    {20796, F::TableList, tx::rec::BaremeEcoMobilier::kTable, false, 0},
    {20152, F::TableList, tx::rec::Connexions::kTable, false, 0},
    {20153, F::TableList, tx::rec::HistUser::kTable, false, 0},
    {20281, F::TableList, tx::rec::Raccourcis::kTable, false, 0},
    {6428, F::ContactList, tx::rec::Contacts::kTable * 10 + 0, false, 0},
    {20468, F::ContactList, tx::rec::Adresses::kTable * 10 + 0, false, 0},
    {20186, F::ContactList, tx::rec::Contacts::kTable * 10 + 2, false, 0},
    {6214, F::SalesList, 20, false, 0},
    {6215, F::SalesList, 21, false, 0},
    {6216, F::SalesList, 22, false, 0},
    {6217, F::SalesList, 23, false, 0},
    {6233, F::PurchaseList, 10, false, 0},
    {6234, F::PurchaseList, 11, false, 0},
    {6236, F::PurchaseList, 12, false, 0},
    {5738, F::StockList, 13, true, 0},
    {5739, F::StockList, 25, true, 0},
    {6290, F::StockList, 9, true, 0},
    {20530, F::StockList, 26, true, 0},
    {20528, F::StockList, 27, true, 0},
    {6218, F::NewDocument, 20, false, ids::kWaitsDocumentEntry},
    {6219, F::NewDocument, 21, false, ids::kWaitsDocumentEntry},
    {6213, F::NewDocument, 22, false, ids::kWaitsDocumentEntry},
    {6212, F::NewDocument, 23, false, ids::kWaitsDocumentEntry},
    {6238, F::NewDocument, 10, false, ids::kWaitsDocumentEntry},
    {6239, F::NewDocument, 11, false, ids::kWaitsDocumentEntry},
    {6240, F::NewDocument, 12, false, ids::kWaitsDocumentEntry},
    {5541, F::NewSalesDocument, 0, false, ids::kWaitsDocumentEntry},
    {6228, F::NewPurchaseDocument, 0, false, ids::kWaitsDocumentEntry},
    {6251, F::NewStockDocument, 0, false, ids::kWaitsStockEntry},
    {20392, F::LineSearch, 23, false, ids::kWaitsLineSearch},
    {20393, F::LineSearch, 12, false, ids::kWaitsLineSearch},
    {20394, F::LineSearch, 9, false, ids::kWaitsLineSearch},
    {kCustomerPaymentsCommand, F::ListMode, kCustomersList, false, 0},
    {kSupplierPaymentsCommand, F::ListMode, kSuppliersList, false, 0},
    {kRelationCommand, F::ListMode, kCustomersList, false, 0},
    {20033, F::CloseAll, 0, false, 0},
    {57601, F::OpenDossier, 0, false, 0},
    {57664, F::About, 0, false, 0},
    {20400, F::Archive, 0, false, 0},
    {20401, F::Archive, 1, false, 0},
    {5748, F::Waits, 0, false, ids::kWaitsRemittances},
    {6300, F::Waits, 0, false, ids::kWaitsRemittances},
    {4170, F::Waits, 0, false, ids::kWaitsTradeDeclaration},
    {6437, F::Waits, 0, false, ids::kWaitsAgenda},
    {20088, F::Waits, 0, false, ids::kWaitsDashboard},
    {20213, F::Waits, 0, false, ids::kWaitsDashboard},
    {20496, F::Waits, 0, false, ids::kWaitsEventsLog},
    {57600, F::Waits, 0, false, ids::kWaitsMaintenance},
    {6525, F::Welcome, 0, false, 0},
    {57606, F::Waits, 0, false, ids::kWaitsPrints},
    {6199, F::Waits, 0, false, ids::kWaitsPrints},
    {5629, F::Waits, 0, false, ids::kWaitsPrints},
    {20774, F::Waits, 0, false, ids::kWaitsTransferMaintenance},
    {20811, F::Waits, 0, false, ids::kWaitsOnlineReports},
    {20182, F::Waits, 0, false, ids::kWaitsExchange},
    {6299, F::Waits, 0, false, ids::kWaitsSettings},
    {6495, F::Frame, 35001, false, 0},
    {57666, F::Waits, 0, false, ids::kWaitsHelp},
    {20611, F::Waits, 0, false, ids::kWaitsUpdates},
    {20612, F::Waits, 0, false, ids::kWaitsUpdates},
    {3817, F::Waits, 0, false, ids::kWaitsUpdates},
    {6307, F::PointOfSale, 0, false, 0},
    {6316, F::Waits, 0, false, ids::kWaitsWebShop},
    {6317, F::Waits, 0, false, ids::kWaitsWebShop},
    {6318, F::Waits, 0, false, ids::kWaitsWebShop},
    {2371, F::Waits, 0, false, ids::kWaitsImportsExports},
    {2372, F::Waits, 0, false, ids::kWaitsReferenceReset},
    {2373, F::Waits, 0, false, ids::kWaitsReferenceReset},
    {2382, F::Waits, 0, false, ids::kWaitsReferenceReset},
    {6197, F::Backup, 0, false, ids::kWaitsBackup},
    {6198, F::Backup, 1, false, ids::kWaitsBackup},
    {6311, F::WebPage, 1, false, ids::kWaitsWebPages},
    {4709, F::WebPage, 1, false, ids::kWaitsWebPages},
    {6312, F::WebPage, 2, false, ids::kWaitsWebPages},
    {20207, F::WebPage, 4, false, ids::kWaitsWebPages},
    {20506, F::WebPage, 5, false, ids::kWaitsWebPages},
    {20205, F::WebPage, 11, false, ids::kWaitsWebPages},
    {2758, F::WebPage, 16, false, ids::kWaitsWebPages},
    {7222, F::WebPage, 17, false, ids::kWaitsWebPages},
    {7466, F::WebPage, 23, false, ids::kWaitsWebPages},
    {2753, F::WebPage, 9, false, ids::kWaitsWebPages},
    {2754, F::WebPage, 1, false, ids::kWaitsWebPages},
    {20812, F::WebPage, 24, false, ids::kWaitsWebPages},
    {7467, F::WebPage, 29, false, ids::kWaitsWebPages},
    {20125, F::WebPage, 9999, false, ids::kWaitsWebPages},
    {20416, F::Waits, 0, false, ids::kWaitsPrints},
    {20417, F::Waits, 0, false, ids::kWaitsPrints},
    {20420, F::Waits, 0, false, ids::kWaitsPrints},
    {20521, F::Waits, 0, false, ids::kWaitsPrints},
    {20418, F::Waits, 0, false, ids::kWaitsStatistics},
    {20419, F::Waits, 0, false, ids::kWaitsStatistics},
    {20422, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20423, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20432, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20433, F::Waits, 0, false, ids::kWaitsImportsExports},
    {6314, F::Waits, 0, false, ids::kWaitsWebShop},
    {6315, F::Waits, 0, false, ids::kWaitsWebShop},
    {20379, F::Waits, 0, false, ids::kWaitsWebShop},
    {20380, F::Waits, 0, false, ids::kWaitsWebShop},
    {20071, F::Waits, 0, false, ids::kWaitsSettings},
    {20072, F::Waits, 0, false, ids::kWaitsMaintenance},
    {29650, F::Waits, 0, false, ids::kWaitsMaintenance},
    // The prints, statistics, wizards, imports and exports, transfers and tools that the menus
    // offer with a dossier open, each waiting for its part of the program.
    {5628, F::Waits, 0, false, ids::kWaitsPrints},
    {6159, F::Waits, 0, false, ids::kWaitsPrints},
    {6160, F::Waits, 0, false, ids::kWaitsPrints},
    {6205, F::Waits, 0, false, ids::kWaitsPrints},
    {6206, F::Waits, 0, false, ids::kWaitsPrints},
    {6227, F::Waits, 0, false, ids::kWaitsPrints},
    {6244, F::Waits, 0, false, ids::kWaitsPrints},
    {6265, F::Waits, 0, false, ids::kWaitsPrints},
    {6272, F::Waits, 0, false, ids::kWaitsPrints},
    {6276, F::Waits, 0, false, ids::kWaitsPrints},
    {6277, F::Waits, 0, false, ids::kWaitsPrints},
    {6278, F::Waits, 0, false, ids::kWaitsPrints},
    {6321, F::Waits, 0, false, ids::kWaitsPrints},
    {20018, F::Waits, 0, false, ids::kWaitsPrints},
    {20019, F::Waits, 0, false, ids::kWaitsPrints},
    {20020, F::Waits, 0, false, ids::kWaitsPrints},
    {20021, F::Waits, 0, false, ids::kWaitsPrints},
    {20034, F::Waits, 0, false, ids::kWaitsPrints},
    {20037, F::Waits, 0, false, ids::kWaitsPrints},
    {20041, F::Waits, 0, false, ids::kWaitsPrints},
    {20047, F::Waits, 0, false, ids::kWaitsPrints},
    {20052, F::Waits, 0, false, ids::kWaitsPrints},
    {20053, F::Waits, 0, false, ids::kWaitsPrints},
    {20054, F::Waits, 0, false, ids::kWaitsPrints},
    {20056, F::Waits, 0, false, ids::kWaitsPrints},
    {20057, F::Waits, 0, false, ids::kWaitsPrints},
    {20058, F::Waits, 0, false, ids::kWaitsPrints},
    {20059, F::Waits, 0, false, ids::kWaitsPrints},
    {20060, F::Waits, 0, false, ids::kWaitsPrints},
    {20061, F::Waits, 0, false, ids::kWaitsPrints},
    {20062, F::Waits, 0, false, ids::kWaitsPrints},
    {20063, F::Waits, 0, false, ids::kWaitsPrints},
    {20064, F::Waits, 0, false, ids::kWaitsPrints},
    {20065, F::Waits, 0, false, ids::kWaitsPrints},
    {20066, F::Waits, 0, false, ids::kWaitsPrints},
    {20067, F::Waits, 0, false, ids::kWaitsPrints},
    {20068, F::Waits, 0, false, ids::kWaitsPrints},
    {20070, F::Waits, 0, false, ids::kWaitsPrints},
    {20078, F::Waits, 0, false, ids::kWaitsPrints},
    {20084, F::Waits, 0, false, ids::kWaitsPrints},
    {20085, F::Waits, 0, false, ids::kWaitsPrints},
    {20087, F::Waits, 0, false, ids::kWaitsPrints},
    {20099, F::Waits, 0, false, ids::kWaitsPrints},
    {20100, F::Waits, 0, false, ids::kWaitsPrints},
    {20101, F::Waits, 0, false, ids::kWaitsPrints},
    {20102, F::Waits, 0, false, ids::kWaitsPrints},
    {20103, F::Waits, 0, false, ids::kWaitsPrints},
    {20104, F::Waits, 0, false, ids::kWaitsPrints},
    {20105, F::Waits, 0, false, ids::kWaitsPrints},
    {20106, F::Waits, 0, false, ids::kWaitsPrints},
    {20110, F::Waits, 0, false, ids::kWaitsPrints},
    {20112, F::Waits, 0, false, ids::kWaitsPrints},
    {20131, F::Waits, 0, false, ids::kWaitsPrints},
    {20136, F::Waits, 0, false, ids::kWaitsPrints},
    {20145, F::Waits, 0, false, ids::kWaitsPrints},
    {20157, F::Waits, 0, false, ids::kWaitsPrints},
    {20192, F::Waits, 0, false, ids::kWaitsPrints},
    {20209, F::Waits, 0, false, ids::kWaitsPrints},
    {20212, F::Waits, 0, false, ids::kWaitsPrints},
    {20216, F::Waits, 0, false, ids::kWaitsPrints},
    {20256, F::Waits, 0, false, ids::kWaitsPrints},
    {20290, F::Waits, 0, false, ids::kWaitsPrints},
    {20463, F::Waits, 0, false, ids::kWaitsPrints},
    {20576, F::Waits, 0, false, ids::kWaitsPrints},
    {20783, F::Waits, 0, false, ids::kWaitsPrints},
    {20784, F::Waits, 0, false, ids::kWaitsPrints},
    {20785, F::Waits, 0, false, ids::kWaitsPrints},
    {20786, F::Waits, 0, false, ids::kWaitsPrints},
    {20788, F::Waits, 0, false, ids::kWaitsPrints},
    {20789, F::Waits, 0, false, ids::kWaitsPrints},
    {20790, F::Waits, 0, false, ids::kWaitsPrints},
    {20791, F::Waits, 0, false, ids::kWaitsPrints},
    {20792, F::Waits, 0, false, ids::kWaitsPrints},
    {20794, F::Waits, 0, false, ids::kWaitsPrints},
    {20795, F::Waits, 0, false, ids::kWaitsPrints},
    {20802, F::Waits, 0, false, ids::kWaitsPrints},
    {57609, F::Waits, 0, false, ids::kWaitsPrints},
    {20035, F::Waits, 0, false, ids::kWaitsStatistics},
    {20036, F::Waits, 0, false, ids::kWaitsStatistics},
    {20038, F::Waits, 0, false, ids::kWaitsStatistics},
    {20055, F::Waits, 0, false, ids::kWaitsStatistics},
    {20069, F::Waits, 0, false, ids::kWaitsStatistics},
    {20081, F::Waits, 0, false, ids::kWaitsStatistics},
    {20083, F::Waits, 0, false, ids::kWaitsStatistics},
    {20115, F::Waits, 0, false, ids::kWaitsStatistics},
    {20116, F::Waits, 0, false, ids::kWaitsStatistics},
    {20117, F::Waits, 0, false, ids::kWaitsStatistics},
    {20138, F::Waits, 0, false, ids::kWaitsStatistics},
    {20139, F::Waits, 0, false, ids::kWaitsStatistics},
    {20146, F::Waits, 0, false, ids::kWaitsStatistics},
    {20787, F::Waits, 0, false, ids::kWaitsStatistics},
    {5591, F::Waits, 0, false, ids::kWaitsStockWizards},
    {6175, F::Waits, 0, false, ids::kWaitsStockWizards},
    {6245, F::Waits, 0, false, ids::kWaitsStockWizards},
    {6263, F::Waits, 0, false, ids::kWaitsStockWizards},
    {20282, F::Waits, 0, false, ids::kWaitsStockWizards},
    {6167, F::Waits, 0, false, ids::kWaitsPayments},
    {6308, F::Waits, 0, false, ids::kWaitsPayments},
    {6320, F::Waits, 0, false, ids::kWaitsPayments},
    {6326, F::Waits, 0, false, ids::kWaitsPayments},
    {20132, F::Waits, 0, false, ids::kWaitsPayments},
    {20133, F::Waits, 0, false, ids::kWaitsPayments},
    {20134, F::Waits, 0, false, ids::kWaitsPayments},
    {20135, F::Waits, 0, false, ids::kWaitsPayments},
    {20495, F::Waits, 0, false, ids::kWaitsPayments},
    {6181, F::Waits, 0, false, ids::kWaitsDocumentTransfers},
    {6267, F::Waits, 0, false, ids::kWaitsDocumentTransfers},
    {6269, F::Waits, 0, false, ids::kWaitsDocumentTransfers},
    {20494, F::Waits, 0, false, ids::kWaitsDocumentTransfers},
    {20577, F::Waits, 0, false, ids::kWaitsDocumentTransfers},
    {20586, F::Waits, 0, false, ids::kWaitsDocumentTransfers},
    {5755, F::Waits, 0, false, ids::kWaitsAccountingTransfer},
    {20502, F::Waits, 0, false, ids::kWaitsAccountingTransfer},
    {20820, F::TableList, tx::rec::HistoTransfertsCompta::kTable, false, 0},
    {20044, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20045, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20046, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20073, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20074, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20075, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20154, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20384, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20485, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20550, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20551, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20587, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20588, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20803, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20805, F::Waits, 0, false, ids::kWaitsImportsExports},
    {20182, F::Waits, 0, false, ids::kWaitsExchange},
    {20183, F::Waits, 0, false, ids::kWaitsExchange},
    {20221, F::Waits, 0, false, ids::kWaitsExchange},
    {20048, F::Waits, 0, false, ids::kWaitsCustomerRelation},
    {20049, F::Waits, 0, false, ids::kWaitsCustomerRelation},
    {20301, F::Waits, 0, false, ids::kWaitsCustomerRelation},
    {20602, F::Waits, 0, false, ids::kWaitsDunning},
    {5757, F::Waits, 0, false, ids::kWaitsMaintenance},
    {6191, F::Waits, 0, false, ids::kWaitsMaintenance},
    {6253, F::Waits, 0, false, ids::kWaitsMaintenance},
    {2330, F::Waits, 0, false, ids::kWaitsMaintenance},
    {2331, F::Waits, 0, false, ids::kWaitsMaintenance},
    {2332, F::Waits, 0, false, ids::kWaitsMaintenance},
    {2337, F::Waits, 0, false, ids::kWaitsMaintenance},
    {2354, F::Waits, 0, false, ids::kWaitsMaintenance},
    {6279, F::Waits, 0, false, ids::kWaitsMaintenance},
    {6280, F::Waits, 0, false, ids::kWaitsMaintenance},
    {20549, F::Waits, 0, false, ids::kWaitsMaintenance},
    {5590, F::Waits, 0, false, ids::kWaitsSettings},
    {5593, F::Waits, 0, false, ids::kWaitsSettings},
    {20094, F::Waits, 0, false, ids::kWaitsSettings},
    {20098, F::Waits, 0, false, ids::kWaitsSettings},
    {20214, F::Waits, 0, false, ids::kWaitsSettings},
    {20415, F::Waits, 0, false, ids::kWaitsSettings},
    {20503, F::Waits, 0, false, ids::kWaitsSettings},
    {20807, F::Waits, 0, false, ids::kWaitsSettings},
    {20816, F::Waits, 0, false, ids::kWaitsSettings},
};

} // namespace

// Gives the whole table, for callers that need to go through every command rather than look one
// up. The rows come in table order, which groups them roughly by form and by the part they wait
// for and is not sorted by id: the first ids are 5579, 5595, 5596, 20383, 5588. A caller going
// through them must allow for an id that comes up twice, as 20182 does with two identical rows.
std::span<const MenuCommand> MenuCommands() {
    // The span takes its length from the array, so a row added to the table is covered without a
    // count to update. It points at constant data with static lifetime and stays valid for the
    // whole run; nothing is copied and the rows cannot be changed through it.
    return kCommands;
}

// Finds the row of a command by its id, or gives null when no row has it, so the result must be
// tested before use. For example, 6214 gives the SalesList row with argument 20, and 20186 gives
// the ContactList row whose argument is the contacts table times ten plus 2; dividing that
// argument by ten gives the table back, and the remainder gives the parties. The pointer leads
// into the static table: it stays valid for the whole run and must not be freed.
const MenuCommand* FindMenuCommand(unsigned id) {
    // The search goes row by row because the table is not in id order; a binary search would miss
    // rows. The first match wins, so if two rows with the same id ever differ, the later one is
    // never reached from here. Only the id tells commands apart: 6311, 4709 and 2754 share the
    // same form, argument and waiting text, so a row cannot be found back from those.
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [id](const MenuCommand& command) { return command.id == id; });
    // The end of the array is one past the last row and must not be read, so it is turned into
    // null here. Iterators over a plain array are pointers, which lets the match be returned as it
    // is, as the address of the row in the table and not of a copy.
    return found == std::end(kCommands) ? nullptr : found;
}

} // namespace tx::shell
