#include "shell/app/InstallDocumentLists.h"

#include "cards/generic/ProgramCards.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "crm/ProgramCrm.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "doclists/lines/HistoriqueView.h"
#include "doclists/lines/LineSearchFrames.h"
#include "doclists/lists/DocListFrames.h"
#include "doclists/lists/DocListView.h"
#include "doclists/periodic/AlertesFacturation.h"
#include "doclists/periodic/FacturationPeriodiqueDlg.h"
#include "doclists/periodic/FacturesPeriodiquesView.h"
#include "doclists/periodic/ListeFactPeriodique.h"
#include "doclists/periodic/MajFactPeriodiqueWizard.h"
#include "doclists/transfers/CommandesGlobalesDlg.h"
#include "dossier/DossierSeams.h"
#include "lists/program/ListTables.h"
#include "platform/os/EFolder.h"
#include "platform/sms/SmsSender.h"
#include "resources/StringIds.h"
#include "shell/app/TarlenApp.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::shell {

namespace {

enum : unsigned {
    kLivraisonGlobale = 6181,
    kFacturationPeriodique = tx::dossier::kCommandeFacturationPeriodique,
    kReceptionGlobale = 6269,
    kAlertesFacturation = tx::dossier::kCommandeAlertesFacturation,
    kMajFactPeriodique = 20577,
    kListeFactPeriodique = 20586,
};

// The global delivery and reception windows of the application's menu (the list of their
// side, when open, shows the orders' new state afterwards), periodic invoicing and the update
// of the periodic invoices' options.
bool RunOrdersCommand(unsigned id) {
    if (id == kFacturationPeriodique) {
        tx::doclists::RunFacturationPeriodique(TarlenApp()->GetMainWnd());
        return true;
    }
    if (id == kAlertesFacturation) {
        tx::doclists::RunAlertesFacturationPeriodique(TarlenApp()->GetMainWnd(),
                                                      TarlenApp()->TakeOpeningCommand(id));
        return true;
    }
    if (id == kMajFactPeriodique) {
        tx::doclists::RunMajFactPeriodique(TarlenApp()->GetMainWnd());
        return true;
    }
    if (id == kListeFactPeriodique) {
        tx::doclists::PrintListeFactPeriodique();
        return true;
    }
    if (id != kLivraisonGlobale && id != kReceptionGlobale)
        return false;
    if (id == kLivraisonGlobale) {
        CLivraisonGlobaleDlg(nullptr).DoModal();
        RefreshDocumentList(DocTemplateSlot::SalesList);
    } else {
        CReceptionGlobaleDlg(nullptr).DoModal();
        RefreshDocumentList(DocTemplateSlot::PurchaseList);
    }
    return true;
}

// The text messages that could not be sent (the delivery notices go out on their own thread).
bool ReportSmsErrors() {
    for (const std::string& error : tx::sms::TakeErrors())
        TaskMessageBox(TarlenApp()->GetMainWnd(),
                       Chaine().FormatRes(tx::res::ids::kSmsEnvoiImpossible, error.c_str()),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

// A window over a record of `table`, beside its list or in a window of its own.
void OpenRecordView(uint32_t table, int32_t pos, const CRuntimeClass* view) {
    CTarlenApp* app = TarlenApp();
    auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(
        app ? app->GetDocTemplate(DocTemplateSlot::Fichiers) : nullptr);
    if (masterFiles != nullptr)
        tx::cards::OpenViewFromList(*masterFiles, table, pos, view);
}

// The history of a customer's sales lines.
void OpenHistory(EDataTable&, int32_t pos) {
    OpenRecordView(tx::rec::Client::kTable, pos, RUNTIME_CLASS(CHistoriqueView));
}

// The eco-tax corrections are offered while the open dossier's parameters hold no "OK" in
// "Correction DEEE".
bool DeeeCorrectionOffered(const Chaine& dossierPath) {
    EFolder folder;
    return !dossierPath.IsEmpty() && folder.Open(dossierPath) &&
           folder.OpenFolderParams(false).GetInt("Correction DEEE", "OK", 0) == 0;
}

} // namespace

void InstallDocumentLists(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::SalesList, NewSalesListTemplate());
    app.AddDocTemplate(DocTemplateSlot::PurchaseList, NewPurchaseListTemplate());
    app.AddDocTemplate(DocTemplateSlot::LineSearch, new CRechercheLigPiecesDocTemplate);
    app.AddDocTemplate(DocTemplateSlot::StockList, NewStockListTemplate());
    CTarlenApp::SetTransferCommands(RunOrdersCommand);
    CDocListView::SetDealAssigner(&tx::crm::AssignDeal);
    CDocListView::SetDeeeMenuRule([&app] { return DeeeCorrectionOffered(app.GetDossierPath()); });
    app.GetIdleRotation().Install(IdleTask::SmsAndReports, ReportSmsErrors);
    RegisterListHistory(tx::rec::Client::kTable, OpenHistory);
    // The periodic invoices of a customer or of a customer family.
    for (const uint32_t table : {tx::rec::Client::kTable, tx::rec::FamCli::kTable})
        RegisterListPeriodic(table, [table](EDataTable&, int32_t pos) {
            OpenRecordView(table, pos, RUNTIME_CLASS(CFacturesPeriodiquesView));
        });
    // The invoices to generate for the customer or the family (its code leads its record).
    RegisterListPeriodicPrint(tx::rec::Client::kTable, [](EDataTable& customers, int32_t pos) {
        if (customers.RePos(pos) >= 0)
            tx::doclists::PrintListeFactPeriodique(
                tx::rec::Client(customers.GetBuffer()).sCliCode());
    });
    RegisterListPeriodicPrint(tx::rec::FamCli::kTable, [](EDataTable& families, int32_t pos) {
        if (families.RePos(pos) >= 0)
            tx::doclists::PrintListeFactPeriodique({},
                                                   tx::rec::FamCli(families.GetBuffer()).CodeFam());
    });
}

// The first view of the list template's first document, when it is a document list.
void RefreshDocumentList(DocTemplateSlot slot) {
    CTarlenApp* app = TarlenApp();
    CDocTemplate* lists = app ? app->GetDocTemplate(slot) : nullptr;
    POSITION docs = lists ? lists->GetFirstDocPosition() : POSITION{};
    CDocument* doc = docs ? lists->GetNextDoc(docs) : nullptr;
    POSITION views = doc ? doc->GetFirstViewPosition() : POSITION{};
    if (auto* list = views ? dynamic_cast<CDocListView*>(doc->GetNextView(views)) : nullptr)
        list->Refresh();
}

} // namespace tx::shell
