// The HTML dashboard on the application.
#include "shell/app/ProgramDashboards.h"

#include "cards/generic/ProgramCards.h"
#include "print/payments/PrintRelances.h"
#include "print/stats/dashboards/TableauDeBordLinks.h"
#include "print/stats/dashboards/TableauDeBordView.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/TarlenApp.h"
#include "tables/company/PieceKey.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <memory>

namespace tx::shell {

namespace {

enum : unsigned { kTableauDeBordCommand = 20213 };

// Passes what the dashboard asks for to the application, the cards or the prints. It holds a plain
// reference to the application, which must outlive it.
class ProgramTableauDeBordHost final : public tx::print::dashboards::TableauDeBordHost {
public:
    explicit ProgramTableauDeBordHost(CTarlenApp& app) : m_app(app) {}

    void OpenSalesPiece(const sPieceKey& key) override { m_app.OpenSalesPiece(&key); }
    void OpenCard(uint32_t table, int32_t pos) override {
        // The cast covers two cases at once: an absent template and one of another class both give
        // null, and then no card opens.
        if (auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(
                m_app.GetDocTemplate(DocTemplateSlot::Fichiers)))
            tx::cards::OpenRecordCard(*masterFiles, table, pos);
    }
    void PrintRelances() override { tx::print::OpenPrintRelances(true); }
    void RunCommand(unsigned command) override {
        // Sent, not posted, so the command has run by the time this returns.
        if (CWnd* main = m_app.GetMainWnd())
            main->SendMessage(WM_COMMAND, WPARAM(command), 0);
    }

private:
    CTarlenApp& m_app;
};

} // namespace

void InstallProgramDashboards(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::DashboardBoard,
                       tx::print::dashboards::NewTableauDeBordTemplate());
    // The host is installed as a raw pointer; the static owner keeps the object alive after this
    // function returns.
    static std::unique_ptr<ProgramTableauDeBordHost> host;
    host = std::make_unique<ProgramTableauDeBordHost>(app);
    tx::print::dashboards::SetTableauDeBordHost(host.get());
    CTarlenApp::SetDashboardCommands([&app](unsigned id) {
        if (id != kTableauDeBordCommand)
            return false;
        // The command counts as handled even when the template is absent; false is kept for ids
        // that are not the dashboard's.
        if (CDocTemplate* dashboards = app.GetDocTemplate(DocTemplateSlot::DashboardBoard))
            tx::print::dashboards::OpenTableauDeBord(*dashboards);
        return true;
    });
}

} // namespace tx::shell
