// The HTML dashboard and the charts of the master-file lists on the application.
#include "shell/app/InstallDashboards.h"

#include "cards/generic/ProgramCards.h"
#include "cards/items/CArtMasterView.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CFamilleView.h"
#include "cards/items/CardStatsPages.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FamilyCards.h"
#include "dossier/DossierSeams.h"
#include "lists/program/ListTables.h"
#include "platform/engine/EDataTable.h"
#include "print/dashboards/charts/GraphDoc.h"
#include "print/dashboards/charts/GraphFigures.h"
#include "print/dashboards/company/TableauBordDoc.h"
#include "print/dashboards/company/TableauBordDossiers.h"
#include "print/dashboards/html/TableauDeBordLinks.h"
#include "print/dashboards/html/TableauDeBordView.h"
#include "print/payments/PrintRelances.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/TarlenApp.h"
#include "tables/company/PieceKey.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <memory>

namespace tx::shell {

namespace {

// The two dashboards have separate commands: the first opens the HTML one, the second the company
// one.
enum : unsigned {
    kTableauDeBordCommand = tx::dossier::kCommandeTableauDeBord,
    kTableauBordCommand = 20088
};

using tx::cards::items::CardStatsPage;

// An item-like card's statistics page in front, showing the turnover and margins.
void ShowTurnoverStatistics(EPropertySheet* sheet) {
    // A null sheet ends the loop before its first turn, so callers pass what they have without
    // testing it. Only the first statistics page found is used; a sheet without one stays on its
    // current page.
    for (int i = 0; sheet != nullptr && i < sheet->GetPageCount(); ++i)
        if (auto* stats = dynamic_cast<CardStatsPage*>(sheet->GetPage(i))) {
            sheet->SetActivePage(stats);
            stats->SelectView(CardStatsPage::kTurnover);
            return;
        }
}

// A card opened from the dashboard shows the record's statistics.
void ShowCardStatistics(CFichiersView& card) {
    // The class of the card decides how its statistics are reached. Customers and item families
    // show a page by its number, items and masters are searched through their sheet, and customer
    // families activate the page their card names. A card of any other class is left as it opened.
    if (auto* customer = dynamic_cast<CClientView*>(&card))
        customer->ShowPage(CClientView::kStats);
    else if (auto* item = dynamic_cast<CArticleView*>(&card))
        ShowTurnoverStatistics(item->Sheet());
    else if (auto* master = dynamic_cast<CArtMasterView*>(&card))
        ShowTurnoverStatistics(master->GetSheet());
    else if (auto* family = dynamic_cast<CFamilleView*>(&card)) {
        family->ShowPage(CFamilleView::kStats);
        // The page is asked for after it was shown, and the cast skips the turnover choice if it
        // is not a statistics page.
        if (auto* stats = dynamic_cast<CardStatsPage*>(family->GetPage(CFamilleView::kStats)))
            stats->SelectView(CardStatsPage::kTurnover);
    } else if (auto* customers = dynamic_cast<CFamCliView*>(&card)) {
        // Only the page is brought to the front here; no turnover view is selected, unlike the
        // item families above.
        if (EPropertySheet* sheet = customers->GetSheet())
            sheet->SetActivePage(customers->GetStatsPage());
    }
}

// The running application's windows and commands.
class ProgramTableauDeBordHost final : public tx::print::dashboards::TableauDeBordHost {
public:
    // The key is passed on by address for the length of the call; without an application the
    // request is dropped.
    void OpenSalesPiece(const sPieceKey& key) override {
        if (CTarlenApp* app = TarlenApp())
            app->OpenSalesPiece(&key);
    }
    void OpenCard(uint32_t table, int32_t pos) override {
        CTarlenApp* app = TarlenApp();
        // The statistics are shown only when both steps succeed: the master-file template is found
        // and a card really opened for the record.
        if (auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(
                app ? app->GetDocTemplate(DocTemplateSlot::Fichiers) : nullptr))
            if (CFichiersView* card = tx::cards::OpenRecordCard(*masterFiles, table, pos))
                ShowCardStatistics(*card);
    }
    void PrintRelances() override { tx::print::OpenPrintRelances(true); }
    void RunCommand(unsigned command) override {
        // SendMessage returns only once the main window has handled the command, which goes
        // through the same WM_COMMAND route as a menu choice. With no main window nothing is sent.
        if (CWnd* main = TarlenApp() ? TarlenApp()->GetMainWnd() : nullptr)
            main->SendMessage(WM_COMMAND, WPARAM(command), 0);
    }
};

// "&Graphiques" of the items, customers, suppliers and their families' lists.
void InstallListCharts(CTarlenApp& app) {
    namespace charts = tx::print::charts;
    // The template is stored in the slot that the chart handlers below look up when they run.
    app.AddDocTemplate(DocTemplateSlot::Graph, charts::NewGraphTemplate());
    // Six tables share one handler body; each registration keeps its own copy of `table`, which
    // tells OpenGraph what kind of record the buffer holds.
    for (const uint32_t table :
         {charts::kGraphArticle, charts::kGraphClient, charts::kGraphFamilleArticle,
          charts::kGraphFournisseur, charts::kGraphFamilleClient, charts::kGraphFamilleFournisseur})
        RegisterListChart(table, [table](EDataTable& records, int32_t pos) {
            CTarlenApp* running = TarlenApp();
            CDocTemplate* graphs =
                running ? running->GetDocTemplate(DocTemplateSlot::Graph) : nullptr;
            // RePos has to succeed before GetBuffer is read: a negative answer means the record
            // was not reached, and no chart opens.
            if (graphs != nullptr && records.RePos(pos) >= 0)
                charts::OpenGraph(*graphs, table, records.GetBuffer());
        });
}

// The company dashboard (20088): the running application's dossiers and commands.
void InstallCompanyDashboard(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Dashboard, tx::print::dashboards::NewTableauBordTemplate());
    tx::print::dashboards::TableauBordHost host;
    // An empty path stands for both no application and no open dossier.
    host.dossierPath = [] {
        CTarlenApp* running = TarlenApp();
        return running != nullptr && running->IsDossierOpen() ? running->GetDossierPath()
                                                              : Chaine();
    };
    // The list is built again at each call, from the last dossier known at that time.
    host.dossiers = [] { return WelcomeDossiers(CTarlenApp::GetLastDossier()); };
    host.runCommand = [](unsigned command) {
        if (CWnd* main = TarlenApp() ? TarlenApp()->GetMainWnd() : nullptr)
            main->SendMessage(WM_COMMAND, WPARAM(command), 0);
    };
    tx::print::dashboards::InstallTableauBordHost(std::move(host));
}

} // namespace

void InstallDashboards(CTarlenApp& app) {
    InstallListCharts(app);
    InstallCompanyDashboard(app);
    app.AddDocTemplate(DocTemplateSlot::DashboardBoard,
                       tx::print::dashboards::NewTableauDeBordTemplate());
    // SetTableauDeBordHost receives a bare pointer, so this static owner keeps the host alive
    // after the function returns.
    static std::unique_ptr<ProgramTableauDeBordHost> host;
    host = std::make_unique<ProgramTableauDeBordHost>();
    tx::print::dashboards::SetTableauDeBordHost(host.get());
    // The running application's: the command outlives the application it was installed on.
    CTarlenApp::SetDashboardCommands([](unsigned id) {
        // The answer says whether the command was recognised, not whether a window opened: a known
        // command whose template is missing still answers true, and false leaves the identifier to
        // others.
        CTarlenApp* running = TarlenApp();
        if (running == nullptr)
            return false;
        if (id == kTableauBordCommand) {
            if (CDocTemplate* board = running->GetDocTemplate(DocTemplateSlot::Dashboard))
                board->OpenDocumentFile(nullptr);
            return true;
        }
        if (id != kTableauDeBordCommand)
            return false;
        if (CDocTemplate* dashboards = running->GetDocTemplate(DocTemplateSlot::DashboardBoard))
            tx::print::dashboards::OpenTableauDeBord(*dashboards);
        return true;
    });
}

namespace {

// Calls `act` on each HTML dashboard view of each open document. GetNextDoc returns the current
// document and moves `pos` to the next one, which ends the loop at 0; without an application or
// template it starts at 0 and `act` is not called.
template <class Act> void ForEachOpenTableauDeBord(Act act) {
    CTarlenApp* app = TarlenApp();
    CDocTemplate* dashboards = app ? app->GetDocTemplate(DocTemplateSlot::DashboardBoard) : nullptr;
    for (POSITION pos = dashboards ? dashboards->GetFirstDocPosition() : 0; pos != 0;)
        for (CView* view : dashboards->GetNextDoc(pos)->GetViews())
            if (auto* page = dynamic_cast<CTableauDeBordView*>(view))
                act(*page);
}

} // namespace

// Touches only the dashboards already open and opens none, so it can be called when there may be
// no dashboard at all.
void RefreshOpenTableauDeBord() {
    ForEachOpenTableauDeBord([](CTableauDeBordView& page) { page.Refresh(); });
}

// Same walk as RefreshOpenTableauDeBord, but each view is asked through RefreshLater instead of
// Refresh.
void RefreshOpenTableauDeBordLater() {
    ForEachOpenTableauDeBord([](CTableauDeBordView& page) { page.RefreshLater(); });
}

} // namespace tx::shell
