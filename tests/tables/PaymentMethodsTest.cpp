// Payment methods: kinds and term labels, import of kind mnemonics, defaults, delete check.
#include "dictionary/rec/Paiement.h"
#include "fields/EAuxImport.h"
#include "tables/payments/CModeRegl.h"

#include "tests/support/ReferenceFixture.h"

#include <string>
#include <vector>

namespace {

using PaymentMethodsTest = ReferenceFixture;

// Keeps just the data values in list order, so comparing the result checks both which kinds are
// offered and their sequence, not their texts.
std::vector<int32_t> Data(const ChoiceList& list) {
    std::vector<int32_t> data;
    for (const ChoiceList::Item& item : list.Items())
        data.push_back(item.data);
    return data;
}

TEST_F(PaymentMethodsTest, ComboOrderAndFlags) {
    // The order is not numeric: 3 follows 0 directly. Kind 10 appears with ecart alone, while 4
    // and 9 appear in the row that sets billet and especes as well. The third argument of
    // FillComboModes stays true throughout.
    struct {
        bool ecart, billet, especes;
        std::vector<int32_t> expected;
    } cases[] = {{false, false, false, {0, 3, 1, 2, 5, 6, 7, 8}},
                 {true, true, true, {0, 3, 4, 1, 2, 5, 6, 7, 8, 9, 10}},
                 {true, false, false, {0, 3, 1, 2, 5, 6, 7, 8, 10}}};
    for (const auto& c : cases) {
        ChoiceList list;
        CModeRegl::FillComboModes(list, c.ecart, c.billet, true, c.especes);
        EXPECT_EQ(Data(list), c.expected);
    }
    ChoiceList termes;
    CModeRegl::FillComboTermes(termes);
    // The literal is split after \xE9 because a hex escape takes in each hex digit that follows,
    // and c, a, d and e are all hex digits.
    EXPECT_EQ(ChoiceTexts(termes), "Net|Fin de mois|Fin de d\xE9"
                                   "cade|Fin de mois + Nb jours|");
}

TEST_F(PaymentMethodsTest, LabelsOfKindsAndTerms) {
    EXPECT_EQ(std::string(CModeRegl::GetLibelleType(10).c_str()), "Ecart");
    EXPECT_EQ(std::string(CModeRegl::GetLibelleType(0).c_str()), "Ch\xE8que");
    // Kinds run up to 10; the first one past them gives an empty label rather than a default one.
    EXPECT_TRUE(CModeRegl::GetLibelleType(11).IsEmpty());
    CModeRegl modes;
    modes.InitBuffer();
    modes.Rec().SetCodeModeRegl("TRT");
    modes.Rec().SetTypeModeRegl(CModeRegl::kVirement);
    // Slot 0 gets a value with no term label of its own and still reads "Net". Slot 3 is not set
    // here and reads "Net" too.
    modes.Rec().SetTypeEcheance(0, 7);
    modes.Rec().SetTypeEcheance(1, 1);
    modes.Rec().SetTypeEcheance(2, 2);
    ASSERT_GE(modes.Insert(), 0);
    // The seven key bytes are TRT, the three written zeros and the literal's own terminating zero.
    ASSERT_GE(modes.GetEqual(0, "TRT\0\0\0", 7), 0);
    EXPECT_EQ(modes.Rec().LibelleType(), "Virement");
    EXPECT_EQ(modes.Rec().LibelleTypeEcheance(0), "Net");
    EXPECT_EQ(modes.Rec().LibelleTypeEcheance(1), "Fin de mois");
    EXPECT_EQ(modes.Rec().LibelleTypeEcheance(3), "Net");
    // The slot after a label is all zeros.
    EXPECT_EQ(modes.GetBuffer()[tx::rec::ModeRegl::kLibelleTypeEcheanceOffset + 30], 0);
}

TEST_F(PaymentMethodsTest, ImportedMnemonicSetsTheKind) {
    // Matching is exact: "cb" differs in case and "CBX" in length, so both keep kind 9. TRT and
    // L.C.R share kind 6. The term depends on the days alone: 30 or 45 gives 1, 0 gives 0, even
    // where the mnemonic is unknown.
    struct {
        const char* mnemonic;
        uint16_t days;
        uint8_t expectedKind, expectedEcheance;
    } cases[] = {{"CB", 30, 3, 1}, {"CHQ", 0, 0, 0}, {"PVT", 0, 2, 0},   {"VRT", 0, 8, 0},
                 {"CRB", 0, 7, 0}, {"TRT", 0, 6, 0}, {"L.C.R", 0, 6, 0}, {"LAP", 0, 5, 0},
                 {"cb", 0, 9, 0},  {"CBX", 45, 9, 1}};
    CModeRegl modes;
    // As the import calls it, on the table it imports into.
    GDataTable& imported = modes;
    ErFieldComposite record;
    EAuxImport aux;
    for (const auto& c : cases) {
        modes.InitBuffer();
        // Preset to 9, a kind no listed mnemonic maps to, so an unknown mnemonic shows as
        // unchanged. A preset of 0 would look the same as CHQ.
        modes.Rec().SetTypeModeRegl(9);
        // The mnemonic arrives in the collection account field. The import hook reads it there and
        // empties the field, even when it does not recognise the text.
        modes.Rec().SetCompteEncaissement(c.mnemonic);
        modes.Rec().SetNbJours(0, c.days);
        EXPECT_TRUE(imported.OnImporteFieldsInBuffer(record, aux, false)) << c.mnemonic;
        EXPECT_EQ(modes.Rec().TypeModeRegl(), c.expectedKind) << c.mnemonic;
        EXPECT_EQ(modes.Rec().Echeance(), c.expectedEcheance) << c.mnemonic;
        EXPECT_TRUE(modes.Rec().CompteEncaissement().empty()) << c.mnemonic;
    }
}

TEST_F(PaymentMethodsTest, NewMethodTakesTheCompanyDefaults) {
    societe->Rec().SetCompteDefaut10("511200");
    societe->Rec().SetCompteBanque("512000");
    societe->Rec().SetJournalEncaissementDefaut("BQ1");
    societe->Rec().SetTexteModePaiement("BQ2");
    // The company record must be written before InitBuffer, the call that fills the new method
    // from it.
    ASSERT_GE(societe->Update(), 0);
    CModeRegl modes;
    modes.InitBuffer();
    EXPECT_EQ(modes.Rec().CompteEncaissement(), "511200");
    EXPECT_EQ(modes.Rec().CompteTiers(), "512000");
    EXPECT_EQ(modes.Rec().JournalEncaissement(), "BQ1");
    EXPECT_EQ(modes.Rec().JournalDecaissement(), "BQ2");
}

TEST_F(PaymentMethodsTest, WriteOffSwitchKeepsOnlyWriteOffs) {
    CModeRegl modes;
    for (auto [code, kind] : {std::pair{"ECART", 10}, std::pair{"CHQ", 0}}) {
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl(code);
        modes.Rec().SetTypeModeRegl(uint8_t(kind));
        ASSERT_GE(modes.Insert(), 0);
    }
    // Walks the current key from first to last and asks IsInFilter for each record.
    const auto passants = [&modes] {
        std::string codes;
        for (int32_t pos = modes.GetFirst(); pos >= 0; pos = modes.GetNext())
            if (modes.IsInFilter())
                codes += std::string(modes.Rec().CodeModeRegl()) + "|";
        return codes;
    };
    // Key 0 sorts by code, so CHQ comes first although ECART was inserted first.
    modes.SetCurKey(0);
    EXPECT_EQ(passants(), "CHQ|ECART|");
    modes.SetFiltreEcarts(true);
    EXPECT_EQ(passants(), "ECART|");
}

TEST_F(PaymentMethodsTest, UsedBySalesOrPurchasePaymentsOnly) {
    struct {
        uint8_t side;
        bool deletable;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        GDataTable paiements(1938);
        paiements.InitBuffer();
        tx::rec::Paiement p(paiements.GetBuffer());
        p.SetCote(c.side);
        p.SetCodeTiers("C1");
        p.SetNumPaiement(2);
        p.SetCodeModeRegl("CHQ");
        ASSERT_GE(paiements.Insert(), 0);
        CModeRegl modes;
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl("CHQ");
        // The fixture collects the boxes across passes; without clearing, the third pass would
        // count two instead of one.
        boxes.shown.clear();
        EXPECT_EQ(modes.CanDelete(reinterpret_cast<CWnd*>(&modes), true), c.deletable);
        EXPECT_EQ(boxes.shown.size(), c.deletable ? 0u : 1u);
        // Deletes the payment just inserted. Left in place, the one of side 0 would still block
        // the deletion when side 2 is tried.
        ASSERT_TRUE(paiements.DeleteOne(-1));
    }
}

} // namespace
