// The data of a dossier on a database server put back from a restored backup. The backup's
// databases are first loaded into schemas of their own beside the dossier's; then, in one
// transaction of the server, the dossier's schemas step aside under other names and the loaded
// ones take theirs, so the swap is whole or not done at all. The schemas stepped aside are kept
// until the restored dossier is known good (Commit), and come back on Undo.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tx::dossier {

class ServerDataSwap {
public:
    ServerDataSwap() = default;
    // Loaded schemas never swapped in are dropped.
    ~ServerDataSwap();
    ServerDataSwap(const ServerDataSwap&) = delete;
    ServerDataSwap& operator=(const ServerDataSwap&) = delete;

    // Loads the dossier databases found in `folder` (as a data folder holds them) for the
    // dossier at server location `location`; nothing of that dossier is touched.
    bool Load(const std::string& location, const std::filesystem::path& folder);
    // The loaded data take the dossier's place; the dossier's are kept aside.
    bool Swap();
    // The kept data come back; the loaded ones go.
    bool Undo();
    // The kept data are dropped.
    void Commit();

private:
    // One database of the dossier: its schema, the loaded one and the one kept aside.
    struct Place {
        std::string current, loaded, kept;
    };
    bool Rename(const std::vector<std::pair<std::string, std::string>>& moves);
    void Drop(std::string Place::*which);

    std::string m_service;
    std::vector<Place> m_places;
    bool m_swapped = false;
};

} // namespace tx::dossier
