// The supplier and representative classification wizards through the program's start on the
// demonstration dossier, run from the lists' commands: a range of supplier codes (asleep ones
// stay asleep, a recent order keeps one active, an old one or a foreign-currency one does not),
// the whole table finished without confirmation and a second run finding nothing to change, a
// range of representatives (a recent quote keeps one active), a range of customers classified
// with and without the prospect and inactive dates and the real classification; Cancel, or No
// to the confirmation, changes nothing. The customer classification settings: periods and minima
// out of order refused, the dossier's statuses listed, written, offered in the grid and put back
// on Cancel, the strategy and mode written when the wizard finishes; the customers list's update
// running only when asked, and the first time a full classification followed by the settings.
#include "dictionary/rec/Piece.h"
#include "documents/DocumentContext.h"
#include "preferences/strategy/StratTiers.h"
#include "preferences/strategy/StrategieStatuts.h"
#include "preferences/wizards/WizClassementTiers.h"
#include "preferences/wizards/WizStatut.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CRepresentant.h"
#include "tables/parties/CStatut.h"
#include "tables/stats/CStrat.h"
#include "tests/shell/PreferencesAppTest.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/bound/EEdit.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QComboBox>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kCustomersList = 5579, kSuppliersList = 5595, kRepresentativesList = 5597;
constexpr unsigned kCustomersCommand = 20488, kSuppliersCommand = 20592,
                   kRepresentativesCommand = 20729;

class ClassificationWizardsTest
    : public tx::test::WithProgramPreferences<tx::test::ProgramListsTest> {
protected:
    void SetUp() override {
        ProgramListsTest::SetUp();
        m_today.Today();
        m_old = m_today;
        m_old.SetNbMonths(-6);
        m_devise = std::string(DocumentContext::Get().dossierCurrency.c_str());
        ASSERT_FALSE(m_devise.empty());
    }
    // A document of `kind` for the customer or supplier `party` and the `representative`.
    void AddPiece(uint8_t kind, const char* party, const char* representative, const EDate& date,
                  const std::string& devise) {
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        pieces.InitBuffer();
        tx::rec::Piece p(pieces.GetBuffer());
        p.SetTypePiece(kind);
        p.SetPrefixe("ZC");
        p.SetNumero(++m_numero);
        p.SetDatePiece(date);
        p.SetCodeTiers(party);
        p.SetCodeRepresentant(representative);
        p.SetCodeDevise(devise);
        ASSERT_GE(pieces.Insert(), 0);
    }
    static void AddSupplier(const char* code, int16_t etat) {
        CFourn f;
        f.InitBuffer();
        f.Rec().SetsFrnCode(code);
        f.Rec().SetEtat(etat);
        ASSERT_GE(f.Insert(), 0) << code;
    }
    static void AddRepresentative(const char* code, int16_t statut) {
        CRepresentant r;
        r.InitBuffer();
        r.Rec().SetCodeRepresentant(code);
        r.Rec().SetStatut(statut);
        ASSERT_GE(r.Insert(), 0) << code;
    }
    static void AddCustomer(const char* code) {
        CClient c;
        c.InitBuffer();
        c.Rec().SetsCliCode(code);
        c.Rec().SetStatut(50);
        c.Rec().SetStatutStrategie(50);
        ASSERT_GE(c.Insert(), 0) << code;
    }
    // The status and computed status of the customer `code`.
    static std::pair<int, int> CustomerStatus(const char* code) {
        CClient c;
        const std::string key = KeyText(code, 11);
        EXPECT_GE(c.GetEqual(0, key.data(), int(key.size())), 0) << code;
        return {c.Rec().Statut(), c.Rec().StatutStrategie()};
    }
    // The sleep flag of every supplier (`suppliers`) or representative, by code.
    static std::map<std::string, int> Flags(bool suppliers) {
        std::map<std::string, int> all;
        if (suppliers) {
            CFourn f;
            for (int32_t pos = f.GetFirst(); pos >= 0; pos = f.GetNext())
                all[std::string(TexteChampZ(f.Rec().sFrnCode()))] = f.Rec().Etat();
        } else {
            CRepresentant r;
            for (int32_t pos = r.GetFirst(); pos >= 0; pos = r.GetNext())
                all[std::string(TexteChampZ(r.Rec().CodeRepresentant()))] = r.Rec().Statut();
        }
        return all;
    }
    // Opens the list, runs its classification command with `act` working the wizard; the
    // answers expected after it; empty when everything came as expected.
    std::string RunCommand(unsigned list, unsigned command, UINT title,
                           std::function<int(CPropertySheet&)> act, const std::string& result) {
        CBrowseViewTarlen* view = OpenList(list);
        if (view == nullptr)
            return "no list";
        ModalScript script;
        script.ExpectDialog(title, [&](CWnd& w) { return act(dynamic_cast<CPropertySheet&>(w)); });
        if (!result.empty())
            script.ExpectMessageBox(IDOK, result);
        view->SendMessage(WM_COMMAND, command);
        return script.Verify();
    }
    // Finish on the last page, answering `answer` to the confirmation.
    static bool FinishConfirmed(CPropertySheet& sheet, int answer) {
        ModalScript confirm;
        confirm.ExpectMessageBox(answer, "Confirmez-vous");
        const bool finished = sheet.PressButton(PSBTN_FINISH);
        EXPECT_EQ(confirm.Verify(), "");
        return finished;
    }
    static UINT ActivePage(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateId(); }

    EDate m_today, m_old;
    std::string m_devise;
    int32_t m_numero = 0;
};

TEST_F(ClassificationWizardsTest, SuppliersOfARangeSleepWithoutRecentOrdersInTheDossierCurrency) {
    // ZF1 ordered today; ZF2 six months ago; ZF3 is asleep but ordered today; ZF4 ordered today
    // in another currency; ZF5 received goods today.
    AddSupplier("ZF1", 0);
    AddSupplier("ZF2", 0);
    AddSupplier("ZF3", 1);
    AddSupplier("ZF4", 0);
    AddSupplier("ZF5", 1);
    AddSupplier("ZF6", 0);
    AddPiece(10, "ZF1", "", m_today, m_devise);
    AddPiece(10, "ZF2", "", m_old, m_devise);
    AddPiece(10, "ZF3", "", m_today, m_devise);
    AddPiece(12, "ZF4", "", m_today, m_devise == "USD" ? "CHF" : "USD");
    AddPiece(11, "ZF6", "", m_today, m_devise);
    const std::map<std::string, int> before = Flags(true);
    const auto range = [this](CWizFournSommeil& sheet) {
        Click(sheet.m_page1.GetDlgItem(25516));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(ActivePage(sheet), UINT(IDD_CLASSEMENT_FOURN_CODES));
        sheet.m_codeDe.SetData(PositionOf(tx::rec::Fourn::kTable, "ZF1"));
        sheet.m_codeA.SetData(PositionOf(tx::rec::Fourn::kTable, "ZF6"));
    };
    // No to the confirmation keeps the wizard open; Cancel then changes nothing.
    EXPECT_EQ(RunCommand(
                  kSuppliersList, kSuppliersCommand, tx::res::ids::kClassementFournTitre,
                  [&](CPropertySheet& s) {
                      auto& sheet = dynamic_cast<CWizFournSommeil&>(s);
                      range(sheet);
                      EXPECT_FALSE(FinishConfirmed(sheet, IDNO));
                      EXPECT_EQ(ActivePage(sheet), UINT(IDD_CLASSEMENT_FOURN_CODES));
                      return IDCANCEL;
                  },
                  ""),
              "");
    EXPECT_EQ(Flags(true), before);
    EXPECT_EQ(RunCommand(
                  kSuppliersList, kSuppliersCommand, tx::res::ids::kClassementFournTitre,
                  [&](CPropertySheet& s) {
                      auto& sheet = dynamic_cast<CWizFournSommeil&>(s);
                      range(sheet);
                      EXPECT_TRUE(FinishConfirmed(sheet, IDYES));
                      return int(ID_WIZFINISH);
                  },
                  "2 fiche(s) fournisseur trait"),
              "");
    std::map<std::string, int> expected = before;
    expected["ZF2"] = expected["ZF4"] = 1;
    EXPECT_EQ(Flags(true), expected);
}

TEST_F(ClassificationWizardsTest, TheWholeSupplierTableFinishesAtOnceAndASecondRunFindsNothing) {
    AddSupplier("ZF1", 0);
    AddSupplier("ZF2", 0);
    AddPiece(10, "ZF1", "", m_today, m_devise);
    // A supplier family range leads to its own page; Back returns to the choice.
    const auto whole = [this](CPropertySheet& s) {
        auto& sheet = dynamic_cast<CWizFournSommeil&>(s);
        Click(sheet.m_page1.GetDlgItem(26114));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(ActivePage(sheet), UINT(IDD_CLASSEMENT_FOURN_FAMILLES));
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
        EXPECT_EQ(ActivePage(sheet), UINT(IDD_CLASSEMENT_FOURN_CHOIX));
        Click(sheet.m_page1.GetDlgItem(27048));
        // No confirmation for the whole table.
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    };
    EXPECT_EQ(RunCommand(kSuppliersList, kSuppliersCommand, tx::res::ids::kClassementFournTitre,
                         whole, "fiche(s) fournisseur trait"),
              "");
    const std::map<std::string, int> after = Flags(true);
    EXPECT_EQ(after.at("ZF1"), 0);
    EXPECT_EQ(after.at("ZF2"), 1);
    EXPECT_EQ(RunCommand(kSuppliersList, kSuppliersCommand, tx::res::ids::kClassementFournTitre,
                         whole, "Aucune fiche tiers trouv"),
              "");
    EXPECT_EQ(Flags(true), after);
}

TEST_F(ClassificationWizardsTest, RepresentativesOfARangeStayActiveWithARecentSalesDocument) {
    // ZR1 made a quote today; ZR2 an invoice six months ago; ZR3 nothing; ZR4 is asleep.
    AddRepresentative("ZR1", 0);
    AddRepresentative("ZR2", 0);
    AddRepresentative("ZR3", 0);
    AddRepresentative("ZR4", 1);
    AddPiece(20, "", "ZR1", m_today, m_devise);
    AddPiece(23, "", "ZR2", m_old, m_devise);
    const std::map<std::string, int> before = Flags(false);
    EXPECT_EQ(RunCommand(
                  kRepresentativesList, kRepresentativesCommand, tx::res::ids::kClassementReprTitre,
                  [&](CPropertySheet& s) {
                      auto& sheet = dynamic_cast<CWizRepresentantSommeil&>(s);
                      // The sheet takes the choice page's caption as its title.
                      EXPECT_EQ(sheet.GetWindowText(), "Classification des commerciaux/vendeurs");
                      Click(sheet.m_page1.GetDlgItem(26554));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      sheet.m_codeDe.SetData(PositionOf(tx::rec::Representant::kTable, "ZR1", 7));
                      sheet.m_codeA.SetData(PositionOf(tx::rec::Representant::kTable, "ZR4", 7));
                      EXPECT_TRUE(FinishConfirmed(sheet, IDYES));
                      return int(ID_WIZFINISH);
                  },
                  "2 Fiche(s) Vendeur trait"),
              "");
    std::map<std::string, int> expected = before;
    expected["ZR2"] = expected["ZR3"] = 1;
    EXPECT_EQ(Flags(false), expected);
}

TEST_F(ClassificationWizardsTest, CustomersOfARangeTakeTheStatusOfTheirDocuments) {
    // The simplified classification, with the Prospect and Inactif statuses.
    {
        CSociete societe;
        ASSERT_GE(societe.GetFirst(), 0);
        societe.Rec().SetModeStatutsClient(1);
        societe.Rec().SetStatutsFixesAussi(1);
        // Classified once, and asking for updates.
        societe.Rec().SetOption2736(1);
        ASSERT_GE(societe.Update(), 0);
    }
    // ZC1 was invoiced today, ZC2 had a quote today, ZC3 nothing.
    for (const char* code : {"ZC1", "ZC2", "ZC3"})
        AddCustomer(code);
    AddPiece(23, "ZC1", "", m_today, m_devise);
    AddPiece(20, "ZC2", "", m_today, m_devise);
    const auto range = [this](CWizStatut& sheet) {
        Click(sheet.m_page1.GetDlgItem(26437));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(ActivePage(sheet), UINT(IDD_STATUT_CLIENTS));
        sheet.m_clientDe.SetData(PositionOf(tx::rec::Client::kTable, "ZC1"));
        sheet.m_clientA.SetData(PositionOf(tx::rec::Client::kTable, "ZC3"));
    };
    // Without the dates and the real classification: only the computed status changes.
    EXPECT_EQ(RunCommand(
                  kCustomersList, kCustomersCommand, tx::res::ids::kClassementClientsTitre,
                  [&](CPropertySheet& s) {
                      auto& sheet = dynamic_cast<CWizStatut&>(s);
                      range(sheet);
                      EXPECT_TRUE(FinishConfirmed(sheet, IDYES));
                      return int(ID_WIZFINISH);
                  },
                  "3 Fiche(s) Client trait"),
              "");
    EXPECT_EQ(CustomerStatus("ZC1"), std::pair(50, 52));
    EXPECT_EQ(CustomerStatus("ZC2"), std::pair(50, 51));
    EXPECT_EQ(CustomerStatus("ZC3"), std::pair(50, 51));
    // Both dates, in the wrong order first, and the real classification.
    EXPECT_EQ(RunCommand(
                  kCustomersList, kCustomersCommand, tx::res::ids::kClassementClientsTitre,
                  [&](CPropertySheet& s) {
                      auto& sheet = dynamic_cast<CWizStatut&>(s);
                      for (int box : {26456, 27578, 27579})
                          Click(sheet.m_page1.GetDlgItem(box));
                      EXPECT_TRUE(sheet.m_page1.GetDlgItem(27299)->IsWindowEnabled());
                      Click(sheet.m_page1.GetDlgItem(26437));
                      const EDate inactif = sheet.m_page1.m_inactif;
                      sheet.m_page1.m_inactif = sheet.m_page1.m_prospect;
                      ModalScript refus;
                      refus.ExpectMessageBox(
                          IDOK, std::string("Prospects (") +
                                    sheet.m_page1.m_prospect.DateToString(229).c_str());
                      EXPECT_FALSE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(refus.Verify(), "");
                      EXPECT_EQ(ActivePage(sheet), UINT(IDD_STATUT_CHOIX));
                      sheet.m_page1.m_inactif = inactif;
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      sheet.m_clientDe.SetData(PositionOf(tx::rec::Client::kTable, "ZC1"));
                      sheet.m_clientA.SetData(PositionOf(tx::rec::Client::kTable, "ZC3"));
                      EXPECT_TRUE(FinishConfirmed(sheet, IDYES));
                      return int(ID_WIZFINISH);
                  },
                  "3 Fiche(s) Client trait"),
              "");
    EXPECT_EQ(CustomerStatus("ZC1"), std::pair(52, 52));
    EXPECT_EQ(CustomerStatus("ZC2"), std::pair(51, 51));
    EXPECT_EQ(CustomerStatus("ZC3"), std::pair(53, 53));
}

// ----- The customer classification settings -----

class CustomerClassificationSettingsTest : public ClassificationWizardsTest {
protected:
    static constexpr unsigned kSettingsCommand = 20214;

    static void SetCompany(int mode, bool classified, bool updates) {
        CSociete societe;
        ASSERT_GE(societe.GetFirst(), 0);
        societe.Rec().SetModeStatutsClient(uint8_t(mode));
        societe.Rec().SetStatutsFixesAussi(classified ? 1 : 0);
        societe.Rec().SetOption2736(updates ? 1 : 0);
        ASSERT_GE(societe.Update(), 0);
        ASSERT_GE(AppTables::Get().societe->ReadSociete(), 0);
    }
    static tx::rec::Societe Company() { return AppTables::Get().societe->Rec(); }
    // Opens the settings from the menu; `act` works the sheet and answers how it ends.
    std::string OpenSettings(const std::function<int(CStratTiers&)>& act) {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kAnotherClassificationClients,
                            [&](CWnd& w) { return act(dynamic_cast<CStratTiers&>(w)); });
        Run(kSettingsCommand);
        return script.Verify();
    }
    void Enter(EEdit* edit, const char* text) {
        Type(edit, text);
        if (edit != nullptr)
            edit->ValidateOnLeave(nullptr);
    }
    static std::vector<std::string> Items(CComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBText(i));
        return items;
    }
    static void Choose(CComboBox& combo, const std::string& text) {
        auto* widget = qobject_cast<QComboBox*>(combo.GetWidget());
        ASSERT_NE(widget, nullptr);
        const int index = widget->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        widget->setCurrentIndex(index);
        emit widget->activated(index);
    }
    static std::map<int, std::string> Statuses() {
        std::map<int, std::string> all;
        for (const CStatut::Entree& e : tx::preferences::TousLesStatuts())
            all[e.valeur] = e.libelle.c_str();
        return all;
    }
    // The classification wizard of a full run: no selection offered, finished at once.
    static int FinishWholeFile(CWnd& w) {
        auto& wizard = dynamic_cast<CWizStatut&>(w);
        EXPECT_FALSE(Enabled(wizard.m_page1.GetDlgItem(26437)));
        EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    }
    static bool Checked(CWnd& page, UINT id) {
        CWnd* box = page.GetDlgItem(int(id));
        return box != nullptr && box->SendMessage(BM_GETCHECK) == 1;
    }
    static bool Enabled(CWnd* control) { return control != nullptr && control->IsWindowEnabled(); }
    static bool Shown(CWnd* control) {
        return control != nullptr && !control->GetWidget()->isHidden();
    }
};

TEST_F(CustomerClassificationSettingsTest, PeriodsAndMinimaOutOfOrderAreRefusedAndTheSheetStays) {
    // Mode 3 (advanced, carried over) before any classification.
    SetCompany(3, false, false);
    struct Case {
        std::vector<const char*> months, minima;
        const char* refused; // empty: the wizard opens
    };
    const Case cases[] = {
        {{"3", "6", "12", "24"}, {"1000", "5000", "10000", "50000"}, ""},
        {{"6", "3"}, {}, "mois pour la 2"},
        {{"6", "0", "2"}, {}, ""},
        {{"1"}, {"5000", "5000"}, "Le CA 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        EXPECT_EQ(
            OpenSettings([&](CStratTiers& sheet) {
                CStratDef& page = sheet.m_def;
                EXPECT_TRUE(Checked(page, CStratDef::kAvancee));
                EXPECT_FALSE(Shown(page.GetDlgItem(CStratDef::kSimplifiee)));
                EXPECT_FALSE(Shown(page.GetDlgItem(CStratDef::kStatutDefaut)));
                for (int i = 0; i < 4; ++i) {
                    Enter(page.Mois(i), i < int(c.months.size()) ? c.months[size_t(i)] : "0");
                    Enter(page.Seuil(i), i < int(c.minima.size()) ? c.minima[size_t(i)] : "0");
                }
                ModalScript ok;
                if (*c.refused != 0)
                    ok.ExpectMessageBox(IDOK, c.refused);
                else // Cancelling the wizard writes nothing and keeps the sheet.
                    ok.ExpectDialog(tx::res::ids::kClassementClientsTitre, IDCANCEL);
                sheet.SendMessage(WM_COMMAND, IDOK);
                EXPECT_EQ(ok.Verify(), "");
                if (*c.refused != 0 && !ok.Seen().empty()) {
                    // The count or minimum to exceed ends the message.
                    const char* tail = c.minima.empty() ? " 6'" : "000,00'";
                    EXPECT_NE(ok.Seen().back().find(tail), std::string::npos) << ok.Seen().back();
                }
                EXPECT_EQ(sheet.GetActivePage(), &page);
                return IDCANCEL;
            }),
            "");
    }
    tx::stats::CStrat strategy;
    EXPECT_LT(strategy.ReadStrat(), 0);
    EXPECT_EQ(Company().ModeStatutsClient(), 3);
}

TEST_F(CustomerClassificationSettingsTest,
       TheStatusesListedAreOfferedAndTheStrategyWrittenAtTheFinish) {
    SetCompany(1, true, false);
    AddCustomer("ZC1");
    AddPiece(23, "ZC1", "", m_today, m_devise);
    EXPECT_EQ(
        OpenSettings([&](CStratTiers& sheet) {
            CStratDef& page = sheet.m_def;
            EXPECT_TRUE(Checked(page, CStratDef::kSimplifiee));
            EXPECT_TRUE(Enabled(page.GetDlgItem(CStratDef::kTexteProspect)));
            EXPECT_FALSE(Enabled(page.GetDlgItem(CStratDef::kRegleSeuils)));
            Click(page.GetDlgItem(CStratDef::kAvancee));
            EXPECT_FALSE(Checked(page, CStratDef::kSimplifiee));
            EXPECT_TRUE(Enabled(page.GetDlgItem(CStratDef::kRegleSeuils)));
            // Only the minima: the first row is open, the other rows are not.
            Click(page.GetDlgItem(CStratDef::kReglePeriodes));
            EXPECT_TRUE(Enabled(page.GetDlgItem(CStratDef::kCellules[3])));
            EXPECT_FALSE(Enabled(page.GetDlgItem(CStratDef::kCellules[4])));
            EXPECT_FALSE(Enabled(page.GetDlgItem(CStratDef::kMois[0])));
            // Neither criterion: no OK.
            Click(page.GetDlgItem(CStratDef::kRegleSeuils));
            EXPECT_FALSE(Enabled(sheet.GetDlgItem(IDOK)));
            Click(page.GetDlgItem(CStratDef::kRegleSeuils));
            Click(page.GetDlgItem(CStratDef::kReglePeriodes));
            EXPECT_TRUE(Enabled(sheet.GetDlgItem(IDOK)));

            sheet.SetActivePage(&sheet.m_statuts);
            EXPECT_FALSE(Enabled(sheet.GetDlgItem(IDOK)));
            for (const char* label : {"Or", "", "Argent"})
                sheet.m_statuts.Liste().AddString(label);
            sheet.SetActivePage(&page);
            EXPECT_TRUE(Enabled(sheet.GetDlgItem(IDOK)));
            EXPECT_EQ(Items(page.Cellule(5)), (std::vector<std::string>{"Aucun", "Or", "Argent"}));
            EXPECT_EQ(Items(page.StatutDefaut()),
                      (std::vector<std::string>{"Aucun", "Or", "Argent", "Prospect", "Inactif"}));
            Choose(page.Cellule(0), "Or");
            Choose(page.StatutDefaut(), "Argent");
            Enter(page.Mois(0), "3");
            Enter(page.Seuil(0), "100");
            // The mode changed: the whole file, for real, finished at once.
            ModalScript ok;
            ok.ExpectDialog(tx::res::ids::kClassementClientsTitre, FinishWholeFile);
            ok.ExpectMessageBox(IDOK, "Fiche(s) Client trait");
            sheet.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(ok.Verify(), "");
            return IDOK;
        }),
        "");
    EXPECT_EQ(Company().ModeStatutsClient(), 2);
    const std::map<int, std::string> statuses = Statuses();
    EXPECT_EQ(statuses.at(1), "Or");
    EXPECT_EQ(statuses.at(2), "Argent");
    EXPECT_EQ(statuses.count(3), 0u);
    tx::stats::CStrat strategy;
    ASSERT_GE(strategy.ReadStrat(), 0);
    EXPECT_EQ(strategy.Rec().Statuts(0), 1);
    EXPECT_EQ(strategy.Rec().Statuts(5), CStatut::kAucun);
    EXPECT_EQ(strategy.Rec().StatutDefaut(), 2);
    EXPECT_EQ(strategy.Rec().Periodes(0), 3);
    EXPECT_DOUBLE_EQ(strategy.Rec().Seuil(0), 100.0);
    EXPECT_EQ(strategy.Rec().ReglePeriodes(), 1);
    // The customer's invoice of today, without amount, stays below the minimum: the default
    // status.
    EXPECT_EQ(CustomerStatus("ZC1").second, 2);
}

TEST_F(CustomerClassificationSettingsTest, CancelPutsTheStatusesBackAfterTheStatusesPageWasSeen) {
    SetCompany(2, true, false);
    ASSERT_TRUE(tx::preferences::ReecritStatuts({"Ancien"}));
    const std::map<int, std::string> before = Statuses();
    EXPECT_EQ(OpenSettings([&](CStratTiers& sheet) {
                  sheet.SetActivePage(&sheet.m_statuts);
                  EXPECT_EQ(sheet.m_statuts.Liste().GetText(0), "Ancien");
                  sheet.m_statuts.Liste().AddString("Nouveau");
                  sheet.SetActivePage(&sheet.m_def);
                  EXPECT_EQ(Statuses().at(2), "Nouveau");
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(Statuses(), before);
}

TEST_F(CustomerClassificationSettingsTest,
       TheListsUpdateRunsOnlyWhenAskedAndTheFirstTimeOpensTheSettings) {
    SetCompany(1, true, false);
    // Classified once, no updates asked: nothing at all.
    CBrowseViewTarlen* view = OpenList(kCustomersList);
    ASSERT_NE(view, nullptr);
    {
        ModalScript nothing;
        view->SendMessage(WM_COMMAND, kCustomersCommand);
        EXPECT_TRUE(nothing.Seen().empty());
    }
    // The first time: the introduction, applied, then the settings, whose OK classifies.
    SetCompany(1, false, false);
    AddCustomer("ZC1");
    ModalScript script;
    script.ExpectDialog(tx::res::ids::kClassementClientsTitre, [](CWnd& w) {
        auto& wizard = dynamic_cast<CWizStatut&>(w);
        EXPECT_EQ(wizard.GetActivePage(), &wizard.m_page0);
        EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    script.ExpectDialog(tx::res::ids::kAnotherClassificationClients, [](CWnd& w) {
        // Classified now: the simplified mode is offered.
        EXPECT_TRUE(Shown(dynamic_cast<CStratTiers&>(w).m_def.GetDlgItem(CStratDef::kSimplifiee)));
        return IDCANCEL;
    });
    view->SendMessage(WM_COMMAND, kCustomersCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Company().StatutsFixesAussi(), 1);
    EXPECT_EQ(CustomerStatus("ZC1").first, 50) << "applied, the introduction runs nothing";
}

} // namespace
