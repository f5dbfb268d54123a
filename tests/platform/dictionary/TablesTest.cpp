// The compiled dictionary against the layouts that the program's records are known to have:
// lengths, field places and key images of the master tables, array elements through the
// record views, structures found by name.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "platform/dictionary/DDico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tx::dico::FieldType;

namespace {

// One expected field of a table. Rows give the place from the start of the record, so a field
// inserted earlier in the layout shows up as a shift of the ones after it.
struct FieldFact {
    const char* name;
    // Both in bytes. The width covers the whole array, not one element: EchDate of table 2005 is
    // 96 wide because it holds 24 dates of 4 bytes.
    uint32_t offset, width;
    FieldType type;
};

// One expected key. The number is the one GetKey takes, not a position in the list: table 1190
// lists keys 0 and 3 side by side.
struct KeyFact {
    int number;
    // Bytes of the key image. It counts the width of each segment, which can be smaller than the
    // width of the field behind it, as the first segment of key 2 of table 5303 shows further
    // down.
    uint32_t length;
    // Field names in key order. They are compared as a sequence, so two swapped segments fail even
    // when the length stays the same.
    std::vector<std::string> segments;
};

// One expected table. The field and key lists are samples: an empty list means that nothing is
// checked there, not that the table has no fields or keys.
struct TableFact {
    uint32_t number;
    // The stored length comes first and is never larger than the buffer length in these rows.
    // Fields placed from the stored length on exist only in memory: Encours of table 1190 starts
    // at 2134, exactly the stored length, and ends at 2142, well inside the 3679 bytes of the
    // buffer.
    uint32_t stored, buffer;
    std::vector<FieldFact> fields;
    std::vector<KeyFact> keys;
};

// Rows are filled by position, so the order number, stored, buffer, fields, keys must be kept.
// Related tables can be checked against each other: 21641 is 17 bytes shorter than 2419 in both
// lengths (1951 against 1968, 4894 against 4911), and its VentesNetTTC and PerCaisseMarge also lie
// 17 bytes earlier (1855 against 1872, 4886 against 4903). The same holds for 11246 and 20046 with
// a difference of 98.
const TableFact kFacts[] = {
    {1190,
     2134,
     3679,
     {{"sCliCode", 0, 11, FieldType::Text},
      {"TauxEscompte", 388, 8, FieldType::Double},
      {"CompteComptable", 437, 16, FieldType::Text},
      {"EncoursMax", 1521, 8, FieldType::Double},
      {"AutoLiquidation", 1869, 1, FieldType::Flag},
      {"MomentCF", 1664, 8, FieldType::Int64},
      {"CumulCFNombre1", 1693, 4, FieldType::Long},
      {"CumulCFMontant1", 1701, 8, FieldType::Double},
      {"CumulCFNombre2", 1717, 4, FieldType::Long},
      {"CumulCFMontant2", 1725, 8, FieldType::Double},
      {"CumulCFMontant3", 1741, 8, FieldType::Double},
      {"Encours", 2134, 8, FieldType::Double}},
     {{0, 11, {"sCliCode"}}, {3, 7, {"CodeRepresentant"}}}},
    {1427,
     1303,
     2534,
     {{"sFrnCode", 0, 11, FieldType::Text},
      {"TotalRegle", 871, 8, FieldType::Double},
      {"CodeFamille", 918, 7, FieldType::Text},
      {"Solde", 1308, 8, FieldType::Double}},
     {{0, 11, {"sFrnCode"}}, {3, 7, {"CodeFamille"}}}},
    {1116,
     3629,
     3629,
     {{"Code", 0, 17, FieldType::Text},
      {"PxAchat", 170, 8, FieldType::Double},
      {"PxVenteHT", 186, 40, FieldType::Double},
      {"Colisage", 272, 4, FieldType::Float},
      {"FraisApproche", 3009, 8, FieldType::Double}},
     {{0, 17, {"Code"}}, {2, 9, {"CodeFam"}}, {8, 8, {"CodeArtMaster"}}}},
    {22765,
     170,
     171,
     {{"Adresse", 12, 101, FieldType::Text}, {"NumAdresse", 169, 1, FieldType::Byte}},
     {{0, 44, {"TypeTiers", "CodeTiers", "TypeAdresse", "Adresse"}},
      {1, 14, {"TypeTiers", "CodeTiers", "TypeAdresse", "Defaut"}},
      {2, 13, {"CodeTiers", "TypeTiers", "NumAdresse"}}}},
    {14979,
     486,
     486,
     {{"Interlocuteur", 33, 82, FieldType::Text},
      {"DonneesContact", 12, 462, FieldType::Bytes},
      {"NumAdresseLiv", 485, 1, FieldType::Byte}},
     {{6, 94, {"TypeTiers", "CodeTiers", "Interlocuteur"}},
      {8, 13, {"TypeTiers", "CodeTiers", "bPrincipal1"}}}},
    {1097,
     81,
     147,
     {{"RefFournisseur", 28, 17, FieldType::Text}, {"DateNouveauPx", 75, 4, FieldType::Date}},
     {{0, 28, {"CodeArticle", "CodeFournisseur"}}, {6, 34, {"CodeArticle", "RefFournisseur"}}}},
    {10596,
     60,
     60,
     {{"OrdreEcheance", 28, 8, FieldType::Double}},
     {{0,
       44,
       {"TypeTiers", "CodeTiers", "NumPaiement", "Ordre", "NumEcheance", "OrdreEcheance",
        "PrefixePiece", "NumPiece"}}}},
    {1324, 95, 135, {{"PctPrix", 54, 40, FieldType::Double}}, {}},
    {16600,
     61,
     165,
     {{"Hebdo", 29, 7, FieldType::Flag}},
     {{0, 22, {"TypeTiers", "CodeTiers", "Frequence", "TypePiece", "PiecePrefixe", "PieceNumero"}},
      {3, 9, {"TypePiece", "PiecePrefixe", "PieceNumero"}}}},
    {25619, 36, 56, {}, {{0, 23, {"CodeDepotInv", "CodeArticleInv", "bValide"}}}},
    {28045, 14, 45, {}, {{0, 5, {"Organisme", "CodeBareme"}}}},
    {21599,
     35,
     35,
     {{"Gamme2", 15, 10, FieldType::Text}},
     {{0, 35, {"CodeArbre", "Gamme1", "Gamme2", "Gamme3"}}, {3, 10, {"Gamme3"}}}},
    {19435,
     59,
     59,
     {{"ReportMontant1", 19, 8, FieldType::Double},
      {"ValeurRestauration2", 55, 4, FieldType::Long}},
     {{0, 19, {"CodeClient", "DateHeureReport"}}}},
    // Documents, lines, payments, due dates, statistics and work tables.
    {2005,
     10680,
     10680,
     {{"TypePiece", 0, 1, FieldType::Byte},
      {"CodeDevise", 418, 9, FieldType::Text},
      {"TauxTVA", 824, 80, FieldType::Double},
      {"TotalHT", 1562, 8, FieldType::Double},
      {"EtatTransfert", 1595, 1, FieldType::Byte},
      {"NumeroSuite", 2891, 4, FieldType::Long},
      {"EchDate", 4281, 96, FieldType::Date},
      {"RegTexte", 6166, 1944, FieldType::Text},
      {"Titre", 8902, 40, FieldType::Text},
      {"DateCopie", 9680, 4, FieldType::Date}},
     {{0, 9, {"TypePiece", "Prefixe", "Numero"}},
      {2, 25, {"TypePiece", "CodeTiers", "CodeDevise", "DatePiece"}},
      {4, 6, {"EtatTransfert", "TypePiece", "DatePiece"}},
      {7, 8, {"TypePiece", "CodeFraisPort"}},
      {17, 9, {"TypePiece", "PrefixeSuite", "NumeroSuite"}}}},
    {1818,
     1055,
     1526,
     {{"CodeArticle", 22, 17, FieldType::Text},
      {"CodeDevise", 448, 9, FieldType::Text},
      {"IdLigne", 742, 4, FieldType::Long},
      {"QuantiteRestante", 1127, 8, FieldType::Double},
      {"EcoMobilierTTC", 1518, 8, FieldType::Double}},
     {{0, 21, {"TypePiece", "Prefixe", "Numero", "NumLigne", "Ordre"}},
      {2, 12, {"CodeTiers", "TypePiece"}},
      {5, 31, {"TypePiece", "TypeLigne", "CodeArticle", "DateLigne", "Prefixe", "Numero"}},
      {11, 41, {"CodeTiers", "TypePiece", "CodeArticle", "DateLigne", "Prefixe", "Numero"}},
      {13, 4, {"IdLigne"}},
      {16, 7, {"CodeEcoMobilier", "TypePiece", "DateLigne"}}}},
    {10628,
     662,
     900,
     {{"NumComposant", 21, 2, FieldType::Short},
      {"CodeDepot", 315, 5, FieldType::Text},
      {"QuantiteRestante", 766, 8, FieldType::Double}},
     {{0, 23, {"TypePiece", "Prefixe", "Numero", "NumLigne", "Ordre", "NumComposant"}}}},
    {1938,
     560,
     1036,
     {{"Cote", 421, 1, FieldType::Byte},
      {"IdPaiement", 448, 4, FieldType::Long},
      {"IBAN", 138, 37, FieldType::Bytes},
      {"BICTexte", 1024, 12, FieldType::Text}},
     {{0, 10, {"Cote", "TypePiece", "Prefixe", "Numero"}},
      {3, 24, {"Cote", "CodeTiers", "NumPaiement", "Ordre"}},
      {6, 9, {"Cote", "PrefixePaiement", "NumeroPaiement"}},
      {10, 8, {"Cote", "CodeModeRegl"}},
      {13, 9, {"TypePiece", "Prefixe", "Numero"}}}},
    {1765,
     122,
     195,
     {{"NumLettrage", 40, 4, FieldType::Long},
      {"CodeDevise", 104, 9, FieldType::Text},
      {"PartDuTotal", 194, 1, FieldType::Byte}},
     {{0, 21, {"TypePiece", "Prefixe", "Numero", "NumEcheance", "Ordre"}},
      {1, 32, {"Cote", "CodeTiers", "Prefixe", "Numero", "NumEcheance", "Ordre"}},
      {3, 16, {"Cote", "CodeTiers", "NumLettrage"}},
      {4, 20, {"Cote", "CodeTiers", "Montant"}}}},
    {8324,
     33,
     33,
     {},
     {{1, 32, {"TypePiece", "Prefixe", "Numero", "NumPaiement", "Ordre", "CodeTiers"}}}},
    {2419,
     1968,
     4911,
     {{"Annee", 22, 2, FieldType::UShort},
      {"VentesNetTTC", 1872, 96, FieldType::Double},
      {"ColLibelles", 4163, 252, FieldType::Text},
      {"PerCaisseMarge", 4903, 8, FieldType::Double}},
     {{0, 24, {"CodeArticle", "CodeDepot", "Annee"}}}},
    {25933, 1968, 4911, {}, {{0, 24, {"CodeArticle", "CodeDepot", "Annee"}}}},
    {21641,
     1951,
     4894,
     {{"VentesNetTTC", 1855, 96, FieldType::Double},
      {"PerCaisseMarge", 4886, 8, FieldType::Double}},
     {{0, 15, {"CodeArtMaster", "CodeDepot", "Annee"}}}},
    {11246,
     1952,
     5079,
     {{"ColLibelles", 4331, 252, FieldType::Text}},
     {{0, 16, {"CodeFamille", "CodeDepot", "Annee"}}}},
    {20046,
     1854,
     4981,
     {{"ColLibelles", 4233, 252, FieldType::Text}},
     {{0, 14, {"CodeCollection", "CodeDepot", "Annee"}}}},
    {2738,
     349,
     901,
     {{"Compteur", 205, 48, FieldType::Long}, {"ColLibelles", 649, 252, FieldType::Text}},
     {{0, 13, {"CodeClient", "Annee"}}}},
    {11252, 345, 897, {}, {}},
    {7441, 109, 481, {{"ColLibelles", 229, 252, FieldType::Text}}, {}},
    {11258, 105, 477, {}, {}},
    {15856, 28, 28, {}, {}},
    {1379,
     1265,
     1322,
     {{"PosteVente2", 591, 10, FieldType::Text}, {"GrilleAchat3", 632, 9, FieldType::Text}},
     {}},
    {10246,
     68,
     68,
     {{"CodeGrille", 0, 9, FieldType::Text}, {"Pourcentage", 60, 8, FieldType::Double}},
     {{0, 9, {"CodeGrille"}}}},
    {10013, 74, 74, {{"CodeGrille", 0, 9, FieldType::Text}}, {{0, 9, {"CodeGrille"}}}},
    {10033, 10, 10, {}, {{0, 10, {"CodePoste"}}}},
    {15431, 111, 111, {{"Libelle", 10, 101, FieldType::Text}}, {{0, 10, {"Code"}}}},
    {1902,
     179,
     520,
     {{"TypeModeRegl", 145, 1, FieldType::Byte},
      {"LibelleTypeEcheance", 210, 310, FieldType::Text}},
     {}},
    {16045,
     923,
     1303,
     {{"Texte", 915, 8, FieldType::Blob}},
     {{3, 19, {"CodeClient", "DateAction", "HeureAction"}},
      {5, 23, {"CodeClient", "NumAction", "Ordre"}}}},
    {7966, 50, 310, {}, {{0, 33, {"TypeProprietaire", "CodeProprietaire"}}}},
    {3091, 322, 322, {}, {{0, 33, {"Type", "Code", "Code2"}}}},
    {15824, 35, 35, {}, {}},
    {15832, 78, 94, {{"Statuts", 34, 32, FieldType::UShort}}, {}},
    {5303,
     256,
     280,
     {{"PosLigne", 250, 4, FieldType::Long}},
     {{2, 63, {"Origine", "Compte", "DateEcriture", "Journal", "Reference", "Devise"}}}},
    {9999, 132, 156, {}, {{0, 18, {"NumEcriture", "Axe", "Section"}}}},
    {14522, 16, 16, {}, {}},
    {2104, 370, 412, {{"TauxVente", 79, 200, FieldType::Double}}, {}},
    {19952, 53, 53, {}, {}},
    {15037, 37, 54, {}, {}},
    {15023, 61, 82, {}, {}},
    {15217, 29, 29, {}, {{0, 21, {"TypePiece", "Prefixe", "Numero", "NumLigne", "Ordre"}}}},
    {24410, 18, 18, {}, {{1, 9, {"TypePiece2", "Prefixe2", "Numero2"}}}},
    {8874, 117, 117, {}, {}},
    {7947, 13, 13, {}, {{1, 9, {"TypePiece", "Prefixe", "Numero"}}}},
    {7980, 17, 17, {}, {}},
    {8551, 43, 43, {}, {{0, 24, {"CodeClient", "DateFacture", "TypePiece", "Prefixe", "Numero"}}}},
    {13610, 358, 358, {{"TauxMarque", 317, 40, FieldType::Double}}, {}},
    {14949, 1683, 1683, {{"Texte152", 1666, 17, FieldType::Text}}, {}},
    {26769, 46, 46, {}, {}},
    {29065, 20, 20, {}, {}},
};

} // namespace

// Looks up each row of kFacts by number and compares lengths, then the listed fields, then the
// listed keys. A wrong value is reported and the walk goes on, but a missing table, field or key
// ends the whole test, so the rows after it are not checked in that run.
TEST(DictionaryTables, LayoutsMatchTheRecordsTheProgramReads) {
    DDico dico(tx::dico::CompiledDictionary());
    for (const TableFact& fact : kFacts) {
        // The messages below name only the field or the key; the trace adds the table number,
        // without which a failure on a name such as CodeArticle could not be placed.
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
            // The names are copied into std::string so that the comparison is by text, and in
            // segment order.
            for (const DKeySegment& s : key->GetSegments())
                names.push_back(s.variable->GetName().c_str());
            EXPECT_EQ(names, k.segments) << "key " << k.number;
        }
    }
}

// Writes through the Client view and then reads the raw bytes at offsets worked out by hand, so
// that an error in the view cannot hide behind its own getter. For the bank name the dictionary
// has to give the same offset as well.
TEST(DictionaryTables, StridedSlotsAndArraysReachTheRightBytes) {
    DDico dico(tx::dico::CompiledDictionary());
    const DRubricTable* clients = dico.GetTable(1190);
    ASSERT_NE(clients, nullptr);
    // The vector starts as zeros, which the last check relies on: a slot that was not written
    // reads as an empty string. It has the buffer length, not the stored one, because some fields
    // written below lie past byte 2134.
    std::vector<unsigned char> record(tx::rec::Client::kBufferLength);
    // The view works directly on the vector's memory. The vector must therefore outlive it and
    // must not be resized while the view is in use.
    tx::rec::Client view(record.data());
    // Bank slots are 151 bytes apart from 711; the bank name lies 52 bytes into a slot.
    view.SetBanqueNom(2, "BANQUE TROIS");
    // Slots count from zero, so index 2 is the third bank: 711 + 302 + 52 = 1065. Building the
    // string from the pointer stops at the first zero byte, so the terminator is checked too.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[711 + 2 * 151 + 52])), "BANQUE TROIS");
    EXPECT_EQ(clients->FindVariable("BanqueNom")->GetElementOffset(2), 711u + 2 * 151 + 52);
    view.SetModelesPieces(15, 7);
    // Elements are 4 bytes apart, so element 15 starts at 467 + 60 = 527. Only that one byte is
    // read; it holds the 7 because the low byte comes first.
    EXPECT_EQ(record[467 + 15 * 4], 7);
    view.SetLignesAdresseLiv(1, "LIGNE 2");
    // Byte 2434 is past the stored length of 2134, so this line of the address is in the
    // memory-only part of the record.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[2434])), "LIGNE 2");
    view.SetRibCle(3, "12");
    // Slots of 27 bytes with the field 24 bytes in: 3472 + 81 + 24 = 3577.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[3472 + 3 * 27 + 24])), "12");
    EXPECT_EQ(view.RibCle(3), "12");
    // Slot 1 has its name at 711 + 151 + 52 = 914. A wrong stride or a write running over its slot
    // could leave text there.
    EXPECT_EQ(view.BanqueNom(1), "") << "neighbouring slots untouched";
}

// Structures and tables are both rubrics and are both found by name, but only tables answer to
// GetTable. Code that has just a number and may meet a structure has to use GetItem.
TEST(DictionaryTables, StructuresAreFoundByNameButAreNoTables) {
    DDico dico(tx::dico::CompiledDictionary());
    DRubricTable* filter = dico.FindRubric("FiltreClient");
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->IsStructure());
    // The number is valid, as the next check proves, yet GetTable gives null for it because it
    // belongs to a structure.
    EXPECT_EQ(dico.GetTable(filter->GetAccelerator()), nullptr);
    // Pointers are compared, so both lookups must return the same object and not an equal copy.
    EXPECT_EQ(dico.GetItem(filter->GetAccelerator()), filter);
    EXPECT_EQ(filter->FindVariable("Statut")->GetOffset(), 144u);
    EXPECT_EQ(dico.FindRubric("Client"), dico.GetTable(1190));
    EXPECT_EQ(dico.FindRubric("client"), nullptr) << "names are exact";
    EXPECT_EQ(dico.GetDefaultPrecision(), 2);
    // Strictly greater: a dictionary whose version is exactly 7835 fails.
    EXPECT_GT(dico.GetVersion(), 7835u) << "a new dossier needs no record conversion";
}

// Covers what kFacts cannot express: element counts, fields repeated inside entries of a larger
// stride, and a key segment narrower than its field.
TEST(DictionaryTables, DocumentSlotsSummariesAndPartialSegments) {
    DDico dico(tx::dico::CompiledDictionary());
    const DRubricTable* documents = dico.GetTable(2005);
    ASSERT_NE(documents, nullptr);
    // Ten VAT codes, 24 due-date slots; the summaries are entries of 72 and 24 bytes.
    EXPECT_EQ(documents->FindVariable("TauxTVA")->GetCount(), 10);
    // The last slot starts at 4281 + 92 = 4373 and ends at 4377, which agrees with the width of 96
    // given for EchDate in kFacts.
    EXPECT_EQ(documents->FindVariable("EchDate")->GetElementOffset(23), 4281u + 23 * 4);
    // The base lies 8 bytes into its entry, so entry 3 gives 9712 + 216 + 8 = 9936. Ten entries of
    // 72 bytes fill the space from 9712 up to 10432, where the entries of the next summary begin.
    EXPECT_EQ(documents->FindVariable("RecapTVABase")->GetElementOffset(3), 9712u + 3 * 72 + 8);
    // Last of ten entries, with the amount 16 bytes in: 10432 + 216 + 16 = 10664, still inside the
    // record of 10680 bytes.
    EXPECT_EQ(documents->FindVariable("RecapTPFMontant")->GetElementOffset(9),
              10432u + 9 * 24 + 16);
    // The origin takes 9 of its 10 bytes in the transfer's cumulation key.
    const DKeySegment& origin = dico.GetTable(5303)->GetKey(2)->GetSegments().front();
    // The segment keeps a width of its own beside the variable's. A key length added up from
    // GetWidth would count one byte too many here.
    EXPECT_EQ(origin.variable->GetWidth(), 10u);
    EXPECT_EQ(origin.width, 9u);
}

// The flag belongs to the single field and cannot be told from its name or from a key: IdLigne of
// table 1818 has a key to itself (number 13) and is still not numbered automatically, and in table
// 1938 IdPaiement is while NumPaiement is not.
TEST(DictionaryTables, IdentifiersAreNumberedOnInsert) {
    struct Case {
        uint32_t table;
        const char* field;
        bool autoInc;
    };
    const Case cases[] = {
        {1938, "IdPaiement", true},  {1938, "NumPaiement", false}, {7947, "IdPiece", true},
        {5303, "NumEcriture", true}, {1818, "IdLigne", false},
    };
    DDico dico(tx::dico::CompiledDictionary());
    for (const Case& c : cases) {
        const DVariable* v = dico.GetTable(c.table)->FindVariable(c.field);
        ASSERT_NE(v, nullptr) << c.field;
        EXPECT_EQ(v->IsAutoInc(), c.autoInc) << c.table << " " << c.field;
    }
}

// The names contain spaces and exclamation marks and must be given exactly. Several cases share a
// rubric, so its length is checked again with each of them.
TEST(DictionaryTables, PrintOptionStructuresAreFoundByTheirReportNames) {
    struct Case {
        const char* rubric;
        uint32_t length;
        const char* field;
        // Counted from zero; plain fields use 0.
        int element;
        // From the start of the structure, often written as a sum of the start of a block, the
        // stride and the place inside it.
        uint32_t offset;
    };
    // Annee of TableauB in entry 9 is 8 + 2898 + 288 = 3194, and ten entries of 322 bytes after
    // the first 8 give the full length of 3228. The article filter repeats one layout at different
    // starts: ArtMasterFin is 298 bytes into it, so it is at 306 where the block starts at 8 and
    // at 430 in Articles!Liste, where it starts at 132.
    const Case cases[] = {
        {"Articles!Liste", 618, "Gam2Deb", 0, 368},
        {"Articles!Liste", 618, "ArtMasterFin", 0, 430},
        {"Articles!Liste", 618, "TypeArticle", 0, 617},
        {"Lettres de Relance", 220, "MontantEncours", 0, 164},
        {"Lettres de Relance", 220, "NbJoursRel3", 0, 216},
        {"TableauB", 3228, "Annee", 9, 8 + 9 * 322 + 288},
        {"TableauB", 3228, "CA12", 0, 8 + 88},
        {"FiltreRepresentant", 120, "Statut", 0, 118},
        {"Journal des ventes", 413, "NomRepresentantFin", 0, 308},
        {"Journal des ventes", 413, "Detail", 0, 412},
        {"Articles!Mouvements", 471, "Gam3Fin", 0, 414},
        {"Articles!Mouvements", 471, "ArtMasterDeb", 0, 438},
        {"Articles!HistoAchats", 462, "CodeDeb", 0, 8},
        {"Articles!HistoAchats", 462, "Receptions", 0, 461},
        {"Fournisseur!Histo", 466, "Gam1Deb", 0, 140 + 216},
        {"Fournisseur!Histo", 466, "MonnaieLocale", 0, 463},
        {"Articles!Historique", 462, "Gam1Fin", 0, 8 + 226},
        {"Articles!Historique", 462, "BonsLivraison", 0, 461},
        {"ArtMaster!Liste", 178, "LibelleFin", 0, 97},
        {"Collection!Liste", 80, "LibelleDeb", 0, 14},
        {"Gammes!Liste", 334, "LibelleFin", 2, 172 + 53},
        {"Gammes!Liste", 334, "Libelle", 0, 301},
        {"Clients!Historique", 608, "CliDateFactureFin", 0, 158},
        {"Clients!Historique", 608, "CollectionFin", 0, 162 + 283},
        {"Clients!Historique", 608, "RepStatut", 0, 603},
        {"Articles!Dispo", 363, "ArtMasterFin", 0, 8 + 298},
        {"Articles!Dispo", 363, "QteCommandee", 0, 355},
        {"Articles!Etiquettes", 6, "Promotions", 0, 5},
    };
    DDico dico(tx::dico::CompiledDictionary());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rubric);
        DRubricTable* rubric = dico.FindRubric(c.rubric);
        ASSERT_NE(rubric, nullptr);
        EXPECT_TRUE(rubric->IsStructure());
        EXPECT_EQ(rubric->GetRecordLength(), c.length);
        // A rubric's own lookup takes the bare field name and also reaches into sub-records:
        // Gam2Deb of Articles!Liste is found here, whereas the dictionary's lookup by path, tested
        // next, needs the sub-record's name in between.
        const DVariable* v = rubric->FindVariable(c.field);
        ASSERT_NE(v, nullptr) << c.field;
        EXPECT_EQ(v->GetElementOffset(c.element), c.offset) << c.field;
    }
}

// A path is the rubric, then a sub-record if the field lies in one, then the field, joined by
// dots. Each part must fit: an unknown rubric, a rubric alone, a skipped sub-record or the wrong
// one all give null.
TEST(DictionaryTables, FieldsAreFoundByTheirFullNamesThroughTheirSubRecords) {
    struct Case {
        const char* path;
        bool found;
        // Counted from the start of the outer structure, not of the sub-record: Gam1Deb of
        // Articles!Liste is at 132 + 216 = 348. For paths that must not be found the value is not
        // looked at.
        uint32_t offset;
    };
    const Case cases[] = {
        {"Article.Gamme1", true, tx::rec::Article::kGamme1Offset},
        {"Articles!Liste.sArticle.Gam1Deb", true, 348},
        {"Articles!Liste.sArticle.Gam3Fin", true, 398},
        {"Articles!Mouvements.sArticle.Gam2Deb", true, 148 + 236},
        {"Articles!HistoAchats.sArticle.ArtMasterFin", true, 8 + 298},
        {"Clients!Historique.sArticle.Gam1Deb", true, 162 + 216},
        {"Articles!Liste.FrnCodeDeb", true, 0},
        {"Articles!Liste.Gam1Deb", false, 0},            // the field lies in a sub-record
        {"Articles!Liste.sFourn.Gam1Deb", false, 0},     // not in that sub-record
        {"Articles!Liste.sArticle.FrnNomDeb", false, 0}, // outside the sub-record
        {"Nothing.Code", false, 0},
        {"Article", false, 0},
    };
    DDico dico(tx::dico::CompiledDictionary());
    for (const Case& c : cases) {
        const DVariable* v = dico.FindVariable(c.path);
        // Compares presence with expectation in both directions, so a path that is found when it
        // should not be fails as well.
        ASSERT_EQ(v != nullptr, c.found) << c.path;
        // Paths that are rightly not found have no variable to read an offset from.
        if (v != nullptr) {
            EXPECT_EQ(v->GetOffset(), c.offset) << c.path;
        }
    }
}

// A link ties a field of one table to a key of another. The target is compared by number only; the
// test does not open the target table.
TEST(DictionaryTables, DocumentAndStatisticsLinksReachTheirMasterTables) {
    struct Case {
        uint32_t table;
        const char* link;
        uint32_t target;
        // The field of the linking table, not of the target: table 1818 calls it CodeArticle,
        // while the key it leads to in table 1116 is on Code. Both are 17 bytes wide.
        const char* field;
    };
    const Case cases[] = {
        {1818, "Article", 1116, "CodeArticle"},   {10628, "Article", 1116, "CodeArticle"},
        {2005, "ModeRegl", 1902, "CodeModeRegl"}, {1938, "ModeRegl", 1902, "CodeModeRegl"},
        {2738, "Client", 1190, "CodeClient"},     {16045, "Affaire", 16020, "CodeAffaire"},
        {19952, "Grille", 16654, "CodeGrille"},
    };
    DDico dico(tx::dico::CompiledDictionary());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.table) + " " + c.link);
        const DLink* found = nullptr;
        // Links are searched by name in the table's list. The pointer kept in found still belongs
        // to that list, so it is good only as long as the dictionary is.
        for (const auto& l : dico.GetTable(c.table)->GetLinks())
            if (std::string(l->GetName().c_str()) == c.link)
                found = l.get();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetTargetTable(), c.target);
        // Key 0 of the target, which for table 1190 is the client code and for table 1116 the
        // article code.
        EXPECT_EQ(found->GetTargetKey(), 0);
        // Must stop the test on failure, because the next line reads the first segment without
        // looking at the size again.
        ASSERT_EQ(found->GetSegments().size(), 1u);
        EXPECT_EQ(std::string(found->GetSegments()[0].variable->GetName().c_str()), c.field);
    }
}
