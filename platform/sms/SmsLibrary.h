// The binding of the SMS sending library, an outside product: it is not linked but loaded at run
// time from the path the machine's settings name ("SMS", "Bibliotheque"; by default the
// program's folder and "Nerwick.so"), and its entry points are bound by name. Each of its
// providers becomes a provider of the program. A missing file, a missing entry point or another
// interface version leaves the library absent: SMS sending is then not installed and the program
// offers none of the letters' SMS choices.
#pragma once

#include "platform/sms/SmsProviders.h"

#include <memory>
#include <string>
#include <vector>

class ESMSLibrary {
public:
    static constexpr const char* kPathValue = "Bibliotheque";
    static constexpr const char* kDefaultName = "Nerwick.so";

    // Loads the library at `path` (a full path) and binds its entry points.
    explicit ESMSLibrary(const Chaine& path);
    ~ESMSLibrary();
    ESMSLibrary(const ESMSLibrary&) = delete;
    ESMSLibrary& operator=(const ESMSLibrary&) = delete;

    // The library of the process, loaded on first use from the path of the settings.
    static ESMSLibrary& Instance();
    // Loads the library again from the path of the settings (after the setting changed). Waits
    // for the batches still on their way, which may be using the library's providers.
    static void Reload();
    // The path the settings name.
    static Chaine ConfiguredPath();

    bool IsLoaded() const { return m_handle != nullptr; }
    // The library is there and offers at least one provider.
    bool HasProviders() const { return !m_providers.empty(); }
    const std::vector<std::unique_ptr<ESMSProvider>>& Providers() const { return m_providers; }

    // The bound entry points.
    struct Entries;

private:
    void* m_handle = nullptr;
    std::unique_ptr<Entries> m_entries;
    std::vector<std::unique_ptr<ESMSProvider>> m_providers;
};

namespace tx::sms {
// SMS can be sent: the library is installed with a provider.
inline bool Installed() {
    return ESMSLibrary::Instance().HasProviders();
}
} // namespace tx::sms
