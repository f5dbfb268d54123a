// The e-mail of one customer's dunning letter (the advanced dunning window's "Envoi par
// e-mail..."): the letter of that customer under the window's criteria, asked for in the send
// dialog (recipient, subject and message "Relance au <date>", joined files), written as a PDF
// and mailed. The due dates take their new level and the customer its dunning date only once
// the mail server took the e-mail.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "tables/payments/RelanceAvancee.h"

#include <functional>

class CWnd;

namespace tx::report {
class SPrintBase;
}

namespace tx::print {

// What the mail part of the program gives the dunning e-mail (it installs them).
struct RelanceMail {
    // The send dialog of `customer`'s letter of `date`: its end code (kEndPrint to send), the
    // job receiving the letter's format and path, the recipient, the texts and the joined files.
    std::function<int(CWnd* parent, tx::report::SPrintBase& job, const unsigned char* customer,
                      const EDate& date)>
        dialog;
    // Mails the letter written at `output` as the job says; true when the server took it (a
    // failure is told).
    std::function<bool(const tx::report::SPrintBase& job, const Chaine& output)> mailer;
};
void SetRelanceMail(RelanceMail mail);

// Sends the letter of `customer` (its record) under `criteres`; true when it went out. The fax
// (mode 0) has no service to go through here.
bool SendRelanceClient(const SRelanceAvancee& criteres, const unsigned char* customer, int mode);

} // namespace tx::print
