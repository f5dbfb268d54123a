/*
 * Loads the SMS library at run time and wraps its providers as ESMSProvider objects. Construction
 * opens the file, binds the C entry points, checks the interface version and only then describes
 * the providers, so a failure on the way leaves an object without handle or providers. A sending
 * goes through LibraryProvider::Send, which flattens the program's messages into C arrays for the
 * bound tx_sms_send. One instance serves the process behind a mutex, and Reload replaces it after
 * the running batches have ended.
 */
#include "platform/sms/SmsLibrary.h"

#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "platform/os/DynLibrary.h"
#include "platform/os/RegKey.h"
#include "platform/sms/SmsLibraryAbi.h"
#include "platform/sms/SmsSender.h"

#include <dlfcn.h>

#include <algorithm>
#include <mutex>

// Each pointer takes its type from the declaration in SmsLibraryAbi.h, so a signature changed
// there reaches the calls here. decltype does not evaluate the name, so nothing has to be linked.
struct ESMSLibrary::Entries {
    decltype(&tx_sms_abi_version) version;
    decltype(&tx_sms_provider_count) providerCount;
    decltype(&tx_sms_provider_id) providerId;
    decltype(&tx_sms_provider_name) providerName;
    decltype(&tx_sms_provider_info_url) providerInfoUrl;
    decltype(&tx_sms_provider_encoding) providerEncoding;
    decltype(&tx_sms_setting_count) settingCount;
    decltype(&tx_sms_setting_name) settingName;
    decltype(&tx_sms_setting_secret) settingSecret;
    decltype(&tx_sms_send) send;
};

namespace {

constexpr const char* kSmsLibraryKey = "SMS";

// F comes from the field passed in, so the cast fits the field; only the spelling of `name` ties
// it to the right function.
template <class F> bool BindSmsEntry(void* handle, const char* name, F& entry) {
    entry = reinterpret_cast<F>(::dlsym(handle, name));
    return entry != nullptr;
}

// Building a std::string from a null pointer is undefined, so a null answer becomes an empty text.
std::string SmsText(const char* utf8) {
    return utf8 ? utf8 : "";
}

// A provider of the library, described once when the library is loaded.
class LibraryProvider : public ESMSProvider {
public:
    // Keeps a reference to `entries`, which must outlive the provider. The identifier and setting
    // names stay as the library gave them because Send hands them back to it.
    LibraryProvider(const ESMSLibrary::Entries& entries, int32_t index) : m_entries(entries) {
        m_id = SmsText(entries.providerId(index));
        m_name = Chaine(tx::core::Utf8ToCp1252Lossy(SmsText(entries.providerName(index))).c_str());
        m_url = Chaine(SmsText(entries.providerInfoUrl(index)).c_str());
        // An answer other than TX_SMS_UCS2 counts as the GSM alphabet.
        m_encoding = entries.providerEncoding(index) == TX_SMS_UCS2 ? ESMSEncoding::Ucs2
                                                                    : ESMSEncoding::Gsm7;
        for (int32_t setting = 0; setting < entries.settingCount(index); ++setting) {
            m_settings.push_back(SmsText(entries.settingName(index, setting)));
            if (entries.settingSecret(index, setting) != 0)
                m_secrets.push_back(m_settings.back());
        }
    }

    std::string Id() const override { return m_id; }
    Chaine DisplayName() const override { return m_name; }
    ESMSEncoding Encoding() const override { return m_encoding; }
    Chaine InfoUrl() const override { return m_url; }
    std::vector<std::string> SettingNames() const override { return m_settings; }
    bool IsSecret(const std::string& name) const override {
        return std::find(m_secrets.begin(), m_secrets.end(), name) != m_secrets.end();
    }

    std::string Send(const ESMSSettings& settings, const ESMSList& messages,
                     const std::string& batch, const ETimeStamp& at) const override {
        std::vector<std::string> values;
        for (const std::string& name : m_settings)
            values.push_back(tx::core::Cp1252ToUtf8(settings.Get(name).c_str()));
        // Filled in a second pass: growing `values` can move its strings, which would leave
        // pointers taken earlier dangling.
        std::vector<tx_sms_setting> passed;
        for (size_t i = 0; i < m_settings.size(); ++i)
            passed.push_back({m_settings[i].c_str(), values[i].c_str()});
        // The texts and numbers live until the call returns.
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> numbers(messages.size()), names(messages.size());
        std::vector<std::vector<const char*>> numberPointers(messages.size()),
            namePointers(messages.size());
        std::vector<tx_sms_message> sent;
        // The loop takes pointers into `texts` while still adding to it, so the room is reserved
        // first to rule out a reallocation.
        texts.reserve(messages.size());
        for (size_t i = 0; i < messages.size(); ++i) {
            texts.push_back(tx::core::Cp1252ToUtf8(messages[i].text.Text().c_str()));
            for (const ESMSRecipient& recipient : messages[i].recipients.Items()) {
                numbers[i].push_back(recipient.International());
                names[i].push_back(tx::core::Cp1252ToUtf8(recipient.Name().c_str()));
            }
            // Pointers are taken once both lists of this message are complete, as adding to them
            // could move the strings.
            for (size_t r = 0; r < numbers[i].size(); ++r) {
                numberPointers[i].push_back(numbers[i][r].c_str());
                namePointers[i].push_back(names[i][r].c_str());
            }
            sent.push_back({texts[i].c_str(), numberPointers[i].data(), namePointers[i].data(),
                            int32_t(numbers[i].size())});
        }
        // Ticks since the Unix epoch become whole seconds, the fraction dropped: a time one minute
        // after the epoch gives 60. A null time gives 0, which the interface reads as "now".
        const int64_t sendAt = at.IsNull() ? 0
                                           : (at.Value() - ETimeStamp::UnixEpoch().Value()) /
                                                 ETimeStamp::kTicksPerSecond;
        char error[512] = {};
        if (m_entries.send(m_id.c_str(), passed.data(), int32_t(passed.size()), sent.data(),
                           int32_t(sent.size()), batch.c_str(), sendAt, error,
                           int32_t(sizeof error)) == 0)
            return {};
        // Ends the text even if the library filled all 512 bytes, leaving at most 511 of message.
        error[sizeof error - 1] = 0;
        const std::string told = tx::core::Utf8ToCp1252Lossy(error);
        // An empty answer would mean success to the caller, so a failure without a text is
        // reported by the provider's identifier, which the library's constructor has checked is
        // not empty.
        return told.empty() ? m_id : told;
    }

private:
    const ESMSLibrary::Entries& m_entries;
    std::string m_id;
    Chaine m_name, m_url;
    ESMSEncoding m_encoding = ESMSEncoding::Gsm7;
    std::vector<std::string> m_settings, m_secrets;
};

std::mutex& SmsLibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<ESMSLibrary>& TheSmsLibrary() {
    static std::unique_ptr<ESMSLibrary> library;
    return library;
}

} // namespace

ESMSLibrary::ESMSLibrary(const Chaine& path) {
    m_handle = tx::os::OpenLibrary(path);
    if (m_handle == nullptr)
        return;
    auto entries = std::make_unique<Entries>();
    const bool bound =
        BindSmsEntry(m_handle, "tx_sms_abi_version", entries->version) &&
        BindSmsEntry(m_handle, "tx_sms_provider_count", entries->providerCount) &&
        BindSmsEntry(m_handle, "tx_sms_provider_id", entries->providerId) &&
        BindSmsEntry(m_handle, "tx_sms_provider_name", entries->providerName) &&
        BindSmsEntry(m_handle, "tx_sms_provider_info_url", entries->providerInfoUrl) &&
        BindSmsEntry(m_handle, "tx_sms_provider_encoding", entries->providerEncoding) &&
        BindSmsEntry(m_handle, "tx_sms_setting_count", entries->settingCount) &&
        BindSmsEntry(m_handle, "tx_sms_setting_name", entries->settingName) &&
        BindSmsEntry(m_handle, "tx_sms_setting_secret", entries->settingSecret) &&
        BindSmsEntry(m_handle, "tx_sms_send", entries->send);
    // The version is asked only when every entry was found; otherwise its pointer may be null.
    if (!bound || entries->version() != TX_SMS_ABI_VERSION) {
        ::dlclose(m_handle);
        m_handle = nullptr;
        return;
    }
    // Must come before the providers are built, since they keep a reference to *m_entries.
    m_entries = std::move(entries);
    // A provider without an identifier is skipped, as settings and sendings find it by that name.
    // The others keep the library's own numbering.
    for (int32_t index = 0; index < m_entries->providerCount(); ++index)
        if (!SmsText(m_entries->providerId(index)).empty())
            m_providers.push_back(std::make_unique<LibraryProvider>(*m_entries, index));
}

ESMSLibrary::~ESMSLibrary() {
    // Members are destroyed after this body, so the providers are dropped here while the library
    // is still open.
    m_providers.clear();
    if (m_handle != nullptr)
        ::dlclose(m_handle);
}

Chaine ESMSLibrary::ConfiguredPath() {
    return ERegValue(ERegKey(kRegAppMachine, kSmsLibraryKey), kPathValue)
        .Get(CombinePath(GetModuleDirectory(), kDefaultName));
}

// A library that failed to load still fills the pointer, so the load is not tried again until
// Reload. The reference and the providers reached through it last until that next Reload.
ESMSLibrary& ESMSLibrary::Instance() {
    std::lock_guard<std::mutex> lock(SmsLibraryMutex());
    auto& library = TheSmsLibrary();
    if (!library)
        library = std::make_unique<ESMSLibrary>(ConfiguredPath());
    return *library;
}

void ESMSLibrary::Reload() {
    // Started batches hold plain pointers to providers that the assignment below destroys, so they
    // must finish first.
    tx::sms::WaitAll();
    std::lock_guard<std::mutex> lock(SmsLibraryMutex());
    TheSmsLibrary() = std::make_unique<ESMSLibrary>(ConfiguredPath());
}
