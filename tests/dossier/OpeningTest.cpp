// Creating, preparing and opening dossiers: the folder, the document, the template and the
// opening sequence over a real dossier in a temporary folder, with the outside services doubled.
#include "tests/support/OpeningSupport.h"

#include "core/ResourceText.h"
#include "dossier/AppContext.h"
#include "dossier/DossierLog.h"
#include "dossier/DossierRecord.h"
#include "dossier/GDataTable.h"
#include "env/AppIdentity.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/Status.h"
#include "platform/os/CryptPassword.h"
#include "platform/os/EFolder.h"
#include "platform/os/IniDocument.h"
#include "resources/StringIds.h"
#include "tables/company/CLock.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <type_traits>
#include <unistd.h>

namespace fs = std::filesystem;
namespace ids = tx::res::ids;
using namespace tx::dossier;
using tx::test::DossierFixture;

namespace {

// Returns a std::string so that the text is copied before the temporary ResourceText is destroyed.
std::string Text(uint32_t id) {
    return tx::core::ResourceText(id).c_str();
}

// String `id` with its %s and %d filled.
template <class... Args> std::string Formatted(uint32_t id, const Args&... args) {
    // Turns a std::string into the character pointer that %s takes and passes numbers through
    // unchanged. The pointers stay valid during the call because args refers to the caller's own
    // strings.
    const auto arg = [](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            return value.c_str();
        else
            return value;
    };
    Chaine text;
    return text.FormatRes(id, arg(args)...).c_str();
}

// Reads in binary mode so that line ends and NUL bytes compare exactly. A missing or an empty file
// both give an empty string, so a caller that cares must check for existence itself.
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class OpeningTest : public DossierFixture {};

} // namespace

// Follows one dossier through its whole life. The first part opens the folder the fixture has just
// created, the last part opens the same dossier again by its path.
TEST_F(OpeningTest, CreatesOpensClosesAndReopens) {
    StartApp();
    ASSERT_NE(tmpl->OpenFolder(created, 0, true), nullptr) << ::testing::PrintToString(boxes.shown);
    EXPECT_TRUE(app->IsOpen());
    EXPECT_EQ(AppContext::Get().dossierOpen, 1);
    EXPECT_STREQ(app->GetCompanyName().c_str(), "Essai");
    // The path of the opened dossier is remembered under two settings, and both have to follow it.
    EXPECT_EQ(settings.values["U/Settings/LastDoc"], path);
    EXPECT_EQ(settings.values["U/Dernier dossier/Soci\xE9t\xE9"], path);
    IniDocument file{Chaine(path.c_str())};
    EXPECT_EQ(file.GetInt("CMA", "MinVersion"), 4);
    EXPECT_TRUE(file.HasKey(EFolder::kSection, "DerniereOuverture"));
    CFolder folder;
    ASSERT_TRUE(folder.Open(Chaine(path.c_str())));
    // One list per include section, numbered from 0. The patterns are compared in order, so moving
    // one within its section or to another section fails the test.
    const std::vector<std::vector<std::string>> includes = {
        {"Devises.btr", "HistDev.btr"}, {"*.theme", "*.bmp"}, {"Mails\\*.*", "Lettres\\*.*"}};
    for (int section = 0; section < 3; ++section) {
        std::vector<std::string> declared;
        for (const Chaine& pattern : folder.GetIncludes(section))
            declared.emplace_back(pattern.c_str());
        EXPECT_EQ(declared, includes[size_t(section)]) << "section " << section;
    }

    EXPECT_TRUE(tmpl->CloseDossier());
    EXPECT_FALSE(app->IsOpen());
    EXPECT_EQ(AppContext::Get().dossierOpen, 0);
    // The document still holds what it read while the dossier was open, so it is loaded again to
    // see the key written by the closing.
    file.Load(Chaine(path.c_str()));
    EXPECT_TRUE(file.HasKey(EFolder::kSection, "DerniereFermeture"));

    StartApp();
    ASSERT_NE(Open(path), nullptr);
    EXPECT_TRUE(app->IsOpen());
    // The boxes were not cleared in between, so this covers both openings and the closing. The
    // front() call is evaluated only when the check fails, that is when there is a message to
    // show.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
}

// The dictionary in the data folder gets a version one above the compiled one, the smallest step
// that must be refused.
TEST_F(OpeningTest, RefusesADossierMadeForANewerProgram) {
    const Chaine dic((DataFolder() + "/tarlen.dic").c_str());
    auto dico = DDicoHandler::Load(dic, 1);
    ASSERT_NE(dico, nullptr);
    dico->GetDico().SetVersion(tx::dico::CompiledDictionary().version + 1);
    ASSERT_TRUE(dico->Save());

    EXPECT_EQ(Open(path), nullptr);
    EXPECT_FALSE(app->IsOpen());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], Text(ids::kDossierTooNew));
    EXPECT_EQ(boxes.icons[0], TaskIcon::Information);
    // A refused opening leaves menu 128, where the order test expects 159 for an opened dossier,
    // and the welcome screen is posted again.
    EXPECT_EQ(shell.m_menu, 128);
    EXPECT_NE(std::find(shell.calls.begin(), shell.calls.end(), "PostWelcome"), shell.calls.end());
}

// Each row damages a fresh dossier in one way, then checks the message, the menu, the welcome
// screen and that the dossier file kept its bytes.
TEST_F(OpeningTest, DamagedFilesAreRefusedAsTheErrorTableSays) {
    enum Damage {
        MissingDictionary,
        CorruptDictionary,
        DictionaryFolder,
        CorruptDatabase,
        UnknownServer,
        SilentServer
    };
    // Names the message a row expects. The texts are built inside the loop because they contain
    // the data folder, which is known only after SetUp.
    enum Shown { None, NotFound, Corrupt, Database, Server, NoAnswer };
    struct Case {
        const char* name;
        Damage damage;
        int runMode;
        std::vector<std::string> words;
        Shown shown;
        // Compared with a count below, so true means that the welcome screen is posted exactly
        // once and false that it is not posted. Run mode 8 is the one row without it; the quiet
        // row shows no message but still returns to it.
        bool welcome;
    } cases[] = {
        {"dictionary missing", MissingDictionary, 0, {}, NotFound, true},
        {"dictionary corrupt", CorruptDictionary, 0, {}, Corrupt, true},
        {"a folder in place of the dictionary", DictionaryFolder, 0, {}, Corrupt, true},
        {"quiet command line", MissingDictionary, 3, {"Quiet"}, None, true},
        {"file reorganisation", MissingDictionary, 8, {}, NotFound, false},
        {"database corrupt", CorruptDatabase, 0, {}, Database, true},
        {"server location not understood", UnknownServer, 0, {}, Server, true},
        {"server that does not answer", SilentServer, 0, {}, NoAnswer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string dic = DataFolder() + "/tarlen.dic";
        if (c.damage == MissingDictionary)
            fs::remove(dic);
        else if (c.damage == CorruptDictionary)
            std::ofstream(dic, std::ios::trunc) << "garbage\n";
        else if (c.damage == DictionaryFolder)
            fs::remove(dic), fs::create_directory(dic);
        else if (c.damage == CorruptDatabase)
            std::ofstream(DataFolder() + "/tarlen.db", std::ios::trunc) << std::string(4096, 'x');
        else {
            // The server location is read from the dossier file, so this damage is a change to
            // that file and leaves the data folder as it was.
            IniDocument tdf{Chaine(path.c_str())};
            tdf.SetText(EFolder::kSection, "Serveur",
                        c.damage == SilentServer ? "pgsql:nosuchservice/d" : "ftp://elsewhere");
            ASSERT_TRUE(tdf.Save());
        }
        // Taken after the damage, since the two server rows change the dossier file themselves.
        // What is compared later is the effect of the opening alone.
        const std::string before = ReadBytes(path);
        shell.runMode = c.runMode;
        shell.words = c.words;
        StartApp();
        EXPECT_EQ(Open(path), nullptr);
        EXPECT_FALSE(app->IsOpen());
        EXPECT_EQ(AppContext::Get().dossierOpen, 0);
        EXPECT_EQ(ReadBytes(path), before) << "a refused opening writes nothing";
        // The message joins folder and file name with a backslash even though the test's own paths
        // use a slash. The database message further down keeps the slash.
        const std::string shownDic = DataFolder() + "\\tarlen.dic";
        std::vector<std::string> expected;
        if (c.shown == NotFound)
            expected.push_back("Le fichier " + shownDic + " est introuvable");
        else if (c.shown == Corrupt)
            expected.push_back("Fichier corrompu: " + shownDic);
        else if (c.shown == Database)
            expected.push_back(Formatted(ids::kDossierTableFailed, DataFolder() + "/tarlen.db",
                                         tx::engine::kNotAValidFile));
        else if (c.shown == Server)
            expected.push_back(Formatted(ids::kDossierServerUnknown, "ftp://elsewhere"));
        else if (c.shown == NoAnswer)
            expected.push_back(Formatted(ids::kDossierServerFailed, "pgsql:nosuchservice/d",
                                         tx::engine::kFileNotFound));
        // Comparing whole lists also shows that one failure gives one message and not several, and
        // that the quiet row gives none.
        EXPECT_EQ(boxes.shown, expected);
        EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "PostWelcome"), c.welcome);
        EXPECT_EQ(shell.m_menu, 128);
    }
}

// A dossier file that cannot be believed is refused before anything is asked or written, with a
// message that says what is wrong and names the file or the value.
TEST_F(OpeningTest, DossierFileRefusalsNameWhatIsWrongAndWhere) {
    // Changes the first occurrence in a copy of the text. The searched text must be there:
    // otherwise find gives npos and replace throws, so a change in the file's layout stops the
    // test instead of leaving the file undamaged.
    const auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // The line of the whole file where `text` stands, from 1.
    const auto LineOf = [this](const std::string& text) {
        const std::string bytes = ReadBytes(path);
        return 1 + int(std::count(bytes.begin(), bytes.begin() + bytes.find(text), '\n'));
    };
    struct Case {
        const char* name;
        // A row either edits these bytes, which the loop then writes, or acts on the disk itself
        // and leaves them alone.
        std::function<void(std::string& bytes)> damage; // the file's bytes, changed in place
        // A function and not a ready text, because the file path, the data folder and the line
        // numbers have to be those of the current turn.
        std::function<std::string(const std::string& file)> message;
    } cases[] = {
        {"missing", [&](std::string&) { fs::remove(path); },
         [](const std::string& file) { return Formatted(ids::kDossierFileMissing, file); }},
        {"a folder", [&](std::string&) { fs::remove(path), fs::create_directory(path); },
         [](const std::string& file) { return Formatted(ids::kDossierFileUnreadable, file); }},
        {"empty", [](std::string& bytes) { bytes = " \r\n"; },
         [](const std::string& file) { return Formatted(ids::kDossierFileEmpty, file); }},
        {"garbage", [](std::string& bytes) { bytes = "\x89PNG\r\n\x1a\n\x01\x02"; },
         [](const std::string& file) { return Formatted(ids::kDossierFileNotDossier, file); }},
        {"cut", [](std::string& bytes) { bytes.resize(bytes.size() - 3); },
         [](const std::string& file) { return Formatted(ids::kDossierFileCut, file); }},
        {"no key", [&](std::string& bytes) { bytes = replace(bytes, "Cle=", "Cl="); },
         [](const std::string& file) { return Formatted(ids::kDossierFileNoKey, file); }},
        {"version not a number",
         [&](std::string& bytes) { bytes = replace(bytes, "Version=1", "Version=un"); },
         [](const std::string& file) {
             // The message quotes the value as it was typed in the file, next to the path, so both
             // have to be passed in that order.
             return Formatted(ids::kDossierFileBadVersion, "un", file);
         }},
        {"version 0", [&](std::string& bytes) { bytes = replace(bytes, "Version=1", "Version=0"); },
         [](const std::string& file) { return Formatted(ids::kDossierFileBadVersion, "0", file); }},
        {"data folder outside",
         [&](std::string& bytes) { bytes = replace(bytes, "Donnees=KRWZ", "Donnees=../../etc"); },
         [](const std::string& file) {
             return Formatted(ids::kDossierDataOutside, "../../etc", file);
         }},
        // Links lead elsewhere as surely as "..": to any folder, to another dossier's database.
        {"data folder a link",
         [&](std::string&) {
             // The folder keeps its full contents and is still reachable through the link, so the
             // link itself is the one thing left to refuse.
             fs::rename(DataFolder(), root + "/ailleurs");
             fs::create_directory_symlink(root + "/ailleurs", DataFolder());
         },
         [&](const std::string& file) {
             return Formatted(ids::kDossierDataLinked, DataFolder(), file);
         }},
        {"database a link",
         [&](std::string&) {
             // Here the data folder is real and the link is one level down, so checking the folder
             // alone would not catch it.
             fs::rename(DataFolder() + "/tarlen.db", root + "/autre.db");
             fs::create_symlink(root + "/autre.db", DataFolder() + "/tarlen.db");
         },
         [&](const std::string& file) {
             return Formatted(ids::kDossierDataLinked, DataFolder() + "/tarlen.db", file);
         }},
        {"data folder missing",
         [&](std::string&) { fs::rename(DataFolder(), DataFolder() + "-moved"); },
         [&](const std::string&) { return Formatted(ids::kDossierDataMissing, DataFolder()); }},
        {"no company name",
         [&](std::string& bytes) { bytes = replace(bytes, "RaisonSociale=Essai", "Raison=Essai"); },
         [](const std::string& file) { return Formatted(ids::kDossierNoCompany, file); }},
        {"no maker", [&](std::string& bytes) { bytes = replace(bytes, "Logiciel=", "Logi="); },
         [](const std::string& file) { return Formatted(ids::kDossierNoSoftware, file); }},
        {"a company name of ten megabytes",
         [&](std::string& bytes) {
             // 10 << 20 is 10,485,760 characters on a single line. The message gives the line
             // number rather than the value, which would be far too long to show.
             bytes = replace(bytes, "RaisonSociale=Essai",
                             "RaisonSociale=" + std::string(10 << 20, 'E'));
         },
         [&](const std::string& file) {
             return Formatted(ids::kDossierFileLineTooLong, file, LineOf("RaisonSociale="));
         }},
        {"a NUL byte in the company name",
         [&](std::string& bytes) {
             // The length 20 is needed: without it the string would end at the NUL after 15
             // characters. It counts 14 for the key with its equals sign, then E, the NUL and four
             // letters.
             bytes =
                 replace(bytes, "RaisonSociale=Essai", std::string("RaisonSociale=E\0ssai", 20));
         },
         [&](const std::string& file) {
             return Formatted(ids::kDossierFileNulByte, file, LineOf("RaisonSociale="));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::string bytes = ReadBytes(path);
        const std::string whole = bytes;
        c.damage(bytes);
        // Writes only when the row edited the bytes. An unconditional write would bring back the
        // file that the first row removed.
        if (bytes != whole)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        // Asked after the damage, because the missing file and the folder put in its place have no
        // bytes to compare after the opening.
        const bool isFile = fs::is_regular_file(path);
        StartApp();
        EXPECT_EQ(Open(path), nullptr);
        EXPECT_FALSE(app->IsOpen());
        EXPECT_EQ(boxes.shown, std::vector<std::string>{c.message(path)});
        if (isFile) {
            EXPECT_EQ(ReadBytes(path), bytes) << "a refused opening writes nothing";
        }
        // Removes a folder as well as a file, since one row leaves a folder at this path, and
        // clears it before the next turn sets up again.
        fs::remove_all(path);
    }
}

// A dossier file cut anywhere never opens without its password and is never written back; a file
// written before the end line was, whole, still opens with its password and takes the frame.
TEST_F(OpeningTest, ACutDossierFileNeverLosesItsPassword) {
    const Chaine hash = CCryptPassword::Hash("secret");
    ASSERT_TRUE(created.SetPasswordHash(hash));
    // The complete line with its line break. Searching for all of it tells a whole hash from one
    // that was cut short.
    const std::string passwordLine = "MotDePasse=" + std::string(hash.c_str()) + "\r\n";
    const std::string framed = ReadBytes(path);
    // rfind with position 0 looks at the start alone, so this checks that the file begins with the
    // head line. The next check does the same for the end line, with 2 for its line break.
    ASSERT_EQ(framed.rfind(std::string(EFolder::kHeadLine) + "\r\n", 0), 0u);
    ASSERT_EQ(framed.substr(framed.size() - std::strlen(EFolder::kEndLine) - 2),
              std::string(EFolder::kEndLine) + "\r\n");
    // The same file as written before the frame, with sections after the password as an opened
    // dossier has them.
    std::string older = framed.substr(std::strlen(EFolder::kHeadLine) + 2);
    older.resize(older.size() - std::strlen(EFolder::kEndLine) - 2);
    older += "[Inclusions0]\r\n1=Devises.btr\r\n[CMA]\r\nMinVersion=4\r\n";

    // The cast gives both pointers the same const type, which the braced list needs because older
    // is not const.
    for (const std::string* whole : {&framed, static_cast<const std::string*>(&older)}) {
        const bool isOlder = whole == &older;
        // Tries each length from 0 up to one byte short of the whole file. The uncut older file is
        // opened separately after the loops.
        for (size_t cut = 0; cut < whole->size(); ++cut) {
            SCOPED_TRACE((isOlder ? "older file cut at " : "cut at ") + std::to_string(cut));
            const std::string bytes = whole->substr(0, cut);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            // The dossier is not set up again for each cut, so the recorded calls and messages are
            // cleared here to count for this cut alone.
            shell.calls.clear();
            boxes.shown.clear();
            StartApp();
            // No password has been typed yet, so the opening fails even when the password is
            // asked. The cuts therefore differ in whether it was asked, not in the result.
            ASSERT_EQ(Open(path), nullptr);
            ASSERT_EQ(ReadBytes(path), bytes);
            const bool asked =
                std::count(shell.calls.begin(), shell.calls.end(), "AskPassword") != 0;
            // Asked only when its password line is whole: a framed file only when whole (its
            // last line break aside), an older one once past that line. Otherwise refused, and
            // the user told why.
            if (asked) {
                ASSERT_NE(bytes.find(passwordLine), std::string::npos);
            }
            if (!isOlder) {
                // For the framed file this is true for just two cuts, the ones that lose one or
                // both bytes of the last line break. An earlier cut damages the end line.
                ASSERT_EQ(asked, bytes.find(EFolder::kEndLine) != std::string::npos);
            }
            // Either the password is asked and no box appears, or the file is refused with exactly
            // one box.
            ASSERT_EQ(boxes.shown.size(), asked ? 0u : 1u);
        }
    }

    // Now the older file is whole and the right password is typed. The opening rewrites it with
    // the head line and must carry the password line over unchanged.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << older;
    shell.typedPasswords = {"secret"};
    StartApp();
    ASSERT_NE(Open(path), nullptr) << ::testing::PrintToString(boxes.shown);
    const std::string after = ReadBytes(path);
    EXPECT_EQ(after.rfind(std::string(EFolder::kHeadLine) + "\r\n", 0), 0u) << "framed now";
    EXPECT_NE(after.find(passwordLine), std::string::npos);
}

// The row in capitals shows that the maker is recognised whatever its case. Both the dossier file
// and its database are compared, because the conversion must work on the copy.
TEST_F(OpeningTest, ConvertsADossierOfAnotherEditionByCopy) {
    struct Case {
        const char* maker;
        uint32_t question;
        int answer;
        bool converted;
    } cases[] = {
        {"Tarlen", ids::kConvertStandard, kResultYes, true},
        {"TARLEN", ids::kConvertStandard, kResultYes, true},
        {"mvl", ids::kConvertPointOfSale, kResultYes, true},
        {"Tarlen", ids::kConvertStandard, kResultNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + (c.converted ? " yes" : " no"));
        TearDown();
        SetUp();
        IniDocument file{Chaine(path.c_str())};
        file.SetText(EFolder::kSection, "Logiciel", c.maker);
        // Another company name than the fixture's shows that the copy took its contents from this
        // file. The name of the copy still starts with Essai, so it does not follow the company
        // name.
        file.SetText(EFolder::kSection, "RaisonSociale", "Ancienne");
        ASSERT_TRUE(file.Save());
        const std::string tdfBefore = ReadBytes(path);
        const std::string dbBefore = ReadBytes(DataFolder() + "/tarlen.db");
        // The question comes up while Open is running, so the answer has to be in place
        // beforehand.
        boxes.answer = c.answer;

        CTarlenDoc* doc = Open(path);
        const std::string copy = root + "/Essai_KRWZ.tdf";
        ASSERT_EQ(boxes.shown.size(), 1u);
        Chaine question;
        question.FormatRes(c.question, GetAppName().c_str());
        EXPECT_EQ(boxes.shown[0], Text(ids::kNewDossierTitle) + " | " + question.c_str());
        EXPECT_EQ(ReadBytes(path), tdfBefore) << "the original dossier file is untouched";
        EXPECT_EQ(ReadBytes(DataFolder() + "/tarlen.db"), dbBefore);
        // Refusing the question must leave no copy behind, not even a partial one.
        EXPECT_EQ(fs::exists(copy), c.converted);
        if (!c.converted) {
            EXPECT_EQ(doc, nullptr);
            continue;
        }
        ASSERT_NE(doc, nullptr);
        // The document keeps the path of the copy as its equivalent and also takes it as its own
        // path, although the original path was the one asked for.
        EXPECT_EQ(doc->m_cheminEquivalentValide, 1);
        EXPECT_STREQ(doc->m_cheminEquivalent.c_str(), copy.c_str());
        EXPECT_STREQ(doc->GetPathName().c_str(), copy.c_str());
        EXPECT_STREQ(app->GetCompanyName().c_str(), "Ancienne");
        EXPECT_TRUE(app->IsOpen());

        // The second time the copy opens directly.
        ASSERT_TRUE(tmpl->CloseDossier());
        // Drops the question of the first opening, so that the empty list below proves it is not
        // asked a second time.
        boxes.shown.clear();
        StartApp();
        doc = Open(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(boxes.shown.empty());
        // The original path is opened again, yet the document ends up on the existing copy.
        EXPECT_STREQ(doc->GetPathName().c_str(), copy.c_str());
        EXPECT_EQ(ReadBytes(path), tdfBefore);
    }
}

TEST_F(OpeningTest, PasswordIsAskedOrRefused) {
    struct Case {
        const char* name;
        int runMode;
        bool hosted;
        bool allowed;
        std::vector<std::string> typed;
        bool opens;
        // Compared with a count, so true means exactly one request. In the row with a wrong and
        // then a right password, both tries happen within that single request.
        bool asked;
        std::vector<std::string> messages;
    } cases[] = {
        {"wrong password", 0, false, false, {"faux"}, false, true, {}},
        {"right after a wrong one", 0, false, false, {"faux", "secret"}, true, true, {}},
        {"reorganisation, not allowed",
         8,
         false,
         false,
         {},
         false,
         false,
         {Text(ids::kPasswordNeededInBatch)}},
        {"automatic transfer, allowed", 9, false, true, {}, true, false, {}},
        {"hosted, not allowed",
         0,
         true,
         false,
         {"secret"},
         false,
         false,
         {Text(ids::kPasswordNeededInBatch)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The file holds the hash alone, which the search for the clear password below confirms.
        const Chaine hash = CCryptPassword::Hash("secret");
        ASSERT_TRUE(created.SetPasswordHash(hash));
        const std::string before = ReadBytes(path);
        EXPECT_EQ(before.find("secret"), std::string::npos) << "never kept in clear";
        shell.runMode = c.runMode;
        shell.hosted = c.hosted;
        shell.typedPasswords = c.typed;
        shell.calls.clear();
        // The permission is a machine setting and is written for one row only. The other rows run
        // without it, which is what refuses the unattended and the hosted opening.
        if (c.allowed)
            settings.WriteBool(SettingsRoot::Machine, "Settings", CTarlenDoc::kBatchWithoutPassword,
                               true);
        EXPECT_EQ(Open(path) != nullptr, c.opens);
        EXPECT_EQ(app->IsOpen(), c.opens);
        EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "AskPassword"), c.asked);
        EXPECT_EQ(boxes.shown, c.messages);
        if (!c.opens) {
            // Covers a wrong password as well as the refusals where none was asked.
            EXPECT_EQ(ReadBytes(path), before) << "a refused opening writes nothing";
        }
    }
}

// The same password would be asked when opening by path; here the folder has just been created and
// goes through OpenFolder instead, which must not ask.
TEST_F(OpeningTest, ANewDossierIsNotAskedItsPassword) {
    ASSERT_TRUE(created.SetPasswordHash(CCryptPassword::Hash("secret")));
    StartApp();
    EXPECT_NE(tmpl->OpenFolder(created, 0, true), nullptr);
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "AskPassword"), 0);
}

TEST_F(OpeningTest, TwoWorkstationsOpenOneDossierAndKeepTheLiveOnesLocks) {
    // The child locks with this key and the test searches with it, so both sides must build it in
    // the same way.
    auto piece = [](int32_t number) {
        sPieceKey key;
        key.type = 23;
        key.SetPrefixe("FC");
        key.numero = number;
        return key;
    };
    // A workstation that opens the dossier and holds document `number`; it stays or leaves.
    auto station = [&](int32_t number, bool stays) {
        // The number and the flag are captured by value because they are parameters of station and
        // are gone once it returns.
        return std::make_unique<ChildProcess>(
            [&, number, stays](const std::function<void()>& ready) {
                // Puts the child in a session of its own, so that it does not share the session of
                // the test process.
                setsid();
                AppContext::Get().currentUser = "BOB";
                // Failing to open or to lock gives exit code 1, which the wait for the first
                // station reports as an error.
                if (Open(path) == nullptr || CLock().LockPiece(piece(number)) < 0)
                    return 1;
                // The first station ends right after locking, with no unlock call here, as a
                // workstation that disappears would.
                if (!stays)
                    return 0;
                // Signalled only once the lock is held, so the test cannot go on before there is a
                // lock to keep.
                ready();
                WaitToBeKilled();
            });
    };
    auto gone = station(1, false);
    // The first station has to be over before the second starts; while it was still running its
    // lock would rightly be kept.
    EXPECT_EQ(gone->Wait(), 0);
    auto live = station(2, true);
    ASSERT_TRUE(live->WaitReady());

    ASSERT_NE(Open(path), nullptr) << "the second workstation opens the same dossier";
    EDataTable rows{9852};
    // Document 1 was locked by the station that has ended, so its row must be gone; document 2
    // belongs to the running one and must still be found.
    for (auto [number, kept] : {std::pair{1, false}, std::pair{2, true}}) {
        const sPieceKey key = piece(number);
        EXPECT_EQ(rows.GetEqual(0, &key, sizeof key) >= 0, kept) << "document " << number;
    }
    // Killed only after both rows have been looked up, because the second lock must be kept for as
    // long as its owner is alive.
    live->Kill();
}
