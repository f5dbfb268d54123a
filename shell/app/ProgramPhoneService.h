// The program's own phone service, for the phone menu when no other is given: no telephony
// program is installed, so a call says so; a text message is written on the message screen and
// sent by the SMS provider the user chose.
#pragma once

#include "shell/app/PhoneService.h"

namespace tx::shell {

class ProgramPhoneService : public PhoneService {
public:
    void Call(const SmsRecipient& recipient) override;
    void SendSms(const SmsRecipient& recipient) override;
};

} // namespace tx::shell
