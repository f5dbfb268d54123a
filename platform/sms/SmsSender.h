// The asynchronous sender: a batch of messages, with its provider and settings, sent on a
// thread of its own so the user never waits for the network. What fails is kept for the
// program's idle work to report; while a batch is on its way the status bar says so.
#pragma once

#include "core/Guid.h"
#include "platform/sms/SmsProviders.h"
#include "platform/sms/SmsStorage.h"

#include <memory>
#include <string>
#include <vector>

class ESendSMSAsync {
public:
    static std::shared_ptr<ESendSMSAsync> Alloc(const EGuid& id);

    // The batch, sent as soon as it starts: who sends, with which settings, what.
    void Add(const std::string& provider, const ESMSSettings& settings, const ESMSList& messages);
    // The messages of `storage` as the batch, sent at `at` (null: as soon as it starts).
    void Attach(const std::string& provider, const ESMSSettings& settings,
                const ESMSStorage& storage, const ETimeStamp& at);
    // Starts the sending; false when the provider is unknown (nothing is sent then).
    bool Start();

private:
    explicit ESendSMSAsync(const EGuid& id) : m_id(id) {}
    EGuid m_id;
    std::string m_provider;
    ESMSSettings m_settings;
    ESMSList m_messages;
    ETimeStamp m_at;
};

namespace tx::sms {
// A batch is on its way.
bool Sending();
// What failed since the last call, oldest first.
std::vector<std::string> TakeErrors();
// Waits until every batch started has been handed over (the program's end, and tests).
void WaitAll();
} // namespace tx::sms
