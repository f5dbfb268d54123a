// One transfer of six documents written in every accounting program's file the transfer offers:
// each file read back by its own layout carries every entry of the run, to the cent, on its
// document, and every document balances. The parties' names hold the separators and quotes of
// the formats, which must not break a line.
#include "tests/accounting/AccountingTransferFixture.h"

#include "accounting/transfer/TransfertRun.h"
#include "dictionary/rec/Transfert.h"
#include "tests/support/DossierIdentity.h"

#include <ostream>
#include <regex>
#include <variant>

namespace tx::test {
namespace {

using tx::accounting::ResultatExport;

// Debits and credits in cents, and the number of entries, of one document.
struct Totals {
    int64_t debit = 0, credit = 0;
    int entries = 0;
    bool operator==(const Totals&) const = default;
};
using ByDocument = std::map<std::string, Totals>;

std::ostream& operator<<(std::ostream& out, const Totals& t) {
    return out << t.debit << " debit, " << t.credit << " credit in " << t.entries << " entries";
}

void Add(ByDocument& totals, std::string reference, int64_t debit, int64_t credit) {
    reference.erase(reference.find_last_not_of(' ') + 1);
    Totals& t = totals[reference];
    t.debit += debit;
    t.credit += credit;
    ++t.entries;
}

int64_t Cents(std::string amount) {
    std::replace(amount.begin(), amount.end(), ',', '.');
    return std::llround(std::stod(amount) * 100);
}

// A line's fields between `separator`s; with `quotes`, a field may be quoted and its doubled
// quotes are one.
std::vector<std::string> Fields(const std::string& line, char separator, bool quotes) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quotes && c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (quotes && c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Where a separated format keeps its entry's fields: `count` of them, the reference, the amount
// and its sense ('D' or 'C'; "1"/"-1" for `signs`), or a debit and a credit (sense -1).
struct Separated {
    char separator;
    bool quotes;
    size_t count, reference, amount;
    int sense;
    bool signs = false;
    // Lines before the entries.
    size_t header = 0;
    // Only lines starting so are entries.
    const char* start = "";
};

ByDocument Read(const std::vector<std::string>& lines, const Separated& layout) {
    ByDocument totals;
    for (size_t i = layout.header; i < lines.size(); ++i) {
        if (lines[i].rfind(layout.start, 0) != 0)
            continue;
        const std::vector<std::string> f = Fields(lines[i], layout.separator, layout.quotes);
        EXPECT_EQ(f.size(), layout.count) << lines[i];
        if (f.size() != layout.count)
            continue;
        const int64_t amount = Cents(f[layout.amount]);
        if (layout.sense < 0) {
            Add(totals, f[layout.reference], amount, Cents(f[layout.amount + 1]));
            continue;
        }
        const bool debit =
            layout.signs ? f[size_t(layout.sense)] == "1" : f[size_t(layout.sense)] == "D";
        Add(totals, f[layout.reference], debit ? amount : 0, debit ? 0 : amount);
    }
    return totals;
}

// A fixed-width format's entries: the lines matching `pattern`, whose groups are the reference,
// then the sense and the amount, or the debit and the credit in cents.
struct Fixed {
    const char* pattern;
    bool debitCredit = false;
};

ByDocument Read(const std::vector<std::string>& lines, const Fixed& layout) {
    const std::regex entry(layout.pattern);
    ByDocument totals;
    std::smatch m;
    for (const std::string& line : lines) {
        if (!std::regex_match(line, m, entry))
            continue;
        if (layout.debitCredit) {
            Add(totals, m[1], std::stoll(m[2]), std::stoll(m[3]));
            continue;
        }
        const int64_t amount = Cents(m[3]);
        Add(totals, m[1], m[2] == "D" ? amount : 0, m[2] == "D" ? 0 : amount);
    }
    return totals;
}

class TransferFormatsTest : public AccountingTransferTest {
protected:
    // The run's own entries, by document.
    static ByDocument RunTotals(tx::accounting::TransfertRun& run) {
        ByDocument totals;
        GDataTable& entries = run.Ecritures();
        for (int32_t pos = entries.GetFirst(); pos >= 0; pos = entries.GetNext()) {
            const tx::rec::Transfert r(entries.GetBuffer());
            Add(totals, std::string(r.Reference()), std::llround(r.Debit() * 100),
                std::llround(r.Credit() * 100));
        }
        return totals;
    }
    // A document's NomTiers renamed, as typed on it.
    static void Rename(const sPieceKey& key, const char* name) {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        pieces.Rec().SetNomTiers(name);
        ASSERT_GE(pieces.GDataTable::Update(), 0);
    }
};

TEST_F(TransferFormatsTest, SixDocumentsBalanceToTheCentInEveryFormat) {
    ChangeCompany([](tx::rec::Societe company) { company.SetLibellePieceNom(1); });
    // The formats whose header names the firm.
    ChangeDossierIdentity(
        [](sInfos& identity) { identity.SetText(infos::kRaisonSociale, "Atelier Dupont"); });
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("CLI0042");
    customers.Rec().SetsCliRaisonSoc("Martin; \"Fr\xe8res\", Fils");
    customers.Rec().SetCompteComptable("411MARTIN");
    ASSERT_GE(customers.GDataTable::Insert(), 0);
    // Three invoices at both rates with prices whose VAT rounds, a credit note, a supplier
    // invoice and a supplier credit note.
    Invoice(1, {{"VIS12", "Vis", 3, 10.335, 1}, {"LIV", "Livre", 2, 12.495, 2}});
    Rename(Invoice(2, {{"ECR8", "Ecrous", 7, 1.19, 1}}), "Martin; \"Fr\xe8res\", Fils");
    Invoice(3, {{"VIS12", "Vis", 1, 0.125, 1}, {"ECR8", "Ecrous", 3, 0.335, 2}});
    Document(tx::documents::kFacture, "AV", 4, {{"VIS12", "Vis", -2, 10.335, 1}});
    Document(tx::documents::kFactureFournisseur, "AC", 5, {{"VIS12", "Vis", 10, 4.125, 1}});
    Rename(
        Document(tx::documents::kFactureFournisseur, "AF", 6, {{"ECR8", "Ecrous", -4, 0.995, 1}}),
        "Grossiste, \"Nord\"; Est");

    // Transfer type, its file's name, how its entries read back.
    const Separated qvx{',', true, 11, 6, 7, 8, false, 2};
    const struct {
        int type;
        const char* file;
        std::variant<Separated, Fixed> layout;
    } cases[] = {
        {0, "qvx.txt", qvx},
        {11, "gestimum.txt", qvx},
        {1, "expert.txt", Separated{',', true, 12, 6, 7, 10}},
        {3, "api.txt", Separated{';', false, 9, 2, 6, 7, true}},
        {4, "ccmx.txt", Separated{',', true, 11, 6, 7, -1}},
        {8, "coteouest.txt", Separated{';', false, 8, 5, 6, -1, false, 0, "EC;"}},
        {9, "coalaexpert.txt", Separated{';', false, 11, 4, 8, 7, false, 6, "E;"}},
        {12, "pomo.txt", Separated{',', false, 11, 2, 6, 5}},
        {6, "ciel.txt",
         Fixed{R"re(\d{5}.{2}\d{16}(.{12}).{36}(?=.{13}([DC])) *([-\d.]+)[DC].*)re"}},
        {7, "coala.txt",
         Fixed{R"re(\t\S+ \S+ \S+ "([^"]*)" "[^"]*" ([DC]) ([-\d.]+) . "[^"]*")re"}},
        {5, "SI00001.TRT", Fixed{R"re(E\d\d.{30}(.{11})N(\d{13})(\d{13}).*)re", true}},
        {10, "PGI00001.TRA",
         Fixed{R"re(.{3}\d{8}(?:FC|FF|OD).{35}(.{35}).{46}([DC]) *([\d,]+)N.*)re"}},
    };
    const tx::accounting::OptionsExport options{
        EDate(1, 1, 2026), EDate(31, 12, 2026), 10, {"411", "401"}};
    ByDocument expected;
    for (const auto& c : cases) {
        tx::accounting::ParamTransfert param;
        param.dateDebut = EDate(1, 2, 2026);
        param.dateFin = EDate(28, 2, 2026);
        param.ExercicesDepuisPeriode();
        param.ventes = param.achats = true;
        param.typeTransfert = c.type;
        tx::accounting::TransfertRun run;
        ASSERT_TRUE(run.TransfererPieces(param, false)) << c.type;
        EXPECT_FALSE(run.AExclus()) << c.type;
        expected = RunTotals(run);
        const std::string path = (m_folder / c.file).string();
        ASSERT_EQ(run.Exporter(path.c_str(), c.type, options), ResultatExport::Ecrit) << c.file;
        EXPECT_EQ(std::visit([&path](const auto& layout) { return Read(FileLines(path), layout); },
                             c.layout),
                  expected)
            << c.file;
    }
    ASSERT_EQ(expected.size(), 6u);
    for (const auto& [reference, totals] : expected) {
        EXPECT_EQ(totals.debit, totals.credit) << reference;
        EXPECT_GT(totals.debit, 0) << reference;
    }
}

} // namespace
} // namespace tx::test
