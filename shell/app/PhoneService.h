// Calling a number and texting it belong to a telephony service that this program does not
// have: nothing is dialled or sent by the program itself. The phone menu hands its recipient
// to the service the application gives it; without one its entries stay disabled.
#pragma once

#include "shell/app/SmsRecipient.h"

namespace tx::shell {

class PhoneService {
public:
    virtual ~PhoneService() = default;
    virtual void Call(const SmsRecipient& recipient) = 0;
    virtual void SendSms(const SmsRecipient& recipient) = 0;
};

} // namespace tx::shell
