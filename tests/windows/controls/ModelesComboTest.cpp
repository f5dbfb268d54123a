// Report model combo: models of a family with their records, the empty item, selection by name
// and by identifier, an identifier not listed.
#include "windows/controls/ModelesCombo.h"

#include "tests/windows/controls/ControlsFixture.h"

#include <map>

namespace {

// Stands in for the report library with fixed answers. A model's first letter decides its record:
// F is for preview, E is a label, so a new test model must begin with one of them to get a flag.
class FakeLibrary : public IReportModelLibrary {
public:
    int refreshed = 0;
    std::map<std::string, std::vector<Chaine>> families = {
        {"Factures", {"Facture standard", "Etiquettes colis"}}, {"Vide", {}}};
    void Refresh() override { ++refreshed; }
    std::vector<Chaine> GetModelNames(const Chaine& family) override {
        // operator[] adds an empty entry for a family it does not know, so such a family simply
        // has no models.
        return families[family.c_str()];
    }
    bool IsLabel(const Chaine&, const Chaine& model) override { return model[0] == 'E'; }
    bool IsForPreview(const Chaine&, const Chaine& model) override { return model[0] == 'F'; }
    uint64_t GetModelId(const Chaine&, const Chaine& model) override {
        // The first identifier needs more than 32 bits; cut to 32 it would become 1.
        return model[0] == 'F' ? 0x100000001ull : 77;
    }
};

class ModelesComboTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        previous = CModelesCombo::SetModelLibrary(&library);
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), main, 50));
    }
    void TearDown() override {
        // The library pointer is static and outlives the fixture, whose library is a member, so
        // the earlier one is put back.
        CModelesCombo::SetModelLibrary(previous);
        ControlsTest::TearDown();
    }
    FakeLibrary library;
    IReportModelLibrary* previous = nullptr;
    CModelesCombo combo;
};

TEST_F(ModelesComboTest, ModelsWithTheirRecords) {
    combo.Fill("Factures", true);
    EXPECT_EQ(library.refreshed, 1);
    // The empty item comes first, then the two models in the library's order, which puts "Facture
    // standard" at index 1.
    ASSERT_EQ(combo.GetCount(), 3);
    combo.SelectByMUID(0x100000001ull);
    EXPECT_EQ(combo.GetCurSel(), 1);
    ASSERT_NE(combo.GetSelectedInfo(), nullptr);
    EXPECT_TRUE(combo.GetSelectedInfo()->forPreview);
    EXPECT_FALSE(combo.GetSelectedInfo()->label);
    combo.SelectByName("Etiquettes colis");
    EXPECT_TRUE(combo.GetSelectedInfo()->label);
    EXPECT_EQ(combo.GetSelectedMUID(), 77u);
    const struct {
        bool addEmpty;
        int afterUnknown;
    } cases[] = {{true, 0}, {false, CB_ERR}};
    for (const auto& c : cases) {
        combo.Fill("Factures", c.addEmpty);
        combo.SetCurSel(1);
        combo.SelectByMUID(5);
        EXPECT_EQ(combo.GetCurSel(), c.afterUnknown);
        EXPECT_EQ(combo.GetSelectedMUID(), 0u);
        // Selected again because the unknown identifier has already moved the selection; otherwise
        // the check on the unknown name would pass even if SelectByName did nothing.
        combo.SetCurSel(1);
        combo.SelectByName("Inconnu");
        EXPECT_EQ(combo.GetCurSel(), c.afterUnknown);
    }
}

TEST_F(ModelesComboTest, FamilyWithoutModels) {
    combo.Fill("Vide", false);
    EXPECT_EQ(combo.GetCount(), 0);
    // 77 is a valid identifier, but of a model in another family.
    combo.SelectByMUID(77);
    combo.SelectByName("");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetSelectedInfo(), nullptr);
    combo.Fill("Vide", true);
    EXPECT_EQ(combo.GetCount(), 1);
}

} // namespace
