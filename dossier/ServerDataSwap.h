// The data of a dossier on a database server put back from a restored backup. The backup's
// databases are first loaded into schemas of their own beside the dossier's; then, in one
// transaction of the server, the dossier's schemas step aside under other names and the loaded
// ones take theirs, so the swap is whole or not done at all. The schemas stepped aside are kept
// until the restored dossier is known good (Commit), and come back on Undo. The restore's journal
// names every schema before any is made, so that a restore ended at any moment is finished or
// undone on the server too.
#pragma once

#include "dossier/RestoreJournal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tx::dossier {

class ServerDataSwap {
public:
    ServerDataSwap() = default;
    // The swap of `schemas` on `service` that a restore's journal names, as the server has it
    // now (swapped when the dossier's schemas stand aside).
    ServerDataSwap(const std::string& service, const std::vector<ServerSchemas>& schemas);
    // Loaded schemas never swapped in are dropped.
    ~ServerDataSwap();
    ServerDataSwap(const ServerDataSwap&) = delete;
    ServerDataSwap& operator=(const ServerDataSwap&) = delete;

    // Names the schemas of the swap for the dossier at server location `location`.
    bool Plan(const std::string& location);
    const std::string& Service() const { return m_service; }
    const std::vector<ServerSchemas>& Schemas() const { return m_places; }
    // Loads the dossier databases found in `folder` (as a data folder holds them) into the
    // planned schemas; nothing of the dossier is touched.
    bool Load(const std::filesystem::path& folder);
    // The loaded data take the dossier's place; the dossier's are kept aside.
    bool Swap();
    // The kept data come back; the loaded ones go. False when the server did not do it.
    bool Undo();
    // The kept data are dropped. False when the server could not be reached.
    bool Commit();

private:
    bool Rename(const std::vector<std::pair<std::string, std::string>>& moves);
    void Drop(std::string ServerSchemas::*which);

    std::string m_service;
    std::vector<ServerSchemas> m_places;
    bool m_swapped = false;
    // Resumed from a journal while the server did not answer: nothing is known, nothing done.
    bool m_unknown = false;
};

} // namespace tx::dossier
