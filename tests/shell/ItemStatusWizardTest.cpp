// The item sleep and activation wizard through the program's start on the demonstration
// dossier: the whole file put to sleep (active items without stock only, or every active item),
// a range of items activated for the non-billable ones only, a family range narrowed by an item
// range, items reached by their main supplier, and the activation refused while it has nothing
// to activate; Cancel or No changes nothing.
#include "platform/ui/ModalRunner.h"
#include "preferences/wizards/LotsAssistant.h"
#include "preferences/wizards/WizMiseEnSommeil.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CFourn.h"
#include "tests/shell/PreferencesAppTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

#include <functional>
#include <map>
#include <string>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kSommeilCommand = 20415, kActifCommand = 20807;

class ItemStatusWizardTest : public tx::test::PreferencesAppTest {
protected:
    // Items ZS1 to ZS5 of family ZSF, statuses as given; ZS2's main supplier is ZSUPOK, ZS4's
    // ZSUP (unknown); ZS5 has stock.
    void SetUp() override {
        PreferencesAppTest::SetUp();
        CFamille f;
        f.InitBuffer();
        f.Rec().SetCodeFam("ZSF");
        ASSERT_GE(f.Insert(), 0);
        CFourn fournisseur;
        fournisseur.InitBuffer();
        fournisseur.Rec().SetsFrnCode("ZSUPOK");
        ASSERT_GE(fournisseur.Insert(), 0);
        const std::pair<const char*, int16_t> items[] = {
            {"ZS1", 1}, {"ZS2", 0}, {"ZS3", 2}, {"ZS4", 0}, {"ZS5", 1}};
        for (const auto& [code, statut] : items) {
            CArticle a;
            a.InitBuffer();
            a.Rec().SetCode(code);
            a.Rec().SetCodeFam("ZSF");
            a.Rec().SetStatut(statut);
            const std::string c = code;
            a.Rec().SetCodeFourn(c == "ZS2" ? "ZSUPOK" : c == "ZS4" ? "ZSUP" : "");
            // ZS5 is active with stock: 3 entered.
            a.Rec().SetQteEntrees(c == "ZS5" ? 3 : 0);
            ASSERT_GE(a.Insert(), 0) << code;
        }
    }
    static std::map<std::string, int> Statuts() {
        std::map<std::string, int> all;
        CArticle a;
        for (int32_t pos = a.GetFirst(); pos >= 0; pos = a.GetNext())
            all[std::string(TexteChampZ(a.Rec().Code()))] = a.Rec().Statut();
        return all;
    }
    static int32_t Position(const char* code) { return CArticle().GetEqualCode(code); }
    template <class Table> static int32_t Position(const char* code, size_t width) {
        const std::string key = KeyText(code, width);
        return Table().GetEqual(0, key.data(), int(key.size()));
    }
    static void Click(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
    }
    // Yes to the confirmation, then the run's result.
    static void Confirmed(ModalScript& script, const std::string& result) {
        script.ExpectMessageBox(IDYES, "Confirmez-vous");
        script.ExpectMessageBox(IDOK, result);
    }
    static UINT Active(CWizMiseEnSommeil& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // Runs `command` with `act` working the wizard; the answers expected after it.
    std::string RunWizard(unsigned command, std::function<int(CWizMiseEnSommeil&)> act,
                          std::function<void(ModalScript&)> after) {
        ModalScript script;
        script.ExpectDialog(command == kSommeilCommand ? tx::res::ids::kSommeilTitre
                                                       : tx::res::ids::kActivationTitre,
                            [&](CWnd& w) { return act(dynamic_cast<CWizMiseEnSommeil&>(w)); });
        if (after)
            after(script);
        Run(command);
        return script.Verify();
    }
};

TEST_F(ItemStatusWizardTest, TheWholeFileSleepsTheActiveItemsWithoutStockOrEveryActiveOne) {
    const std::map<std::string, int> before = Statuts();
    // Active items with and without stock: the rule must keep the first ones.
    CArticle a;
    int sansStock = 0, avecStock = 0;
    for (int32_t pos = a.GetFirst(); pos >= 0; pos = a.GetNext())
        if (a.Rec().Statut() == 1)
            ++(a.Rec().StockReel() == 0.0 ? sansStock : avecStock);
    ASSERT_GT(avecStock, 0);
    ASSERT_NE((a.GetEqualCode("ZS5"), a.Rec().StockReel()), 0.0);
    // No to the confirmation changes nothing.
    EXPECT_EQ(RunWizard(
                  kSommeilCommand,
                  [](CWizMiseEnSommeil& sheet) {
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) { s.ExpectMessageBox(IDNO, "Confirmez-vous"); }),
              "");
    EXPECT_EQ(Statuts(), before);
    EXPECT_EQ(RunWizard(
                  kSommeilCommand,
                  [](CWizMiseEnSommeil& sheet) {
                      EXPECT_EQ(sheet.GetWindowText(), "Mise en sommeil des artilces");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [&](ModalScript& s) {
                      Confirmed(s, std::to_string(sansStock) + " Fiche(s) Article trait");
                  }),
              "");
    std::map<std::string, int> after = Statuts();
    for (const auto& [code, statut] : before) {
        a.GetEqualCode(code);
        const bool dort = statut == 1 && a.Rec().StockReel() == 0.0;
        EXPECT_EQ(after[code], dort ? 2 : statut) << code;
    }
    // Without the stock rule every active item sleeps.
    EXPECT_EQ(RunWizard(
                  kSommeilCommand,
                  [this](CWizMiseEnSommeil& sheet) {
                      Click(sheet.m_page1, 27503);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [&](ModalScript& s) {
                      Confirmed(s, std::to_string(avecStock) + " Fiche(s) Article trait");
                  }),
              "");
    for (const auto& [code, statut] : Statuts())
        EXPECT_NE(statut, 1) << code;
}

TEST_F(ItemStatusWizardTest, AnItemRangeActivatesOnlyTheKindsChosen) {
    // Both kinds unticked: nothing to activate, the wizard stays; Cancel changes nothing.
    EXPECT_EQ(RunWizard(
                  kActifCommand,
                  [this](CWizMiseEnSommeil& sheet) {
                      Click(sheet.m_page1, 26520);
                      Click(sheet.m_page1, 26540);
                      ModalScript refus;
                      refus.ExpectMessageBox(IDOK, "Indiquer quels articles");
                      EXPECT_FALSE(sheet.PressButton(PSBTN_FINISH));
                      EXPECT_EQ(refus.Verify(), "");
                      return IDCANCEL;
                  },
                  nullptr),
              "");
    const std::map<std::string, int> before = Statuts();
    // Non-billable items of ZS1 to ZS3: ZS2 only (ZS3 sleeps, ZS4 and ZS5 are out of range).
    EXPECT_EQ(RunWizard(
                  kActifCommand,
                  [this](CWizMiseEnSommeil& sheet) {
                      Click(sheet.m_page1, 26520);
                      Click(sheet.m_page1, 25532);
                      EXPECT_FALSE(sheet.PressButton(PSBTN_NEXT)); // no box checked yet
                      Click(sheet.m_page1, 25539);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_SOMMEIL_ARTICLES));
                      sheet.m_articleDe.SetData(Position("ZS1"));
                      sheet.m_articleA.SetData(Position("ZS3"));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) { Confirmed(s, "1 Fiche(s) Article trait"); }),
              "");
    std::map<std::string, int> expected = before;
    expected["ZS2"] = 1;
    EXPECT_EQ(Statuts(), expected);
}

TEST_F(ItemStatusWizardTest, FamiliesAndSuppliersSelectThroughTheirPages) {
    const std::map<std::string, int> before = Statuts();
    // Family ZSF narrowed to the items ZS3 to ZS4: the pages follow in order, Back returns.
    EXPECT_EQ(RunWizard(
                  kActifCommand,
                  [this](CWizMiseEnSommeil& sheet) {
                      Click(sheet.m_page1, 25532);
                      Click(sheet.m_page1, 25539);
                      Click(sheet.m_page1, 25537);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_SOMMEIL_ARTICLES));
                      sheet.m_articleDe.SetData(Position("ZS3"));
                      sheet.m_articleA.SetData(Position("ZS4"));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_SOMMEIL_FAMILLES));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      EXPECT_EQ(Active(sheet), UINT(IDD_SOMMEIL_ARTICLES));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      const int32_t zsf = Position<CFamille>("ZSF", 9);
                      sheet.m_familleDe.SetData(zsf);
                      sheet.m_familleA.SetData(zsf);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) { Confirmed(s, "2 Fiche(s) Article trait"); }),
              "");
    std::map<std::string, int> expected = before;
    expected["ZS3"] = expected["ZS4"] = 1;
    EXPECT_EQ(Statuts(), expected);
    // Suppliers alone, ZSUPOK only: ZS2 (ZS4's supplier is unknown).
    EXPECT_EQ(RunWizard(
                  kActifCommand,
                  [this](CWizMiseEnSommeil& sheet) {
                      Click(sheet.m_page1, 25532);
                      Click(sheet.m_page1, 25538);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_SOMMEIL_FOURNISSEURS));
                      const int32_t zsup = Position<CFourn>("ZSUPOK", 11);
                      sheet.m_fournDe.SetData(zsup);
                      sheet.m_fournA.SetData(zsup);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) { Confirmed(s, "1 Fiche(s) Article trait"); }),
              "");
    expected["ZS2"] = 1;
    EXPECT_EQ(Statuts(), expected);
}

// Presses the Stop button of the run's progress window once it shows an item at or after
// `code`, then stops watching.
class StopAt {
public:
    explicit StopAt(std::string code) : m_code(std::move(code)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Watch(); });
        m_timer.start();
    }
    bool Pressed() const { return m_pressed; }

private:
    void Watch() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            bool reached = false;
            for (QLabel* label : window->findChildren<QLabel*>())
                reached |= label->text().toStdString() >= m_code &&
                           label->text().startsWith(QString::fromStdString(m_code.substr(0, 2)));
            if (!reached)
                continue;
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->text().contains("Arr")) {
                    button->click();
                    m_pressed = true;
                    m_timer.stop();
                }
        }
    }

    std::string m_code;
    QTimer m_timer;
    bool m_pressed = false;
};

// A few thousand items, written in batches: a run stopped in the middle keeps what it did
// before the stop, whole, says so and counts it; the next run does the rest.
TEST_F(ItemStatusWizardTest, ARunStoppedInTheMiddleKeepsWhatItDidAndTheNextDoesTheRest) {
    constexpr int kItems = 3000;
    {
        CArticle a;
        a.bSuspendCalc = true;
        ASSERT_TRUE(a.StartTransaction());
        for (int i = 0; i < kItems; ++i) {
            char code[17];
            std::snprintf(code, sizeof code, "ZB%04d", i);
            a.InitBuffer();
            a.Rec().SetCode(code);
            a.Rec().SetStatut(1);
            ASSERT_GE(a.Insert(), 0) << code;
        }
        ASSERT_TRUE(a.CloseTransaction());
    }
    tx::preferences::LotsAssistant::SetTaille(100);
    const std::map<std::string, int> before = Statuts();
    int actives = 0;
    for (const auto& [code, statut] : before)
        actives += statut == 1 ? 1 : 0;
    // Every active item sleeps, stock or not; the user stops the run past ZB2000.
    const auto sleepEveryActive = [this](CWizMiseEnSommeil& sheet) {
        Click(sheet.m_page1, 27503);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    };
    std::string told;
    {
        StopAt stop("ZB2000");
        EXPECT_EQ(RunWizard(kSommeilCommand, sleepEveryActive,
                            [&](ModalScript& s) {
                                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                                s.ExpectMessageBox(IDOK, "votre demande");
                            }),
                  "");
        EXPECT_TRUE(stop.Pressed());
    }
    std::map<std::string, int> after = Statuts();
    // The items changed are those read before the stop: every active one up to a place past
    // ZB2000, none after it.
    int changed = 0;
    std::string last;
    for (const auto& [code, statut] : before)
        if (statut == 1 && after[code] == 2) {
            ++changed;
            last = code;
        }
    EXPECT_GE(last, "ZB2000");
    EXPECT_LT(last, "ZB2999");
    for (const auto& [code, statut] : before) {
        if (statut == 1) {
            EXPECT_EQ(after[code], code <= last ? 2 : 1) << code;
        }
    }
    EXPECT_LT(changed, actives);
    // The message counts exactly what was kept.
    {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kSommeilTitre, [&](CWnd& w) {
            return sleepEveryActive(dynamic_cast<CWizMiseEnSommeil&>(w));
        });
        script.ExpectMessageBox(IDYES, "Confirmez-vous");
        script.ExpectMessageBox(IDOK,
                                std::to_string(actives - changed) + " Fiche(s) Article trait");
        Run(kSommeilCommand);
        EXPECT_EQ(script.Verify(), "") << "the rest, without a stop";
    }
    for (const auto& [code, statut] : Statuts())
        EXPECT_NE(statut, 1) << code;
    tx::preferences::LotsAssistant::SetTaille(500);
}

} // namespace
