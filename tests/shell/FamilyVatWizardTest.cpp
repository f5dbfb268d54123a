// The item family VAT update wizard through the program's start on the demonstration dossier,
// from the "&Stock" menu: one price list's code replaced where it is a given code (bounds
// refused while reversed; items left alone), then every code of a range of families with the
// items' prices excluding tax worked out again (those including tax kept), or the reverse;
// No to the warning or Cancel changes nothing.
#include "platform/ui/ModalRunner.h"
#include "preferences/wizards/WizMajFamArticles.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tests/shell/PreferencesAppTest.h"
#include "windows/controls/ChoixSociete.h"

#include <QAbstractButton>

#include <array>
#include <functional>
#include <string>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kFamilyVatCommand = 20816;
using Codes = std::array<int, 5>;

class FamilyVatWizardTest : public tx::test::PreferencesAppTest {
protected:
    // Two VAT codes with rates of their own, a and b; families ZV1 (all a), ZV2 (all b) and
    // ZV3 (a and b in turn); item ZVI of ZV2 at 100 excluding tax.
    void SetUp() override {
        PreferencesAppTest::SetUp();
        const ChoiceList tva = tx::windows::ChoixTva();
        ASSERT_GE(tva.Items().size(), 3u);
        m_a = uint8_t(tva.Items()[1].data);
        m_b = uint8_t(tva.Items()[2].data);
        ASSERT_NE(tva.Items()[1].text, tva.Items()[2].text);
        const std::pair<const char*, Codes> families[] = {{"ZV1", {m_a, m_a, m_a, m_a, m_a}},
                                                          {"ZV2", {m_b, m_b, m_b, m_b, m_b}},
                                                          {"ZV3", {m_a, m_b, m_a, m_b, m_a}}};
        for (const auto& [code, codes] : families) {
            CFamille f;
            f.InitBuffer();
            f.Rec().SetCodeFam(code);
            for (int n = 0; n < 5; ++n)
                f.Rec().SetCodeTVA(n, uint8_t(codes[size_t(n)]));
            ASSERT_GE(f.Insert(), 0) << code;
        }
        CArticle a;
        a.InitBuffer();
        a.Rec().SetCode("ZVI");
        a.Rec().SetCodeFam("ZV2");
        for (int n = 0; n < 5; ++n) {
            a.Rec().SetCodeTVA(n, m_b);
            a.Rec().SetPxVenteHT(n, 100);
        }
        ASSERT_GE(a.Insert(), 0);
    }
    static Codes FamilyCodes(const char* code) {
        CFamille f;
        const std::string key = KeyText(code, 9);
        EXPECT_GE(f.GetEqual(0, key.data(), int(key.size())), 0) << code;
        Codes codes{};
        for (int n = 0; n < 5; ++n)
            codes[size_t(n)] = f.Rec().CodeTVA(n);
        return codes;
    }
    struct Item {
        int code;
        double ht, ttc;
    };
    static Item ItemPrices() {
        CArticle a;
        EXPECT_GE(a.GetEqualCode("ZVI"), 0);
        return {a.Rec().CodeTVA(0), a.Rec().PxVenteHT(0), a.Rec().PxVenteTTC(0)};
    }
    static void Click(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
    }
    // Chooses the entry of `combo` whose item data is `code`.
    static void SelectCode(CComboBox& combo, uint8_t code) {
        for (int i = 0; i < combo.GetCount(); ++i)
            if (combo.GetItemData(i) == code) {
                combo.SetCurSel(i);
                return;
            }
        ADD_FAILURE() << "no entry for code " << int(code);
    }
    static int32_t FamilyPosition(const char* code) {
        const std::string key = KeyText(code, 9);
        return CFamille().GetEqual(0, key.data(), int(key.size()));
    }
    // A range of families chosen on the range page, from the choice page.
    static void ChooseRange(CWizMajFamArticles& sheet, const char* from, const char* to) {
        Click(sheet.m_page2, 27308);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), UINT(IDD_MAJFAM_BORNES));
        sheet.m_familleDe.SetData(FamilyPosition(from));
        sheet.m_familleA.SetData(FamilyPosition(to));
    }
    static bool FinishConfirmed(CWizMajFamArticles& sheet) {
        ModalScript confirm;
        confirm.ExpectMessageBox(IDYES, "Confirmez-vous");
        const bool finished = sheet.PressButton(PSBTN_FINISH);
        EXPECT_EQ(confirm.Verify(), "");
        return finished;
    }
    // Runs the command with Yes to the warning and `act` working the wizard; `result` the
    // message expected after the run (none when empty).
    std::string RunWizard(std::function<int(CWizMajFamArticles&)> act, const std::string& result) {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "irr\xE9versible");
        script.ExpectDialog(tx::res::ids::kMajFamillesTitre,
                            [&](CWnd& w) { return act(dynamic_cast<CWizMajFamArticles&>(w)); });
        if (!result.empty())
            script.ExpectMessageBox(IDOK, result);
        Run(kFamilyVatCommand);
        return script.Verify();
    }

    uint8_t m_a = 0, m_b = 0;
};

TEST_F(FamilyVatWizardTest, NoToTheWarningOrCancelChangesNothing) {
    const Codes zv1 = FamilyCodes("ZV1");
    {
        ModalScript script;
        script.ExpectMessageBox(IDNO, "irr\xE9versible");
        Run(kFamilyVatCommand);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(RunWizard(
                  [](CWizMajFamArticles& sheet) {
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), UINT(IDD_MAJFAM_TVA));
                      return IDCANCEL;
                  },
                  ""),
              "");
    EXPECT_EQ(FamilyCodes("ZV1"), zv1);
}

TEST_F(FamilyVatWizardTest, OnePriceListsCodeIsReplacedWhereItIsTheCurrentOne) {
    const Item item = ItemPrices();
    EXPECT_EQ(RunWizard(
                  [this](CWizMajFamArticles& sheet) {
                      sheet.m_page2.m_tarifs.SetCurSel(3);
                      SelectCode(sheet.m_page2.m_tva, m_a);
                      // Reversed bounds keep the page.
                      ChooseRange(sheet, "ZV3", "ZV1");
                      ModalScript refus;
                      refus.ExpectMessageBox(IDOK, "La borne sup\xE9rieure");
                      EXPECT_FALSE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(refus.Verify(), "");
                      EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), UINT(IDD_MAJFAM_BORNES));
                      sheet.m_familleDe.SetData(FamilyPosition("ZV1"));
                      sheet.m_familleA.SetData(FamilyPosition("ZV3"));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      SelectCode(sheet.m_page7.m_nouvelleTva, m_b);
                      // Without the items, their price modes are disabled.
                      Click(sheet.m_page7, 28149);
                      EXPECT_FALSE(sheet.m_page7.GetDlgItem(28138)->IsWindowEnabled());
                      EXPECT_TRUE(FinishConfirmed(sheet));
                      return int(ID_WIZFINISH);
                  },
                  "2 famille(s) d'articles mise(s) \xE0 jour\n0 article(s)"),
              "");
    EXPECT_EQ(FamilyCodes("ZV1"), (Codes{m_a, m_a, m_b, m_a, m_a}));
    EXPECT_EQ(FamilyCodes("ZV2"), (Codes{m_b, m_b, m_b, m_b, m_b}));
    EXPECT_EQ(FamilyCodes("ZV3"), (Codes{m_a, m_b, m_b, m_b, m_a}));
    const Item after = ItemPrices();
    EXPECT_EQ(after.code, item.code);
    EXPECT_EQ(after.ht, item.ht);
}

TEST_F(FamilyVatWizardTest, EveryCodeOfARangeGoesToTheItemsKeepingOnePrice) {
    const Item before = ItemPrices();
    ASSERT_EQ(before.code, m_b);
    ASSERT_NE(before.ttc, before.ht);
    // Every price list and any current code: ZV1 already has code a everywhere.
    const auto toutes = [this](uint8_t nouveau, const char* from, const char* to, bool ht) {
        return [=, this](CWizMajFamArticles& sheet) {
            sheet.m_page2.m_tarifs.SetCurSel(0);
            ChooseRange(sheet, from, to);
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            SelectCode(sheet.m_page7.m_nouvelleTva, nouveau);
            if (!ht)
                Click(sheet.m_page7, 26554);
            EXPECT_TRUE(FinishConfirmed(sheet));
            return int(ID_WIZFINISH);
        };
    };
    EXPECT_EQ(RunWizard(toutes(m_a, "ZV1", "ZV3", true),
                        "2 famille(s) d'articles mise(s) \xE0 jour\n1 article(s)"),
              "");
    for (const char* family : {"ZV1", "ZV2", "ZV3"})
        EXPECT_EQ(FamilyCodes(family), (Codes{m_a, m_a, m_a, m_a, m_a})) << family;
    const Item ht = ItemPrices();
    EXPECT_EQ(ht.code, m_a);
    // The price including tax comes back from the price excluding tax, rounded to its decimals.
    EXPECT_NEAR(ht.ttc, before.ttc, 0.01);
    EXPECT_NE(ht.ht, before.ht);
    // Back to code b for ZV2 alone, the prices excluding tax kept.
    EXPECT_EQ(RunWizard(toutes(m_b, "ZV2", "ZV2", false),
                        "1 famille(s) d'articles mise(s) \xE0 jour\n1 article(s)"),
              "");
    EXPECT_EQ(FamilyCodes("ZV1"), (Codes{m_a, m_a, m_a, m_a, m_a}));
    const Item ttc = ItemPrices();
    EXPECT_EQ(ttc.code, m_b);
    EXPECT_DOUBLE_EQ(ttc.ht, ht.ht);
    EXPECT_NE(ttc.ttc, ht.ttc);
}

} // namespace
