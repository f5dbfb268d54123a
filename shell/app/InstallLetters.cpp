/*
 * Routes letters, faxes and e-mails from the lists, the menu and the print code to the customer
 * relation module. Menu commands and list selections open letters directly. Printing works through
 * two hooks, a dialog that prepares the sending and a mailer that receives the finished output,
 * set once for documents and once for dunning letters.
 */
#include "shell/app/InstallLetters.h"

#include "crm/cartography/wizard/WizCartable.h"
#include "crm/letters/DocumentMail.h"
#include "crm/letters/LetterCommands.h"
#include "crm/letters/PiecesParMail.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "doclists/lists/DocListView.h"
#include "lists/program/ListTables.h"
#include "print/documents/PrintPieces.h"
#include "print/payments/EnvoiRelance.h"
#include "resources/StringIds.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

// "Courriers et &Lettres Types..." of the customers' and suppliers' lists.
constexpr UINT kListLetters = 6177;

} // namespace

void InstallLetters() {
    // The letters of the customers or suppliers selected in their list.
    for (const uint32_t table : {tx::rec::Client::kTable, tx::rec::Fourn::kTable})
        RegisterListSelectionCommand(table, kListLetters,
                                     [table](CWnd*, const std::vector<int32_t>& positions) {
                                         // The table is captured by value, so each of the two
                                         // registrations keeps its own table after the loop has
                                         // ended.
                                         tx::crm::OpenLettersOf(table, positions);
                                     });
    CTarlenApp::SetCustomerRelationCommands([](unsigned id) {
        // The cartography export is the one id handled here, and the letter module decides about
        // the others.
        if (id != tx::carto::kExportCartographie)
            return tx::crm::RunLetterCommand(id);
        CTarlenApp* app = TarlenApp();
        tx::carto::RunCartographyExport(app->GetMainWnd(),
                                        app->GetDossierPath().GetParentDirectory(),
                                        app->GetDossierSession().GetApp().GetCompanyName());
        return true;
    });
    // The dialog gets the address of the job's own default model, so a change made through it
    // stays in the job. The last parameter is not used.
    tx::print::SetFaxMailDialog([](CWnd* parent, tx::print::SPrintPiece& job,
                                   const unsigned char* record, bool email, Chaine&) {
        return tx::crm::RunDocumentSendDialog(parent, job, record, email, &job.ModeleDefaut);
    });
    // Documents and dunning letters share the same mail function and differ in the message id
    // passed with the job, here the one for documents.
    tx::print::SetDocumentMailer([](const tx::report::SPrintBase& job, const Chaine& output) {
        tx::crm::MailDocument(job, output, tx::res::ids::kPieceMailNonEnvoyee);
    });
    CDocListView::SetPiecesMailer(tx::crm::SendPiecesByMail);
    tx::print::SetRelanceMail(
        {.dialog = tx::crm::RunRelanceSendDialog,
         .mailer = [](const tx::report::SPrintBase& job, const Chaine& output) {
             return tx::crm::MailDocument(job, output, tx::res::ids::kRelanceMailNonEnvoyee);
         }});
}

} // namespace tx::shell
