// The upgrade of a dossier written by an older program, through the program's start: the
// demonstration dossier is turned into one of an older version (its dictionary file at that
// version, with the user's name for the first item range and the layout its item records had,
// and those records written in that layout), then the program is started on it. Every table is
// rewritten in the program's layouts with its records converted by the old version, to the
// cent; the user's texts of the ranges are kept and the others are the program's again; the
// dictionary is saved at the program's version. An upgrade that fails half way changes nothing
// and the dossier opens, upgraded, once the fault is gone.
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceTxt.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/Villes.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <sqlite3.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tx::ui::ModalScript;

constexpr uint32_t kOlderVersion = 5100;
constexpr uint32_t kItemTable = tx::rec::Article::kTable;
// The older item record: the program's fields where they are now, then the shop sales that
// later moved into the record's own fields.
constexpr uint32_t kOldItemLength = 3629 + 16;

std::string Money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Day(const EDate& date) {
    return date.IsValid() ? date.DateToString(1).c_str() : "-";
}

// What the upgrade must leave, record by record, as text to the cent.
using Expected = std::map<std::string, std::string>;

// The checksum a dictionary file ends with (its "end" line): the CRC-32 of what comes before.
std::string DictionaryEndLine(const std::string& text) {
    char end[32];
    std::snprintf(end, sizeof end, "end %08lx\n",
                  crc32(0, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size())));
    return end;
}

const char* FormerTypeName(tx::dico::FieldType type) {
    using tx::dico::FieldType;
    switch (type) {
    case FieldType::Text:
        return "text";
    case FieldType::Byte:
        return "byte";
    case FieldType::Flag:
        return "flag";
    case FieldType::Short:
        return "short";
    case FieldType::UShort:
        return "ushort";
    case FieldType::Long:
        return "long";
    case FieldType::ULong:
        return "ulong";
    case FieldType::Int64:
        return "int64";
    case FieldType::Float:
        return "float";
    case FieldType::Double:
        return "double";
    case FieldType::Date:
        return "date";
    case FieldType::Time:
        return "time";
    case FieldType::Bytes:
        return "bytes";
    default:
        return nullptr;
    }
}

class DossierUpgradeTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        // The first start opens the demonstration dossier.
        Start({});
        ASSERT_TRUE(m_app->IsDossierOpen());
        m_dossier = m_app->GetDossierPath().c_str();
        m_data = std::filesystem::path(m_dossier).parent_path() / "KRWZ.0";
        AddOlderDocuments();
        RecordExpected();
        Stop();
    }
    // Documents and due dates as the older version left them: an invoice whose due dates did
    // not carry its total yet, bytes left where the external link, the reference, the
    // transport mode and the reverse-charge mention lie now and its party's civility, a due
    // date of a document gone since, and a quote dated the last day of a month and marked as
    // followed by an order although it was never sent on.
    static void AddOlderDocuments() {
        GDataTable documents{int(tx::rec::Piece::kTable)};
        const auto document = [&](uint8_t kind, const char* prefix, int32_t number, EDate date,
                                  double net) {
            documents.InitBuffer();
            tx::rec::Piece piece(documents.GetBuffer());
            piece.SetTypePiece(kind);
            piece.SetPrefixe(prefix);
            piece.SetNumero(number);
            piece.SetDatePiece(date);
            piece.SetNetTTC(net);
            return piece;
        };
        tx::rec::Piece invoice = document(23, "FA", 101, EDate(10, 2, 2005), 1234.56);
        invoice.SetLienExterne(kLeftBytes);
        invoice.SetReference(kLeftBytes);
        invoice.SetModeTransport(0x20202020);
        invoice.SetMentionAutoLiquidation(kLeftBytes);
        invoice.SetCivilite("Madame");
        ASSERT_GE(documents.Insert(), 0);
        document(24, "TK", 3, EDate(11, 2, 2005), 89.9);
        ASSERT_GE(documents.Insert(), 0);
        tx::rec::Piece quote = document(20, "DE", 7, EDate(31, 1, 2005), 480.01);
        quote.SetTypePieceSuite(21);
        quote.SetNumeroSuite(5);
        ASSERT_GE(documents.Insert(), 0);
        GDataTable dues{int(tx::rec::GEcheance::kTable)};
        const auto due = [&](int32_t number, int32_t rank, double amount, double total) {
            dues.InitBuffer();
            tx::rec::GEcheance e(dues.GetBuffer());
            e.SetTypePiece(23);
            e.SetPrefixe("FA");
            e.SetNumero(number);
            e.SetNumEcheance(rank);
            e.SetMontant(amount);
            e.SetTotalDuPiece(total);
            ASSERT_GE(dues.Insert(), 0);
        };
        due(101, 1, 617.28, 0.0);
        due(101, 2, 617.28, 0.0);
        due(999, 1, 55.55, 55.55);
    }
    void TearDown() override {
        Stop();
        ShellTestFolder::TearDown();
    }
    void Start(std::vector<std::string> arguments) {
        m_app = std::make_unique<tx::test::ShellTestApp>(std::move(arguments));
        m_app->InitInstance();
    }
    void Stop() {
        if (m_app == nullptr)
            return;
        m_app->ExitInstance();
        m_app.reset();
    }
    static constexpr const char* kLeftBytes = "bytes of no meaning";
    // The external link, the reference, the transport mode, the reverse-charge mention and the
    // civility of every document, by key.
    static std::map<std::string, std::string> NewerFields() {
        std::map<std::string, std::string> fields;
        GDataTable documents{int(tx::rec::Piece::kTable)};
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
            const tx::rec::Piece piece(documents.GetBuffer());
            fields[DocumentKey(piece.TypePiece(), piece.Prefixe(), piece.Numero())] =
                std::string(piece.LienExterne()) + "|" + std::string(piece.Reference()) + "|" +
                std::to_string(piece.ModeTransport()) + "|" +
                std::string(piece.MentionAutoLiquidation()) + "|" + std::string(piece.Civilite());
        }
        return fields;
    }
    // The dossier made of dictionary `version` opened: the older invoice's newer fields read
    // `invoice`, the other documents' are empty.
    void ExpectNewerFieldsAfterUpgradeFrom(uint32_t version, const std::string& invoice) {
        MakeOlder(version);
        Start({m_dossier});
        ASSERT_TRUE(m_app->IsDossierOpen());
        const std::map<std::string, std::string> fields = NewerFields();
        ASSERT_EQ(fields.count("23 FA 101"), 1u);
        for (const auto& [key, text] : fields)
            EXPECT_EQ(text, key == "23 FA 101" ? invoice : "||0||") << key;
    }
    std::string Dictionary() const { return (m_data / "tarlen.dic").string(); }
    std::string Database() const { return (m_data / ESchema::kDatabaseName).string(); }

    // The shop sales an item of the older version held, made from its position.
    static double OldShopQuantity(int64_t pos) { return 2.5 * double(pos); }
    static double OldShopValue(int64_t pos) { return 1000.07 + 13.33 * double(pos); }

    // Reads the dossier as the program left it and what the upgrade must make of it.
    void RecordExpected() {
        std::map<std::string, double> totals;
        GDataTable documents{int(tx::rec::Piece::kTable)};
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
            const tx::rec::Piece piece(documents.GetBuffer());
            const std::string key = DocumentKey(piece.TypePiece(), piece.Prefixe(), piece.Numero());
            totals[key] = piece.NetTTC();
            EDate validity = piece.DateValidite();
            std::string follow = Follow(piece);
            if (piece.TypePiece() == 20) {
                validity = piece.DatePiece();
                validity.AddDays(30);
                if (piece.EtatTransfert() == 0 && piece.TypePieceSuite() != 0)
                    follow = "0/0";
            }
            m_expected["document " + key] = "valid " + Day(validity) + " version 5100/5100 net " +
                                            Money(piece.NetTTC()) + " follow " + follow;
        }
        GDataTable dues{int(tx::rec::GEcheance::kTable)};
        int found = 0;
        for (int32_t pos = dues.GetFirst(); pos >= 0; pos = dues.GetNext()) {
            const tx::rec::GEcheance due(dues.GetBuffer());
            const std::string key = DocumentKey(due.TypePiece(), due.Prefixe(), due.Numero());
            const auto total = totals.find(key);
            found += total != totals.end();
            m_expected[DueKey(due, pos)] =
                Money(total != totals.end() ? total->second : due.TotalDuPiece());
        }
        ASSERT_GT(found, 0) << "the demonstration dossier has due dates of its documents";
        GDataTable items{int(kItemTable)};
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            const tx::rec::Article item(items.GetBuffer());
            m_expected["item " + std::string(item.Code())] =
                std::string(item.Designation()) + " shop " + Money(OldShopQuantity(pos)) + " / " +
                Money(OldShopValue(pos)) + " rounding 1";
        }
    }
    static std::string Follow(const tx::rec::Piece& piece) {
        return std::to_string(piece.TypePieceSuite()) + "/" + std::to_string(piece.NumeroSuite());
    }
    static std::string DocumentKey(int kind, std::string_view prefix, int32_t number) {
        return std::to_string(kind) + " " + std::string(prefix) + " " + std::to_string(number);
    }
    static std::string DueKey(const tx::rec::GEcheance& due, int32_t pos) {
        return "due " + std::to_string(pos) + " of " +
               DocumentKey(due.TypePiece(), due.Prefixe(), due.Numero());
    }

    // The same reading of the upgraded dossier.
    static Expected Found() {
        Expected found;
        GDataTable documents{int(tx::rec::Piece::kTable)};
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
            const tx::rec::Piece piece(documents.GetBuffer());
            found["document " + DocumentKey(piece.TypePiece(), piece.Prefixe(), piece.Numero())] =
                "valid " + Day(piece.DateValidite()) + " version " +
                std::to_string(piece.VersionEcriture()) + "/" +
                std::to_string(piece.VersionCreation()) + " net " + Money(piece.NetTTC()) +
                " follow " + Follow(piece);
        }
        GDataTable dues{int(tx::rec::GEcheance::kTable)};
        for (int32_t pos = dues.GetFirst(); pos >= 0; pos = dues.GetNext()) {
            const tx::rec::GEcheance due(dues.GetBuffer());
            found[DueKey(due, pos)] = Money(due.TotalDuPiece());
        }
        GDataTable items{int(kItemTable)};
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            const tx::rec::Article item(items.GetBuffer());
            found["item " + std::string(item.Code())] =
                std::string(item.Designation()) + " shop " + Money(item.QteVentesTickets()) +
                " / " + Money(item.ValVentesTickets()) + " rounding " +
                std::to_string(item.bOldArrondi());
        }
        return found;
    }

    // Turns the dossier into one the older version `version` wrote: its dictionary at that
    // version with the user's name for the first item range, a renamed entry the program
    // names, and the layout of its item records; those records written in that layout.
    // `extra` is appended to the dictionary's statements.
    void MakeOlder(uint32_t version = kOlderVersion, const std::string& extra = {}) {
        {
            auto dico = DDicoHandler::Load(Dictionary().c_str(), 1);
            ASSERT_NE(dico, nullptr);
            dico->GetDico().SetVersion(version);
            auto* range = const_cast<DVariable*>(dico->GetDico().FindVariable("Article.Gamme1"));
            ASSERT_NE(range, nullptr);
            range->SetNativeHeader("Couleur");
            range->SetNativeDescription("Couleur de l'article");
            dico->GetDico().GetTable(kItemTable)->SetNativeHeader("Produits");
            ASSERT_TRUE(dico->Save());
        }
        std::ifstream in(Dictionary(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        text.erase(text.size() - 13); // the end line, written again below
        text += FormerLayoutText(kItemTable, kOldItemLength,
                                 "3629 8 double 9001 VentesMag.Qte\n"
                                 "3637 8 double 9002 VentesMag.Valeur\n") +
                extra;
        std::ofstream(Dictionary(), std::ios::binary | std::ios::trunc)
            << text << DictionaryEndLine(text);
        WriteOldRecords(kItemTable, kOldItemLength, [](int64_t pos, std::string& record) {
            // The fields the older version did not have yet were not there to be filled.
            record[2256] = 0;
            const double shop[2] = {OldShopQuantity(pos), OldShopValue(pos)};
            record.append(reinterpret_cast<const char*>(shop), sizeof shop);
        });
    }
    // The former layout of `table`: the program's fields where they are now, then `appended`
    // (one "<offset> <width> <type> <number> <name>" a line).
    static std::string FormerLayoutText(uint32_t table, uint32_t length,
                                        const std::string& appended) {
        std::ostringstream layout;
        layout << "former " << table << " " << length << "\n";
        const DDico program(tx::dico::CompiledDictionary());
        const DRubricTable* rubric = program.GetTable(table);
        for (const auto& v : rubric->GetVariables()) {
            const char* type = FormerTypeName(v->GetType());
            if (type == nullptr || v->IsComputed() || v->GetName().IsEmpty() ||
                v->GetStride() != v->GetElementWidth() ||
                v->GetOffset() + v->GetWidth() > std::min(length, rubric->GetRecordLength()))
                continue;
            layout << "formerfield " << table << " " << v->GetOffset() << " " << v->GetWidth()
                   << " " << type << " " << v->GetAccelerator() << " " << v->GetName().c_str()
                   << "\n";
        }
        std::istringstream lines(appended);
        for (std::string line; std::getline(lines, line);)
            layout << "formerfield " << table << " " << line << "\n";
        return layout.str();
    }
    // Every record of `table` as the older version stored it (`age` makes it from the
    // program's, by position), `length` bytes long.
    void WriteOldRecords(uint32_t number, uint32_t length,
                         const std::function<void(int64_t, std::string&)>& age) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
        std::vector<std::pair<int64_t, std::string>> rows;
        const std::string table = "t" + std::to_string(number);
        sqlite3_stmt* read = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db, ("SELECT pos, rec FROM " + table).c_str(), -1, &read, nullptr),
            SQLITE_OK);
        while (sqlite3_step(read) == SQLITE_ROW)
            rows.emplace_back(sqlite3_column_int64(read, 0),
                              std::string(static_cast<const char*>(sqlite3_column_blob(read, 1)),
                                          size_t(sqlite3_column_bytes(read, 1))));
        sqlite3_finalize(read);
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        for (auto& [pos, record] : rows) {
            age(pos, record);
            ASSERT_EQ(record.size(), length);
            sqlite3_stmt* write = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db,
                                         ("UPDATE " + table + " SET rec = ? WHERE pos = ?").c_str(),
                                         -1, &write, nullptr),
                      SQLITE_OK);
            sqlite3_bind_blob(write, 1, record.data(), int(record.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(write, 2, pos);
            ASSERT_EQ(sqlite3_step(write), SQLITE_DONE);
            sqlite3_finalize(write);
        }
        const std::string reclen = "UPDATE tx_tables SET reclen = " + std::to_string(length) +
                                   " WHERE number = " + std::to_string(number);
        ASSERT_EQ(sqlite3_exec(db, reclen.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Takes from the stored table `number` its keys from `first` on, as an older version that
    // did not declare them left it; `layout` is the catalogue's layout of the keys it keeps.
    void DropLaterKeys(uint32_t number, size_t first, const std::string& layout) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
        const std::string table = "t" + std::to_string(number);
        std::string sql = "BEGIN;";
        const DDico program(tx::dico::CompiledDictionary());
        for (size_t key = first; key < program.GetTable(number)->GetKeys().size(); ++key) {
            const std::string column = "k" + std::to_string(key);
            sql += "DROP INDEX " + table + "_" + column + "; ALTER TABLE " + table +
                   " DROP COLUMN " + column + ";";
        }
        sql += "UPDATE tx_tables SET layout = '" + layout +
               "' WHERE number = " + std::to_string(number) + "; COMMIT";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string DictionaryText() const {
        std::ifstream in(Dictionary(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // The texts of the open dossier's dictionary as the program shows them.
    static std::string Texts() {
        DDico& dico = ESchema::Current()->GetDicoHandler()->GetDico();
        const DDicoBase* range = dico.FindVariable("Article.Gamme1");
        return std::string(range->GetNativeHeader()) + " | " +
               range->GetNativeDescription().c_str() + " | " +
               dico.GetTable(kItemTable)->GetNativeHeader().c_str();
    }
    static std::string ProgramItemsHeader() {
        return DDico(tx::dico::CompiledDictionary())
            .GetTable(kItemTable)
            ->GetNativeHeader()
            .c_str();
    }

    void ExpectCompanyByteAfterUpgrade(uint32_t offset, uint8_t before, uint32_t older, int after);

    std::unique_ptr<tx::test::ShellTestApp> m_app;
    std::string m_dossier;
    std::filesystem::path m_data;
    Expected m_expected;
};

TEST_F(DossierUpgradeTest, AnOlderDossierOpensWithItsRecordsConvertedAndTheUserTextsKept) {
    MakeOlder();
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    const Expected found = Found();
    EXPECT_EQ(found, m_expected);
    // The quote is valid thirty days after its date, into the next month, and no longer
    // followed by an order it was never sent on to.
    bool quoteSeen = false;
    for (const auto& [key, text] : found)
        if (key == "document 20 DE 7") {
            quoteSeen = true;
            EXPECT_EQ(text.substr(0, text.find(" version")), "valid " + Day(EDate(2, 3, 2005)));
            EXPECT_EQ(text.substr(text.find(" follow")), " follow 0/0");
        }
    EXPECT_TRUE(quoteSeen);
    // The invoice's due dates carry its total; one whose document is gone keeps its own.
    std::vector<std::string> invoiceDues, orphanDues;
    for (const auto& [key, text] : found) {
        const auto ends = [&](const std::string& tail) {
            return key.size() > tail.size() &&
                   key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (ends(" of 23 FA 101"))
            invoiceDues.push_back(text);
        if (ends(" of 23 FA 999"))
            orphanDues.push_back(text);
    }
    EXPECT_EQ(invoiceDues, (std::vector<std::string>{"1234.56", "1234.56"}));
    EXPECT_EQ(orphanDues, (std::vector<std::string>{"55.55"}));
    GDataTable company{int(tx::rec::Societe::kTable)};
    ASSERT_GE(company.GetFirst(), 0);
    EXPECT_EQ(tx::rec::Societe(company.GetBuffer()).Option3372(), 30);

    EXPECT_EQ(Texts(), "Couleur | Couleur de l'article | " + ProgramItemsHeader());
    EXPECT_EQ(ESchema::Current()->GetDicoHandler()->GetVersion(),
              tx::dico::CompiledDictionary().version);
    const std::string saved = DictionaryText();
    EXPECT_NE(
        saved.find("\nversion " + std::to_string(tx::dico::CompiledDictionary().version) + "\n"),
        std::string::npos);
    EXPECT_EQ(saved.find("former"), std::string::npos);

    // A second start finds nothing left to convert: every figure stays as it is.
    Stop();
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Found(), m_expected);
    EXPECT_EQ(Texts(), "Couleur | Couleur de l'article | " + ProgramItemsHeader());
}

// The documents of a dictionary before 8001 had nothing where their external link lies now,
// nor before 8002 where their reference, transport mode and reverse-charge mention lie: the
// upgrade leaves them without; the party's civility always lay with its block and stays.
TEST_F(DossierUpgradeTest, TheDocumentsOfAnEarlierDictionaryHaveNothingInTheirNewerFields) {
    ExpectNewerFieldsAfterUpgradeFrom(8000, "||0||Madame");
}

TEST_F(DossierUpgradeTest, TheDocumentsOfTheLastDictionaryKeepTheirLinkAndGainTheirNewFields) {
    ExpectNewerFieldsAfterUpgradeFrom(8001, std::string(kLeftBytes) + "||0||Madame");
}

// The company byte at `offset` set to `before`, the dossier made as it was at `older`: the upgrade
// gives it `after`.
void DossierUpgradeTest::ExpectCompanyByteAfterUpgrade(uint32_t offset, uint8_t before,
                                                       uint32_t older, int after) {
    const auto companyByte = [offset] {
        GDataTable company{int(tx::rec::Societe::kTable)};
        const int32_t pos = company.GetFirst();
        return pos >= 0 ? int(company.GetBuffer()[offset]) : -1;
    };
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    {
        GDataTable company{int(tx::rec::Societe::kTable)};
        const int32_t pos = company.GetFirst();
        ASSERT_GE(company.RePos(pos, true), 0);
        company.GetBuffer()[offset] = before;
        ASSERT_GE(company.Update(pos), 0);
    }
    ASSERT_EQ(companyByte(), before);
    Stop();

    MakeOlder(older);
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(companyByte(), after);
}

// The party's name went into every transferred document's label before the company had a
// switch for it: an older dossier opens with the switch on, so its transfers keep their labels.
TEST_F(DossierUpgradeTest, AnEarlierDossierKeepsThePartysNameInItsTransferLabels) {
    ExpectCompanyByteAfterUpgrade(tx::rec::Societe::kLibellePieceNomOffset, 0, 8002, 1);
}

// The switch that lets a saved invoice's dates change lies where earlier versions kept nothing:
// an older dossier starts without it.
TEST_F(DossierUpgradeTest, AnEarlierDossierDoesNotLetSavedInvoicesDatesChange) {
    ExpectCompanyByteAfterUpgrade(tx::rec::Societe::kDateFactureModifiableOffset, 1, 8003, 0);
}

// The towns gained their department, and with it an order by country and department, in one
// step; the departments an order by country and name. A dossier of the dictionary before, whose
// dictionary tells nothing of the towns' shorter records, opens with its towns grown, none in a
// department yet, and both new orders read.
TEST_F(DossierUpgradeTest, TheTownsAndDepartmentsOfAnEarlierDictionaryGainTheirNewOrders) {
    constexpr uint32_t kTowns = tx::rec::Villes::kTable, kDepartments = tx::rec::Depart::kTable;
    constexpr uint32_t kOldTownLength = 45;
    const auto replace = [](uint32_t number, const auto& put) {
        GDataTable table{int(number)};
        while (table.GetFirst() >= 0)
            ASSERT_TRUE(table.DeleteOne());
        put(table);
    };
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    replace(kTowns, [](GDataTable& towns) {
        for (const auto& [code, name, country] :
             {std::tuple("75001", "Paris", 1), std::tuple("69001", "Lyon", 1),
              std::tuple("1200", "Geneve", 2)}) {
            towns.InitBuffer();
            tx::rec::Villes town(towns.GetBuffer());
            town.SetCodePostal(code);
            town.SetVille(name);
            town.SetPaysVille(int16_t(country));
            ASSERT_GE(towns.Insert(), 0);
        }
    });
    replace(kDepartments, [](GDataTable& departments) {
        for (const auto& [code, name] :
             {std::pair("75", "Paris"), std::pair("69", "Rhone"), std::pair("01", "Ain")}) {
            departments.InitBuffer();
            tx::rec::Depart department(departments.GetBuffer());
            department.SetCodeDepart(code);
            department.SetLibelleDepart(name);
            department.SetCodePays(1);
            ASSERT_GE(departments.Insert(), 0);
        }
    });
    Stop();
    MakeOlder(8004);
    WriteOldRecords(kTowns, kOldTownLength,
                    [](int64_t, std::string& record) { record.resize(kOldTownLength); });
    DropLaterKeys(kTowns, 2, "dd0");
    DropLaterKeys(kDepartments, 1, "u0");

    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    const auto walk = [](uint32_t number, int key, const auto& show) {
        std::string shown;
        GDataTable table{int(number)};
        table.SetCurKey(key);
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            shown += show(table.GetBuffer()) + " ";
        return shown;
    };
    const auto town = [](unsigned char* buffer) {
        const tx::rec::Villes t(buffer);
        return std::string(t.CodePostal()) + "/" + std::string(t.CodeDepart());
    };
    EXPECT_EQ(walk(kTowns, 2, town), "75001/ 69001/ 1200/ ");
    {
        GDataTable towns{int(kTowns)};
        char key[12] = {1};
        std::strcpy(key + 2, "69001");
        ASSERT_GE(towns.GetEqual(0, key, sizeof key), 0);
        tx::rec::Villes(towns.GetBuffer()).SetCodeDepart("69");
        ASSERT_GE(towns.Update(), 0);
    }
    EXPECT_EQ(walk(kTowns, 2, town), "75001/ 69001/69 1200/ ");
    EXPECT_EQ(walk(kDepartments, 1,
                   [](unsigned char* buffer) {
                       return std::string(tx::rec::Depart(buffer).LibelleDepart());
                   }),
              "Ain Paris Rhone ");
}

TEST_F(DossierUpgradeTest, AnUpgradeThatFailsHalfWayLeavesTheOlderDossierWhole) {
    // The countries' stored records are not as long as the layout the dictionary gives them:
    // the items are rewritten first, then the countries fail.
    MakeOlder(kOlderVersion, "former 1991 20\n");
    const std::string olderDictionary = DictionaryText();
    ModalScript script;
    script.ExpectMessageBox(IDOK, "rence 11)");
    Start({m_dossier});
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(m_app->IsDossierOpen());
    Stop();
    EXPECT_EQ(DictionaryText(), olderDictionary);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* length = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT reclen FROM tx_tables WHERE number = 1116", -1,
                                 &length, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(length), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(length, 0), int64_t(kOldItemLength));
    sqlite3_finalize(length);
    sqlite3_close(db);

    // Without the fault, the same dossier upgrades whole.
    std::string repaired = olderDictionary;
    repaired.erase(repaired.size() - 13);
    repaired.erase(repaired.find("former 1991 20\n"), std::strlen("former 1991 20\n"));
    std::ofstream(Dictionary(), std::ios::binary | std::ios::trunc)
        << repaired << DictionaryEndLine(repaired);
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Found(), m_expected);
    EXPECT_EQ(Texts(), "Couleur | Couleur de l'article | " + ProgramItemsHeader());
}

TEST_F(DossierUpgradeTest, AVersion3000CustomerGivesItsContactAndAddressesRecordsOfTheirOwn) {
    // The customers' layout of that version: the program's fields, then the contacts the
    // customer carried, of which the first customer filled only the third, and its periodic
    // invoicing settings.
    constexpr uint32_t kCustomers = tx::rec::Client::kTable;
    constexpr uint32_t kOldCustomerLength = 2134 + 179;
    int64_t first = -1;
    std::string code;
    bool billing = false, delivery = false;
    WriteOldRecords(kCustomers, kOldCustomerLength, [&](int64_t pos, std::string& record) {
        if (first < 0 || pos < first) {
            first = pos;
            code = record.c_str();
            billing = record[63] != 0 || record[164] != 0 || record[174] != 0;
            delivery = record[210] != 0 || record[311] != 0 || record[321] != 0;
        }
        record.append(179, '\0');
    });
    WriteOldRecords(kCustomers, kOldCustomerLength, [&](int64_t pos, std::string& record) {
        if (pos != first)
            return;
        record.replace(2134, 10, "Mme Durand");
        record.replace(2216, 17, "durand@example.fr");
        const char periodic[] = {1, 3, 1, 2, char(2005 & 0xFF), char(2005 >> 8), 23, 0, 'F', 'A'};
        record.replace(2296, sizeof periodic, periodic, sizeof periodic);
        const int32_t number = 101;
        record.replace(2309, sizeof number, reinterpret_cast<const char*>(&number), sizeof number);
    });
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(billing) << "the first customer has an address to move";
    MakeOlder(3000, FormerLayoutText(kCustomers, kOldCustomerLength,
                                     "2134 82 text 9101 Contact2Interloc\n"
                                     "2216 80 text 9102 Contact2.EMail\n"
                                     "2296 1 flag 9103 bGenererFact\n"
                                     "2297 1 byte 9104 Frequence\n"
                                     "2298 4 date 9105 DateDebut\n"
                                     "2302 2 text 9106 TypePiece\n"
                                     "2304 5 text 9107 Piece.Prefixe\n"
                                     "2309 4 long 9108 Piece.Numero\n"));
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());

    // The contacts table holds the one contact rebuilt from its owner, principal, linked to the
    // addresses its owner's blocks gave.
    const uint8_t deliveryNumber = delivery ? (billing ? 2 : 1) : 0;
    std::vector<std::string> contacts;
    GDataTable contactTable{int(tx::rec::Contacts::kTable)};
    for (int32_t pos = contactTable.GetFirst(); pos >= 0; pos = contactTable.GetNext()) {
        const tx::rec::Contacts c(contactTable.GetBuffer());
        contacts.push_back(std::to_string(c.TypeTiers()) + " " + std::string(c.CodeTiers()) + " " +
                           std::string(c.Interlocuteur()) + " " + std::string(c.Email()) +
                           " principal " + std::to_string(c.bPrincipal1()) + " linked " +
                           std::to_string(c.bPrincipal2()) + " addresses " +
                           std::to_string(c.NumAdresseFact()) + "/" +
                           std::to_string(c.NumAdresseLiv()));
    }
    EXPECT_EQ(contacts, (std::vector<std::string>{
                            "0 " + code + " Mme Durand durand@example.fr principal 1 linked 1 " +
                            "addresses " + std::to_string(billing ? 1 : 0) + "/" +
                            std::to_string(deliveryNumber)}));
    std::vector<int> numbers;
    GDataTable addressTable{int(tx::rec::Adresses::kTable)};
    for (int32_t pos = addressTable.GetFirst(); pos >= 0; pos = addressTable.GetNext()) {
        const tx::rec::Adresses a(addressTable.GetBuffer());
        if (a.TypeTiers() == 0 && a.CodeTiers() == code)
            numbers.push_back(a.NumAdresse());
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expectedNumbers;
    if (billing)
        expectedNumbers.push_back(1);
    if (delivery)
        expectedNumbers.push_back(deliveryNumber);
    EXPECT_EQ(numbers, expectedNumbers);
    // Its periodic invoicing became settings of their own.
    std::vector<std::string> periodic;
    GDataTable settings{int(tx::rec::FactPeriode::kTable)};
    for (int32_t pos = settings.GetFirst(); pos >= 0; pos = settings.GetNext()) {
        const tx::rec::FactPeriode f(settings.GetBuffer());
        if (f.CodeTiers() == code)
            periodic.push_back(
                std::to_string(f.TypeTiers()) + " every " + std::to_string(f.Frequence()) +
                " from " + Day(f.DateDebut()) + " as " + std::to_string(f.TypePiece()) + " " +
                std::string(f.PiecePrefixe().substr(0, 2)) + " " + std::to_string(f.PieceNumero()));
    }
    EXPECT_EQ(periodic, (std::vector<std::string>{"0 every 3 from " + Day(EDate(1, 2, 2005)) +
                                                  " as 23 FA 101"}));
    // The till receipt of that version is a stock exit now.
    const Expected found = Found();
    EXPECT_EQ(found.count("document 25 TK 3"), 1u);
    EXPECT_EQ(found.count("document 24 TK 3"), 0u);
}

TEST_F(DossierUpgradeTest, TheNoteOfAVersion500DocumentBecomesItsText) {
    constexpr uint32_t kDocuments = tx::rec::Piece::kTable;
    constexpr uint32_t kOldDocumentLength = 10680 + 64;
    const unsigned char invoice[9] = {23, 'F', 'A', 0, 0, 101, 0, 0, 0};
    WriteOldRecords(kDocuments, kOldDocumentLength, [&](int64_t, std::string& record) {
        const bool noted = std::memcmp(record.data(), invoice, sizeof invoice) == 0;
        record.append(64, '\0');
        if (noted)
            record.replace(10680, 16, "Livrer le matin.");
    });
    MakeOlder(500, FormerLayoutText(kDocuments, kOldDocumentLength, "10680 64 text 9201 Infos\n"));
    Start({m_dossier});
    ASSERT_TRUE(m_app->IsDossierOpen());
    std::vector<std::string> notes;
    GDataTable texts{int(tx::rec::PieceTxt::kTable)};
    texts.ReadBlobs(true);
    for (int32_t pos = texts.GetFirst(); pos >= 0; pos = texts.GetNext()) {
        const EBlobValue& blob = texts.GetBlob(0);
        Chaine text(blob.GetData(), int(blob.GetSize()));
        notes.push_back(std::string(reinterpret_cast<const char*>(texts.GetBuffer()), 3) + " " +
                        text.RtfToText().c_str());
    }
    EXPECT_EQ(notes, (std::vector<std::string>{std::string("\x17"
                                                           "FA") +
                                               " Livrer le matin."}));
}

} // namespace
