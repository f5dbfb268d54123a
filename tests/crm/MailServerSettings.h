// The user's mail settings of the crm tests: the local SMTP server on `port` and the sender.
#pragma once

#include "platform/mail/MailSettings.h"
#include "platform/os/RegKey.h"

namespace tx::test {

inline void UseMailServer(int port) {
    const ERegKey key(kRegAppUser, tx::mail::kMailSettingsKey);
    ERegValue(key, tx::mail::kMailServerValue).Set("127.0.0.1");
    ERegValue(key, tx::mail::kMailPortValue).Set(port);
    ERegValue(key, tx::mail::kMailSenderValue).Set("ventes@atelier-dupont.test");
}

} // namespace tx::test
