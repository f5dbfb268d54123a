/*
 * Turns a filled print request into an e-mail, and opens the dialogs that fill such a request
 * beforehand. MailDocument converts the request's texts and paths, adds the files the print
 * produced and hands the message to SendDocumentMail, which sends it, deletes those files and
 * reports a failure. The two Run functions send nothing themselves: they only give their caller an
 * end code to act on.
 */
#include "crm/letters/DocumentMail.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/FaxPiecesDlg.h"
#include "platform/mail/SmtpSender.h"
#include "platform/report/PrintBase.h"
#include "platform/report/ReportFormats.h"
#include "resources/StringIds.h"

#include <cstdio>

namespace tx::crm {

namespace {

std::string Utf8Text(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(text.c_str());
}

} // namespace

bool MailDocument(const tx::report::SPrintBase& job, const Chaine& output, uint32_t failure) {
    tx::mail::MailMessage message;
    for (const tx::report::Recipient& to : job.GetEmailRecipients())
        message.to.push_back({Utf8Text(to.address), Utf8Text(to.name)});
    message.subject = Utf8Text(job.GetEmailSubject());
    message.body = Utf8Text(job.GetEmailText());
    for (const Chaine& file : job.GetEmailAttachedFiles())
        message.attachments.push_back(tx::core::NativePath(file));
    // One output can stand for several page files. The same list is attached and then passed on as
    // the files to delete, while the files the user joined stay out of it and are kept.
    const std::vector<std::string> made = tx::report::OutputFiles(tx::core::NativePath(output));
    message.attachments.insert(message.attachments.end(), made.begin(), made.end());
    return SendDocumentMail(std::move(message), failure, made);
}

bool SendDocumentMail(tx::mail::MailMessage message, uint32_t failure,
                      const std::vector<std::string>& made) {
    const tx::mail::SendResult result =
        tx::mail::SendMail(tx::mail::LoadMailSettings(), std::move(message));
    // Deleting waits until SendMail has returned, since the message was given only the paths of
    // its attachments; it happens after a failure too.
    for (const std::string& file : made)
        std::remove(file.c_str());
    if (!result.sent) {
        Chaine text;
        text.FormatRes(failure, result.problem.c_str());
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    }
    return result.sent;
}

int RunDocumentSendDialog(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* record,
                          bool email, bool* defaultModel) {
    // A refused fax returns IDCANCEL, so the caller sees it as a dialog the user cancelled.
    if (!email) {
        TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kPasDeServiceFax), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
        return IDCANCEL;
    }
    CFaxPiecesDlg dialog(parent, job, record, defaultModel);
    return dialog.DoModal();
}

int RunRelanceSendDialog(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* customer,
                         const EDate& dunningDate) {
    CFaxPiecesDlg dialog(parent, job, customer, dunningDate);
    return dialog.DoModal();
}

} // namespace tx::crm
