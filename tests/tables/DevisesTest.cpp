// Currencies: rates by date, conversions, the deletion of a currency with its rates, the
// symbols given to known currencies, the currency combo box and amounts in words.
#include "tables/reference/CDevises.h"

#include "tests/support/ReferenceFixture.h"

namespace {

class DevisesTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        devises = std::make_unique<CDevises>();
        dossier = AppTables::Get().DeviseDossier();
        // The conversion cases need the code of the dossier currency. A fatal failure here keeps
        // the test body from running.
        ASSERT_FALSE(dossier.IsEmpty());
    }

    // The new currency stays current after the insert, so a test can go on to change it through
    // Rec(). A non-zero value of `in` marks a currency of the euro zone, which the combo box can
    // hide.
    int32_t AddCurrency(const char* code, const char* label, int32_t in = 0,
                        const char* symbol = "") {
        devises->InitBuffer();
        devises->Rec().SetCode(code);
        devises->Rec().SetLibelle(label);
        devises->Rec().SetDeviseIN(in);
        devises->Rec().SetSymbole(symbol);
        return devises->Insert();
    }
    // Returns void because ASSERT_GE needs it. Rates go to the history table and not to the
    // currency record.
    void AddRate(const char* code, EDate date, double rate) {
        ASSERT_GE(devises->Historique().SetTaux(Chaine(code), date, rate), 0);
    }
    // Counts through a table object of its own, so the range set here does not disturb the history
    // that devises holds.
    int64_t RateCount(const char* code) {
        CHistDev h;
        h.SetRangeDevise(Chaine(code));
        return h.GetNbRangeDatas();
    }
    // The key is four bytes long: three letters and the terminator. The rate look-ups and the
    // delete work on the currency made current here.
    void Select(const char* code) { ASSERT_GE(devises->GetEqual(0, code, 4), 0); }

    std::unique_ptr<CDevises> devises;
    Chaine dossier;
};

TEST_F(DevisesTest, RateAtADateTakesThatDateElseEarlierElseLater) {
    AddCurrency("USD", "Dollar");
    AddRate("USD", EDate(1, 3, 2024), 1.10);
    AddRate("USD", EDate(1, 6, 2024), 1.20);
    AddCurrency("JPY", "Yen");
    // 15 April lies between two rates and takes the earlier one, 1.10. A date after the last rate
    // keeps 1.20. Only a date before the first rate, as in 2020, looks forward, to 1.10.
    struct Case {
        EDate date;
        double rate;
    } cases[] = {{EDate(1, 3, 2024), 1.10},
                 {EDate(15, 4, 2024), 1.10},
                 {EDate(1, 6, 2024), 1.20},
                 {EDate(1, 1, 2030), 1.20},
                 {EDate(1, 1, 2020), 1.10}};
    for (const Case& c : cases) {
        // GetTauxDate takes no code, so the currency is selected again before each call.
        Select("USD");
        EXPECT_DOUBLE_EQ(devises->GetTauxDate(c.date), c.rate)
            << c.date.year << "-" << int(c.date.month);
    }
    Select("JPY");
    EXPECT_EQ(devises->GetTauxDate(EDate(1, 3, 2024)), 0.0) << "no rate at all";
}

// Between two currencies the result is the second rate over the first, and the invert flag turns
// it over: with USD at 2 and GBP at 5, 5 / 2 = 2.5 and 2 / 5 = 0.4. Towards the dossier currency
// the first rate is returned as it is.
TEST_F(DevisesTest, ConversionRule) {
    AddCurrency("USD", "Dollar");
    AddCurrency("GBP", "Livre");
    AddCurrency("JPY", "Yen");
    AddRate("USD", EDate(1, 1, 2024), 2.0);
    AddRate("GBP", EDate(1, 1, 2024), 5.0);
    // A month after the rates were entered, so each conversion has to fall back on the earlier
    // date.
    const EDate d(1, 2, 2024);
    struct Case {
        const char* from;
        const char* to;
        bool invert;
        double expected;
    } cases[] = {
        {"JPY", "JPY", false, 1.0}, // itself, even without a rate
        {"USD", dossier.c_str(), false, 2.0},
        {"USD", dossier.c_str(), true, 2.0}, // the invert flag is ignored towards the dossier
        {"USD", "GBP", false, 2.5},
        {"USD", "GBP", true, 0.4},
        {"JPY", "USD", false, 0.0}, // no rate for the first currency
        {"JPY", "USD", true, 0.0},
        {"USD", "XXX", false, 2.0}, // unknown second currency keeps the first rate
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(devises->GetTauxConversion(Chaine(c.from), Chaine(c.to), d, c.invert),
                         c.expected)
            << c.from << "->" << c.to << " invert " << c.invert;
}

TEST_F(DevisesTest, DeletingACurrencyDeletesItsRatesOnly) {
    AddCurrency("USD", "Dollar");
    AddCurrency("GBP", "Livre");
    AddRate("USD", EDate(1, 1, 2024), 2.0);
    AddRate("USD", EDate(1, 2, 2024), 2.1);
    AddRate("GBP", EDate(1, 1, 2024), 5.0);
    Select("USD");
    // DeleteOne takes a position, here that of the currency just selected. The history rows of USD
    // must go with it while those of GBP stay.
    ASSERT_TRUE(devises->DeleteOne(devises->GetCurrent()));
    EXPECT_EQ(RateCount("USD"), 0);
    EXPECT_EQ(RateCount("GBP"), 1);
    EXPECT_LT(devises->GetEqual(0, "USD", 4), 0);
    // The shared list has to follow the delete at once; no reload is asked for here.
    ASSERT_EQ(AppTables::Get().ListeDevises.size(), 1u);
    EXPECT_EQ(AppTables::Get().ListeDevises[0].code, "GBP");
}

TEST_F(DevisesTest, AFailedCurrencyDeleteKeepsItsRates) {
    AddCurrency("USD", "Dollar");
    AddRate("USD", EDate(1, 1, 2024), 2.0);
    AddRate("USD", EDate(1, 2, 2024), 2.1);
    // Only deletes on the currency table are refused; the rates could still be deleted. Finding
    // both of them afterwards shows that they do not go when the currency stays.
    RefuseWrites(CDevises::kTable, "DELETE");
    Select("USD");
    EXPECT_FALSE(devises->DeleteOne(devises->GetCurrent()));
    EXPECT_EQ(RateCount("USD"), 2);
    EXPECT_GE(devises->GetEqual(0, "USD", 4), 0);
}

TEST_F(DevisesTest, ReadingTakesTheLatestRate) {
    AddCurrency("USD", "Dollar");
    AddRate("USD", EDate(1, 1, 2024), 2.0);
    AddRate("USD", EDate(1, 2, 2024), 2.1);
    // The rates were added after the currency was stored, so this read has to fetch the rate and
    // its date from the history: 2.1 of 1 February and not 2.0 of 1 January.
    Select("USD");
    EXPECT_DOUBLE_EQ(devises->Rec().Taux(), 2.1);
    EXPECT_EQ(devises->Rec().DateTaux(), EDate(1, 2, 2024));
}

TEST_F(DevisesTest, KnownCurrenciesGetTheirSymbolStored) {
    // A symbol already given is kept, as "US$" is. An empty one is filled for the known codes, and
    // XAF, which has none, stays empty.
    struct Case {
        const char* code;
        const char* given;
        const char* stored;
    } cases[] = {{"CHF", "", "SFr"},
                 {"EUR", "", "\x80"},
                 {"GBP", "", "\xA3"},
                 {"USD", "US$", "US$"},
                 {"XAF", "", ""}};
    for (const Case& c : cases)
        ASSERT_GE(AddCurrency(c.code, c.code, 0, c.given), 0);
    // The records are read again after the load, so the loop below checks what is stored and not
    // only what the list shows.
    devises->LoadListeDevises();
    for (const Case& c : cases) {
        Select(c.code);
        EXPECT_EQ(devises->Rec().Symbole(), c.stored) << c.code;
    }
    // The list carries the stored symbols.
    for (const InfoDevise& info : AppTables::Get().ListeDevises)
        for (const Case& c : cases)
            if (info.code == c.code) {
                EXPECT_STREQ(info.symbole.c_str(), c.stored) << c.code;
            }
}

TEST_F(DevisesTest, ComboHidesCurrenciesWithoutRateOrOfTheEuroZone) {
    // Each currency tests one reason to be hidden: BEF has a rate but is of the euro zone, JPY has
    // no rate, and USD is never hidden.
    AddCurrency("USD", "Dollar");
    AddCurrency("BEF", "Franc belge", 1);
    AddCurrency("JPY", "Yen");
    AddRate("USD", EDate(1, 1, 2024), 2.0);
    AddRate("BEF", EDate(1, 1, 2024), 40.0);
    devises->LoadListeDevises();
    // The withIN flag brings back only BEF. The withAll flag adds a first line and also shows JPY,
    // in spite of its missing rate.
    struct Case {
        bool withAll, withIN;
        const char* items;
    } cases[] = {{false, false, "Dollar|"},
                 {false, true, "Dollar|Franc belge|"},
                 {true, true, "Toutes Devises|Dollar|Franc belge|Yen|"}};
    for (const Case& c : cases) {
        ChoiceList list;
        CDevises::FillComboDevises(list, "USD", c.withAll, c.withIN);
        EXPECT_EQ(ChoiceTexts(list), c.items);
        ASSERT_GE(list.GetCurSel(), 0);
        // Compared by text because the index moves: Dollar is at 0 in the first two rows and at 1
        // under the added first line.
        EXPECT_STREQ(list.Items()[size_t(list.GetCurSel())].text.c_str(), "Dollar");
    }
}

// An amount in words names its currency: by the words of its record, by those of its
// one-character symbol for what the record lacks, else by its code.
TEST_F(DevisesTest, AnAmountInWordsNamesItsCurrency) {
    // CHF uses the words of its record throughout. EUX has a unit but no sub-unit, so "centimes"
    // comes from its symbol. NOK has no words and a symbol of two characters, so only its code can
    // name it.
    const struct {
        const char *code, *symbol, *unit, *subUnit, *words;
    } cases[] = {
        {"CHF", "CHF", "francs suisses,franc suisse", "centimes,centime",
         "vingt-huit francs suisses et vingt centimes"},
        {"EUX", "\x80", "euros,euro", "", "vingt-huit euros et vingt centimes"},
        {"NOK", "kr", "", "", "NOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_GE(AddCurrency(c.code, c.code, 0, c.symbol), 0);
        devises->Rec().SetNomUnite(c.unit);
        devises->Rec().SetNomSousUnite(c.subUnit);
        // The qualified call runs the base class update directly, skipping any override in
        // CDevises.
        ASSERT_GE(devises->GDataTable::Update(), 0);
        // 28.2 with two decimals reads as 28 units and 20 hundredths.
        const std::string words = devises->MontantEnLettres(28.2, 2, true).c_str();
        EXPECT_NE(words.find(c.words), std::string::npos) << words;
    }
}

TEST_F(DevisesTest, FormerEuroZoneCurrenciesAreRefused) {
    AddCurrency("DEM", "Mark");
    AddCurrency("USD", "Dollar");
    // The check judges the current currency, so it is selected before each call. The message has
    // to contain the label of the refused currency.
    Select("DEM");
    EXPECT_FALSE(devises->CheckDeviseEuro(nullptr));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("en Mark, pour"), std::string::npos);
    Select("USD");
    EXPECT_TRUE(devises->CheckDeviseEuro(nullptr));
}

} // namespace
