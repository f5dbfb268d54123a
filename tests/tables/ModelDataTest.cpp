// The model data the program ships, and a new dossier filled from it: the countries with their
// intra-EU mark, the French departments, postal codes and towns, the currencies with the euro,
// the payment methods of every kind; the new dossier's default country is France, its currency
// has a rate, its payment methods carry its accounts and a postal code finds its town; the reset
// of the postal codes, departments and countries restores them.
#include "tables/reference/ModelData.h"
#include "core/NativePath.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "platform/engine/EDataTable.h"
#include "tables/TableClasses.h"
#include "tables/reference/CHistDev.h"
#include "tables/reference/CVilles.h"

#include "tests/support/ReferenceFixture.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

using tx::tables::ModelCountries;
using tx::tables::ModelCurrencies;

constexpr int16_t kFranceNumber = 250; // ISO 3166-1 numeric code

// The records of a shipped model file, as their buffers.
std::vector<std::vector<unsigned char>> ModelRecords(uint32_t table) {
    static const DDico dico(tx::dico::CompiledDictionary());
    const DRubricTable* rubric = dico.GetTable(table);
    const std::string path =
        tx::core::NativePath(tx::tables::ModelDataFolder().GetResolvedPath(rubric->GetFileName()));
    std::vector<std::vector<unsigned char>> records;
    if (!std::filesystem::is_regular_file(path))
        return records;
    EDataTable file;
    if (!file.Open(rubric, Chaine(path.c_str()), 254, false, nullptr))
        return records;
    for (int32_t pos = file.GetFirst(); pos >= 0; pos = file.GetNext())
        records.emplace_back(file.GetBuffer(), file.GetBuffer() + rubric->GetRecordLength());
    return records;
}

TEST(ModelDataFiles, HoldEveryReferenceTable) {
    const struct {
        const char* what;
        uint32_t table;
        size_t fewest, most;
    } cases[] = {
        {"countries", tx::rec::Pays::kTable, 240, 260},
        {"departments: 96 in metropolitan France, 5 overseas, Saint-Pierre-et-Miquelon",
         tx::rec::Depart::kTable, 102, 102},
        {"postal codes and towns", tx::rec::Villes::kTable, 30000, 45000},
        {"currencies in use", tx::rec::Devises::kTable, 140, 180},
        {"payment methods, one of each kind", tx::rec::ModeRegl::kTable, 11, 11},
    };
    for (const auto& c : cases) {
        const size_t count = ModelRecords(c.table).size();
        EXPECT_GE(count, c.fewest) << c.what;
        EXPECT_LE(count, c.most) << c.what;
    }
}

TEST(ModelDataFiles, CountriesCarryTheirIsoCodeAndTheIntraEuMark) {
    std::map<std::string, InfoPays> byCode;
    std::set<std::string> members;
    for (const InfoPays& country : ModelCountries()) {
        byCode[country.codeIso.c_str()] = country;
        if (country.drapeau != 0)
            members.insert(country.codeIso.c_str());
    }
    ASSERT_EQ(byCode.count("FR"), 1u);
    EXPECT_STREQ(byCode["FR"].nom.c_str(), "FRANCE");
    EXPECT_EQ(byCode["FR"].numero, kFranceNumber);
    EXPECT_STREQ(byCode["DE"].nom.c_str(), "ALLEMAGNE");
    EXPECT_STREQ(byCode["US"].nom.c_str(), "\xC9TATS-UNIS") << "French name, upper case";
    // Where iso-codes has no French for the usual name, CLDR's French name.
    EXPECT_STREQ(byCode["SY"].nom.c_str(), "SYRIE");
    EXPECT_STREQ(byCode["TR"].nom.c_str(), "TURQUIE");
    EXPECT_STREQ(byCode["CI"].nom.c_str(), "C\xD4TE D'IVOIRE");
    EXPECT_EQ(members.size(), 27u);
    for (const char* member : {"FR", "DE", "BE", "IT", "ES", "IE", "HR"})
        EXPECT_EQ(members.count(member), 1u) << member;
    for (const char* outside : {"CH", "GB", "NO", "MC", "US"})
        EXPECT_EQ(members.count(outside), 0u) << outside;
}

TEST(ModelDataFiles, CurrenciesHoldTheEuroWithItsSymbol) {
    std::map<std::string, InfoDevise> byCode;
    for (const InfoDevise& currency : ModelCurrencies())
        byCode[currency.code.c_str()] = currency;
    ASSERT_EQ(byCode.count("EUR"), 1u);
    EXPECT_STREQ(byCode["EUR"].libelle.c_str(), "Euro");
    EXPECT_STREQ(byCode["EUR"].symbole.c_str(), "\x80");
    EXPECT_STREQ(byCode["CHF"].libelle.c_str(), "Franc suisse");
    EXPECT_EQ(byCode.count("XAU"), 0u) << "gold is no currency a document is made in";
    // The words of an amount in the currency: its unit's plural and singular, and its cents.
    std::map<std::string, std::pair<std::string, std::string>> words;
    for (auto& record : ModelRecords(tx::rec::Devises::kTable)) {
        const tx::rec::Devises currency(record.data());
        words[std::string(currency.Code())] = {std::string(currency.NomUnite()),
                                               std::string(currency.NomSousUnite())};
    }
    EXPECT_EQ(words["CHF"], std::make_pair(std::string("francs suisses,franc suisse"),
                                           std::string("centimes,centime")));
    EXPECT_EQ(words["JPY"].second, "") << "a currency without decimals has no cents";
}

TEST(ModelDataFiles, PaymentMethodsAreOneOfEachKind) {
    std::map<int, std::string> byKind;
    for (auto& record : ModelRecords(tx::rec::ModeRegl::kTable)) {
        const tx::rec::ModeRegl method(record.data());
        byKind[method.TypeModeRegl()] = std::string(method.CodeModeRegl());
    }
    ASSERT_EQ(byKind.size(), 11u);
    EXPECT_EQ(byKind[0], "CHQ");
    EXPECT_EQ(byKind[3], "CB");
    EXPECT_EQ(byKind[4], "ESP");
    EXPECT_EQ(byKind[8], "VRT");
    EXPECT_EQ(byKind[10], "ECART");
}

class ModelDataTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        tx::tables::RegisterTableClasses();
    }
};

TEST_F(ModelDataTest, ANewDossierTakesTheModelDataAndTheResetTakesItAgain) {
    ASSERT_TRUE(tx::tables::FillNewDossier());
    for (uint32_t table : tx::tables::ModelDataTables())
        EXPECT_EQ(EDataTable(int(table)).GetNbDatas(true), int64_t(ModelRecords(table).size()))
            << "table " << table;
    EXPECT_EQ(AppTables::Get().ListePays.size(), ModelCountries().size());
    EXPECT_EQ(societe->Rec().PaysDefaut(), kFranceNumber);

    // The dossier's currency has its rate: documents can be entered.
    CHistDev rates;
    rates.SetRangeDevise(AppTables::Get().DeviseDossier());
    ASSERT_GE(rates.GetFirst(), 0);
    EXPECT_EQ(rates.Rec().Taux(), 1.0);

    // Each payment method keeps its kind, the cheque's 0 included, and carries the dossier's
    // accounts, as one made on its card does.
    std::map<std::string, int> shippedKinds, dossierKinds;
    for (auto& record : ModelRecords(tx::rec::ModeRegl::kTable)) {
        const tx::rec::ModeRegl method(record.data());
        shippedKinds[std::string(method.CodeModeRegl())] = method.TypeModeRegl();
    }
    EDataTable methods(tx::rec::ModeRegl::kTable);
    for (int32_t pos = methods.GetFirst(); pos >= 0; pos = methods.GetNext()) {
        const tx::rec::ModeRegl method(methods.GetBuffer());
        dossierKinds[std::string(method.CodeModeRegl())] = method.TypeModeRegl();
    }
    EXPECT_EQ(dossierKinds, shippedKinds);
    ASSERT_GE(methods.GetEqual(0, "CHQ\0\0\0", 7), 0);
    EXPECT_EQ(tx::rec::ModeRegl(methods.GetBuffer()).CompteEncaissement(),
              societe->Rec().CompteDefaut10());

    // The postal code finds its town in the dossier's country.
    CVilles towns;
    unsigned char key[12] = {};
    std::memcpy(key, &kFranceNumber, 2);
    std::memcpy(key + 2, "69002", 5);
    ASSERT_GE(towns.GetEqual(0, key, sizeof key), 0);
    EXPECT_EQ(towns.Rec().Ville(), "Lyon");
    EXPECT_EQ(towns.Rec().CodeDepart(), "69");
    // An overseas collectivity's towns too.
    std::memcpy(key + 2, "97500", 5);
    ASSERT_GE(towns.GetGreaterEqual(0, key, 7), 0);
    EXPECT_EQ(towns.Rec().CodePostal(), "97500");
    EXPECT_EQ(towns.Rec().CodeDepart(), "975");

    // The reset of the postal codes, departments and countries takes their records again.
    EDataTable countries(tx::rec::Pays::kTable);
    ASSERT_GE(countries.GetFirst(), 0);
    ASSERT_TRUE(countries.DeleteOne());
    const std::vector<uint32_t> reset = {tx::rec::Villes::kTable, tx::rec::Depart::kTable,
                                         tx::rec::Pays::kTable};
    ASSERT_TRUE(tx::tables::ReplaceReferenceTables(tx::tables::ModelDataFolder(), reset));
    for (uint32_t table : reset)
        EXPECT_EQ(EDataTable(int(table)).GetNbDatas(true), int64_t(ModelRecords(table).size()))
            << "table " << table;
}

} // namespace
