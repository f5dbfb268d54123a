// A small dictionary for the engine tests: one table with a key of every segment kind, plus a
// second layout of the same table number to provoke a record-length mismatch.
#pragma once

#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace enginetest {

// Table 900 layout (stored 59 bytes, buffer 63):
//   0 Code text 10 | 10 Num long | 14 Amount double | 22 Day date | 26 Flag byte
//   27 Name text 20 | 47 Seq long auto-increment | 51 Memo blob | 59 Calc long (computed)
// Keys: 0 Code unique; 1 Num; 2 Amount; 3 Day descending then Num; 4 Name ignoring case;
// 5 Seq unique.
constexpr uint32_t kTable = 900;
constexpr uint32_t kCode = 0, kNum = 10, kAmount = 14, kDay = 22, kName = 27, kSeq = 47, kCalc = 59;

const tx::dico::DictionaryDesc& Dictionary();
// The same table number with another stored length.
const tx::dico::DictionaryDesc& OtherLengthDictionary();

// Where the tables of a test live: an embedded database file, or a schema of the test run's
// PostgreSQL cluster.
enum class Store { Sqlite, Postgres };
std::string StoreName(const ::testing::TestParamInfo<Store>& info);

// A temporary folder (in `base`, else the system's temporary folder) with a dictionary handler
// and a schema whose placement 0 is the folder, or a fresh schema of the test run's cluster for
// Store::Postgres (it goes with the cluster).
class Fixture {
public:
    explicit Fixture(const tx::dico::DictionaryDesc& desc = Dictionary(),
                     const std::string& base = std::string(), Store store = Store::Sqlite);
    explicit Fixture(Store store) : Fixture(Dictionary(), std::string(), store) {}
    ~Fixture();
    ESchema& Schema() { return *m_schema; }
    std::string Folder() const { return m_folder; }
    // The database of placement 0: a file path or a server location.
    std::string DatabasePath() const { return m_database; }
    // Makes the store named `name` in placement 0 something that is not a dossier's.
    void MakeForeignStore(const std::string& name);

private:
    Store m_store;
    std::string m_folder;
    std::string m_database;
    std::unique_ptr<DDicoHandler> m_dico;
    std::unique_ptr<ESchema> m_schema;
};

std::string MakeTempFolder(const std::string& base = std::string());
// A base folder in memory when the system has a memory file system (else empty: the system's
// temporary folder), for tests of many writes whose subject is not the disk.
std::string FastFolder();

} // namespace enginetest
