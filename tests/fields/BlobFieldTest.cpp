// Long (blob) fields of table records through the field layer: the value the table object keeps
// for the record, read with or without its bytes, written back, and records copied byte for byte.
#include "fields/ErBufferBlob.h"
#include "fields/ErFieldTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tx::dico;

// Table 300 "Note": 0 Id long | 4 Memo blob (8-byte slot); key 0 on Id.
constexpr uint32_t kNote = 300;
constexpr uint32_t kMemoOffset = 4;
constexpr FieldDesc kNoteFields[] = {
    {301, "Id", 0, 4, FieldType::Long, 1, 0, nullptr, "Identifiant", nullptr},
    {302, "Memo", kMemoOffset, 8, FieldType::Blob, 1, 0, nullptr, "Note", nullptr},
};
constexpr SegmentDesc kNoteSegments[] = {{0, 4, 0}};
constexpr KeyDesc kNoteKeys[] = {{0, 310, "Id", kKeyUnique, 0, 1, 4, "Par identifiant"}};
constexpr TableDesc kTables[] = {
    {kNote, "Note", "CNote", "Note.dat", 12, 12, 0, "Notes", nullptr, kNoteFields, 2, kNoteSegments,
     1, kNoteKeys, 1, nullptr, 0},
};
constexpr DictionaryDesc kDictionary = {1, kTables, 1, nullptr, 0};

uint32_t SlotWord(const unsigned char* record, int word) {
    uint32_t v = 0;
    std::memcpy(&v, record + kMemoOffset + 4 * word, 4);
    return v;
}

std::string BytesOf(const EBlobValue& value) {
    return value.GetData() != nullptr ? std::string(value.GetData(), value.GetSize()) : "";
}

class BlobFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/txblobs-XXXXXX";
        folder = mkdtemp(pattern.data());
        const Chaine dicoPath((folder + "/tarlen.dic").c_str());
        DDicoHandler::Create(dicoPath, kDictionary);
        dico = DDicoHandler::Load(dicoPath, 1, kDictionary);
        table = std::make_unique<EDataTable>();
        ASSERT_TRUE(
            table->Open(Rubric(), Chaine((folder + "/tarlen.db").c_str()), 0, false, nullptr));
        Insert(1, "une longue note");
        Insert(2, std::string("\x00\x01\x02\xFF binaire", 12));
    }
    void TearDown() override {
        table.reset();
        dico.reset();
        std::filesystem::remove_all(folder);
    }
    const DRubricTable* Rubric() const { return dico->GetDico().GetTable(kNote); }
    const DVariable* Memo() const { return Rubric()->GetVariables()[1].get(); }
    void Insert(int32_t id, const std::string& memo) {
        table->InitBuffer();
        std::memcpy(table->GetBuffer(), &id, 4);
        ASSERT_TRUE(table->SetBlob(0, memo));
        ASSERT_NE(table->Insert(), -1);
    }
    int32_t Read(int32_t id) { return table->GetEqual(0, &id, 4); }
    // The memo field bound to the table's record.
    std::unique_ptr<ErFieldTable> MemoField(void* record) {
        auto field = std::make_unique<ErFieldTable>();
        EXPECT_TRUE(field->BindVariable(Memo(), record));
        return field;
    }
    static const EBlobValue& ValueOf(const ErField& field) {
        return *static_cast<const EBlobValue*>(field.GetData());
    }

    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<EDataTable> table;
};

TEST_F(BlobFieldTest, ReadWithBlobsGivesTheStoredBytes) {
    table->ReadBlobs(true);
    auto field = MemoField(table->GetBuffer());
    ASSERT_EQ(field->GetType(), 32);
    for (auto [id, bytes] : {std::pair<int32_t, std::string>{1, "une longue note"},
                             {2, std::string("\x00\x01\x02\xFF binaire", 12)}}) {
        ASSERT_GE(Read(id), 0);
        EXPECT_EQ(BytesOf(ValueOf(*field)), bytes) << id;
        EXPECT_FALSE(ValueOf(*field).IsModified()) << "a loaded value is the stored one";
        EXPECT_EQ(SlotWord(table->GetBuffer(), 0), 1u) << "slot: loaded";
        EXPECT_EQ(SlotWord(table->GetBuffer(), 1), bytes.size()) << "slot: size";
        EBlobValue out;
        field->GetBuffer()->AsBlob(out);
        EXPECT_EQ(BytesOf(out), bytes);
    }
    EXPECT_EQ(field->GetBuffer()->AsChaine(), Chaine("")) << "text up to the first NUL";
    // A field with its own memory copies the value and keeps it across the next read.
    ErFieldLocal local(*field);
    ASSERT_GE(Read(1), 0);
    EXPECT_EQ(BytesOf(ValueOf(local)), std::string("\x00\x01\x02\xFF binaire", 12));
    EXPECT_EQ(field->GetBuffer()->AsChaine(), Chaine("une longue note"));
}

TEST_F(BlobFieldTest, ReadWithoutBlobsIsEmpty) {
    auto field = MemoField(table->GetBuffer());
    ASSERT_GE(Read(1), 0);
    const EBlobValue& value = ValueOf(*field);
    EXPECT_EQ(value.GetSize(), 0u);
    EXPECT_EQ(value.GetData(), nullptr);
    EXPECT_EQ(field->GetBuffer()->AsChaine(), Chaine(""));
    EXPECT_EQ(field->GetBuffer()->AsInt64(), 0);
    EXPECT_EQ(SlotWord(table->GetBuffer(), 0), 0u) << "slot: not loaded";
    EXPECT_EQ(SlotWord(table->GetBuffer(), 1), 15u) << "slot keeps the stored size";
    // Updating the record without touching the field keeps the stored bytes.
    ASSERT_NE(table->Update(), -1);
    ASSERT_TRUE(table->LoadBlobs());
    EXPECT_EQ(BytesOf(ValueOf(*field)), "une longue note");
    // A record read with blobs after one read without: the field follows.
    table->ReadBlobs(true);
    ASSERT_GE(Read(1), 0);
    EXPECT_EQ(BytesOf(ValueOf(*field)), "une longue note");
}

TEST_F(BlobFieldTest, WritesThroughTheFieldAreSaved) {
    auto field = MemoField(table->GetBuffer());
    // Written on a record read without its blob: the new bytes replace the stored ones.
    ASSERT_GE(Read(1), 0);
    field->GetBuffer()->SetChaine("nouvelle");
    ASSERT_NE(table->Update(), -1);
    // Cleared on a record read with its blob.
    table->ReadBlobs(true);
    ASSERT_GE(Read(2), 0);
    field->Clear();
    ASSERT_NE(table->Update(), -1);
    ASSERT_GE(Read(1), 0);
    EXPECT_EQ(BytesOf(ValueOf(*field)), std::string("nouvelle", 9)) << "text and its NUL";
    EXPECT_EQ(SlotWord(table->GetBuffer(), 1), 9u);
    ASSERT_GE(Read(2), 0);
    EXPECT_EQ(ValueOf(*field).GetSize(), 0u);
    EXPECT_EQ(SlotWord(table->GetBuffer(), 1), 0u);
    // A new record whose blob is set through the field.
    table->InitBuffer();
    const int32_t id = 3;
    std::memcpy(table->GetBuffer(), &id, 4);
    field->GetBuffer()->SetDouble(2.5);
    ASSERT_NE(table->Insert(), -1);
    ASSERT_GE(Read(3), 0);
    EXPECT_EQ(field->GetBuffer()->AsDouble(), 2.5);
}

TEST_F(BlobFieldTest, SavedAndRestoredRecordsKeepTheirOwnBlob) {
    table->ReadBlobs(true);
    auto field = MemoField(table->GetBuffer());
    const int32_t first = Read(1);
    ASSERT_GE(first, 0);
    table->SaveBuffer();
    ASSERT_GE(Read(2), 0);
    table->RestoreBuffer();
    EXPECT_EQ(BytesOf(ValueOf(*field)), "une longue note")
        << "the restored record's blob, not the one read in between";
    ASSERT_NE(table->Update(first), -1);
    ASSERT_GE(Read(2), 0);
    EXPECT_EQ(BytesOf(ValueOf(*field)), std::string("\x00\x01\x02\xFF binaire", 12));
    ASSERT_GE(Read(1), 0);
    EXPECT_EQ(BytesOf(ValueOf(*field)), "une longue note");
    // Written after a save, then restored: the saved value comes back unchanged.
    table->SaveBuffer();
    field->GetBuffer()->SetChaine("brouillon");
    table->RestoreBuffer();
    EXPECT_EQ(BytesOf(ValueOf(*field)), "une longue note");
}

TEST_F(BlobFieldTest, ACopiedRecordHasNoValueOfTheTable) {
    table->ReadBlobs(true);
    ASSERT_GE(Read(1), 0);
    std::vector<unsigned char> copy(table->GetBuffer(),
                                    table->GetBuffer() + table->GetSizeBuffer());
    auto field = MemoField(copy.data());
    EXPECT_EQ(ValueOf(*field).GetSize(), 0u) << "the copied slot is never taken for a value";
    EXPECT_EQ(ValueOf(*field).GetData(), nullptr);
    field->GetBuffer()->SetChaine("ailleurs");
    EXPECT_EQ(BytesOf(table->GetBlob(0)), "une longue note");
    EXPECT_EQ(std::memcmp(copy.data(), table->GetBuffer(), copy.size()), 0)
        << "writing the field leaves the copied slot as it was";
    // Bound to the table's record again, the field reads the table's value.
    field->SetRecord(table->GetBuffer());
    EXPECT_EQ(BytesOf(ValueOf(*field)), "une longue note");
}

} // namespace
