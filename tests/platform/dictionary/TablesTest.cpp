// The compiled dictionary against the layouts that the program's records are known to have:
// lengths, field places and key images of the master tables, array elements through the
// record views, structures found by name.
#include "dictionary/rec/Client.h"
#include "platform/dictionary/DDico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tx::dico::FieldType;

namespace {

struct FieldFact {
    const char* name;
    uint32_t offset, width;
    FieldType type;
};

struct KeyFact {
    int number;
    uint32_t length;
    std::vector<std::string> segments;
};

struct TableFact {
    uint32_t number;
    uint32_t stored, buffer;
    std::vector<FieldFact> fields;
    std::vector<KeyFact> keys;
};

const TableFact kFacts[] = {
    {1190, 2134, 3679,
     {{"sCliCode", 0, 11, FieldType::Text},
      {"TauxEscompte", 388, 8, FieldType::Double},
      {"CompteComptable", 437, 16, FieldType::Text},
      {"EncoursMax", 1521, 8, FieldType::Double},
      {"AutoLiquidation", 1869, 1, FieldType::Flag},
      {"Encours", 2134, 8, FieldType::Double}},
     {{0, 11, {"sCliCode"}}, {3, 7, {"CodeRepresentant"}}}},
    {1427, 1303, 2534,
     {{"sFrnCode", 0, 11, FieldType::Text},
      {"TotalRegle", 871, 8, FieldType::Double},
      {"CodeFamille", 918, 7, FieldType::Text},
      {"Solde", 1308, 8, FieldType::Double}},
     {{0, 11, {"sFrnCode"}}, {3, 7, {"CodeFamille"}}}},
    {1116, 3629, 3629,
     {{"Code", 0, 17, FieldType::Text},
      {"PxAchat", 170, 8, FieldType::Double},
      {"PxVenteHT", 186, 40, FieldType::Double},
      {"Colisage", 272, 4, FieldType::Float},
      {"FraisApproche", 3009, 8, FieldType::Double}},
     {{0, 17, {"Code"}}, {2, 9, {"CodeFam"}}, {8, 8, {"CodeArtMaster"}}}},
    {22765, 170, 171,
     {{"Adresse", 12, 101, FieldType::Text}, {"NumAdresse", 169, 1, FieldType::Byte}},
     {{0, 44, {"TypeTiers", "CodeTiers", "TypeAdresse", "Adresse"}},
      {1, 14, {"TypeTiers", "CodeTiers", "TypeAdresse", "Defaut"}},
      {2, 13, {"CodeTiers", "TypeTiers", "NumAdresse"}}}},
    {14979, 486, 486,
     {{"Interlocuteur", 33, 82, FieldType::Text},
      {"DonneesContact", 12, 462, FieldType::Bytes},
      {"NumAdresseLiv", 485, 1, FieldType::Byte}},
     {{6, 94, {"TypeTiers", "CodeTiers", "Interlocuteur"}},
      {8, 13, {"TypeTiers", "CodeTiers", "bPrincipal1"}}}},
    {1097, 81, 147,
     {{"RefFournisseur", 28, 17, FieldType::Text}, {"DateNouveauPx", 75, 4, FieldType::Date}},
     {{0, 28, {"CodeArticle", "CodeFournisseur"}}, {6, 34, {"CodeArticle", "RefFournisseur"}}}},
    {10596, 60, 60,
     {{"OrdreEcheance", 28, 8, FieldType::Double}},
     {{0, 44,
       {"TypeTiers", "CodeTiers", "NumPaiement", "Ordre", "NumEcheance", "OrdreEcheance",
        "PrefixePiece", "NumPiece"}}}},
    {1324, 95, 135, {{"PctPrix", 54, 40, FieldType::Double}}, {}},
    {16600, 61, 165,
     {{"Hebdo", 29, 7, FieldType::Flag}},
     {{0, 22, {"TypeTiers", "CodeTiers", "Frequence", "TypePiece", "PiecePrefixe", "PieceNumero"}},
      {3, 9, {"TypePiece", "PiecePrefixe", "PieceNumero"}}}},
    {25619, 36, 56, {}, {{0, 23, {"CodeDepotInv", "CodeArticleInv", "bValide"}}}},
    {28045, 14, 45, {}, {{0, 5, {"Organisme", "CodeBareme"}}}},
};

} // namespace

TEST(DictionaryTables, LayoutsMatchTheRecordsTheProgramReads) {
    DDico dico(tx::dico::CompiledDictionary());
    for (const TableFact& fact : kFacts) {
        SCOPED_TRACE(fact.number);
        const DRubricTable* t = dico.GetTable(fact.number);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetRecordLength(), fact.stored);
        EXPECT_EQ(t->GetBufferLength(), fact.buffer);
        for (const FieldFact& f : fact.fields) {
            const DVariable* v = t->FindVariable(f.name);
            ASSERT_NE(v, nullptr) << f.name;
            EXPECT_EQ(v->GetOffset(), f.offset) << f.name;
            EXPECT_EQ(v->GetWidth(), f.width) << f.name;
            EXPECT_EQ(v->GetType(), f.type) << f.name;
        }
        for (const KeyFact& k : fact.keys) {
            const DKey* key = t->GetKey(k.number);
            ASSERT_NE(key, nullptr) << "key " << k.number;
            EXPECT_EQ(key->GetLength(), k.length) << "key " << k.number;
            std::vector<std::string> names;
            for (const DKeySegment& s : key->GetSegments())
                names.push_back(s.variable->GetName().c_str());
            EXPECT_EQ(names, k.segments) << "key " << k.number;
        }
    }
}

TEST(DictionaryTables, StridedSlotsAndArraysReachTheRightBytes) {
    DDico dico(tx::dico::CompiledDictionary());
    const DRubricTable* clients = dico.GetTable(1190);
    ASSERT_NE(clients, nullptr);
    std::vector<unsigned char> record(tx::rec::Client::kBufferLength);
    tx::rec::Client view(record.data());
    // Bank slots are 151 bytes apart from 711; the bank name lies 52 bytes into a slot.
    view.SetBanqueNom(2, "BANQUE TROIS");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[711 + 2 * 151 + 52])), "BANQUE TROIS");
    EXPECT_EQ(clients->FindVariable("BanqueNom")->GetElementOffset(2), 711u + 2 * 151 + 52);
    view.SetModelesPieces(15, 7);
    EXPECT_EQ(record[467 + 15 * 4], 7);
    view.SetLignesAdresseLiv(1, "LIGNE 2");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[2434])), "LIGNE 2");
    view.SetRibCle(3, "12");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[3472 + 3 * 27 + 24])), "12");
    EXPECT_EQ(view.RibCle(3), "12");
    EXPECT_EQ(view.BanqueNom(1), "") << "neighbouring slots untouched";
}

TEST(DictionaryTables, StructuresAreFoundByNameButAreNoTables) {
    DDico dico(tx::dico::CompiledDictionary());
    DRubricTable* filter = dico.FindRubric("FiltreClient");
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->IsStructure());
    EXPECT_EQ(dico.GetTable(filter->GetAccelerator()), nullptr);
    EXPECT_EQ(dico.GetItem(filter->GetAccelerator()), filter);
    EXPECT_EQ(filter->FindVariable("Statut")->GetOffset(), 144u);
    EXPECT_EQ(dico.FindRubric("Client"), dico.GetTable(1190));
    EXPECT_EQ(dico.FindRubric("client"), nullptr) << "names are exact";
    EXPECT_EQ(dico.GetDefaultPrecision(), 2);
    EXPECT_GT(dico.GetVersion(), 7835u) << "a new dossier needs no record conversion";
}
