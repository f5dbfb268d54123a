/*
 * Turns the messages of an IMAP mailbox into items that can be listed, filtered, sorted and
 * finally handed over as import requests. ReadMailbox fills the items and saves their files on
 * disk. The period, sender and sort functions then only read them, and ImportRequest builds the
 * record for one item. Text stays in UTF-8 until that last step, where it is converted to
 * Windows-1252.
 */
#include "crm/mails/MailImport.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/mail/ImapMailbox.h"

#include <QString>

#include <filesystem>

namespace tx::crm {

namespace {

// The conversion is lossy: a character with no Windows-1252 equivalent does not come through
// intact.
Chaine MailText(const std::string& utf8) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(utf8).c_str());
}

std::tm LocalTm(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

// QString does the comparison so that case is also ignored on accented letters.
bool StartsWithNoCase(const std::string& text, const std::string& start) {
    return QString::fromStdString(text).startsWith(QString::fromStdString(start),
                                                   Qt::CaseInsensitive);
}

} // namespace

bool ReadMailbox(const tx::mail::MailSettings& settings, const std::string& folder,
                 std::vector<MailImportable>& mails) {
    mails.clear();
    tx::mail::ImapMailbox mailbox(settings);
    std::vector<std::string> ids;
    if (!mailbox.List(ids))
        return false;
    for (const std::string& id : ids) {
        const std::string own = folder + "/" + id;
        std::error_code error;
        // Clears what an earlier read left for this id. With the error code passed, a missing
        // folder or a failed removal does not throw.
        std::filesystem::remove_all(own, error);
        MailImportable item;
        if (!mailbox.Read(id, item.mail, own))
            continue;
        // One flag per attachment, at the same index, all unchecked at first.
        item.attachmentChecks.assign(item.mail.attachments.size(), false);
        mails.push_back(std::move(item));
    }
    return true;
}

sDate LocalDate(std::time_t when) {
    const std::tm local = LocalTm(when);
    // tm counts months from 0 and years from 1900: 5, 2, 124 becomes 5 March 2024.
    return sDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

tx::dico::RecTime LocalTime(std::time_t when) {
    const std::tm local = LocalTm(when);
    return tx::dico::RecTime{0, uint8_t(local.tm_sec), uint8_t(local.tm_min),
                             uint8_t(local.tm_hour)};
}

bool InPeriod(std::time_t when, const sDate& from, const sDate& to) {
    const sDate day = LocalDate(when);
    // Both bounds are inclusive and compare whole local days, so a message of 23:59 on the last
    // day is kept.
    return (from.IsEmpty() || from.Compare(day) <= 0) && (to.IsEmpty() || to.Compare(day) >= 0);
}

bool FromContact(const std::string& senderAddress, const std::string& contactAddress) {
    return contactAddress.empty() || StartsWithNoCase(senderAddress, contactAddress) ||
           StartsWithNoCase(senderAddress, "SMTP:" + contactAddress);
}

int CompareMails(const tx::mail::ReceivedMail& a, const tx::mail::ReceivedMail& b, int column) {
    if (column >= 2) {
        const std::string& left = column == 2 ? a.from.name : a.subject;
        const std::string& right = column == 2 ? b.from.name : b.subject;
        return QString::fromStdString(left).compare(QString::fromStdString(right),
                                                    Qt::CaseInsensitive);
    }
    // Times shown to the minute: the list orders by what it shows.
    const std::time_t left = a.date / 60, right = b.date / 60;
    // Seconds are gone after the division: 600 and 659 both give 10 and compare equal, while 660
    // gives 11.
    return left < right ? -1 : left > right ? 1 : 0;
}

sDemandeMail ImportRequest(const MailImportable& item, const Chaine& client,
                           const Chaine& dealCode) {
    const tx::mail::ReceivedMail& mail = item.mail;
    sDemandeMail request;
    request.client = client;
    request.codeAffaire = dealCode;
    request.dateReception = EDate(LocalDate(mail.date));
    request.heureReception = LocalTime(mail.date);
    request.expediteurNom = MailText(mail.from.name);
    request.expediteurAdresse = MailText(mail.from.address);
    request.objet = MailText(mail.subject);
    request.texte = MailText(mail.body);
    // Unchecked files are listed too, with their flag false; an index beyond the flags counts as
    // unchecked.
    for (size_t i = 0; i < mail.attachments.size(); ++i)
        request.piecesJointes.push_back(
            {MailText(mail.attachments[i].name),
             tx::core::NativeToProgramPath(mail.attachments[i].path),
             i < item.attachmentChecks.size() && item.attachmentChecks[i]});
    return request;
}

} // namespace tx::crm
