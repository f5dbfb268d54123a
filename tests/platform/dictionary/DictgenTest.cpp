// The dictionary generator's checks: sources that would move a stored offset or break a key
// are refused with a message naming the fault; the project's own sources pass.
#include "tools/dictgen/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs one dictionary source through the generator's two stages, parse then validate, and returns
// the messages of the stage that refused it, or none. The source goes through a real temporary
// file because ParseFile takes a path. Tests that need the parsed model pass `out`; the refusal
// cases use only the messages.
std::vector<std::string> Check(const std::string& table, dictgen::Dictionary* out = nullptr) {
    // The name changes only with the process, so parallel runs stay apart while successive calls
    // in one process reuse the path; each call removes its file before returning.
    fs::path file =
        fs::temp_directory_path() / ("dictgen-test-" + std::to_string(getpid()) + ".tbl");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // ParseFile opens the file. The two header lines declare the one precision the sources may
    // name: `precision=Montant` resolves and `precision=Cent` does not.
    std::ofstream(file) << "version 1\nprecision \"Montant\" 2\n" << table;
    dictgen::Dictionary dico;
    std::vector<std::string> errors;
    dictgen::ParseFile(file.string(), dico, errors);
    // A source that failed to parse is not validated, so the messages are never those of a
    // half-read model.
    if (errors.empty())
        dictgen::Validate(dico, errors);
    fs::remove(file);
    // The copy is made even when there are errors, so a caller must check the returned list before
    // relying on it.
    if (out != nullptr)
        *out = dico;
    return errors;
}

// Num (0 to 3) and Amount (4 to 11) fill the 12 stored bytes; Calc at 12 lies past them, inside
// the 16-byte buffer, which makes it a computed field. The text ends inside the table, so a case
// can append a line to it.
const char* kGood =
    "table 500 Good\nfile \"Good.btr\"\nstored 12\nbuffer 16\n"
    "field 0 4 long 501 Num autoinc\nfield 4 8 double 502 Amount precision=Montant\n"
    "field 12 4 long 503 Calc\nkey 0 unique length=4 : Num\n";

// Ten doubles in a row, then two 10-byte slots 12 bytes apart holding a code and a flag, the
// gaps between the slots reserved.
const char* kArrays =
    "table 700 Arr\nfile \"Arr.btr\"\nstored 110\nbuffer 110\nflags tempcut8 0x10000\n"
    "field 0 8 double 701 Taux count=10\nblock 80 2 12\nfield 0 9 text 702 Code\n"
    "field 9 1 flag 703 Actif\nreserved 10 2\nend\nfield 104 4 dec32 704 Dec\n"
    "field 108 2 short 705 Cle\nkey 0 unique : Cle\n"
    "structure 710 ListeArt \"Articles!Liste\"\nlength 20\nfield 0 17 text 711 Deb\n"
    "reserved 17 3\n"
    "table 720 Ref\nfile \"Ref.btr\"\nstored 4\nbuffer 4\nfield 0 2 short 721 C\n"
    "field 2 2 short 722 D\nlink 723 VersArr 700 0 hidden : C\n";

} // namespace

// Many refusal cases are this source plus one bad line, so it must pass by itself for their errors
// to come from the added line.
TEST(Dictgen, AcceptsAConsistentTable) {
    EXPECT_TRUE(Check(kGood).empty());
}

TEST(Dictgen, ReadsArraysBlocksStructuresFlagsAndLinks) {
    dictgen::Dictionary dico;
    std::vector<std::string> errors = Check(kArrays, &dico);
    // The message is streamed only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // A structure sits in the same list as the tables, in source order: 700, 710, 720.
    ASSERT_EQ(dico.tables.size(), 3u);
    const dictgen::Table& arr = dico.tables[0];
    // Names and numbers on a flags line are combined: 0x10000 is given as a number and tempcut8
    // supplies the remaining 0x200000.
    EXPECT_EQ(arr.flags, 0x210000u);
    struct Case {
        // Index into the table's fields. The reserved bytes inside the block take index 3, which
        // is why Dec is 4.
        size_t field;
        uint32_t count, elementWidth, lastOffset;
        int typeCode;
    } cases[] = {
        {0, 10, 8, 72, 2},  // Taux: contiguous doubles
        {1, 2, 9, 92, 0},   // Code in the second slot at 80 + 12
        {2, 2, 1, 101, 19}, // Actif
        {4, 1, 4, 104, 12}, // Dec: a decimal stored in 32 bits
    };
    for (const Case& c : cases) {
        const dictgen::Field& f = arr.fields[c.field];
        EXPECT_EQ(f.count, c.count) << f.name;
        EXPECT_EQ(f.ElementWidth(), c.elementWidth) << f.name;
        // The last element shows the stride: Taux ends up at 9 * 8 = 72, while Actif, at 80 + 9 in
        // the first slot, repeats 12 bytes on at 101.
        EXPECT_EQ(f.ElementOffset(c.count - 1), c.lastOffset) << f.name;
        EXPECT_EQ(f.typeCode, c.typeCode) << f.name;
    }
    EXPECT_TRUE(dico.tables[1].structure);
    EXPECT_EQ(dico.tables[1].dictName, "Articles!Liste");
    ASSERT_EQ(dico.tables[2].links.size(), 1u);
    EXPECT_EQ(dico.tables[2].links[0].flags, 0x4000u);
}

TEST(Dictgen, RefusesInconsistentTables) {
    struct Case {
        const char* name;
        std::string source;
        // A fragment of the message, enough to prove that the source was refused for the intended
        // fault and not for another.
        const char* expected;
    } cases[] = {
        {"overlap", std::string(kGood) + "field 2 4 long 504 Over\n", "overlaps"},
        {"gap", "table 500 Gap\nfile \"G.btr\"\nstored 8\nbuffer 8\nfield 0 4 long 501 A\n",
         "neither a field nor reserved"},
        {"key length", std::string(kGood) + "key 1 length=6 : Num\n", "key length differs"},
        {"number twice",
         std::string(kGood) + "table 600 Other\nfile \"O.btr\"\nstored 4\n"
                              "buffer 4\nfield 0 4 long 501 X\n",
         "already used"},
        {"straddle",
         "table 500 S\nfile \"S.btr\"\nstored 6\nbuffer 8\nfield 0 4 long 501 A\n"
         "field 4 4 long 502 B\n",
         "straddles"},
        {"width", std::string(kGood) + "field 16 2 long 504 W\n", "width does not fit"},
        {"precision", std::string(kGood) + "field 12 4 long 505 P precision=Cent overlap\n",
         "unknown precision"},
        {"file name",
         "table 500 F\nfile \"../F.btr\"\nstored 4\nbuffer 4\n"
         "field 0 4 long 501 A\n",
         "plain file name"},
        {"segment", std::string(kGood) + "key 1 : Missing\n", "segment names no field"},
        {"computed key", std::string(kGood) + "key 1 : Calc\n", "computed field"},
        {"key order", std::string(kGood) + "key 2 : Amount\n", "numbered in order"},
        {"link target", std::string(kGood) + "link 509 L 999 0 : Num\n", "does not exist"},
        {"link width",
         std::string(kArrays) + "table 730 L\nfile \"L.btr\"\nstored 4\nbuffer 4\n"
                                "field 0 4 long 731 A\nlink 732 K 700 0 : A\n",
         "does not fit the target key"},
        {"link to a structure", std::string(kArrays) + "link 733 S 710 0 : D\n",
         "target table does not exist"},
        {"array segment",
         std::string(kArrays) + "table 740 T\nfile \"T.btr\"\nstored 8\n"
                                "buffer 8\nfield 0 4 long 741 A count=2\n"
                                "key 0 : A\n",
         "array field"},
        {"stride",
         "table 500 S\nfile \"S.btr\"\nstored 8\nbuffer 8\n"
         "field 0 4 long 501 A count=2 stride=2\n",
         "stride shorter"},
        {"strided element over a field",
         "table 500 S\nfile \"S.btr\"\nstored 12\nbuffer 12\n"
         "field 0 4 long 501 A count=2 stride=8\nfield 4 8 double 502 B\n",
         "overlaps"},
        {"unclosed block",
         "table 500 B\nfile \"B.btr\"\nstored 4\nbuffer 4\nblock 0 2 2\n"
         "field 0 2 short 501 A\n",
         "not closed"},
        {"structure with a key",
         "structure 500 X \"X!Y\"\nlength 4\nfield 0 4 long 501 A\nkey 0 : A\n",
         "no file, key or link"},
        {"type width",
         "table 500 G\nfile \"G.btr\"\nstored 8\nbuffer 8\n"
         "field 0 8 guid 501 Id\n",
         "width does not fit"},
        {"unknown flag", std::string(kGood) + "flags tempcut9\n", "not a number"},
        {"sub-record in a table", std::string(kGood) + "field 12 4 long 510 S sub=sX overlap\n",
         "sub-record"},
        {"dotted sub-record", "structure 500 X \"X!Y\"\nlength 4\nfield 0 4 long 501 A sub=a.b\n",
         "sub-record"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Check(c.source);
        // An accepted source ends the test here, which also guarantees that front() below has a
        // message to show.
        ASSERT_FALSE(errors.empty()) << c.name;
        bool found = false;
        // One fault can raise several messages, so the expected one may be anywhere in the list.
        for (const std::string& e : errors)
            found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << errors.front();
    }
}

TEST(Dictgen, ProjectSourcesAreValid) {
    fs::path root = fs::path(TARLENIX_SOURCE_DIR) / "dictionary";
    dictgen::Dictionary dico;
    std::vector<std::string> errors;
    // Every source goes into one dictionary, in whatever order the directory yields its entries,
    // so the numbers and links of all the files are judged together.
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path().extension() == ".tbl" || entry.path().extension() == ".txt")
            dictgen::ParseFile(entry.path().string(), dico, errors);
    dictgen::Validate(dico, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A floor on the table count, since a folder with no sources would otherwise pass without any
    // error.
    EXPECT_GE(dico.tables.size(), 5u);
}
