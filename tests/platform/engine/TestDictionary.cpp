// The engine tests' dictionary.
#include "TestDictionary.h"

#include <cstdlib>
#include <unistd.h>

namespace enginetest {

using namespace tx::dico;

namespace {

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
constexpr SegmentDesc kSegments[] = {
    {0, 10, 0}, {1, 4, 0},           {2, 8, 0}, {3, 4, kSegDescending},
    {1, 4, 0},  {5, 20, kSegNoCase}, {6, 4, 0}, {5, 10, 0},
};
// A link from the first 10 bytes of Name to the Code key of the same table.
constexpr LinkDesc kLinks[] = {{910, "ParNom", kTable, 0, 7, 1}};
constexpr KeyDesc kKeys[] = {
    {0, 0, "K0", kKeyUnique, 0, 1, 10, nullptr}, {1, 0, "K1", 0, 1, 1, 4, nullptr},
    {2, 0, "K2", 0, 2, 1, 8, nullptr},           {3, 0, "K3", 0, 3, 2, 8, nullptr},
    {4, 0, "K4", 0, 5, 1, 20, nullptr},          {5, 0, "K5", kKeyUnique, 6, 1, 4, nullptr},
};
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
    std::string pattern =
        (base.empty() ? std::filesystem::temp_directory_path().string() : base) + "/txengine-XXXXXX";
    return mkdtemp(pattern.data());
}

Fixture::Fixture(const DictionaryDesc& desc, const std::string& base)
    : folder_(MakeTempFolder(base)) {
    Chaine path((folder_ + "/tarlen.dic").c_str());
    DDicoHandler::Create(path, desc);
    dico_ = DDicoHandler::Load(path, 1, desc);
    schema_ = std::make_unique<ESchema>(dico_.get());
    schema_->InsertPath(0, folder_.c_str());
}

Fixture::~Fixture() {
    schema_.reset();
    std::filesystem::remove_all(folder_);
}

} // namespace enginetest
