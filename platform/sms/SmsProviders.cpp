#include "platform/sms/SmsProviders.h"

#include "platform/os/RegKey.h"
#include "platform/sms/OutboxProvider.h"

namespace {

constexpr const char* kSmsKey = "SMS";
constexpr const char* kProviderValue = "Fournisseur";

ERegKey ProviderKey(const ESMSProvider& provider) {
    return ERegKey(ERegKey(kRegAppUser, kSmsKey), Chaine(provider.Id().c_str()));
}

} // namespace

ESMSSettings::ESMSSettings(const ESMSProvider* provider) {
    if (!provider)
        return;
    const ERegKey key = ProviderKey(*provider);
    for (const std::string& name : provider->SettingNames())
        m_values[name] = ERegValue(key, Chaine(name.c_str())).Get("");
}

Chaine ESMSSettings::Get(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? Chaine() : found->second;
}

bool ESMSSettings::IsComplete(const ESMSProvider& provider) const {
    for (const std::string& name : provider.SettingNames())
        if (Get(name).IsEmpty())
            return false;
    return true;
}

void ESMSSettings::Save(const ESMSProvider& provider) const {
    const ERegKey key = ProviderKey(provider);
    for (const std::string& name : provider.SettingNames())
        ERegValue(key, Chaine(name.c_str())).Set(Get(name));
}

ESMSProvidersFile::ESMSProvidersFile() {
    m_providers.push_back(std::make_unique<tx::sms::OutboxProvider>());
}

ESMSProvidersFile& ESMSProvidersFile::Instance() {
    static ESMSProvidersFile file;
    return file;
}

const ESMSProvider* ESMSProvidersFile::Provider(const std::string& id) const {
    for (const auto& provider : m_providers)
        if (provider->Id() == id)
            return provider.get();
    return nullptr;
}

std::vector<const ESMSProvider*> ESMSProvidersFile::Providers() const {
    std::vector<const ESMSProvider*> all;
    for (const auto& provider : m_providers)
        all.push_back(provider.get());
    return all;
}

void ESMSProvidersFile::Add(std::unique_ptr<ESMSProvider> provider) {
    for (auto& existing : m_providers)
        if (existing->Id() == provider->Id()) {
            existing = std::move(provider);
            return;
        }
    m_providers.push_back(std::move(provider));
}

namespace ESMSSettingsFile {

std::string DefaultProvider() {
    return ERegValue(ERegKey(kRegAppUser, kSmsKey), kProviderValue).Get("").c_str();
}

void SetDefaultProvider(const std::string& id) {
    ERegValue(ERegKey(kRegAppUser, kSmsKey), kProviderValue).Set(Chaine(id.c_str()));
}

} // namespace ESMSSettingsFile
