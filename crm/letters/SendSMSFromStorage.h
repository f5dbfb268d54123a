// What an SMS letter run leaves for the program's idle time, once the letter dialog is gone:
// the user is told how many SMS and recipients the run prepared and confirms; Yes starts the
// asynchronous sending of the prepared messages, No drops them. A run that prepared nothing says
// so.
#pragma once

#include "core/IdleMessages.h"
#include "env/TimeStamp.h"
#include "platform/sms/SmsProviders.h"
#include "platform/sms/SmsStorage.h"

#include <memory>
#include <string>

class CSendSMSFromStorage : public ECountedUnknown, public EIdleMessageManager::IIdleMessage {
public:
    // `deferred` null: sent as soon as confirmed.
    CSendSMSFromStorage(std::string provider, const ESMSSettings& settings,
                        std::shared_ptr<ESMSStorage> storage, const ETimeStamp& deferred);
    void Run() override;

private:
    std::string m_provider;
    ESMSSettings m_settings;
    std::shared_ptr<ESMSStorage> m_storage;
    ETimeStamp m_deferred;
};
