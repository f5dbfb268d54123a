/*
 * Plugs the letter and mail functions into the application, the prints and the document lists,
 * which then reach them through installed functions.
 */
#include "shell/app/ProgramLetters.h"

#include "crm/letters/DocumentMail.h"
#include "crm/letters/LetterCommands.h"
#include "crm/letters/PiecesParMail.h"
#include "doclists/lists/DocListView.h"
#include "print/documents/PrintPieces.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

void InstallProgramLetters() {
    CTarlenApp::SetCustomerRelationCommands(
        [](unsigned id) { return tx::crm::RunLetterCommand(id); });
    // The unnamed last parameter only completes the expected signature; nothing is read from it or
    // written to it.
    tx::print::SetFaxMailDialog(
        [](CWnd* parent, tx::print::SPrintPiece& job, const unsigned char* record, bool email,
           Chaine&) { return tx::crm::RunDocumentSendDialog(parent, job, record, email); });
    tx::print::SetDocumentMailer([](const tx::report::SPrintBase& job, const Chaine& pdf) {
        tx::crm::MailDocument(job, pdf);
    });
    CDocListView::SetPiecesMailer(tx::crm::SendPiecesByMail);
}

} // namespace tx::shell
