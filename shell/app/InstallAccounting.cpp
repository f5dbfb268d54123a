// The accounting transfer, the goods declaration and the imports on the application.
#include "shell/app/InstallAccounting.h"

#include "accounting/ProgramAccounting.h"
#include "accounting/declaration/CDEBDoc.h"
#include "accounting/declaration/CDEBView.h"
#include "accounting/export/ExportLignes.h"
#include "accounting/masterdata/ImportCommands.h"
#include "accounting/masterdata/MasterExports.h"
#include "accounting/masterdata/ReinitReferences.h"
#include "accounting/masterdata/ZQExportCommand.h"
#include "accounting/transfer/DemandeTransfert.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dossier/AppContext.h"
#include "lists/program/ListTables.h"
#include "platform/ui/TaskDialog.h"
#include "print/framework/PrintDoc.h"
#include "print/options/GoodsDeclarationPrint.h"
#include "print/payments/PrintTransfert.h"
#include "resources/StringIds.h"
#include "shell/Version.h"
#include "shell/app/AccountingCodes.h"
#include "shell/app/CommandLine.h"
#include "shell/app/CompanionPdfExport.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/OtherStations.h"
#include "shell/app/ServiceTimers.h"
#include "shell/app/TarlenApp.h"
#include "users/UserLogin.h"
#include "windows/frames/EMDIChildWnd.h"

namespace tx::shell {

namespace {

constexpr unsigned kDeclarationDEB = 4170;
constexpr unsigned kZQExport = 20714;
constexpr UINT kRelancerVersComptabilite = 20824, kRelancerVersCabinet = 20825;
constexpr unsigned kTransfertComptable = 5755;

// The dossier taken alone: no other workstation may have it open.
bool TakeDossierAlone(bool on) {
    return !on || !OtherStationConnected();
}

// The user an export's event-log entry names: none while the login is off.
Chaine LoggedUserName() {
    const EUserLogin& login = EUserLogin::Instance();
    return login.IsLoginActive() ? login.GetCurrentUser() : Chaine();
}

// A reset of reference tables; the dossier opens again after it when the reset says so.
void ReinitReferences(CTarlenApp& app, const tx::accounting::ReferenceReset& reset) {
    const Chaine dossier = app.GetDossierPath();
    tx::accounting::ReinitReferencesHost host;
    host.exclusive = TakeDossierAlone;
    host.saveModified = [&app] { return app.SaveAllModified() != FALSE; };
    host.closeDossier = [&app, &reset] { app.CloseDossierForSave(reset.reopen); };
    host.reopenDossier = [&app, &dossier] { app.OpenDossierFile(dossier); };
    tx::accounting::RunReinitReferences(app.GetMainWnd(), host, reset);
}

// What the transfer's text file names: the program, its version and the open dossier.
void SetAccountingExportIdentity(CTarlenApp& app) {
    tx::accounting::ExportIdentity identity;
    identity.shortName = tx::core::ResourceText(tx::res::ids::kProductName);
    identity.title = app.GetTitreApplication();
    identity.version = kVersion;
    identity.dossier = app.GetDossierPath().GetFileTitlePart();
    tx::accounting::SetExportIdentity(identity);
}

// The day the "Transfer" verb names, written yyyymmdd; today when it names none.
EDate DateLigneDeCommande(int number) {
    const EDate named(number % 100, number / 100 % 100, number / 10000);
    if (number > 0 && named.IsValid())
        return named;
    EDate today;
    today.Today();
    return today;
}

// A transfer of the history list sent again: the one selected.
ListSelectionCommand RelancerTransfert(tx::accounting::ModeRelance mode) {
    return [mode](CWnd* parent, const std::vector<int32_t>& positions) {
        if (positions.size() != 1)
            return;
        if (CTarlenApp* app = TarlenApp())
            SetAccountingExportIdentity(*app);
        tx::accounting::RetransfererHistorique(parent, positions.front(), mode);
    };
}

} // namespace

void InstallAccounting(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::TradeDeclaration,
                       new CMultiDocTemplate(4606, RUNTIME_CLASS(CDEBDoc),
                                             RUNTIME_CLASS(EMDIChildWnd), RUNTIME_CLASS(CDEBView)));
    tx::accounting::TransfertServices services;
    services.compteProbleme = [](const Chaine& account) { return TransferAccountProblem(account); };
    services.journalProbleme = [](const Chaine& journal) {
        return JournalCodeProblem(journal, true);
    };
    services.verrou = [](int kind, uint32_t stringId) -> std::unique_ptr<MarkerFile> {
        CTarlenApp* app = TarlenApp();
        return app ? app->OpenLockFile(kind, stringId) : nullptr;
    };
    services.origine = tx::core::ResourceText(tx::res::ids::kProductName);
    services.dossier = [] {
        CTarlenApp* app = TarlenApp();
        return app ? app->GetDossierPath() : Chaine();
    };
    services.imprimer = &tx::print::PrintTransfertCompta;
    services.imprimerDeclaration = [](CEDEB& entete, int32_t numero) {
        tx::print::PrintDEB(entete, numero);
    };
    tx::accounting::SetTransfertServices(std::move(services));
    // The preview of a new transfer's journal transfers what it shows.
    tx::print::SetTransfertEnAttente({.attend = &tx::accounting::DemandeTransfertEnAttente,
                                      .lancer =
                                          [] {
                                              if (CTarlenApp* app = TarlenApp())
                                                  SetAccountingExportIdentity(*app);
                                              tx::accounting::LancerDemandeTransfert();
                                          },
                                      .oublier = &tx::accounting::OublierDemandeTransfert});
    // Opening a recorded transfer prints its entries as they were.
    constexpr uint32_t kHistorique = tx::rec::HistoTransfertsCompta::kTable;
    RegisterListSelectionCommand(kHistorique, ID_GRID_OPEN,
                                 RelancerTransfert(tx::accounting::ModeRelance::Apercu));
    RegisterListSelectionCommand(kHistorique, kRelancerVersComptabilite,
                                 RelancerTransfert(tx::accounting::ModeRelance::VersComptabilite));
    RegisterListSelectionCommand(kHistorique, kRelancerVersCabinet,
                                 RelancerTransfert(tx::accounting::ModeRelance::VersCabinet));
    CTarlenApp::SetAccountingCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (app == nullptr)
            return false;
        if (id == kDeclarationDEB) {
            if (CDocTemplate* declaration = app->GetDocTemplate(DocTemplateSlot::TradeDeclaration))
                declaration->OpenDocumentFile(nullptr);
            return true;
        }
        if (id == kZQExport) {
            // No menu reaches it: the "ZQExport" verb, whose run ends with the export's answer.
            GCommandLineInfo info;
            app->ParseCommandLine(info);
            const bool verb = app->GetRunMode() == kRunZQExport;
            const auto documents = [&info](const Chaine& folder, const sDate& from,
                                           const std::function<void(const Chaine&)>& missing) {
                return ExportPiecesPDF(folder, EDate(from), info.m_kinds, missing);
            };
            app->ExitCommandLineMode(
                tx::accounting::RunZQExport(info.m_strExport, verb, documents));
            return true;
        }
        if (const tx::accounting::ReferenceReset* reset = tx::accounting::FindReferenceReset(id)) {
            ReinitReferences(*app, *reset);
            return true;
        }
        if (tx::accounting::RunMasterExportCommand(id, app->GetMainWnd(), LoggedUserName))
            return true;
        // The imports take the dossier alone.
        if (tx::accounting::RunImportCommand(id, app->GetMainWnd(), TakeDossierAlone))
            return true;
        SetAccountingExportIdentity(*app);
        // The "Transfer" verb sends the entries into the linked accounting dossier without a
        // user: a dossier linked to none is told so, and nothing is transferred.
        if (id == kTransfertComptable && app->GetRunMode() == kRunTransfer) {
            if (AppContext::Get().LienCompta == 0) {
                app->TaskMessageBox(
                    nullptr, tx::core::ResourceText(tx::res::ids::kVerifiezDossierCompta).c_str(),
                    TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
                app->ExitCommandLineMode(kVerbNotDone);
                return true;
            }
            GCommandLineInfo info;
            app->ParseCommandLine(info);
            tx::accounting::TransfertLigneDeCommande(DateLigneDeCommande(info.m_nNumber));
            app->ExitCommandLineMode(0);
            return true;
        }
        // The "transfertauto:" verb runs the transfer of each dossier without a user.
        if (id == kTransfertComptable && app->GetRunMode() == kRunTransferFolders) {
            tx::accounting::TransfertAutomatique(app->GetDossierPath());
            return true;
        }
        return tx::accounting::RunAccountingCommand(id, app->GetMainWnd());
    });
}

} // namespace tx::shell
