// Layout facts of the document, payment, statistics and work tables that records already on
// disk and the code that reads them by offset depend on: record lengths, field places, and the
// order and length of the keys.
#include "platform/dictionary/DDico.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Finds a table for the tests below, which compare the compiled dictionary with rows of expected
// figures. It throws when the number is unknown because it returns a reference and a gtest ASSERT
// works only in a function returning void; gtest reports the exception as a failure of the running
// test. Callers keep `dico` alive while they use the result.
const DRubricTable& Table(const DDico& dico, uint32_t number) {
    const DRubricTable* table = dico.GetTable(number);
    if (table == nullptr)
        throw std::runtime_error("no table " + std::to_string(number));
    return *table;
}

// The stored length is that of the record on disk, the buffer length that of the record in memory.
// The buffer is never the shorter of the two: table 1818 stores 1055 bytes and has 1526 in memory,
// so its last 471 bytes are not part of the stored record.
struct LengthFact {
    uint32_t table;
    uint32_t stored;
    uint32_t buffer;
};

// The checks are EXPECTs, so one run lists every length that moved and not just the first. Only an
// unknown table number ends the test early.
TEST(DocumentTablesFacts, StoredAndBufferLengths) {
    const LengthFact facts[] = {
        {2005, 10680, 10680}, {1818, 1055, 1526}, {10628, 662, 900}, {1938, 560, 1036},
        {1765, 122, 195},     {8324, 33, 33},     {2419, 1968, 4911}, {25933, 1968, 4911},
        {21641, 1951, 4894},  {11246, 1952, 5079}, {20046, 1854, 4981}, {2738, 349, 901},
        {11252, 345, 897},    {7441, 109, 481},   {11258, 105, 477},  {15856, 28, 28},
        {1902, 179, 520},     {16045, 923, 1303}, {7966, 50, 310},    {3091, 322, 322},
        {15824, 35, 35},      {15832, 78, 94},    {5303, 256, 256},   {14522, 16, 16},
        {2104, 370, 412},     {19952, 53, 53},    {15037, 37, 37},    {15023, 61, 82},
        {15217, 29, 29},      {24410, 18, 18},    {8874, 117, 117},   {7947, 13, 13},
        {7980, 17, 17},       {8551, 43, 43},     {13610, 358, 358},  {14949, 1683, 1683},
        {26769, 46, 46},      {29065, 20, 20},    {2132, 41, 41},     {22613, 51, 51},
    };
    DDico dico(tx::dico::CompiledDictionary());
    // The table number is added to each message because the line reported is the same for every
    // row.
    for (const LengthFact& f : facts) {
        const DRubricTable& t = Table(dico, f.table);
        EXPECT_EQ(t.GetRecordLength(), f.stored) << f.table;
        EXPECT_EQ(t.GetBufferLength(), f.buffer) << f.table;
    }
}

// The place of one field, found by name so that renaming it fails the test as surely as moving it.
struct FieldFact {
    uint32_t table;
    const char* name;
    uint32_t offset;
    // The width of the whole field, all elements together: EchDate has 96 bytes for 24 elements,
    // so 4 bytes each.
    uint32_t width;
    // 1 for a field that is not an array.
    int count;
};

// Covers both sides of the stored length. In table 1818, IdLigne at 742 is within the 1055 stored
// bytes, while EcoMobilierTTC at 1518 is past them and its 8 bytes end exactly at the buffer
// length, 1526.
TEST(DocumentTablesFacts, FieldPlaces) {
    // Related tables shift together: VentesNetTTC and PerCaisseMarge both lie 17 bytes earlier in
    // 21641 than in 2419, the same difference as between the two buffer lengths, 4911 and 4894.
    const FieldFact facts[] = {
        {2005, "TypePiece", 0, 1, 1},
        {2005, "CodeDevise", 418, 9, 1},
        {2005, "TauxTVA", 824, 80, 10},
        {2005, "TotalHT", 1562, 8, 1},
        {2005, "EtatTransfert", 1595, 1, 1},
        {2005, "NumeroSuite", 2891, 4, 1},
        {2005, "EchDate", 4281, 96, 24},
        {2005, "RegTexte", 6166, 1944, 24},
        {2005, "Titre", 8902, 40, 1},
        {2005, "DateCopie", 9680, 4, 1},
        {1818, "CodeArticle", 22, 17, 1},
        {1818, "CodeDevise", 448, 9, 1},
        {1818, "IdLigne", 742, 4, 1},
        {1818, "QuantiteRestante", 1127, 8, 1},
        {1818, "EcoMobilierTTC", 1518, 8, 1},
        {10628, "NumComposant", 21, 2, 1},
        {10628, "CodeDepot", 315, 5, 1},
        {10628, "QuantiteRestante", 766, 8, 1},
        {1938, "Cote", 421, 1, 1},
        {1938, "IdPaiement", 448, 4, 1},
        {1938, "IBAN", 138, 37, 1},
        {1938, "BICTexte", 1024, 12, 1},
        {1765, "NumLettrage", 40, 4, 1},
        {1765, "CodeDevise", 104, 9, 1},
        {1765, "PartDuTotal", 194, 1, 1},
        {2419, "Annee", 22, 2, 1},
        {2419, "VentesNetTTC", 1872, 96, 12},
        {2419, "ColLibelles", 4163, 252, 12},
        {2419, "PerCaisseMarge", 4903, 8, 1},
        {21641, "VentesNetTTC", 1855, 96, 12},
        {21641, "PerCaisseMarge", 4886, 8, 1},
        {11246, "ColLibelles", 4331, 252, 12},
        {20046, "ColLibelles", 4233, 252, 12},
        {2738, "Compteur", 205, 48, 12},
        {2738, "ColLibelles", 649, 252, 12},
        {7441, "ColLibelles", 229, 252, 12},
        {1902, "TypeModeRegl", 145, 1, 1},
        {1902, "LibelleTypeEcheance", 210, 310, 10},
        {16045, "Texte", 915, 8, 1},
        {15832, "Statuts", 34, 32, 16},
        {2104, "TauxVente", 79, 200, 25},
        {5303, "PosLigne", 250, 4, 1},
        {13610, "TauxMarque", 317, 40, 5},
        {14949, "Texte152", 1666, 17, 1},
    };
    DDico dico(tx::dico::CompiledDictionary());
    for (const FieldFact& f : facts) {
        const DVariable* v = Table(dico, f.table).FindVariable(f.name);
        // A missing field ends the test here, since the checks below would go through a null
        // pointer.
        ASSERT_NE(v, nullptr) << f.table << " " << f.name;
        EXPECT_EQ(v->GetOffset(), f.offset) << f.table << " " << f.name;
        EXPECT_EQ(v->GetWidth(), f.width) << f.table << " " << f.name;
        EXPECT_EQ(v->GetCount(), f.count) << f.table << " " << f.name;
    }
}

TEST(DocumentTablesFacts, NumberedOnInsert) {
    const FieldFact facts[] = {
        {1938, "IdPaiement", 448, 4, 1},
        {7947, "IdPiece", 0, 4, 1},
        {5303, "NumEcriture", 0, 4, 1},
    };
    DDico dico(tx::dico::CompiledDictionary());
    // Only the table and the name of each row are used; the offset, width and count are there to
    // fill FieldFact and are not compared.
    for (const FieldFact& f : facts) {
        const DVariable* v = Table(dico, f.table).FindVariable(f.name);
        ASSERT_NE(v, nullptr) << f.table;
        EXPECT_TRUE(v->IsAutoInc()) << f.table << " " << f.name;
    }
    // A counterexample in the same table as IdPaiement, so the test would fail if every field were
    // reported as numbered on insert.
    EXPECT_FALSE(Table(dico, 1938).FindVariable("NumPaiement")->IsAutoInc());
}

// One key as the files on disk have it. Its number is its position in the table, so adding a key
// in the middle would shift the ones after it.
struct KeyFact {
    uint32_t table;
    int key;
    // The total of the bytes its segments take. Key 0 of table 10628 runs without a gap from
    // offset 0 to NumComposant, 2 bytes at 21, which gives 23.
    uint32_t length;
    bool unique;
    std::vector<uint32_t> segmentOffsets; // in key order
};

// Segment order decides how records sort, so it is checked apart from the length: two keys with
// the same segments in another order have equal lengths but different sequences.
TEST(DocumentTablesFacts, KeysAndSegmentOrder) {
    // The offsets are not meant to be ascending and must not be sorted: key 0 of table 7966
    // compares the field at 32 before the one at 0.
    const KeyFact facts[] = {
        {2005, 0, 9, true, {0, 1, 5}},
        {2005, 2, 25, false, {0, 13, 418, 9}},
        {2005, 4, 6, false, {1595, 0, 9}},
        {2005, 7, 8, false, {0, 387}},
        {2005, 17, 9, false, {0, 2887, 2891}},
        {1818, 0, 21, true, {0, 1, 5, 9, 13}},
        {1818, 2, 12, false, {158, 0}},
        {1818, 5, 31, false, {0, 21, 22, 120, 1, 5}},
        {1818, 11, 41, false, {158, 0, 22, 120, 1, 5}},
        {1818, 13, 4, false, {742}},
        {1818, 16, 7, false, {788, 0, 120}},
        {10628, 0, 23, true, {0, 1, 5, 9, 13, 21}},
        {1938, 0, 10, false, {421, 38, 39, 43}},
        {1938, 3, 24, true, {421, 0, 11, 15}},
        {1938, 6, 9, false, {421, 108, 112}},
        {1938, 10, 8, false, {421, 23}},
        {1938, 13, 9, false, {38, 39, 43}},
        {1765, 0, 21, true, {0, 1, 5, 9, 13}},
        {1765, 1, 32, false, {89, 29, 1, 5, 9, 13}},
        {1765, 3, 16, false, {89, 29, 40}},
        {1765, 4, 20, false, {89, 29, 55}},
        {8324, 1, 32, false, {1, 2, 6, 10, 14, 22}},
        {2419, 0, 24, true, {0, 17, 22}},
        {21641, 0, 15, true, {0, 8, 13}},
        {11246, 0, 16, true, {0, 9, 14}},
        {20046, 0, 14, true, {0, 7, 12}},
        {2738, 0, 13, true, {0, 11}},
        {7966, 0, 33, true, {32, 0}},
        {16045, 3, 19, false, {0, 27, 23}},
        {16045, 5, 23, true, {0, 11, 15}},
        {15217, 0, 21, true, {0, 1, 5, 9, 13}},
        {24410, 1, 9, false, {9, 10, 14}},
        {7947, 1, 9, false, {4, 5, 9}},
        {5303, 2, 63, false, {4, 27, 23, 14, 43, 186}},
        {9999, 0, 18, true, {0, 4, 8}},
        {3091, 0, 33, false, {0, 4, 308}},
        {8551, 0, 24, true, {0, 19, 23, 24, 28}},
    };
    DDico dico(tx::dico::CompiledDictionary());
    for (const KeyFact& f : facts) {
        const DKey* key = Table(dico, f.table).GetKey(f.key);
        ASSERT_NE(key, nullptr) << f.table << " key " << f.key;
        EXPECT_EQ(key->GetLength(), f.length) << f.table << " key " << f.key;
        EXPECT_EQ(key->IsUnique(), f.unique) << f.table << " key " << f.key;
        std::vector<uint32_t> offsets;
        for (const DKeySegment& s : key->GetSegments())
            offsets.push_back(s.variable->GetOffset());
        // Comparing the whole lists catches a missing, extra or misplaced segment in one check.
        EXPECT_EQ(offsets, f.segmentOffsets) << f.table << " key " << f.key;
    }
}

// A segment may take fewer bytes than its field, so the two widths must be kept apart: code that
// builds or reads this key has to go by the segment's width.
TEST(DocumentTablesFacts, PartialSegmentsCountOnlyTheirBytes) {
    DDico dico(tx::dico::CompiledDictionary());
    const DKey* cumulation = Table(dico, 5303).GetKey(2);
    ASSERT_NE(cumulation, nullptr);
    // The first segment is the field at offset 4, as the key rows above state. The field covers
    // bytes 4 to 13, and the key takes 4 to 12.
    const DKeySegment& origin = cumulation->GetSegments().front();
    EXPECT_EQ(origin.variable->GetWidth(), 10u);
    EXPECT_EQ(origin.width, 9u) << "the origin takes 9 of its 10 bytes in the cumulation key";
}

} // namespace
