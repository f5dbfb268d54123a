// The run-time dictionary over the compiled descriptors, the dossier's dictionary file, field
// sets and the generated record views.
#include "dictionary/rec/Filtres.h"
#include "dictionary/rec/LockRecord.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FieldSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// Looks up one table and one of its fields by number and by name, and expects the same object by
// either route. Tables and fields share a single numbering: GetItem answers for both, while
// GetTable answers only for tables.
TEST(Dictionary, AnswersQueriesByNumberAndName) {
    DDico dico(tx::dico::CompiledDictionary());
    DRubricTable* lock = dico.GetTable(25317);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetKind(), tx::dico::kKindTable);
    EXPECT_EQ(lock->GetRecordLength(), 39u);
    EXPECT_EQ(std::string(lock->GetFileName()), "VerrousEnr.btr");
    EXPECT_EQ(dico.FindRubric("LockRecord"), lock);
    ASSERT_NE(lock->GetKey(0), nullptr);
    EXPECT_EQ(lock->GetKey(0)->GetLength(), 35u);
    EXPECT_TRUE(lock->GetKey(0)->IsUnique());
    EXPECT_FALSE(lock->GetKey(1)->IsUnique());
    const DVariable* poste = lock->FindVariable("PosteId");
    ASSERT_NE(poste, nullptr);
    EXPECT_EQ(poste->GetOffset(), 8u);
    EXPECT_EQ(dico.GetItem(30013), poste);
    EXPECT_EQ(dico.GetItem(30013)->GetKind(), tx::dico::kKindVariable);
    // An unknown number gives null, so callers must test the result before using it.
    EXPECT_EQ(dico.GetItem(1), nullptr);
    EXPECT_EQ(dico.GetTable(30013), nullptr) << "a field is not a table";
    EXPECT_EQ(dico.GetPrecision("Montant"), 2);
    EXPECT_EQ(dico.GetPrecision("Quantit\xE9"), 2) << "names are Windows-1252";
    // 255 stands for "no such precision" and must not be taken as a number of decimals.
    EXPECT_EQ(dico.GetPrecision("Inconnue"), 255);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "ce" of "ces" would be read as part of \xE8.
    EXPECT_EQ(std::string(dico.GetTable(9852)->GetHeader()), "Verrous des pi\xE8"
                                                             "ces");
}

// Changes a header, a flag, a precision and the user version, saves, then loads the file again
// with a new handler. The inner scope destroys the first handler, so the values checked afterwards
// can only come from the file.
TEST(Dictionary, DossierFileKeepsRenamesPrecisionsAndVersions) {
    fs::path dir = fs::temp_directory_path() / ("txdico-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Chaine path((dir / "tarlen.dic").string().c_str());
    EXPECT_EQ(DDicoHandler::Load(path, 1), nullptr) << "no file, no dictionary";
    ASSERT_TRUE(DDicoHandler::Create(path, tx::dico::CompiledDictionary()));
    {
        auto handler = DDicoHandler::Load(path, 1);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->GetVersion(), tx::dico::CompiledDictionary().version);
        DDicoBase* item = handler->GetItem(7001);
        // The tab, the accented byte and the final backslash must all survive the trip through the
        // file unchanged.
        item->SetNativeHeader("Mes filtres\tsauv\xE9s\\");
        item->SetInternalFlag(25, true);
        handler->GetDico().SetPrecision("Prix", 4);
        handler->SetUserVersion(1);
        EXPECT_TRUE(handler->GetDico().IsModified());
        ASSERT_TRUE(handler->Save());
        // Saving clears the modified mark that the changes above had set.
        EXPECT_FALSE(handler->GetDico().IsModified());
    }
    auto handler = DDicoHandler::Load(path, 1);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(std::string(handler->GetItem(7001)->GetNativeHeader()), "Mes filtres\tsauv\xE9s\\");
    EXPECT_TRUE(handler->GetItem(7001)->GetInternalFlag(25));
    EXPECT_EQ(handler->GetDico().GetPrecision("Prix"), 4);
    EXPECT_EQ(handler->GetUserVersion(), 1u);
    // Opening the stream truncates the file, and the temporary closes it before the load, which
    // must refuse the foreign content.
    std::ofstream(path.c_str()) << "not a dictionary\n";
    EXPECT_EQ(DDicoHandler::Load(path, 1), nullptr);
    fs::remove_all(dir);
}

TEST(Dictionary, DossierFileKeepsTheCustomFieldsOfItsTables) {
    fs::path dir = fs::temp_directory_path() / ("txdico-custom-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Chaine path((dir / "tarlen.dic").string().c_str());
    ASSERT_TRUE(DDicoHandler::Create(path, tx::dico::CompiledDictionary()));
    constexpr uint32_t kSuppliers = 1427;
    // Kept outside the scope so that it can be compared with the numbers given out after the
    // reload.
    uint32_t removed = 0;
    {
        auto handler = DDicoHandler::Load(path, 1);
        ASSERT_NE(handler, nullptr);
        DDico& dico = handler->GetDico();
        tx::dico::CustomFieldDef text{
            dico.NewCustomNumber(), tx::dico::kCustomText, 30, "Remarque\tfournisseur\\", "", ""};
        tx::dico::CustomFieldDef rank{
            dico.NewCustomNumber(), tx::dico::kCustomInteger, 0, "Rang", "1", "99"};
        // This number is taken but never attached to a field, as if its field had been removed.
        removed = dico.NewCustomNumber();
        // The refused call uses rank's number, which the accepted call below uses again, so a
        // refusal must not reserve it.
        EXPECT_FALSE(dico.SetCustomFields(kSuppliers, {{rank.number, 3, 0, "Bad", "", ""}}))
            << "not a type of custom field";
        EXPECT_FALSE(dico.SetCustomFields(30013, {text})) << "not a table";
        EXPECT_FALSE(dico.SetCustomFields(1190, {{1433, 0, 10, "Code", "", ""}}))
            << "a number of the compiled dictionary";
        // The order of this list is the order of the fields in the buffer and in GetCustomFields
        // after the reload.
        ASSERT_TRUE(dico.SetCustomFields(kSuppliers, {text, rank}));
        ASSERT_TRUE(dico.SetCustomFields(
            2005, {{dico.NewCustomNumber(), tx::dico::kCustomYesNo, 0, "Sign\xE9", "", ""}}));
        EXPECT_TRUE(dico.IsModified());
        ASSERT_TRUE(handler->Save());
    }
    auto handler = DDicoHandler::Load(path, 1);
    ASSERT_NE(handler, nullptr);
    const DRubricTable* suppliers = handler->GetDico().GetTable(kSuppliers);
    ASSERT_EQ(suppliers->GetCustomFields().size(), 2u);
    const tx::dico::CustomFieldDef& rank = suppliers->GetCustomFields()[1];
    EXPECT_EQ(std::string(suppliers->GetCustomFields()[0].label), "Remarque\tfournisseur\\");
    EXPECT_EQ(rank.typeCode, tx::dico::kCustomInteger);
    EXPECT_EQ(std::string(rank.minimum), "1");
    EXPECT_EQ(std::string(rank.maximum), "99");
    // GetItem returns the base type; the cast gives null if the number leads to something other
    // than a field.
    const auto* variable = dynamic_cast<const DVariable*>(handler->GetItem(rank.number));
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(std::string(variable->GetHeader()), "Rang");
    // Custom fields follow the table's own buffer. The text comes first and takes 31 bytes, its 30
    // characters and a terminator, so rank starts 31 bytes after the end.
    EXPECT_EQ(variable->GetOffset(), suppliers->GetBufferLength() + 31);
    EXPECT_TRUE(variable->GetFlag(tx::dico::kFieldCustom));
    EXPECT_EQ(handler->GetDico().GetTable(2005)->GetCustomVariables().size(), 1u);
    // If numbers rise by one from n, the text has n, rank n + 1, the unused one n + 2 and the
    // yes/no field of table 2005 n + 3. The next must therefore be above n + 3, which is `removed
    // + 1`.
    EXPECT_GT(handler->GetDico().NewCustomNumber(), removed + 1)
        << "a number given out is never given again";
    fs::remove_all(dir);
}

namespace {
// One small table with a renamed field, so that the file holds a little of everything.
constexpr tx::dico::FieldDesc kCutFields[] = {
    {501, "Code", 0, 10, tx::dico::FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {502, "Prix", 10, 8, tx::dico::FieldType::Double, 1, 0, "Prix", nullptr, nullptr},
};
// Both lengths are 18: the 10 bytes of Code and the 8 of Prix, with nothing computed.
constexpr tx::dico::TableDesc kCutTables[] = {
    {500, "Cut", "CCut", "Cut.btr", 18, 18, 0, "Cut", nullptr, kCutFields, 2, nullptr, 0, nullptr,
     0, nullptr, 0},
};
constexpr tx::dico::PrecisionDesc kCutPrecisions[] = {{"Prix", 2}};
constexpr tx::dico::DictionaryDesc kCutDictionary = {3, kCutTables, 1, kCutPrecisions, 1};
} // namespace

// The same table once the program names its code field.
constexpr tx::dico::FieldDesc kNamedFields[] = {
    {501, "Code", 0, 10, tx::dico::FieldType::Text, 1, 0, nullptr, "Code article", nullptr},
    kCutFields[1],
};
constexpr tx::dico::TableDesc kNamedTables[] = {
    {500, "Cut", "CCut", "Cut.btr", 18, 18, 0, "Cut", nullptr, kNamedFields, 2, nullptr, 0, nullptr,
     0, nullptr, 0},
};
// The version stays 3, as in kCutDictionary, so the new header has to be noticed without a version
// change.
constexpr tx::dico::DictionaryDesc kNamedDictionary = {3, kNamedTables, 1, kCutPrecisions, 1};

// Writes the file under one compiled dictionary and loads it under another that differs only in
// the header of field 501. A header the user set wins over the program's, and a field left unnamed
// follows the program.
TEST(Dictionary, AFieldTheDossierNeverNamedTakesTheProgramsNewHeader) {
    fs::path dir = fs::temp_directory_path() / ("txdiconamed-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Chaine path((dir / "tarlen.dic").string().c_str());
    {
        ASSERT_TRUE(DDicoHandler::Create(path, kCutDictionary));
        auto handler = DDicoHandler::Load(path, 1, kCutDictionary);
        ASSERT_NE(handler, nullptr);
        // Only 502 is renamed; 501 is saved with no name of its own, which is what lets it take
        // "Code article" later.
        handler->GetItem(502)->SetNativeHeader("Tarif");
        ASSERT_TRUE(handler->Save());
    }
    auto handler = DDicoHandler::Load(path, 1, kNamedDictionary);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(std::string(handler->GetItem(501)->GetNativeHeader()), "Code article");
    EXPECT_EQ(std::string(handler->GetItem(502)->GetNativeHeader()), "Tarif"); // the user's own
    fs::remove_all(dir);
}

// Damages a good file in every way the loader must tell apart: cut at each length, one byte
// changed, replaced by a folder, and gone. Each must give null, and LastError must separate a
// corrupt file from a missing one.
TEST(Dictionary, DossierFileCutAnywhereIsRefusedAsCorrupt) {
    fs::path dir = fs::temp_directory_path() / ("txdicocut-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Chaine path((dir / "tarlen.dic").string().c_str());
    {
        ASSERT_TRUE(DDicoHandler::Create(path, kCutDictionary));
        auto handler = DDicoHandler::Load(path, 1, kCutDictionary);
        ASSERT_NE(handler, nullptr);
        // The new name also serves as the text that is searched for and altered further down.
        handler->GetItem(502)->SetNativeHeader("Renamed");
        handler->GetDico().SetPrecision("Prix", 4);
        ASSERT_TRUE(handler->Save());
    }
    std::ifstream in(path.c_str(), std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the whole file is read, byte for byte
    // thanks to the binary mode.
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    // The uncut file must load first, otherwise the refusals below would prove nothing; a
    // successful load leaves LastError at 0.
    ASSERT_NE(DDicoHandler::Load(path, 1, kCutDictionary), nullptr);
    EXPECT_EQ(DDicoHandler::LastError(), 0u);
    // Runs from an empty file, which counts as corrupt and not as missing, to one lacking only its
    // last byte.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
        ASSERT_EQ(DDicoHandler::Load(path, 1, kCutDictionary), nullptr) << "cut at " << cut;
        ASSERT_EQ(DDicoHandler::LastError(), DDicoHandler::kFileCorrupt) << "cut at " << cut;
    }
    std::string changed = whole;
    // One letter changes case and the length stays the same, so the content still looks well
    // formed and only the checksum can reveal it.
    changed[whole.find("Renamed")] = 'r';
    std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc) << changed;
    EXPECT_EQ(DDicoHandler::Load(path, 1, kCutDictionary), nullptr)
        << "a changed byte breaks the checksum";
    EXPECT_EQ(std::string(DDicoHandler::LastErrorText(path)),
              "Fichier corrompu: " + std::string(path.c_str()));
    // The file has to go before a folder can take its name. Something then exists at the path,
    // hence corrupt and not missing.
    fs::remove(path.c_str());
    fs::create_directory(path.c_str());
    EXPECT_EQ(DDicoHandler::Load(path, 1, kCutDictionary), nullptr) << "a folder in its place";
    EXPECT_EQ(DDicoHandler::LastError(), DDicoHandler::kFileCorrupt);
    // Removing the whole folder is both the cleanup and the setup of the last check, so it has to
    // come before it.
    fs::remove_all(dir);
    EXPECT_EQ(DDicoHandler::Load(path, 1, kCutDictionary), nullptr);
    EXPECT_EQ(DDicoHandler::LastError(), DDicoHandler::kFileMissing);
}

// Puts the generated view and the run-time field set over the same bytes: what one writes, the
// other must read. This holds only while the generated offsets and the compiled descriptors agree.
TEST(Dictionary, RecordViewsAndFieldSetsAgreeOnTheLayout) {
    unsigned char record[tx::rec::LockRecord::kBufferLength] = {};
    tx::rec::LockRecord view(record);
    view.SetNumTable(0x01020304);
    view.SetPosteId("POSTE-1");
    view.SetNbUtilisations(3);
    // The view writes straight into `record`, lowest byte first: 0x01020304 is stored as 04 03 02
    // 01.
    EXPECT_EQ(record[0], 0x04) << "little-endian";
    EXPECT_EQ(record[3], 0x01);
    EXPECT_EQ(view.PosteId(), "POSTE-1");
    view.SetPosteId(std::string(40, 'x'));
    EXPECT_EQ(view.PosteId().size(), 26u) << "cut to the field, terminator kept";

    DDico dico(tx::dico::CompiledDictionary());
    EFieldSet fields;
    ASSERT_TRUE(fields.Attach(dico.GetTable(25317), record));
    EXPECT_EQ(fields.Field("NumTable").GetValue().GetLong(), 0x01020304);
    EXPECT_EQ(fields.Field("NbUtilisations").GetValue().GetLong(), 3);
    // The other direction: written through the field set, read through the view.
    fields.Field("Position").SetValue(EVariant(-5));
    EXPECT_EQ(view.Position(), -5);

    // Copy by name between two tables' buffers.
    unsigned char other[tx::rec::LockRecord::kBufferLength] = {};
    EFieldSet copy;
    copy.Attach(dico.GetTable(25317), other);
    // Fields are matched by name and copied into `other`, so the value -5 set above must turn up
    // there.
    copy <<= fields;
    EXPECT_EQ(tx::rec::LockRecord(other).Position(), -5);

    EFieldKey key;
    ASSERT_TRUE(key.Attach(dico.GetTable(25317)->GetKey(1), &fields, true));
    EXPECT_EQ(key.KeyID(), 1);
    // The range takes its shape from the key; only the first segment of the lower bound is filled
    // here.
    EFieldKeyRange range(key);
    range.Min().At(0).SetValue(EVariant("AB"));
    // Exactly the size of the exported key, as the two checks below confirm; a longer key would
    // need a larger array.
    unsigned char image[27];
    EXPECT_EQ(range.Min().Export(image, -1), 27);
    EXPECT_EQ(range.Min().FieldsTotalSize(), 27u);
    // The string stops at the first zero byte, so this also proves that "AB" is terminated in the
    // image.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image)), "AB");
}
