/*
 * Answers the phone menu's two choices: a call only shows a message with the number, while a text
 * opens the modal message screen for the recipient.
 */
#include "shell/app/ProgramPhoneService.h"

#include "core/AppServices.h"
#include "resources/StringIds.h"
#include "shell/app/SmsMessageDlg.h"

namespace tx::shell {

void ProgramPhoneService::Call(const SmsRecipient& recipient) {
    Chaine text;
    text.FormatMessageRes(tx::res::ids::kPhoneAucuneTelephonie, recipient.number.c_str());
    TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
}

void ProgramPhoneService::SendSms(const SmsRecipient& recipient) {
    SmsMessageDlg dialog(recipient);
    dialog.DoModal();
}

} // namespace tx::shell
