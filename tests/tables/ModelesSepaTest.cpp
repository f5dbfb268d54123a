// The SEPA templates of the banks: the date variables and the day's file count kept in the
// company record, restarted by a new day; the payment identifier of the end-to-end template.
#include "tables/payments/ModelesSepa.h"
#include "tables/company/CSociete.h"

#include "tests/support/TablesFixture.h"

#include <memory>
#include <string>

namespace {

class ModelesSepaTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        CSociete creation;
        creation.InitBuffer();
        ASSERT_GE(creation.Insert(), 0);
        // Made once the dossier is open: a table takes its buffer from the open schema.
        m_societe = std::make_unique<CSociete>();
        ASSERT_GE(m_societe->ReadSociete(), 0);
    }
    void TearDown() override {
        m_societe.reset();
        TablesFixture::TearDown();
    }
    std::string Expanded(const char* modele, const sDate& jour) {
        return ExpandSepaTemplate(modele, *m_societe, jour).c_str();
    }
    std::unique_ptr<CSociete> m_societe;
};

TEST_F(ModelesSepaTest, DayOfTheYearAndFilesOfTheDay) {
    const sDate cinqFevrier(5, 2, 2026);
    EXPECT_EQ(Expanded("VIR$A$J$X.xml", cinqFevrier), "VIR26036001");
    ASSERT_TRUE(IncrementSepaFileCount(*m_societe));
    EXPECT_EQ(Expanded("VIR$A$J$X.xml", cinqFevrier), "VIR26036002");
    EXPECT_EQ(Expanded("$J-$J", cinqFevrier), "036-$J") << "only the first is replaced";
    // The next day starts again at 1, and the count is on file for every workstation.
    EXPECT_EQ(Expanded("$X", sDate(6, 2, 2026)), "001");
    CSociete autre;
    ASSERT_GE(autre.ReadSociete(), 0);
    EXPECT_EQ(autre.Rec().JourSepa(), 37);
    EXPECT_EQ(autre.Rec().NbFichiersSepaJour(), 1);
    EXPECT_EQ(std::string(ExpandSepaPaymentTemplate("E2E-$P-$P", 0).c_str()), "E2E-0-$P");
}

} // namespace
