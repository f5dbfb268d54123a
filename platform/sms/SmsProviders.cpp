/*
 * Reads and saves the settings of the SMS providers and keeps the list of providers. Plain values
 * go to the user's registry key and secrets to a private file, both filed by provider identifier
 * and setting name. The list joins the program's own providers with those of the SMS library,
 * which the first listing loads.
 */
#include "platform/sms/SmsProviders.h"

#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/RegKey.h"
#include "platform/sms/OutboxProvider.h"
#include "platform/sms/SmsLibrary.h"

namespace {

constexpr const char* kSmsKey = "SMS";
constexpr const char* kProviderValue = "Fournisseur";
constexpr const char* kSecretsFile = "SMS";

ERegKey ProviderKey(const ESMSProvider& provider) {
    return ERegKey(ERegKey(kRegAppUser, kSmsKey), Chaine(provider.Id().c_str()));
}

} // namespace

ESMSSettings::ESMSSettings(const ESMSProvider* provider) {
    if (!provider)
        return;
    const ERegKey key = ProviderKey(*provider);
    const Chaine secretsPath = tx::os::PrivateFilePath(kSecretsFile);
    IniDocument secrets;
    // A file that does not pass this check is left unread, and the secrets are then looked up in
    // an empty document.
    if (tx::os::IsPrivateFile(secretsPath))
        secrets.Load(secretsPath);
    for (const std::string& name : provider->SettingNames())
        m_values[name] = provider->IsSecret(name)
                             ? secrets.GetText(provider->Id().c_str(), name.c_str())
                             : ERegValue(key, Chaine(name.c_str())).Get("");
}

Chaine ESMSSettings::Get(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? Chaine() : found->second;
}

// A provider that needs no settings is complete.
bool ESMSSettings::IsComplete(const ESMSProvider& provider) const {
    for (const std::string& name : provider.SettingNames())
        if (Get(name).IsEmpty())
            return false;
    return true;
}

// Writes the names the provider lists, so a value set under another name is not saved. The plain
// values go first: when a later step fails, those already written stay.
bool ESMSSettings::Save(const ESMSProvider& provider) const {
    const ERegKey key = ProviderKey(provider);
    bool secret = false;
    for (const std::string& name : provider.SettingNames())
        if (provider.IsSecret(name))
            secret = true;
        else if (!ERegValue(key, Chaine(name.c_str())).Set(Get(name)))
            return false;
    if (!secret)
        return true;
    const Chaine path = tx::os::PrivateFilePath(kSecretsFile);
    // The private file must exist before a secret is written to it.
    if (!tx::os::MakePrivateFile(path))
        return false;
    IniDocument secrets(path);
    for (const std::string& name : provider.SettingNames())
        if (provider.IsSecret(name))
            secrets.SetText(provider.Id().c_str(), name.c_str(), Get(name));
    return secrets.Save();
}

ESMSProvidersFile::ESMSProvidersFile() {
    m_providers.push_back(std::make_unique<tx::sms::OutboxProvider>());
}

ESMSProvidersFile& ESMSProvidersFile::Instance() {
    static ESMSProvidersFile file;
    return file;
}

// The first match wins, so a provider in m_providers hides a library provider of the same
// identifier.
const ESMSProvider* ESMSProvidersFile::Provider(const std::string& id) const {
    for (const ESMSProvider* provider : Providers())
        if (provider->Id() == id)
            return provider;
    return nullptr;
}

// The pointers are not owned: they end when Add replaces a provider or the library is reloaded.
std::vector<const ESMSProvider*> ESMSProvidersFile::Providers() const {
    std::vector<const ESMSProvider*> all;
    for (const auto& provider : m_providers)
        all.push_back(provider.get());
    for (const auto& provider : ESMSLibrary::Instance().Providers())
        all.push_back(provider.get());
    return all;
}

// `provider` must not be null. A replacement keeps the place of the old provider, which is
// destroyed.
void ESMSProvidersFile::Add(std::unique_ptr<ESMSProvider> provider) {
    for (auto& existing : m_providers)
        if (existing->Id() == provider->Id()) {
            existing = std::move(provider);
            // `provider` is null after the move, so another turn of the loop would dereference it.
            return;
        }
    m_providers.push_back(std::move(provider));
}

namespace ESMSSettingsFile {

// The identifier is not checked against the list, so it may name a provider that is no longer
// there.
std::string DefaultProvider() {
    return ERegValue(ERegKey(kRegAppUser, kSmsKey), kProviderValue).Get("").c_str();
}

void SetDefaultProvider(const std::string& id) {
    ERegValue(ERegKey(kRegAppUser, kSmsKey), kProviderValue).Set(Chaine(id.c_str()));
}

} // namespace ESMSSettingsFile
