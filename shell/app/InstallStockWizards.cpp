// The stock and price wizards on the application.
#include "shell/app/InstallStockWizards.h"

#include "documents/CPiece.h"
#include "documents/MarkerFile.h"
#include "entry/stock/ArticlesEnAttente.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/OtherStations.h"
#include "shell/app/StockWizardCommands.h"
#include "shell/app/TarlenApp.h"
#include "stock/assembly/CAssemblageDlg.h"
#include "stock/assembly/CWizAssemblage.h"
#include "stock/combinations/CWizCombinaisons.h"
#include "stock/inventory/InventaireCommand.h"
#include "stock/prices/CMAJTarifsDoc.h"
#include "stock/prices/CMAJTarifsView.h"
#include "stock/prices/CWizMajGrilleTarifs.h"
#include "stock/prices/PriceUpdateCommand.h"
#include "stock/replenishment/CWizReappro.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/frames/EMDIChildWnd.h"

#include <memory>

namespace tx::shell {

namespace {

enum : unsigned {
    kMajTarifs = 5591,
    kAssemblage = 6175,
    kReapproAuto = 6245,
    kSaisieInventaire = 6263,
    kMajGrillesTarifs = 20282
};

// The price update on the open dossier: its result window is a document of the price-update
// template, opened with the run object in place of a path name.
class ProgramPriceUpdateHost final : public tx::stock::PriceUpdateHost {
public:
    bool ActivateOpenResults() override {
        CDocTemplate* results = Template();
        if (results == nullptr)
            return false;
        POSITION pos = results->GetFirstDocPosition();
        CDocument* document = pos ? results->GetNextDoc(pos) : nullptr;
        if (document == nullptr)
            return false;
        const std::vector<CView*>& views = document->GetViews();
        if (!views.empty())
            if (auto* frame = dynamic_cast<CMDIChildWnd*>(views.front()->GetParentFrame()))
                frame->MDIActivate();
        return true;
    }
    bool SetDBExclusive(bool on) override { return !on || !OtherStationConnected(); }
    bool OpenResults(std::unique_ptr<CMAJTarifsTraitement> run) override {
        CDocTemplate* results = Template();
        if (results == nullptr ||
            results->OpenDocumentFile(reinterpret_cast<const char*>(run.get()), TRUE) == nullptr)
            return false;
        // The result document owns the run from now on.
        (void)run.release();
        return true;
    }

private:
    static CDocTemplate* Template() {
        CTarlenApp* app = TarlenApp();
        return app ? app->GetDocTemplate(DocTemplateSlot::PriceUpdate) : nullptr;
    }
};

// The inventory on the open dossier: its lock file, its stock window.
class ProgramInventoryHost final : public tx::stock::InventaireHost {
public:
    explicit ProgramInventoryHost(CTarlenApp& app) : m_app(app) {}
    bool CheckPrerequisites() override { return m_app.CheckDocumentPrerequisites() != FALSE; }
    std::unique_ptr<MarkerFile> VerrouInventaire() override {
        return m_app.OpenLockFile(0, tx::res::ids::kMarqueValidIn);
    }
    void OuvreInventaire(const sPieceKey& key) override {
        m_app.SetCurrentStockPieceKind(uint8_t(key.type));
        m_app.OpenStockPiece(&key);
    }

private:
    CTarlenApp& m_app;
};

// The items an assembly lacks: the replenishment wizard, or a new stock entry.
class ProgramSuiteManques final : public SuiteManques {
public:
    // The replenishment considers the lacking items only, each as short as the assembly needs.
    void Reappro(const std::vector<tx::stock::ComposantIndisponible>& manques) override {
        CTarlenApp* app = TarlenApp();
        if (manques.empty() || app == nullptr || !app->CheckDocumentPrerequisites())
            return;
        tx::stock::ManquesReappro quantites;
        for (const tx::stock::ComposantIndisponible& manque : manques)
            quantites.emplace(manque.article, manque.Besoin());
        CWizReappro::Run(std::move(quantites), manques.front().depot);
    }
    // A new stock entry starting with a line for each lacking item.
    void BonEntree(const std::vector<tx::stock::ComposantIndisponible>& manques) override {
        CTarlenApp* app = TarlenApp();
        if (app == nullptr)
            return;
        std::vector<tx::entry::ArticleEnAttente> attente;
        for (const tx::stock::ComposantIndisponible& manque : manques)
            attente.push_back({manque.article, manque.depot, manque.Besoin()});
        tx::entry::ConfieArticlesEnAttente(std::move(attente));
        // The kind is known: the window does not ask it.
        app->m_bAskStockKind = false;
        app->SetCurrentStockPieceKind(uint8_t(tx::documents::kEntreeStock));
        app->OpenStockPiece(nullptr);
        // An entry window already open took none of them: they wait no more.
        (void)tx::entry::PrendArticlesEnAttente();
    }
};

class ProgramStockWizardCommands final : public StockWizardCommands {
public:
    bool Run(unsigned id) override {
        switch (id) {
        case kMajTarifs: {
            ProgramPriceUpdateHost host;
            tx::stock::OnMajTarifs(host);
            return true;
        }
        case kMajGrillesTarifs:
            tx::stock::OnMajGrillesTarifs();
            return true;
        case kAssemblage:
            CWizAssemblage::Run();
            return true;
        case kSaisieInventaire:
            if (CTarlenApp* app = TarlenApp()) {
                ProgramInventoryHost host(*app);
                tx::stock::OnSaisieInventaire(host);
            }
            return true;
        case kReapproAuto:
            if (CTarlenApp* app = TarlenApp(); app != nullptr && app->CheckDocumentPrerequisites())
                CWizReappro::Run();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void RunInventoryWizard(CTarlenApp& app, bool rotating) {
    ProgramInventoryHost host(app);
    tx::stock::LanceAssistantInventaire(host, rotating);
}

void InstallStockWizards(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::PriceUpdate,
                       new CMultiDocTemplate(4636, RUNTIME_CLASS(CMAJTarifsDoc),
                                             RUNTIME_CLASS(EMDIChildWnd),
                                             RUNTIME_CLASS(CMAJTarifsView)));
    static std::unique_ptr<ProgramStockWizardCommands> commands;
    commands = std::make_unique<ProgramStockWizardCommands>();
    CTarlenApp::SetStockWizardCommands(commands.get());
    static ProgramSuiteManques suiteManques;
    CAssemblageDlg::SetSuiteManques(&suiteManques);
    // The combinations trees of the item cards add their combinations through the wizard.
    GGammeDataTreeCtrl::SetWizard(
        [](GGammeDataTreeCtrl& tree, const std::vector<int>&, uint32_t mask, bool adding) {
            return CWizCombinaisons::Lance(tree, mask, adding);
        });
}

} // namespace tx::shell
