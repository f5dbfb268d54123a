// The payments windows on the application.
#include "shell/app/InstallPayments.h"

#include "doclists/grouping/CWizRegroupementBL.h"
#include "payments/PaymentSeams.h"
#include "payments/ProgramPayments.h"
#include "payments/RemiseBqView.h"
#include "print/payments/PrintEcheancier.h"
#include "print/payments/PrintLettresCheques.h"
#include "print/payments/PrintPaiements.h"
#include "print/payments/RemiseWindowPrint.h"
#include "shell/app/DossierSession.h"
#include "shell/app/InstallDocumentLists.h"
#include "shell/app/MenuCommands.h"
#include "shell/app/OtherStations.h"
#include "shell/app/PaymentCommands.h"
#include "shell/app/TarlenApp.h"
#include "users/UserLogin.h"

#include <memory>

namespace tx::shell {

namespace {

// "Remise en &Banque (Clients)" and "&Décaissements (Fournisseurs)": the remittance and the
// disbursement windows, through their document templates.
constexpr unsigned kRemiseEnBanque = 5748, kDecaissements = 6300;

// Takes a command in three steps: the two remittance windows, then the document groupings, then
// RunPaymentCommand, whose result is returned for the ids left over.
class ProgramPaymentCommands : public PaymentCommands {
public:
    bool Run(unsigned id) override {
        CTarlenApp* app = TarlenApp();
        // Without an application object these two ids fall through to the calls below.
        if ((id == kRemiseEnBanque || id == kDecaissements) && app != nullptr) {
            // The null path makes the template open a new document instead of reading a file. A
            // slot with no template opens nothing, yet the command still counts as handled.
            if (CDocTemplate* remise = app->GetDocTemplate(
                    id == kRemiseEnBanque ? DocTemplateSlot::Remittance
                                          : DocTemplateSlot::TransferRemittance))
                remise->OpenDocumentFile(nullptr);
            return true;
        }
        // The document groupings wait on the payments like the windows above; the open lists
        // show the documents grouped and generated.
        if (tx::doclists::RunGroupingCommand(id)) {
            RefreshDocumentList(DocTemplateSlot::SalesList);
            RefreshDocumentList(DocTemplateSlot::PurchaseList);
            return true;
        }
        // The settings are asked for at each command, not kept from start-up; their other half
        // answers SetInternalAccounting below.
        return tx::payments::RunPaymentCommand(id, CTarlenApp::ReadInterneSettings().first,
                                               app ? app->GetMainWnd() : nullptr);
    }
};

} // namespace

// The callbacks set here look the application up when they run, so each that needs it has an
// answer for when there is none: an empty name or a null lock.
void InstallPayments(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Remittance, NewRemiseBqTemplate());
    app.AddDocTemplate(DocTemplateSlot::TransferRemittance, NewRemiseVirementTemplate());
    tx::payments::SetCompanyName([]() -> Chaine {
        CTarlenApp* current = TarlenApp();
        return current && current->IsDossierOpen()
                   ? current->GetDossierSession().GetApp().GetCompanyName()
                   : Chaine();
    });
    tx::payments::SetPaymentRightCheck(
        [](int right) { return EUserLogin::Instance().HasCommandRight(unsigned(right)); });
    tx::payments::SetInternalAccounting([] { return CTarlenApp::ReadInterneSettings().second; });
    // Giving up exclusive use (false) always succeeds; asking for it (true) succeeds only while no
    // other station is connected.
    tx::payments::SetDossierExclusiveUse([](bool on) { return !on || !OtherStationConnected(); });
    tx::payments::SetLockOpener([](uint32_t stringId) -> std::unique_ptr<MarkerFile> {
        CTarlenApp* app = TarlenApp();
        return app ? app->OpenLockFile(0, stringId) : nullptr;
    });
    tx::payments::SetRemittancePrinter(
        [](tx::payments::RemittancePrint print, const sBordereauRemise& bordereau) {
            // Tested before the side, so cheque letters print the same way for customers and
            // suppliers; only the other prints depend on `cote`.
            if (print == tx::payments::RemittancePrint::ChequeLetters)
                return tx::print::PrintLettresChequesRemise(bordereau);
            return bordereau.remise.cote == sRemiseBanque::kCoteClients
                       ? tx::print::PrintBordereauRemise(bordereau)
                       : tx::print::PrintRemiseVirementWindow(bordereau);
        });
    // The party goes as a list of one, and any value other than Payments prints the due dates.
    tx::payments::SetPartyPrinter([](tx::payments::PartyPrint print, uint8_t side, int32_t party) {
        return print == tx::payments::PartyPrint::Payments
                   ? tx::print::PrintPaiements(side, false, {party})
                   : tx::print::PrintEcheancier(side, {party});
    });
    // The application receives a bare pointer, so this static owner keeps the commands alive after
    // the function returns.
    static std::unique_ptr<ProgramPaymentCommands> commands;
    commands = std::make_unique<ProgramPaymentCommands>();
    CTarlenApp::SetPaymentCommands(commands.get());
}

} // namespace tx::shell
