// The application's settings for a benchmark's openings: every setting at its default, nothing
// kept.
#pragma once

#include "dossier/DossierSeams.h"

namespace tx::bench {

class NoSettings final : public tx::dossier::DossierSettings {
public:
    bool ReadBool(tx::dossier::SettingsRoot, const char*, const char*, bool fallback) override {
        return fallback;
    }
    bool ReadNumber(tx::dossier::SettingsRoot, const char*, const char*, int32_t&) override {
        return false;
    }
    void WriteBool(tx::dossier::SettingsRoot, const char*, const char*, bool) override {}
    void WriteText(tx::dossier::SettingsRoot, const char*, const char*, const Chaine&) override {}
};

} // namespace tx::bench
