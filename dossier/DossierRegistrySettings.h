// The opening's settings in the application's settings store: per-user values under the
// application's user root, machine-wide values (and the one-shot requests every user of the
// workstation sees) under its machine root.
#pragma once

#include "dossier/DossierSeams.h"

namespace tx::dossier {

class DossierRegistrySettings final : public DossierSettings {
public:
    bool ReadBool(SettingsRoot root, const char* key, const char* value, bool fallback) override;
    bool ReadNumber(SettingsRoot root, const char* key, const char* value,
                    int32_t& number) override;
    void WriteBool(SettingsRoot root, const char* key, const char* value, bool on) override;
    void WriteText(SettingsRoot root, const char* key, const char* value,
                   const Chaine& text) override;
};

} // namespace tx::dossier
