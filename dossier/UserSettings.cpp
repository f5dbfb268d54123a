/*
 * Describes three user settings as registry values built anew at each call: each joins the
 * application's user root, a key name read from the string resources and a fixed value name. Two
 * share the preferences key.
 */
#include "dossier/UserSettings.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace tx::dossier {

ERegValue ClientServerModeSetting() {
    return ERegValue(
        ERegKey(kRegAppUser, tx::core::ResourceText(tx::res::ids::kSettingClientServerKey)),
        "Mode");
}

ERegValue SavePrinterListSetting() {
    return ERegValue(
        ERegKey(kRegAppUser, tx::core::ResourceText(tx::res::ids::kSettingPreferencesKey)),
        "Sauvegarder Imprimante");
}

ERegValue BackupProposalSetting() {
    return ERegValue(
        ERegKey(kRegAppUser, tx::core::ResourceText(tx::res::ids::kSettingPreferencesKey)),
        "Proposer Sauvegarde");
}

} // namespace tx::dossier
