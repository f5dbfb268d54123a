// The parameterisable imports through the program's start on the demonstration dossier: the
// menu commands open the wizard, a delimited file (UTF-8 with its byte order mark, CRLF,
// quoted separators, quotes and line breaks, accents) lands exactly, bad lines are reported
// with their numbers and leave nothing, the run may stop at the first bad line, a saved
// format brings back its file, associations and page flags, a second run updates instead of
// duplicating, and the checks of each import hold the run back with their messages.
#include "accounting/masterdata/ImportArticle.h"
#include "accounting/masterdata/ImportTiers.h"
#include "dictionary/rec/EventLog.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CEtatAffaire.h"
#include "tables/reference/ImportOptions.h"
#include "tests/accounting/ImportWizardFixture.h"

namespace tx::test {
namespace {

namespace ids = tx::res::ids;

// Drives the import commands for items, customers, suppliers and contacts, then looks at what they
// left behind. A test writes a small file, opens the command with RunWizard and works the pages
// inside a lambda. RunWizard closes the wizard with IDCANCEL even after a Finish, so the outcome
// of a run is read once it has returned. An ASSERT inside a lambda leaves that lambda only.
// m_boxes.shown grows from run to run, hence the clears between runs of one test.
class ImportWizardTest : public ImportWizardFixture {
protected:
    // The code and text of the newest log record, or two empty strings when GetLast reports a
    // negative status. Both are copied into strings because the log and its buffer end with this
    // function.
    static std::pair<std::string, std::string> LastEvent() {
        CEventLog log;
        if (log.GetLast() < 0)
            return {};
        const tx::rec::EventLog e(log.GetBuffer());
        return {std::string(e.Code()), std::string(e.Texte())};
    }
    // A hit also loads the record into `items`, so callers read items.Rec() right after it; a
    // negative status means no such code.
    static bool ReadItem(CArticle& items, const char* code) {
        return items.GetEqualCode(code) >= 0;
    }
    // The key is built to 11 bytes and GetEqual is told the same length; the two figures must
    // change together.
    static bool ReadCustomer(CClient& customers, const char* code) {
        const std::string key = KeyText(code, 11);
        return customers.GetEqual(0, key.data(), 11) >= 0;
    }
};

// Line 2 spans two lines; lines 5 (a bad number) and 6 (three columns) are refused.
const std::string kImportWizardItems =
    "\xEF\xBB\xBF"
    "Code;Designation;PxAchat;Infos.\r\n"
    "ZW1;\"Chaise \"\"Louis\"\" ; h\xC3\xAAtre\";12.5;\"Premi\xC3\xA8re\r\nSeconde\"\r\n"
    "ZW2;\"x'); DROP TABLE Article; --\";3;\r\n"
    "ZW3;Table;abc;\r\n"
    "ZW4;Trop;1\r\n"
    "ZW5;Lampe;2;\r\n";

TEST_F(ImportWizardTest, ItemsLandExactlyBadLinesAreReportedAndARerunUpdates) {
    const std::string path = WriteImportFile("articles.csv", kImportWizardItems);
    CArticle items;
    const int64_t before = items.GetNbDatas(true);
    RunWizard(20045, ids::kImportArticlesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path, {}, "Articles essai");
        // The header names the fields and the extra field "Infos.".
        for (const char* field : {"Code", "Designation", "PxAchat", "Infos."})
            EXPECT_TRUE(wizard.IsFieldImported(Chaine(field))) << field;
        // The pages are stepped by hand rather than with Finish(), which would pass over an
        // unexpected price page without noticing.
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE));
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(wizard), UINT(IDD_IMPORT_RECONCILIATION)) << "no price update";
        EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
    });
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("3 fiche(s) cr"), std::string::npos) << m_boxes.shown[0];
    EXPECT_EQ(m_boxes.lastContent.rfind(path, 0), 0u) << "the file named first, as it is";
    EXPECT_NE(m_boxes.lastContent.find("Ligne 5 :"), std::string::npos) << m_boxes.lastContent;
    EXPECT_NE(m_boxes.lastContent.find("Ligne 6 : La ligne a 3 colonnes au lieu de 4."),
              std::string::npos)
        << m_boxes.lastContent;
    EXPECT_EQ(m_boxes.lastIcon, TaskIcon::Warning);
    EXPECT_EQ(items.GetNbDatas(true), before + 3);
    ASSERT_TRUE(ReadItem(items, "ZW1"));
    // The doubled quotes become single ones, the separator inside quotes stays text, and the UTF-8
    // pair C3 AA becomes the one byte EA of the program's code page.
    EXPECT_EQ(items.Rec().Designation(), "Chaise \"Louis\" ; h\xEAtre");
    EXPECT_DOUBLE_EQ(items.Rec().PxAchat(), 12.5);
    ASSERT_TRUE(ReadItem(items, "ZW2"));
    EXPECT_EQ(items.Rec().Designation(), "x'); DROP TABLE Article; --");
    for (const char* refused : {"ZW3", "ZW4"})
        EXPECT_FALSE(ReadItem(items, refused)) << refused;
    EXPECT_EQ(LastEvent(), std::make_pair(std::string("ART"), path + " (3 Insert)"));

    // The saved format brings back the file and its associations; the lines update.
    m_boxes.shown.clear();
    RunWizard(20045, ids::kImportArticlesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path, "Articles essai");
        EXPECT_TRUE(wizard.IsFieldImported(Chaine("Infos.")));
        EXPECT_TRUE(Finish(wizard));
    });
    EXPECT_EQ(items.GetNbDatas(true), before + 3);
    EXPECT_EQ(LastEvent(), std::make_pair(std::string("ART"), path + " (3 Update)"));
}

// Follows the price choices through the pages and back. The file holds a header only, which is
// enough because Finish is never pressed; what matters is which controls are enabled, which pages
// appear and which price fields stay associated.
TEST_F(ImportWizardTest, ItemPricePagesEnableAndDropThePriceFields) {
    std::string header = "Code;PxAchat";
    // Fifteen columns, PxVenteHT0 to Coeff4. The digit counts from 0 while the lists shown to the
    // user start at 1, so list 2 is PxVenteHT1.
    for (const char* price : {"PxVenteHT", "PxVenteTTC", "Coeff"})
        for (int k = 0; k < 5; ++k)
            header += ";" + std::string(price) + std::to_string(k);
    const std::string path = WriteImportFile("prix.csv", header + "\n");
    RunWizard(20045, ids::kImportArticlesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path);
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE));
        EXPECT_TRUE(Checked(wizard, 27062)) << "sale prices excluding tax first";
        EXPECT_FALSE(Control(wizard, 27045)->isEnabled()) << "no update, no price list";
        // 25568 is the price update box; ticking it is what opens the choice of a price list.
        Button(wizard, 25568)->click();
        EXPECT_TRUE(Control(wizard, 27045)->isEnabled());
        EXPECT_TRUE(Control(wizard, 25919)->isHidden());
        Button(wizard, 27053)->click();
        EXPECT_FALSE(Control(wizard, 27045)->isEnabled()) << "a purchase price has no list";
        EXPECT_FALSE(Control(wizard, 25919)->isHidden());
        Button(wizard, 27062)->click();
        qobject_cast<QComboBox*>(Control(wizard, 27045))->setCurrentIndex(2);
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE_TARIFS));
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        // NomTarif counts from 0, so 1 is the second list. A list without a name appears under its
        // number.
        Chaine list = company.NomTarif(1);
        if (list.IsEmpty())
            list = "2";
        EXPECT_EQ(wizard.GetActivePage()->GetDlgItemText(27254),
                  std::string("Vous avez choisi l'import du Prix de vente HT pour le tarif "
                              "intitul\xE9 : '") +
                      list.c_str() +
                      "'\nS\xE9lectionnez ci-dessous la variable \xE0 recalculer...");
        // Control numbers repeat from page to page: here 27062 recalculates the selling price,
        // which cannot be chosen while that same price is being imported, so 27070, the
        // coefficient, is checked instead.
        EXPECT_FALSE(Control(wizard, 27062)->isEnabled());
        EXPECT_TRUE(Checked(wizard, 27070)) << "the recalculation moves off the prices brought";
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(wizard), UINT(IDD_IMPORT_RECONCILIATION));
        // Only the sale price of list 2 stays of the price fields.
        EXPECT_TRUE(wizard.IsFieldImported(Chaine("PxVenteHT1")));
        // A sample of what goes: the same price in other lists, the other price types in list 2,
        // and the purchase price.
        for (const char* dropped :
             {"PxVenteHT0", "PxVenteHT2", "PxVenteHT4", "PxVenteTTC1", "Coeff1", "PxAchat"})
            EXPECT_FALSE(wizard.IsFieldImported(Chaine(dropped))) << dropped;
        const auto& options = static_cast<ImportArticle&>(wizard).Options();
        EXPECT_TRUE(options.MajTarifs && options.ImportPxVenteHT && options.RecalcCoeff);
        EXPECT_EQ(options.NumTarifMaj, 2);
        EXPECT_EQ(options.OrganismeEco, -1) << "no body chosen";
        // Back from the check page, without the update, skips the second page.
        EXPECT_TRUE(wizard.PressButton(PSBTN_BACK));
        EXPECT_TRUE(wizard.PressButton(PSBTN_BACK));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE));
        // A second click unticks the update, so Next now goes straight to the check page and Back
        // straight from it.
        Button(wizard, 25568)->click();
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(wizard), UINT(IDD_IMPORT_RECONCILIATION));
        EXPECT_TRUE(wizard.PressButton(PSBTN_BACK));
        EXPECT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE));
    });
}

// The price update's pass on an item of cost 10 sold 20 on list 1 (coefficient 2) and 30 on
// list 2 (coefficient 3), every list updated: a new purchase price of 12.50 recomputes each
// selling price by its coefficient, or each coefficient by its selling price, as the second
// page chooses.
TEST_F(ImportWizardTest, APurchasePriceUpdateRecomputesThePriceOrTheCoefficient) {
    const std::string path = WriteImportFile("achats.csv", "Code;PxAchat\r\nZP1;12.5\r\n");
    struct Case {
        // The button clicked on the second price page: 27062 recomputes the prices, 27070 the
        // coefficients.
        int recalcul;
        double prices[2], coefficients[2];
    };
    // With 27062, 12.5 x 2 = 25 and 12.5 x 3 = 37.5, the coefficients being kept. With 27070, 20 /
    // 12.5 = 1.6 and 30 / 12.5 = 2.4, the prices being kept.
    for (const Case& c : {Case{27062, {25, 37.5}, {2, 3}}, Case{27070, {20, 30}, {1.6, 2.4}}}) {
        SCOPED_TRACE(c.recalcul);
        CArticle items;
        // The second case finds the item the first one left with its changed prices; it is deleted
        // so that both start from a cost of 10.
        if (ReadItem(items, "ZP1")) {
            ASSERT_TRUE(items.EDataTable::DeleteOne());
        }
        items.InitBuffer();
        // `a` works on the table's buffer: its setters fill the very record that Insert writes.
        // InitBuffer comes first, so that nothing of the record just deleted stays in it.
        tx::rec::Article a = items.Rec();
        a.SetCode("ZP1");
        a.SetPxAchat(10);
        a.SetPxRevient(10);
        a.SetCoeff(0, 2);
        a.SetPxVenteHT(0, 20);
        a.SetCoeff(1, 3);
        a.SetPxVenteHT(1, 30);
        ASSERT_GE(items.GDataTable::Insert(), 0);
        m_boxes.shown.clear();
        RunWizard(20045, ids::kImportArticlesTitre, [&](ImportWizard& wizard) {
            ChooseFile(wizard, path);
            EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
            ASSERT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE));
            Button(wizard, 25568)->click();
            Button(wizard, 27053)->click();
            EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
            ASSERT_EQ(Active(wizard), UINT(IDD_IMP_ARTICLE_TARIFS));
            Button(wizard, c.recalcul)->click();
            EXPECT_TRUE(Finish(wizard));
        });
        // Read again, because `items` still holds the record as it was inserted.
        ASSERT_TRUE(ReadItem(items, "ZP1"));
        const tx::rec::Article r = items.Rec();
        EXPECT_DOUBLE_EQ(r.PxAchat(), 12.5);
        for (int n = 0; n < 2; ++n) {
            EXPECT_DOUBLE_EQ(r.PxVenteHT(n), c.prices[n]) << n;
            EXPECT_NEAR(r.Coeff(n), c.coefficients[n], 1e-9) << n;
        }
    }
}

// Sets the options and associations straight on the wizard and calls CanImport for each case, so
// the later pages need no working and no record is written. Where a message is expected it must be
// the only one and begin with the text given.
TEST_F(ImportWizardTest, ItemCheckWeighsTheUpdateAgainstTheAssociations) {
    const std::string path = WriteImportFile("vide.csv", "Code\n");
    struct Case {
        const char* name;
        bool codeAuto, update, ttc, achat;
        // The price list to update, counted from 1; 0 means all five.
        uint8_t list;
        std::vector<const char*> associated;
        int answer;
        bool passes;
        const char* asked; // start of the one message shown, null for none
    };
    // Lists 1 to 4 only: PxVenteTTC4, which is list 5, is left out.
    const std::vector<const char*> ttc4 = {"Code", "PxVenteTTC0", "PxVenteTTC1", "PxVenteTTC2",
                                           "PxVenteTTC3"};
    // With ttc4, an update of all lists asks first: No holds the run back, Yes lets it pass. List
    // 4 is satisfied by PxVenteTTC3 and raises no message, while list 5 needs PxVenteTTC4 and
    // does.
    const Case cases[] = {
        {"no code",
         false,
         false,
         false,
         false,
         0,
         {"Designation"},
         kResultOk,
         false,
         "Attention ! Il faut obligatoirement associer le champ 'Code'"},
        {"code", false, false, false, false, 0, {"Code"}, kResultOk, true, nullptr},
        {"auto code without designation",
         true,
         false,
         false,
         false,
         0,
         {"Code"},
         kResultOk,
         false,
         "Attention ! Si vous souhaitez g\xE9n\xE9rer un code automatique"},
        {"auto code", true, false, false, false, 0, {"Designation"}, kResultOk, true, nullptr},
        {"auto code and update",
         true,
         true,
         false,
         true,
         0,
         {"Designation", "PxAchat"},
         kResultNo,
         false,
         "Attention ! La codification automatique"},
        {"four lists of five, No", false, true, true, false, 0, ttc4, kResultNo, false,
         "Attention ! Vous avez demand\xE9 la mise \xE0 jour des 5 tarifs de vente TTC"},
        {"four lists of five, Yes", false, true, true, false, 0, ttc4, kResultYes, true,
         "Attention ! Vous avez demand\xE9 la mise \xE0 jour des 5 tarifs de vente TTC"},
        {"list 4 associated", false, true, true, false, 4, ttc4, kResultNo, true, nullptr},
        {"list 5 missing", false, true, true, false, 5, ttc4, kResultNo, false,
         "Attention ! Vous avez demand\xE9 pour le  tarif '"},
        {"purchase price missing",
         false,
         true,
         false,
         true,
         0,
         {"Code"},
         kResultNo,
         false,
         "Attention ! Vous avez demand\xE9 la mise \xE0 jour du prix d'achat"},
    };
    RunWizard(20045, ids::kImportArticlesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path);
        auto& options = static_cast<ImportArticle&>(wizard).Options();
        for (const Case& c : cases) {
            options.CodeAuto = c.codeAuto;
            options.MajTarifs = c.update;
            options.ImportPxVenteTTC = c.ttc;
            options.ImportPxAchat = c.achat;
            // Keeps exactly one price kind chosen per case, as no case sets both ttc and achat.
            options.ImportPxVenteHT = !c.ttc && !c.achat;
            options.NumTarifMaj = c.list;
            // Drops the association made from the file's header, and later those of the case
            // before.
            wizard.m_columns.clear();
            for (const char* field : c.associated)
                wizard.m_columns.push_back({Chaine(field), Chaine(field)});
            m_boxes.shown.clear();
            m_boxes.answer = c.answer;
            EXPECT_EQ(wizard.CanImport(), c.passes) << c.name;
            ASSERT_EQ(m_boxes.shown.size(), c.asked ? 1u : 0u) << c.name;
            if (c.asked) {
                EXPECT_EQ(m_boxes.shown[0].rfind(c.asked, 0), 0u) << c.name << m_boxes.shown[0];
            }
        }
    });
}

// Customers: line 3 is refused for its code; the first run stops there.
const std::string kImportWizardCustomers = "sCliCode;sCliRaisonSoc;2\xC3\xA9me ligne d'adresse "
                                           "de facturation\n"
                                           "ZC1;Dupont & fils;B\xC3\xA2timent A\n"
                                           "CODEBEAUCOUPTROPLONG;Trop long;\n"
                                           "ZC2;Martin;\n";

TEST_F(ImportWizardTest, CustomersStopAtTheFirstBadLineThenTheFormatBringsBackThePageFlags) {
    const std::string path = WriteImportFile("clients.csv", kImportWizardCustomers);
    CClient customers;
    const int64_t before = customers.GetNbDatas(true);
    RunWizard(20044, ids::kImportClientTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path, {}, "Clients essai");
        // This file has no byte order mark, yet its C3 A9 is read as UTF-8 and matched to the
        // field name holding the byte E9.
        EXPECT_TRUE(wizard.IsFieldImported(Chaine("2\xE9me ligne d'adresse de facturation")));
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_CLIENT));
        Button(wizard, 25561)->click(); // copy the billing address
        Button(wizard, 25567)->click(); // automatic account
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMPORT_RECONCILIATION));
        // On this page 7424 is the stop box; on the file page the same number is the file's name.
        Button(wizard, 7424)->click(); // stop at the first bad line
        EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
    });
    EXPECT_EQ(customers.GetNbDatas(true), before + 1);
    ASSERT_TRUE(ReadCustomer(customers, "ZC1"));
    EXPECT_EQ(customers.Rec().sCliRaisonSoc(), "Dupont & fils");
    EXPECT_FALSE(ReadCustomer(customers, "ZC2")) << "after the stop";
    EXPECT_NE(m_boxes.lastContent.find("Ligne 3 :"), std::string::npos) << m_boxes.lastContent;
    EXPECT_NE(m_boxes.lastContent.find("arr\xEAt\xE9 \xE0 la ligne 3"), std::string::npos)
        << m_boxes.lastContent;

    RunWizard(20044, ids::kImportClientTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path, "Clients essai");
        // One flag for each box checked below, in the order 25561, 25566, 25567.
        EXPECT_EQ(wizard.GetFormatUserChaine(), "1,0,1");
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_CLIENT));
        EXPECT_TRUE(Checked(wizard, 25561));
        EXPECT_FALSE(Checked(wizard, 25566));
        EXPECT_TRUE(Checked(wizard, 25567));
        EXPECT_TRUE(Finish(wizard));
    });
    EXPECT_EQ(customers.GetNbDatas(true), before + 2);
    EXPECT_TRUE(ReadCustomer(customers, "ZC2"));
    EXPECT_FALSE(ReadCustomer(customers, "CODEBEAUCOUP")) << "nothing of the refused line";
}

// Runs the party imports with a header that lacks a field they need. In the first case the code is
// there but the automatic code is clicked, and that asks for the company name; the next two lack
// the code, and the contacts lack the kind of party.
TEST_F(ImportWizardTest, ChecksOfThePartiesHoldTheRunBack) {
    const struct {
        unsigned command;
        UINT title;
        const char* header;
        UINT page;
        int autoCode; // the automatic-code box clicked, 0 for none
        const char* message;
    } cases[] = {
        {20044, ids::kImportClientTitre, "sCliCode", IDD_IMP_CLIENT, 25566,
         "Il vous faut obligatoirement associer le champ 'Raison Sociale'"},
        {20044, ids::kImportClientTitre, "sCliRaisonSoc", IDD_IMP_CLIENT, 0, "du code client !"},
        {20046, ids::kImportFournisseurTitre, "sFrnRaisonSoc", IDD_IMP_FOURNISSEUR, 0,
         "du code fournisseur !"},
        {20588, ids::kImportContactTitre, "Nom;Email", IDD_IMP_CONTACT, 0,
         "associer le champ 'TypeTiers'"},
    };
    for (const auto& c : cases) {
        const std::string path = WriteImportFile("tiers.csv", std::string(c.header) + "\n");
        m_boxes.shown.clear();
        RunWizard(c.command, c.title, [&](ImportWizard& wizard) {
            ChooseFile(wizard, path);
            EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
            ASSERT_EQ(Active(wizard), c.page) << c.header;
            if (c.autoCode != 0)
                Button(wizard, c.autoCode)->click();
            // Finish also returns false when a Next is refused, so the page is looked at
            // afterwards to prove that the check page was reached.
            EXPECT_FALSE(Finish(wizard)) << c.message;
            EXPECT_EQ(Active(wizard), UINT(IDD_IMPORT_RECONCILIATION));
        });
        ASSERT_EQ(m_boxes.shown.size(), 1u) << c.message;
        EXPECT_NE(m_boxes.shown[0].find(c.message), std::string::npos) << m_boxes.shown[0];
        EXPECT_EQ(m_boxes.lastIcon, TaskIcon::Error);
    }
}

} // namespace
} // namespace tx::test
