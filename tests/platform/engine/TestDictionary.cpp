// The engine tests' dictionary.
#include "TestDictionary.h"

#include "platform/engine/PgConnection.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"
#include "tests/support/PgCluster.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace enginetest {

using namespace tx::dico;

namespace {

// Each offset is the previous offset plus the previous size: Num at 10 + 4 gives Amount at 14.
// Calc sits at 59, past the stored bytes, so a field added before it moves every later offset and
// both lengths in kTables.
constexpr FieldDesc kFields[] = {
    {901, "Code", 0, 10, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {902, "Num", 10, 4, FieldType::Long, 1, 0, nullptr, nullptr, nullptr},
    {903, "Amount", 14, 8, FieldType::Double, 1, 0, "Montant", nullptr, nullptr},
    {904, "Day", 22, 4, FieldType::Date, 1, 0, nullptr, nullptr, nullptr},
    {905, "Flag", 26, 1, FieldType::Byte, 1, 0, nullptr, nullptr, nullptr},
    {906, "Name", 27, 20, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {907, "Seq", 47, 4, FieldType::Long, 1, kFieldAutoInc, nullptr, nullptr, nullptr},
    {908, "Memo", 51, 8, FieldType::Blob, 1, 0, nullptr, nullptr, nullptr},
    {909, "Calc", 59, 4, FieldType::Long, 1, kFieldComputed, nullptr, nullptr, nullptr},
};
// The first number is an index into kFields, so reordering the fields silently changes the keys.
// Entries 0 to 6 serve the keys in order; the last serves the link alone.
constexpr SegmentDesc kSegments[] = {
    {0, 10, 0}, {1, 4, 0},           {2, 8, 0}, {3, 4, kSegDescending},
    {1, 4, 0},  {5, 20, kSegNoCase}, {6, 4, 0}, {5, 10, 0},
};
// A link from the first 10 bytes of Name to the Code key of the same table.
constexpr LinkDesc kLinks[] = {{910, "ParNom", kTable, 0, 7, 1}};
// Each key names its first segment, its segment count and its total length. K3 starts at segment 3
// and takes 2: Day descending (4) and Num (4), hence 8.
constexpr KeyDesc kKeys[] = {
    {0, 0, "K0", kKeyUnique, 0, 1, 10, nullptr}, {1, 0, "K1", 0, 1, 1, 4, nullptr},
    {2, 0, "K2", 0, 2, 1, 8, nullptr},           {3, 0, "K3", 0, 3, 2, 8, nullptr},
    {4, 0, "K4", 0, 5, 1, 20, nullptr},          {5, 0, "K5", kKeyUnique, 6, 1, 4, nullptr},
};
// The counts after the arrays (9 fields, 8 segments, 6 keys, 1 link) are written by hand and must
// follow any change to them.
constexpr TableDesc kTables[] = {
    {kTable, "Essai", "CEssai", "Essai.btr", 59, 63, 0x200000, "Essai", nullptr, kFields, 9,
     kSegments, 8, kKeys, 6, kLinks, 1},
};
constexpr PrecisionDesc kPrecisions[] = {{"Montant", 2}};
constexpr DictionaryDesc kDictionary = {100, kTables, 1, kPrecisions, 1};

constexpr FieldDesc kOtherFields[] = {
    {901, "Code", 0, 10, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {902, "Num", 10, 4, FieldType::Long, 1, 0, nullptr, nullptr, nullptr},
};
// Borrows only the first segment and K0 from the full table, which fits because Code is field 0
// with 10 bytes in both layouts. The stored length is 10 + 4 = 14 against 59.
constexpr TableDesc kOtherTables[] = {
    {kTable, "Essai", "CEssai", "Essai.btr", 14, 14, 0, nullptr, nullptr, kOtherFields, 2,
     kSegments, 1, kKeys, 1, nullptr, 0},
};
constexpr DictionaryDesc kOtherDictionary = {100, kOtherTables, 1, kPrecisions, 1};

} // namespace

const DictionaryDesc& Dictionary() {
    return kDictionary;
}
const DictionaryDesc& OtherLengthDictionary() {
    return kOtherDictionary;
}

std::string MakeTempFolder(const std::string& base) {
    std::string pattern = (base.empty() ? std::filesystem::temp_directory_path().string() : base) +
                          "/txengine-XXXXXX";
    // mkdtemp overwrites the six X in place, so it needs the string's own writable buffer.
    return mkdtemp(pattern.data());
}

std::string FastFolder() {
    // With an error code the check answers false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "";
}

// Test name suffixes may hold only letters, digits and underscores.
std::string StoreName(const ::testing::TestParamInfo<Store>& info) {
    return info.param == Store::Sqlite ? "Sqlite" : "Postgres";
}

namespace {
// Runs one command on the test cluster; false when it fails.
bool OnServer(const std::string& sql) {
    tx::engine::PgConnection conn;
    // The command is not tried when the connection fails.
    return conn.Connect(tx::test::kPgService) == tx::engine::kOk &&
           conn.Exec(sql) == tx::engine::kOk;
}

// "pgsql:office/dossier_1" gives "dossier_1".
std::string SchemaOf(const std::string& location) {
    tx::engine::PgLocation place;
    tx::engine::ParsePgLocation(location, place);
    return place.schema;
}
} // namespace

// The dictionary is written to the folder and loaded back, for a server store too; only the
// tables' place differs.
Fixture::Fixture(const DictionaryDesc& desc, const std::string& base, Store store)
    : m_store(store), m_folder(MakeTempFolder(base)) {
    Chaine path((m_folder + "/tarlen.dic").c_str());
    DDicoHandler::Create(path, desc);
    m_dico = DDicoHandler::Load(path, 1, desc);
    m_schema = std::make_unique<ESchema>(m_dico.get());
    m_database = m_folder + "/" + ESchema::kDatabaseName;
    if (m_store == Store::Sqlite) {
        m_schema->InsertPath(0, m_folder.c_str());
        return;
    }
    // The failure is recorded without leaving the constructor.
    if (const std::string& error = tx::test::StartPgCluster(); !error.empty())
        ADD_FAILURE() << "no PostgreSQL cluster for the test: " << error;
    m_database = tx::test::NewPgLocation();
    m_schema->InsertPath(0, m_database.c_str());
}

void Fixture::MakeForeignStore(const std::string& name) {
    Chaine place = m_schema->GetPathFile(*m_schema->GetDico()->GetTable(kTable), 0, name.c_str());
    if (m_store == Store::Sqlite) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the test opens it. They lack the header of an SQLite database.
        std::ofstream(place.c_str()) << std::string(8192, 'x');
        return;
    }
    const std::string schema = SchemaOf(place.c_str());
    EXPECT_TRUE(OnServer("CREATE SCHEMA \"" + schema + "\"; CREATE TABLE \"" + schema +
                         "\".other(x integer)"));
}

// Server schemas go with the test run's cluster.
Fixture::~Fixture() {
    // The schema holds a plain pointer to the dictionary handler, so it goes first, and before the
    // folder is removed.
    m_schema.reset();
    std::filesystem::remove_all(m_folder);
}

} // namespace enginetest
