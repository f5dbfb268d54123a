// The providers that send text messages, each known by an identifier, and their settings,
// kept per user under "SMS" in the program's settings store (the default provider's identifier
// as "Fournisseur", each provider's values under its own subkey; the values a provider marks as
// secret in the user's private file "SMS" instead). A provider sends a list of messages and says
// what went wrong; it runs on the sender's thread. The built-in providers come first, then those
// of the SMS library when it is installed.
#pragma once

#include "env/TimeStamp.h"
#include "platform/sms/SmsMessage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ESMSSettings;

class ESMSProvider {
public:
    virtual ~ESMSProvider() = default;
    virtual std::string Id() const = 0;
    virtual Chaine DisplayName() const = 0;
    virtual ESMSEncoding Encoding() const = 0;
    // The page that tells more about the provider; empty when there is none.
    virtual Chaine InfoUrl() const { return {}; }
    // The settings the provider needs, all filled before a sending.
    virtual std::vector<std::string> SettingNames() const = 0;
    // A setting that holds a password or a key.
    virtual bool IsSecret(const std::string&) const { return false; }
    // Sends `messages` as batch `batch`, at `at` (null: now); empty when done, else what failed.
    virtual std::string Send(const ESMSSettings& settings, const ESMSList& messages,
                             const std::string& batch, const ETimeStamp& at) const = 0;
};

class ESMSSettings {
public:
    ESMSSettings() = default;
    // The values saved for `provider` (none for a null one).
    explicit ESMSSettings(const ESMSProvider* provider);

    Chaine Get(const std::string& name) const;
    void Set(const std::string& name, const Chaine& value) { m_values[name] = value; }
    // Every setting the provider needs has a value.
    bool IsComplete(const ESMSProvider& provider) const;
    // Saved as the user's values for `provider`; false when they could not all be kept.
    bool Save(const ESMSProvider& provider) const;

private:
    std::map<std::string, Chaine> m_values;
};

class ESMSProvidersFile {
public:
    static ESMSProvidersFile& Instance();
    bool Exists(const std::string& id) const { return Provider(id) != nullptr; }
    const ESMSProvider* Provider(const std::string& id) const;
    std::vector<const ESMSProvider*> Providers() const;
    // A provider more, or in place of the one of the same identifier.
    void Add(std::unique_ptr<ESMSProvider> provider);

private:
    ESMSProvidersFile();
    std::vector<std::unique_ptr<ESMSProvider>> m_providers;
};

namespace ESMSSettingsFile {
// The user's provider; empty when none was chosen.
std::string DefaultProvider();
void SetDefaultProvider(const std::string& id);
} // namespace ESMSSettingsFile
