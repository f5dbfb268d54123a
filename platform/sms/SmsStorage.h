// The messages prepared for one provider before they are sent: a run adds them through the
// storage's adder, the user is shown how many SMS and recipients they make, and the sender takes
// them. A storage is shared by whoever holds it (the run, the confirmation, the sender).
#pragma once

#include "platform/sms/SmsMessage.h"

#include <memory>
#include <string>

class ESMSStorage;

class ESMSAdder {
public:
    explicit ESMSAdder(std::shared_ptr<ESMSStorage> storage) : m_storage(std::move(storage)) {}
    // A message without text or without a recipient is not kept.
    void Add(const ESMS& message);

private:
    std::shared_ptr<ESMSStorage> m_storage;
};

class ESMSStorage : public std::enable_shared_from_this<ESMSStorage> {
public:
    static std::shared_ptr<ESMSStorage> Alloc(const std::string& provider);

    std::shared_ptr<ESMSAdder> GetAdder() {
        return std::make_shared<ESMSAdder>(shared_from_this());
    }
    bool IsEmpty() const { return m_messages.empty(); }
    // The SMS the network carries: each message's parts for each of its recipients.
    int SMSCount() const;
    int RecipientsCount() const;
    const ESMSList& Messages() const { return m_messages; }
    const std::string& Provider() const { return m_provider; }

private:
    friend class ESMSAdder;
    explicit ESMSStorage(std::string provider) : m_provider(std::move(provider)) {}
    std::string m_provider;
    ESMSList m_messages;
};
