/*
 * Builds a mail message from an action's record and its text blob, then sends it with the stored
 * mail settings. Text goes from code page 1252 to UTF-8 as it enters the message.
 * ActionAdresseMail is a separate test for callers to make first, since MailDeLAction adds the
 * contact's address without checking it.
 */
#include "crm/ActionMail.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "platform/mail/MailSettings.h"
#include "platform/mail/SmtpSender.h"

#include <string>

namespace {

std::string TexteUtf8(std::string_view texte) {
    return tx::core::Cp1252ToUtf8(texte);
}

} // namespace

bool ActionAdresseMail(const tx::rec::HistAction& action) {
    return tx::mail::IsValidAddress(std::string(action.ContactEmail()));
}

tx::mail::MailMessage MailDeLAction(CHistAction& actions) {
    const tx::rec::HistAction action = actions.Rec();
    tx::mail::MailMessage message;
    message.to.push_back({TexteUtf8(action.ContactEmail()), TexteUtf8(action.ContactNom())});
    message.subject = TexteUtf8(action.Objet());
    // A missing or empty text leaves the message with an empty body.
    if (const EBlobValue* texte = actions.GetBlobAt(tx::rec::HistAction::kTexteOffset);
        texte != nullptr && texte->GetSize() > 0) {
        Chaine corps(texte->GetData(), int(texte->GetSize()));
        // RTF is reduced to plain text before the UTF-8 conversion, so no formatting codes reach
        // the body.
        if (corps.IsRtf())
            corps.RtfToText();
        message.body = TexteUtf8(corps.c_str());
    }
    return message;
}

bool EnvoieMailDeLAction(CHistAction& actions, CWnd* parent) {
    const tx::mail::SendResult result =
        tx::mail::SendMail(tx::mail::LoadMailSettings(), MailDeLAction(actions));
    // The reason says what failed and where.
    if (!result.sent)
        TaskMessageBox(parent, result.problem, kTaskOk, nullptr, TaskIcon::Error, 0);
    return result.sent;
}
