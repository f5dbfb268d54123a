// The price update through the program's start on the demonstration dossier: "&Préparation /
// Mise à jour des Tarifs..." warns, runs the wizard (an item code range picked in its lookups,
// +3.5 %), prepares the lines of the items in the range, then hands them to the results window,
// where a corrected line recomputes and validating applies the lines to the items (answering No
// applies nothing); the flow of the pages for a copy and for kits; answering No to the warning
// does nothing.
// "Mise à jour des &Grilles de tarifs..." over every grid goes from the scope to the
// calculation and tells how many elements it wrote.
#include "core/ResourceText.h"
#include "dictionary/rec/EventLog.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/InstallStockWizards.h"
#include "stock/prices/CMAJTarifs.h"
#include "stock/prices/CMAJTarifsDoc.h"
#include "stock/prices/CMAJTarifsView.h"
#include "stock/prices/CWizMajGrilleTarifs.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CFamille.h"
#include "tables/items/CMAJArt.h"
#include "tables/items/GrillesTarifs.h"
#include "tables/parties/CEtatAffaire.h"
#include "tests/support/DemoAppTest.h"

#include <QAbstractButton>
#include <QApplication>

#include <cmath>
#include <map>
#include <string>

namespace {

using tx::ui::ModalScript;

class PriceUpdateWizardTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallStockWizards(*m_app); }
    void TearDown() override {
        CTarlenApp::SetStockWizardCommands(nullptr);
        DemoAppTest::TearDown();
    }
    // Items of a family rounding its prices including tax, at 15.00 excluding tax.
    void SetUp() override {
        DemoAppTest::SetUp();
        CFamille f;
        f.InitBuffer();
        f.Rec().SetCodeFam("ZZF");
        for (int n = 0; n < 5; ++n)
            f.Rec().SetArrondi(n, 1);
        ASSERT_GE(f.Insert(), 0);
        for (const char* code : {"ZZ01", "ZZ02", "ZZ03"}) {
            CArticle a;
            a.InitBuffer();
            a.Rec().SetCode(code);
            a.Rec().SetDesignation((std::string("Essai ") + code).c_str());
            a.Rec().SetCodeFam("ZZF");
            a.Rec().SetPxAchat(0);
            for (int n = 0; n < 5; ++n) {
                a.Rec().SetPxVenteHT(n, 15);
                a.Rec().SetCodeTVA(n, 1);
            }
            ASSERT_GE(a.Insert(), 0) << code;
            m_positions[code] = a.GetEqualCode(code);
        }
        CArticle kit;
        kit.InitBuffer();
        kit.Rec().SetCode("ZZK");
        kit.Rec().SetTypeArticle(1);
        ASSERT_GE(kit.Insert(), 0);
    }
    static QAbstractButton* Button(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        return item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
    }
    static bool Hidden(CWnd& page, int id) { return page.GetDlgItem(id)->GetWidget()->isHidden(); }
    static UINT Active(CMAJTarifs& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    static std::map<std::string, std::pair<double, double>> Lines() {
        std::map<std::string, std::pair<double, double>> lines;
        CMAJArt t;
        for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext())
            lines[std::string(t.Rec().CodeArticle())] = {t.Rec().PrixVenteHT(0),
                                                         t.Rec().PrixVenteTTC(0)};
        return lines;
    }
    // The wizard on the range ZZ01 to ZZ02 of the first list, +3.5 % on the price excluding
    // tax, then its confirmation.
    void ExpectRangeWizard(ModalScript& script) {
        script.ExpectMessageBox(IDYES, "sauvegarde");
        script.ExpectDialog(5992, [&](CWnd& w) {
            auto& sheet = dynamic_cast<CMAJTarifs&>(w);
            EXPECT_EQ(Active(sheet), 4164u);
            EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), 4171u);
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), 4165u);
            EXPECT_EQ(sheet.m_tarif.m_tarifs.GetCurSel(), 1); // the first list
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), 4167u);
            Button(sheet.m_selection, 25433)->click();
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), 4168u);

            // Both bounds empty are refused; then a range picked in the lookups.
            sheet.m_artA.SetData(-1);
            EXPECT_EQ(sheet.m_articles.Bornes().Refus(), tx::res::ids::kBornesAPreciser);
            sheet.m_artDe.SetData(m_positions["ZZ01"]);
            sheet.m_artA.SetData(m_positions["ZZ02"]);
            EXPECT_EQ(sheet.m_articles.GetDlgItemText(25333), "Essai ZZ01");
            EXPECT_EQ(sheet.m_articles.GetDlgItemText(25334), "Essai ZZ02");
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), 4170u);

            // A fixed value of 0 keeps Next disabled; back to a percentage, Next comes back.
            Button(sheet.m_calcul, 25987)->click();
            EXPECT_EQ(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
            Button(sheet.m_calcul, 25986)->click();
            EXPECT_NE(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
            EEdit& percent = sheet.m_calcul.m_pourcentage;
            const std::string shown = percent.GetWindowText(); // "0,00" or "0.00"
            percent.SetWindowText(std::string("3") + shown[1] + "5");
            EXPECT_TRUE(percent.ValidateOnLeave(nullptr));
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), 4172u);
            EXPECT_NE(sheet.m_fin.Ligne(3).find("ZZ01"), std::string::npos) << sheet.m_fin.Ligne(3);
            EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
            return int(ID_WIZFINISH);
        });
        script.ExpectMessageBox(IDYES, "Confirmez");
    }
    // The open results document, or null.
    CMAJTarifsDoc* Results() const {
        CDocTemplate* results = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::PriceUpdate);
        return results == nullptr || results->GetDocuments().empty()
                   ? nullptr
                   : dynamic_cast<CMAJTarifsDoc*>(results->GetDocuments().front());
    }
    static CMAJTarifsView* View(CMAJTarifsDoc& doc) {
        return doc.GetViews().empty() ? nullptr
                                      : dynamic_cast<CMAJTarifsView*>(doc.GetViews().front());
    }
    // The results window's validation command, as its menu sends it, then the posted close.
    static void Validate(CMAJTarifsView& view) {
        view.GetParentFrame()->OnCmdMsg(57603, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
    }
    // The code and text of the dossier's last event-log entry.
    static std::pair<std::string, std::string> LastEvent() {
        CEventLog log;
        if (log.GetLast() < 0)
            return {};
        const tx::rec::EventLog e(log.GetBuffer());
        return {std::string(e.Code()), std::string(e.Texte())};
    }
    static double CurrentHT(const char* code) {
        CArticle a;
        EXPECT_GE(a.GetEqualCode(code), 0) << code;
        return a.Rec().PxVenteHT(0);
    }
    std::map<std::string, int32_t> m_positions;
};

TEST_F(PriceUpdateWizardTest, ARangeUpThreeAndAHalfPercentPreparesItsLines) {
    ModalScript script;
    ExpectRangeWizard(script);
    Run(5591);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");

    const double taux = ArticleSociete::Get().tauxTva[1];
    const std::map<std::string, std::pair<double, double>> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const char* code : {"ZZ01", "ZZ02"}) {
        ASSERT_EQ(lines.count(code), 1u) << code;
        EXPECT_NEAR(lines.at(code).first, 15.525, 1e-9) << code;
        // The family rounds the price including tax.
        EXPECT_NEAR(lines.at(code).second, std::round(15.525 * (100 + taux)) / 100, 1e-9) << code;
    }
    // The results window shows them: the first list excluding tax, named in the title.
    CMAJTarifsDoc* doc = Results();
    ASSERT_NE(doc, nullptr);
    CMAJTarifsView* view = View(*doc);
    ASSERT_NE(view, nullptr);
    CSociete societe;
    societe.ReadSociete();
    EXPECT_EQ(
        doc->GetTitle(),
        Chaine().FormatRes(tx::res::ids::kTitreMajTarifHT, societe.NomTarif(0).c_str()).c_str());
    EXPECT_EQ(view->GetGrille().GetColumns(), (std::vector<uint32_t>{13616, 13620}));
    EXPECT_EQ(view->GetGrille().GetRowCount(), 2);

    // ZZ01 corrected to 20.00: its price including tax follows at once.
    EGrid& grid = view->GetGrille();
    ASSERT_TRUE(grid.SetFocusLine(0));
    ASSERT_EQ(std::string(doc->Lignes().Rec().CodeArticle()), "ZZ01");
    EXPECT_TRUE(grid.SetCellText(13620, "20"));
    EXPECT_NEAR(doc->Lignes().Rec().PrixVenteTTC(0), 20 * (100 + taux) / 100, 0.005);

    // Validated: both items take their new prices from today, the window closes and empties
    // the lines, and the dossier's event log tells what was updated.
    ModalScript validation;
    validation.ExpectMessageBox(IDYES, "valider la mise");
    validation.ExpectMessageBox(IDOK, "2 Fiche(s) Article");
    Validate(*view);
    EXPECT_EQ(validation.Verify(), "");
    EXPECT_EQ(Results(), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_NEAR(CurrentHT("ZZ01"), 20, 1e-9);
    EXPECT_NEAR(CurrentHT("ZZ02"), 15.53, 0.005);
    EXPECT_NEAR(CurrentHT("ZZ03"), 15, 1e-9);
    EXPECT_EQ(LastEvent().first, "TAR");
    EXPECT_NE(
        LastEvent().second.find(tx::core::ResourceText(tx::res::ids::kColonnePrixVenteHT).c_str()),
        std::string::npos)
        << LastEvent().second;
}

TEST_F(PriceUpdateWizardTest, AnsweringNoClosesTheResultsAndWritesNoItem) {
    ModalScript script;
    ExpectRangeWizard(script);
    Run(5591);
    QApplication::processEvents();
    CMAJTarifsDoc* doc = Results();
    ASSERT_NE(doc, nullptr);
    script.ExpectMessageBox(IDNO, "valider la mise");
    Validate(*View(*doc));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Results(), nullptr);
    EXPECT_TRUE(Lines().empty());
    for (const char* code : {"ZZ01", "ZZ02"})
        EXPECT_NEAR(CurrentHT(code), 15, 1e-9) << code;
}

TEST_F(PriceUpdateWizardTest, TheMarksOfTheFirstLineChooseTheColumnsAndTheTitle) {
    enum { HT, TTC, Coeff, TVA };
    const struct {
        const char* name;
        bool purchase;
        std::vector<std::pair<int, int>> marks; // (group, list)
        std::vector<uint32_t> columns;
        uint32_t title;
        bool named;
    } cases[] = {
        {"HT of 0 and 2, TTC of 1",
         false,
         {{HT, 0}, {HT, 2}, {TTC, 1}},
         {13616, 13620, 13621, 13622, 13623, 13624},
         tx::res::ids::kTitreMajTarifsHT,
         false},
        {"TTC of 2", false, {{TTC, 2}}, {13616, 13636}, tx::res::ids::kTitreMajTarifTTC, true},
        {"VAT of 0 and 1",
         false,
         {{TVA, 0}, {TVA, 1}},
         {13616, 27582, 27583, 27584, 27585, 27586}, // several lists: every list's column
         tx::res::ids::kTitreMajCodesTva,
         false},
        {"purchase price",
         true,
         {{Coeff, 4}},
         {13616, 13617, 13631},
         tx::res::ids::kTitreMajPrixAchat,
         false},
    };
    CSociete societe;
    societe.ReadSociete();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMAJArt line;
        line.InitBuffer();
        auto r = line.Rec();
        r.SetCodeArticle("ZZ01");
        r.SetMajPrixAchat(c.purchase);
        for (int n = 0; n < 5; ++n)
            r.SetPrixVenteHT(n, 15);
        for (const auto& [group, list] : c.marks)
            switch (group) {
            case HT:
                r.SetMajPrixHT(list, 1);
                break;
            case TTC:
                r.SetMajPrixTTC(list, 1);
                break;
            case Coeff:
                r.SetMajCoefficient(list, 1);
                break;
            default:
                r.SetMajTVA(list, 2);
            }
        ASSERT_GE(line.Insert(), 0);
        CDocTemplate* results = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::PriceUpdate);
        auto run = std::make_unique<CMAJTarifsTraitement>();
        ASSERT_NE(results->OpenDocumentFile(reinterpret_cast<const char*>(run.get())), nullptr);
        (void)run.release();
        CMAJTarifsDoc* doc = Results();
        ASSERT_NE(doc, nullptr);
        CMAJTarifsView* view = View(*doc);
        EXPECT_EQ(view->GetGrille().GetColumns(), c.columns);
        const Chaine title = tx::core::ResourceText(c.title);
        EXPECT_EQ(doc->GetTitle(),
                  c.named
                      ? Chaine().FormatChecked(title.c_str(), societe.NomTarif(2).c_str()).c_str()
                      : title.c_str());
        if (c.purchase) {
            // A new purchase price of 8.00 reaches every list: the family keeps the prices,
            // so each coefficient becomes 15.00 / 8.00.
            ASSERT_TRUE(view->GetGrille().SetFocusLine(0));
            EXPECT_TRUE(view->GetGrille().SetCellText(13617, "8"));
            for (int n = 0; n < 5; ++n)
                EXPECT_NEAR(doc->Lignes().Rec().Coefficient(n), 1.875, 1e-9) << n;
        }
        ModalScript none;
        none.ExpectMessageBox(IDNO, "valider la mise");
        Validate(*view);
        EXPECT_EQ(none.Verify(), "");
        EXPECT_EQ(Results(), nullptr);
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(PriceUpdateWizardTest, CopiesAndKitsSkipThePagesTheyDoNotUse) {
    ModalScript script;
    script.ExpectMessageBox(IDYES, "sauvegarde");
    script.ExpectDialog(5992, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CMAJTarifs&>(w);
        // A copy: straight to its lists, the source moved off the target's list.
        Button(sheet.m_operation, 27044)->click();
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4166u);
        sheet.m_copie.m_cible.SetCurSel(0);
        sheet.m_copie.SendMessage(WM_COMMAND, WPARAM(27047 | (CBN_SELCHANGE << 16)),
                                  LPARAM(&sheet.m_copie.m_cible));
        EXPECT_EQ(sheet.m_copie.m_source.GetCurSel(), 1);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4167u);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT)); // all items: no calculation
        EXPECT_EQ(Active(sheet), 4172u);
        EXPECT_TRUE(Hidden(sheet.m_fin, 27077));
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
        EXPECT_EQ(Active(sheet), 4167u);
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
        EXPECT_EQ(Active(sheet), 4166u);
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));

        // Kits: no coefficient, no supplier range, no calculation.
        Button(sheet.m_operation, 28138)->click();
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4171u);
        EXPECT_TRUE(Hidden(sheet.m_zone, 27070));
        Button(sheet.m_zone, 27053)->click();
        EXPECT_FALSE(Hidden(sheet.m_zone, 25919));
        Button(sheet.m_zone, 27062)->click();
        EXPECT_TRUE(Hidden(sheet.m_zone, 25919));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4167u);
        EXPECT_TRUE(Hidden(sheet.m_selection, 25934));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4172u);
        // An item range of a kit update starts on kits: the upper bound on the last kit.
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
        Button(sheet.m_selection, 25433)->click();
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4168u);
        EXPECT_EQ(sheet.m_articles.Bornes().De(), "");
        EXPECT_EQ(tx::rec::Article(sheet.m_artA.GetTable()->GetBuffer()).TypeArticle(), 1);
        EXPECT_EQ(sheet.m_artA.GetWindowText(), sheet.m_articles.Bornes().A());
        return int(IDCANCEL);
    });
    Run(5591);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PriceUpdateWizardTest, NoToTheWarningOpensNothing) {
    ModalScript script;
    script.ExpectMessageBox(IDNO, "sauvegarde");
    Run(5591);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(PriceUpdateWizardTest, APriceGridUpdateWritesItsElements) {
    CGrilleTarifs grid;
    grid.InitBuffer();
    grid.Rec().SetCodeGrille("ZZG");
    grid.Rec().SetPrixTTC(0);
    ASSERT_GE(grid.Insert(), 0);
    CGTArtFam element;
    element.InitBuffer();
    element.Rec().SetCodeGrille("ZZG");
    element.Rec().SetCode("ZZ01");
    element.Rec().SetPrixHT(20);
    element.Rec().SetCodeTVA(1);
    ASSERT_GE(element.Insert(), 0);
    int elements = 0;
    for (int32_t pos = element.GetFirst(); pos >= 0; pos = element.GetNext())
        ++elements;

    ModalScript script;
    script.ExpectDialog(6010, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizMajGrilleTarifs&>(w);
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), 4537u);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), 4538u);
        EXPECT_TRUE(Hidden(sheet.m_portee, 26241));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT)); // every grid, item and family
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), 4562u);
        EEdit& percent = sheet.m_calcul.m_pourcentage;
        const std::string shown = percent.GetWindowText();
        percent.SetWindowText(std::string("10") + shown[1] + "0");
        EXPECT_TRUE(percent.ValidateOnLeave(nullptr));
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    script.ExpectMessageBox(IDYES, "Confirmez");
    script.ExpectMessageBox(IDOK, std::to_string(elements) + " ");
    Run(20282);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    CGTArtFam after;
    after.SetKeyRangeArticles("ZZG");
    ASSERT_GE(after.GetFirst(), 0);
    EXPECT_NEAR(after.Rec().PrixHT(), 22.0, 1e-9);
}

} // namespace
