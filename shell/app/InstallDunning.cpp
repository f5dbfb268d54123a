/*
 * Connects the dunning window to the application: it adds the window's document template, then
 * hands over a set of callbacks for printing, mailing, showing payments and opening a list. The
 * printing and mailing callbacks only forward their arguments. The other two capture the
 * application by reference, so it must outlive them.
 */
#include "shell/app/InstallDunning.h"

#include "crm/dunning/RelanceView.h"
#include "print/payments/EnvoiRelance.h"
#include "print/payments/PrintEcheancier.h"
#include "print/payments/PrintRelances.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/MenuCommands.h"
#include "shell/app/TarlenApp.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::shell {

void InstallDunning(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Dunning, NewRelanceTemplate());
    SetRelanceServices(
        {.imprimeEcheancier =
             [](const std::vector<int32_t>& clients) { tx::print::PrintEcheancier(0, clients); },
         .imprimeRelances =
             [](const SRelanceAvancee& criteres) { tx::print::OpenPrintRelances(criteres); },
         .envoiParMail =
             [](const SRelanceAvancee& criteres, const unsigned char* client) {
                 tx::print::SendRelanceClient(criteres, client, 1);
             },
         .reglements =
             [&app](const std::string& code) {
                 // The code is stored before the command is sent, because SendMessage returns only
                 // after the command has been processed.
                 app.SetPendingCustomerCode(code);
                 if (CWnd* main = app.GetMainWnd())
                     main->SendMessage(WM_COMMAND, WPARAM(kCustomerPaymentsCommand));
             },
         .ouvreListe =
             [&app](GEditCombo& plage) {
                 // The cast also gives null when the slot holds no template, and then no list
                 // opens.
                 if (auto* listes = dynamic_cast<CFichiersDocTemplate*>(
                         app.GetDocTemplate(DocTemplateSlot::Fichiers)))
                     listes->OpenListeFor(plage);
             }});
}

} // namespace tx::shell
