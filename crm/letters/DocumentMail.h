// Sending a printed document by e-mail: the file the print made (its page files for page
// images), after the files the user joined, to the recipients of the print request with its
// subject and text, through the user's mail server. A failure is told to the user with its
// reason.
#pragma once

#include "core/Chaine.h"
#include "platform/mail/MailMessage.h"

#include <cstdint>
#include <string>
#include <vector>

class CWnd;
class EDate;

namespace tx::report {
class SPrintBase;
}

namespace tx::crm {

// True when the server took the e-mail; a failure is told with the text of `failure` (its
// reason in place of %s). The files of `output` go once the sending was tried.
bool MailDocument(const tx::report::SPrintBase& job, const Chaine& output, uint32_t failure);

// Sends one document's e-mail through the user's mail server; a failure is told to the user.
// The files the program made for it (`made`, native paths) are removed once the sending was
// tried, so that a customer's document does not stay behind on the workstation.
bool SendDocumentMail(tx::mail::MailMessage message, uint32_t failure,
                      const std::vector<std::string>& made = {});

// The document print's fax and e-mail dialog: in e-mail mode the send dialog, whose end code it
// returns (27251 send, 27252 preview, 2 cancelled), `defaultModel` the print's own default-model
// flag; a fax is refused, as no fax service is installed.
int RunDocumentSendDialog(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* record,
                          bool email, bool* defaultModel = nullptr);

// The send dialog of a customer's dunning letter of `dunningDate`: its end code.
int RunRelanceSendDialog(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* customer,
                         const EDate& dunningDate);

} // namespace tx::crm
