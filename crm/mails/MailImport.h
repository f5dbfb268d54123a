// The mails of the user's mailbox offered for import into a customer's action history: each
// message read whole (its attached files into a folder of its own), the period and contact that
// narrow the list, the order of the list's columns, and the history's request for one message.
#pragma once

#include "env/Date.h"
#include "platform/mail/MailSettings.h"
#include "platform/mail/MimeReader.h"
#include "tables/parties/CHistAction.h"

#include <ctime>
#include <string>
#include <vector>

namespace tx::crm {

struct MailImportable {
    tx::mail::ReceivedMail mail;
    std::vector<bool> attachmentChecks; // one per attached file, checked to be imported
    bool checked = false;
};

// Every message of the mailbox, oldest first, each one's files under `folder`/<its id>;
// false when the mailbox cannot be read (the list is then empty). A message that cannot be
// read is left out.
bool ReadMailbox(const tx::mail::MailSettings& settings, const std::string& folder,
                 std::vector<MailImportable>& mails);

// The local day and time of a point in time.
sDate LocalDate(std::time_t when);
tx::dico::RecTime LocalTime(std::time_t when);

// An empty bound does not narrow.
bool InPeriod(std::time_t when, const sDate& from, const sDate& to);
// True when the contact has no address, or the sender's address begins, case aside, with
// the contact's address or with "SMTP:" followed by it.
bool FromContact(const std::string& senderAddress, const std::string& contactAddress);

// The list's order on `column` (0 date, 1 time, 2 sender, 3 subject): date and time together,
// texts case aside. Negative when `a` comes first in ascending order.
int CompareMails(const tx::mail::ReceivedMail& a, const tx::mail::ReceivedMail& b, int column);

// The history's request for one message of customer `client`, its checked files kept.
sDemandeMail ImportRequest(const MailImportable& item, const Chaine& client,
                           const Chaine& dealCode);

} // namespace tx::crm
