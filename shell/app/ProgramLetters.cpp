#include "shell/app/ProgramLetters.h"

#include "crm/letters/DocumentMail.h"
#include "crm/letters/LetterCommands.h"
#include "print/documents/PrintPieces.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

void InstallProgramLetters() {
    CTarlenApp::SetCustomerRelationCommands(
        [](unsigned id) { return tx::crm::RunLetterCommand(id); });
    tx::print::SetFaxMailDialog(
        [](CWnd* parent, tx::print::SPrintPiece& job, const unsigned char* record, bool email,
           Chaine&) { return tx::crm::RunDocumentSendDialog(parent, job, record, email); });
    tx::print::SetDocumentMailer([](const tx::report::SPrintBase& job, const Chaine& pdf) {
        tx::crm::MailDocument(job, pdf);
    });
}

} // namespace tx::shell
