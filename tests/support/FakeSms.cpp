// The tests' SMS library: see FakeSms.h.
#include "tests/support/FakeSms.h"

#include "platform/sms/SmsLibraryAbi.h"

#include <cstring>
#include <mutex>

namespace {

// Describes two fixed providers and records the batches sent through them, in place of a real SMS
// library. The program walks the providers and their settings by index, then sends by provider id.
// A send either fails with the test's text or adds a full copy to the state that FakeSmsState
// hands to the test. The entries of settings and secret go in pairs by index, so both vectors must
// keep the same length.
struct FakeSmsProvider {
    const char* id;
    const char* name;
    const char* url;
    std::vector<const char*> settings;
    std::vector<int32_t> secret;
};

const std::vector<FakeSmsProvider>& FakeSmsProviders() {
    static const std::vector<FakeSmsProvider> providers = {
        {"essai", "Passerelle d'essai", "https://sms.example/infos", {"Compte", "Cle"}, {0, 1}},
        {"libre", "Envoi libre", "", {}, {}},
    };
    return providers;
}

// The negative test comes first because the cast to size_t would turn -1 into a huge number.
bool FakeSmsKnown(int32_t provider) {
    return provider >= 0 && size_t(provider) < FakeSmsProviders().size();
}

// Held only by tx_sms_send. The tests can't take it, so they should read or reset the state when
// no send is running.
std::mutex g_fakeSmsMutex;

} // namespace

#define FAKE_SMS_EXPORT __attribute__((visibility("default")))

extern "C" {

FAKE_SMS_EXPORT tx::test::FakeSmsState* FakeSmsState() {
    // Built on the first call and kept while the module is loaded, so the sends and the test see
    // one object.
    static tx::test::FakeSmsState state;
    return &state;
}

FAKE_SMS_EXPORT int32_t tx_sms_abi_version(void) {
    return TX_SMS_ABI_VERSION;
}

FAKE_SMS_EXPORT int32_t tx_sms_provider_count(void) {
    return int32_t(FakeSmsProviders().size());
}

FAKE_SMS_EXPORT const char* tx_sms_provider_id(int32_t provider) {
    // An unknown index gives an empty string rather than null, so the caller can read the result
    // without a test.
    return FakeSmsKnown(provider) ? FakeSmsProviders()[size_t(provider)].id : "";
}

FAKE_SMS_EXPORT const char* tx_sms_provider_name(int32_t provider) {
    return FakeSmsKnown(provider) ? FakeSmsProviders()[size_t(provider)].name : "";
}

FAKE_SMS_EXPORT const char* tx_sms_provider_info_url(int32_t provider) {
    return FakeSmsKnown(provider) ? FakeSmsProviders()[size_t(provider)].url : "";
}

FAKE_SMS_EXPORT int32_t tx_sms_provider_encoding(int32_t) {
    return TX_SMS_GSM7;
}

FAKE_SMS_EXPORT int32_t tx_sms_setting_count(int32_t provider) {
    // Provider 0 gives 2 and provider 1 gives 0; an index out of range such as 7 also gives 0, so
    // a loop over its settings doesn't start.
    return FakeSmsKnown(provider) ? int32_t(FakeSmsProviders()[size_t(provider)].settings.size())
                                  : 0;
}

// Both indexes are used as they come: provider must be a known one and setting must lie below
// tx_sms_setting_count for it. The same holds for tx_sms_setting_secret.
FAKE_SMS_EXPORT const char* tx_sms_setting_name(int32_t provider, int32_t setting) {
    return FakeSmsProviders()[size_t(provider)].settings[size_t(setting)];
}

FAKE_SMS_EXPORT int32_t tx_sms_setting_secret(int32_t provider, int32_t setting) {
    return FakeSmsProviders()[size_t(provider)].secret[size_t(setting)];
}

FAKE_SMS_EXPORT int32_t tx_sms_send(const char* provider, const tx_sms_setting* settings,
                                    int32_t settingCount, const tx_sms_message* messages,
                                    int32_t messageCount, const char* batch, int64_t sendAt,
                                    char* error, int32_t errorSize) {
    std::lock_guard<std::mutex> lock(g_fakeSmsMutex);
    tx::test::FakeSmsState& state = *FakeSmsState();
    // A failure set by the test ends the call before anything is recorded, so state.sent holds
    // successful batches only.
    if (!state.failure.empty()) {
        std::strncpy(error, state.failure.c_str(), size_t(errorSize - 1));
        return 1;
    }
    // The texts are copied into strings, so the caller may free its arrays once the call returns.
    // The provider id is kept as received, without a check against the list.
    tx::test::FakeSmsBatch sent{provider, batch, {}, {}, sendAt};
    for (int32_t i = 0; i < settingCount; ++i)
        sent.settings.emplace_back(settings[i].name, settings[i].value);
    for (int32_t i = 0; i < messageCount; ++i) {
        tx::test::FakeSmsMessage message{messages[i].text, {}, {}};
        // Numbers and names are parallel arrays, both with recipient_count entries.
        for (int32_t r = 0; r < messages[i].recipient_count; ++r) {
            message.numbers.emplace_back(messages[i].numbers[r]);
            message.names.emplace_back(messages[i].names[r]);
        }
        sent.messages.push_back(message);
    }
    state.sent.push_back(sent);
    return 0;
}

} // extern "C"
