// A dossier moved to a PostgreSQL server the way the README tells a site to do it, with the
// program itself: `tarlenix create`, `tarlenix copy-dossier <data folder> pgsql:<service>/
// <schema>`, the location named in the dossier file, then `tarlenix open`. The dossier opens
// from the server, every table of it lies there (the saved filters and the document locks
// too), nothing is written to the local database files any more, and nothing is made or
// removed outside the dossier (the working folder of the program stays as it was).
#include "platform/engine/PgConnection.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"
#include "platform/os/IniDocument.h"
#include "tests/shell/RunTarlenix.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::test::MakeFolder;
using tx::test::Outcome;

Outcome Tarlenix(const std::vector<std::string>& args, const std::string& cwd,
                 const std::string& home) {
    return tx::test::RunTarlenix(TX_TARLENIX, args, cwd, home);
}

// The files of a data folder with their size and time of last change, but its dictionary
// (which every opening writes back).
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Files(const std::string& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".dic")
            files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

// Every file and folder under `folder`.
std::vector<std::string> Tree(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The schemas of the test cluster whose name begins with `prefix`.
std::vector<std::string> Schemas(const std::string& prefix) {
    tx::engine::PgConnection conn;
    tx::engine::PgResult found;
    std::vector<std::string> names;
    if (conn.Connect(tx::test::kPgService) != tx::engine::kOk ||
        conn.Query("SELECT nspname FROM pg_namespace WHERE starts_with(nspname, $1) "
                   "ORDER BY nspname",
                   {prefix}, found) != tx::engine::kOk)
        return names;
    for (int i = 0; i < found.Rows(); ++i)
        names.emplace_back(found.Bytes(i, 0));
    return names;
}

TEST(ServerDossier, MovedAsTheReadmeSaysItOpensFromTheServer) {
    ASSERT_EQ(tx::test::StartPgCluster(), "");
    const std::string folder = MakeFolder("txserver");
    const std::string home = MakeFolder("txhome");
    const std::string location = tx::test::NewPgLocation();
    tx::engine::PgLocation server;
    ASSERT_TRUE(tx::engine::ParsePgLocation(location, server));
    // The program runs in a folder of its own holding files named as a program that took the
    // location for a folder would name the lock table's: they must stay, and nothing be added.
    const std::string cwd = MakeFolder("txcwd");
    for (const std::string& place : {location + "/Verrous.btr", location + "__verrous_btr"})
        for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lck"}) {
            const fs::path decoy = fs::path(cwd) / (place + suffix);
            fs::create_directories(decoy.parent_path());
            std::ofstream(decoy) << "not the program's";
        }
    const auto outside = Tree(cwd);

    Outcome created = Tarlenix({"create", folder, "Essai"}, cwd, home);
    ASSERT_EQ(created.code, 0) << created.output;
    const std::string data = folder + "/KRWZ.0";
    Outcome copied = Tarlenix({"copy-dossier", data, location}, cwd, home);
    ASSERT_EQ(copied.code, 0) << copied.output;
    EXPECT_NE(copied.output.find("tables copied and checked"), std::string::npos) << copied.output;

    IniDocument file{Chaine((folder + "/Essai.tdf").c_str())};
    file.SetText("KRWZ.0", "Serveur", Chaine(location.c_str()));
    ASSERT_TRUE(file.Save());
    const auto before = Files(data);

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Outcome opened = Tarlenix({"open", folder + "/Essai.tdf"}, cwd, home);
        ASSERT_EQ(opened.code, 0) << opened.output;
        EXPECT_NE(opened.output.find("Company:     Essai"), std::string::npos) << opened.output;
        EXPECT_NE(opened.output.find("Tables open: 111"), std::string::npos) << opened.output;
    }
    EXPECT_EQ(Files(data), before) << "nothing written to the local database files";
    EXPECT_EQ(Tree(cwd), outside) << "nothing made or removed outside the dossier";
    EXPECT_EQ(Schemas(server.schema),
              (std::vector<std::string>{server.schema, server.schema + "__filterac_btr",
                                        server.schema + "__verrous_btr"}))
        << "the data, the saved filters and the document locks lie on the server";
    for (const std::string& made : {folder, home, cwd})
        fs::remove_all(made);
}

} // namespace
