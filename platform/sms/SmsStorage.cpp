/*
 * Collects the messages for one provider, dropping those without text or recipient, and counts
 * what they amount to.
 */
#include "platform/sms/SmsStorage.h"

#include "platform/sms/SmsProviders.h"

void ESMSAdder::Add(const ESMS& message) {
    if (message.RecipientCount() > 0 && !message.text.Text().IsEmpty())
        m_storage->m_messages.push_back(message);
}

std::shared_ptr<ESMSStorage> ESMSStorage::Alloc(const std::string& provider) {
    return std::shared_ptr<ESMSStorage>(new ESMSStorage(provider));
}

// A text of two parts to three recipients counts as 6. An unknown provider is counted with the GSM
// alphabet.
int ESMSStorage::SMSCount() const {
    const ESMSProvider* provider = ESMSProvidersFile::Instance().Provider(m_provider);
    const ESMSEncoding encoding = provider ? provider->Encoding() : ESMSEncoding::Gsm7;
    int count = 0;
    for (const ESMS& message : m_messages)
        count += message.text.SMSCount(encoding) * message.RecipientCount();
    return count;
}

// Someone who receives two messages counts twice.
int ESMSStorage::RecipientsCount() const {
    int count = 0;
    for (const ESMS& message : m_messages)
        count += message.RecipientCount();
    return count;
}
