// The recent dossiers in the settings.
#include "shell/app/RecentDossiers.h"

#include "platform/os/RegKey.h"

#include <algorithm>
#include <string>

namespace tx::shell {

namespace {
ERegKey RecentKey() {
    return ERegKey(kRegAppUser, "RecentDossiers");
}

// Names count from one: index 0 reads and writes value "1", index 9 value "10".
Chaine ValueName(size_t index) {
    return Chaine(std::to_string(index + 1).c_str());
}
} // namespace

// The old place is erased before the insertion, so [A, B, C] with C gives [C, A, B]. With ten
// other paths the insertion makes eleven entries, and the resize drops the oldest.
std::vector<Chaine> PutFirst(std::vector<Chaine> list, const Chaine& path) {
    std::erase(list, path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentDossiers)
        list.resize(kMaxRecentDossiers);
    return list;
}

std::vector<Chaine> ReadRecentDossiers() {
    std::vector<Chaine> list;
    const ERegKey key = RecentKey();
    for (size_t i = 0; i < kMaxRecentDossiers; ++i) {
        const Chaine path = ERegValue(key, ValueName(i)).Get("");
        // An empty value is skipped and does not end the reading, so a gap hides nothing after it.
        // A repeated path keeps its first, more recent place.
        if (!path.IsEmpty() && std::find(list.begin(), list.end(), path) == list.end())
            list.push_back(path);
    }
    return list;
}

void AddRecentDossier(const Chaine& path) {
    if (path.IsEmpty())
        return;
    const std::vector<Chaine> list = PutFirst(ReadRecentDossiers(), path);
    ERegKey key = RecentKey();
    key.Create();
    // Runs to the maximum, not to the list's size, so that no value of a longer earlier list
    // remains.
    for (size_t i = 0; i < kMaxRecentDossiers; ++i) {
        if (i < list.size())
            ERegValue(key, ValueName(i)).Set(list[i]);
        else
            ERegValue(key, ValueName(i)).Delete();
    }
}

std::vector<Chaine> WelcomeDossiers(const Chaine& lastDossier) {
    std::vector<Chaine> list = ReadRecentDossiers();
    if (!lastDossier.IsEmpty() && std::find(list.begin(), list.end(), lastDossier) == list.end())
        list.push_back(lastDossier);
    std::erase_if(list, [](const Chaine& path) { return !path.FileExists(); });
    return list;
}

} // namespace tx::shell
