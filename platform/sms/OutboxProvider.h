// The provider that sends nothing over a network: every message, for every recipient, becomes
// one file of the outbox folder the user gives ("Dossier"), for a gateway that picks them up
// there (and for tests that read them). A file is written under a temporary name and renamed,
// so a reader never sees half of one. A deferred message carries the instant it is due.
#pragma once

#include "platform/sms/SmsProviders.h"

namespace tx::sms {

class OutboxProvider : public ESMSProvider {
public:
    static constexpr const char* kId = "outbox";
    static constexpr const char* kFolder = "Dossier";

    std::string Id() const override { return kId; }
    Chaine DisplayName() const override;
    ESMSEncoding Encoding() const override { return ESMSEncoding::Gsm7; }
    std::vector<std::string> SettingNames() const override { return {kFolder}; }
    std::string Send(const ESMSSettings& settings, const ESMSList& messages,
                     const std::string& batch, const ETimeStamp& at) const override;
};

} // namespace tx::sms
