/*
 * Takes each document position in turn through a modal dialog, then builds a UTF-8 mail message
 * from what the dialog holds and hands it to SendDocumentMail. Nothing carries over from one
 * document to the next.
 */
#include "crm/letters/PiecesParMail.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/DocumentMail.h"
#include "crm/letters/GenererPieceHtml.h"
#include "resources/StringIds.h"

namespace tx::crm {

void SendPiecesByMail(const std::vector<int32_t>& positions, CWnd* parent) {
    const auto utf8 = [](const Chaine& text) { return tx::core::Cp1252ToUtf8(text.c_str()); };
    for (const int32_t position : positions) {
        CGenererPieceHtml dialog(position, parent);
        if (dialog.DoModal() != IDOK) {
            // No goes on with the next document; messages handed over earlier are not touched.
            if (positions.size() > 1 &&
                TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kArreterEnvoiMails),
                               kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) == kResultYes)
                return;
            continue;
        }
        tx::mail::MailMessage message;
        message.to.push_back({utf8(dialog.GetRecipientAddress()), utf8(dialog.GetRecipientName())});
        message.subject = utf8(dialog.GetSubject());
        message.body = utf8(dialog.GetMessage());
        std::vector<std::string> made;
        // An empty output path gives a message without attachment.
        if (!dialog.GetOutputPath().IsEmpty())
            made.push_back(tx::core::NativePath(dialog.GetOutputPath()));
        // Copied, because the same paths are passed again on the next line.
        message.attachments = made;
        SendDocumentMail(std::move(message), tx::res::ids::kPieceMailNonEnvoyee, made);
    }
}

} // namespace tx::crm
