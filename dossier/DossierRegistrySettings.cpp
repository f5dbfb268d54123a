// Opening settings over the settings store.
#include "dossier/DossierRegistrySettings.h"

#include "platform/os/RegKey.h"

namespace tx::dossier {

namespace {

ERegValue Value(SettingsRoot root, const char* key, const char* value) {
    return ERegValue(ERegKey(root == SettingsRoot::Machine ? kRegAppMachine : kRegAppUser, key),
                     value);
}

} // namespace

bool DossierRegistrySettings::ReadBool(SettingsRoot root, const char* key, const char* value,
                                       bool fallback) {
    return Value(root, key, value).GetBool(fallback);
}

bool DossierRegistrySettings::ReadNumber(SettingsRoot root, const char* key, const char* value,
                                         int32_t& number) {
    const ERegValue stored = Value(root, key, value);
    if (!stored.Exists())
        return false;
    number = stored.Get(number);
    return true;
}

void DossierRegistrySettings::WriteBool(SettingsRoot root, const char* key, const char* value,
                                        bool on) {
    Value(root, key, value).SetBool(on);
}

void DossierRegistrySettings::WriteText(SettingsRoot root, const char* key, const char* value,
                                        const Chaine& text) {
    Value(root, key, value).Set(text);
}

} // namespace tx::dossier
