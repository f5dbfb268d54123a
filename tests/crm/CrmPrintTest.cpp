// The customer-relations actions print through the program's start: "Relation Client..." of the
// prints menu and the print command of a customer's action history print the actions of the
// period to a PDF read back with pdftotext; the choices of the "Général" page and the bounds of
// the deals, representatives and customers pages narrow what prints, and the groups chosen (in
// the order the tree gives them) print with their subtotals, the grand total and the summaries.
#include "crm/HistoriqueActions.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Representant.h"
#include "lists/grid/GridData.h"
#include "lists/program/ProgramList.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportPages.h"
#include "print/crm/CrmPrintJob.h"
#include "print/crm/OptionCRM.h"
#include "print/framework/PrintDoc.h"
#include "print/options/RangePages.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallPieceWindows.h"
#include "tables/parties/CHistAction.h"
#include "tests/support/ListPrintFixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using tx::test::Click;
using tx::test::Count;
using tx::test::Pump;
using tx::test::TypeText;

constexpr UINT kPrintMenu = 20256, kPrintCustomersList = 5579, kPrintListRelation = 5416;
constexpr const char* kCaption = "Impression Relation Client";

struct ActionSpec {
    const char* customer;
    EDate date;
    int16_t kind;
    int32_t minutes;
    const char* deal;
    int16_t priority;
    uint8_t executed;
    const char* subject;
};

// February's actions of three customers (the third without representative, its letter on a
// deal that does not exist), and one of March.
const ActionSpec kActions[] = {
    {"C1", EDate(3, 2, 2026), 1, 30, "AF1", 1, 1, "Appel devis"},
    {"C1", EDate(10, 2, 2026), 3, 15, "", 2, 0, "Note visite"},
    {"C2", EDate(5, 2, 2026), 2, 60, "AF2", 3, 1, "Rendez-vous chantier"},
    {"C3", EDate(7, 2, 2026), 6, 10, "AF9", 0, 0, "Courrier relance"},
    {"C2", EDate(15, 3, 2026), 1, 20, "AF1", 1, 1, "Appel de mars"},
};
const std::vector<std::string> kFebruary = {"Appel devis", "Note visite", "Rendez-vous chantier",
                                            "Courrier relance"};

class CrmPrintTest : public tx::test::ListPrintTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallPieceWindows(*m_app);
    }
    void SetUp() override {
        ListPrintTest::SetUp();
        Representative("R1", "Rouge");
        Representative("R2", "Vert");
        Deal("AF1", "Projet Un");
        Deal("AF2", "Projet Deux");
        CustomerOf("C1", "Alpha", "R1");
        CustomerOf("C2", "Beta", "R2");
        CustomerOf("C3", "Gamma", "");
        for (const ActionSpec& spec : kActions)
            Action(spec);
        KeepPeriod(kCaption, "2026-02-01", "2026-02-28");
    }
    void TearDown() override {
        CTarlenApp::SetListWindows(nullptr);
        ListPrintTest::TearDown();
    }
    static void Deal(const char* code, const char* label) {
        ASSERT_GE(Write(tx::rec::Affaire::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::Affaire record(buffer);
                            record.SetCodeAffaire(code);
                            record.SetLibelleAffaire(label);
                        }),
                  0);
    }
    static void CustomerOf(const char* code, const char* name, const char* representative) {
        Customer(code, name);
        CClient customers;
        char key[11] = {};
        std::strncpy(key, code, 10);
        ASSERT_GE(customers.GetEqualKey(key, 0, sizeof key), 0);
        customers.Rec().SetCodeRepresentant(representative);
        customers.Rec().SetHistoriserPieces(1);
        ASSERT_GE(customers.Update(), 0);
    }
    static void Action(const ActionSpec& spec) {
        CHistAction actions;
        actions.InitBuffer();
        auto record = actions.Rec();
        record.SetCodeClient(spec.customer);
        actions.SetNextNum();
        record.SetDateAction(spec.date);
        record.SetTypeAction(spec.kind);
        record.SetDuree(spec.minutes);
        record.SetCodeAffaire(spec.deal);
        record.SetPriorite(spec.priority);
        record.SetExecutee(spec.executed);
        record.SetObjet(spec.subject);
        ASSERT_GE(actions.Insert(), 0);
    }
    // The print of the menu's command once `act` chose in its dialog; its PDF's text.
    std::string Printed(std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintedPdf(kPrintMenu, std::move(act));
    }
    static COptionCRM& General(CPrintDlg& dialog) {
        return dynamic_cast<COptionCRM&>(ShowPage(dialog, 0));
    }
    // The first line of `text` that holds `part` (none: empty).
    static std::string LineWith(const std::string& text, const std::string& part) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(part) != std::string::npos)
                return line;
        return {};
    }
    // The page header shows the period and each group level's caption in the order chosen
    // (pdftotext reads the font's ligature of "ff" in "Code Affaire").
    static void ExpectHeader(const std::string& text, std::initializer_list<std::string> levels) {
        EXPECT_NE(LineWith(text, "Du 01/02/2026").find("au 28/02/2026"), std::string::npos) << text;
        const std::string order = LineWith(text, "Ordre de tri :");
        ExpectInOrder(order.substr(std::min(order.size(), order.find(':') + 1)), levels);
    }
    // `text` with each run of blanks as one.
    static std::string Squeezed(const std::string& text) {
        std::string squeezed;
        for (const char c : text)
            if (c != ' ' || squeezed.empty() || squeezed.back() != ' ')
                squeezed += c;
        return squeezed;
    }
    // The subjects of `all` that `text` shows.
    static std::vector<std::string> Shown(const std::string& text,
                                          const std::vector<std::string>& all = kFebruary) {
        std::vector<std::string> shown;
        for (const std::string& subject : all)
            if (text.find(subject) != std::string::npos)
                shown.push_back(subject);
        return shown;
    }
};

// Each choice or bound of the dialog leaves out the actions it does not select.
TEST_F(CrmPrintTest, TheDialogsRangesNarrowWhatPrints) {
    using Act = std::function<void(CPrintDlg&)>;
    const auto choose = [](UINT combo, const char* text) -> Act {
        return [combo, text](CPrintDlg& dialog) {
            EXPECT_TRUE(tx::test::Choose(General(dialog), int(combo), text)) << text;
        };
    };
    const auto range = [](int page, UINT from, const char* low, UINT to, const char* high) -> Act {
        return [=](CPrintDlg& dialog) {
            CWnd& bounds = ShowPage(dialog, page);
            TypeText(bounds, int(from), low);
            TypeText(bounds, int(to), high);
        };
    };
    // The page header shows the bounds of each page used (pdftotext reads the ligature of "ff");
    // a "to" bound on the last record runs to the end and shows nothing.
    const std::string customers = "Clients : de C2", deals = "aires : de AF1",
                      representatives = "Vendeurs : de R1 à R1";
    const struct {
        const char* name;
        Act act;
        std::vector<std::string> printed;
        std::string bounds = {};
    } cases[] = {
        {"the whole period", nullptr, kFebruary},
        {"the notes", choose(COptionCRM::IDC_KIND, "Notes"), {"Note visite"}},
        {"the high priority", choose(COptionCRM::IDC_PRIORITY, "Haute"), {"Appel devis"}},
        {"the low priority", choose(COptionCRM::IDC_PRIORITY, "Faible"), {"Rendez-vous chantier"}},
        {"the executed actions",
         [](CPrintDlg& dialog) { Click(General(dialog), COptionCRM::IDC_EXECUTED); },
         {"Appel devis", "Rendez-vous chantier"}},
        {"the actions not executed",
         [](CPrintDlg& dialog) {
             Click(General(dialog), COptionCRM::IDC_EXECUTED);
             Click(General(dialog), COptionCRM::IDC_EXECUTED);
         },
         {"Note visite", "Courrier relance"}},
        // A deal that does not exist passes; an action without deal does not.
        {"the deals AF1 to AF2",
         range(1, CRangeOptionPage::IDC_CODE_FROM, "AF1", CRangeOptionPage::IDC_CODE_TO, "AF2"),
         {"Appel devis", "Rendez-vous chantier", "Courrier relance"},
         deals},
        // A customer without representative is left out.
        {"the representative R1",
         range(2, COptionRepresentant::IDC_REPR_FROM, "R1", COptionRepresentant::IDC_REPR_TO, "R1"),
         {"Appel devis", "Note visite"},
         representatives},
        {"the customers C2 to C3",
         range(3, COptionClient::IDC_CUSTOMER_FROM, "C2", COptionClient::IDC_CUSTOMER_TO, "C3"),
         {"Rendez-vous chantier", "Courrier relance"},
         customers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each print starts from the choices of a first use.
        ERegKey(kRegAppUser, kCaption)
            .DeleteValue("Action Ex\xE9"
                         "cut\xE9"
                         "e");
        ERegKey(kRegAppUser, kCaption).DeleteValue("Priorit\xE9");
        const std::string text = Printed(c.act);
        EXPECT_EQ(Shown(text), c.printed) << text;
        EXPECT_EQ(Shown(text, {"Appel de mars"}), std::vector<std::string>{}) << text;
        for (const std::string& bounds : {customers, deals, representatives}) {
            const std::string shown =
                bounds == c.bounds ? bounds : bounds.substr(0, bounds.find(" de "));
            EXPECT_EQ(LineWith(Squeezed(text), shown).empty(), bounds != c.bounds) << shown << "\n"
                                                                                   << text;
        }
    }
}

// The groups chosen print their headers and subtotals in the tree's order; the kinds and dates
// summaries count every action printed.
TEST_F(CrmPrintTest, GroupsFollowTheTreesOrderWithTheirSubtotals) {
    const std::string text = Printed([](CPrintDlg& dialog) {
        COptionCRM& general = General(dialog);
        Click(general, COptionCRM::IDC_BREAK_CUSTOMER);
        Click(general, COptionCRM::IDC_BREAK_KIND);
        // "Code Client" dragged onto the root becomes the first criterion.
        CCriteriaTree& tree = general.OrderTree();
        auto* widget = qobject_cast<QTreeWidget*>(tree.GetWidget());
        ASSERT_NE(widget, nullptr);
        QTreeWidgetItem* dragged = tree.ItemOf(tx::print::crm::kCustomer);
        widget->setCurrentItem(dragged);
        Pump();
        const QRect rootRect = widget->visualItemRect(tree.Root());
        ASSERT_TRUE(rootRect.isValid());
        const QPointF root(rootRect.center());
        QAbstractItemModel& model = *widget->model();
        const std::unique_ptr<QMimeData> mime(model.mimeData(
            {model.index(tree.Root()->indexOfChild(dragged), 0, model.index(0, 0))}));
        QDragEnterEvent enter(root.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &enter);
        QDropEvent drop(root, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &drop);
        EXPECT_EQ(tree.Order(), (std::vector<int32_t>{3, 0, 1, 2, 4}));
    });
    ExpectHeader(text, {"Code Client", "Code A", "Type d'action", "Date", "Commercial/Vendeur"});
    // Within a customer the actions come by deal (none first), kind and date.
    ExpectInOrder(text, {"Client :",
                         "C1",
                         "Alpha",
                         "Type d'action :",
                         "Notes",
                         "Note visite",
                         "Total type",
                         "15 Minutes",
                         "Type d'action :",
                         "Appel t",
                         "Appel devis",
                         "Total type",
                         "30 Minutes",
                         "Total client",
                         "C1",
                         "45 Minutes",
                         "Client :",
                         "C2",
                         "Beta",
                         "Rendez-vous chantier",
                         "Total client",
                         "1 Heure",
                         "Client :",
                         "C3",
                         "Gamma",
                         "Courrier relance",
                         "Total client",
                         "10 Minutes",
                         "Total g\xC3\xA9n\xC3\xA9ral",
                         "1 Heure 55 Minutes"});
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g\xC3\xA9n\xC3\xA9ral", "4"}), 1u) << text;
    ExpectInOrder(text, {"R\xC3\xA9"
                         "capitulatif par type et date",
                         "Appel t", "03/02/2026", "Notes", "10/02/2026", "Total",
                         "R\xC3\xA9"
                         "capitulatif par type",
                         "Appel t", "30 Minutes", "Total", "1 Heure 55 Minutes"});
    // The order is kept for the next print.
    EXPECT_EQ(ERegValue(ERegKey(kRegAppUser, kCaption), "Ordre0").Get(-1), 3);
}

// A sale counts what remains to pay of its document, a sales line its net amount; a deal whose
// actions take no time still closes with its amount.
TEST_F(CrmPrintTest, SalesCountTheirDocumentsAmounts) {
    Deal("AF3", "Projet Trois");
    const sPieceKey invoice = Invoice(1, {{"ART1", "Tuiles", 10, 12.5, 1}});
    GDataTable lines{int(tx::rec::Ligne::kTable)};
    ASSERT_GE(lines.GetFirst(), 0);
    const tx::rec::Ligne line(lines.GetBuffer());
    for (const auto& [kind, subject] :
         {std::pair{int16_t(7), "Vente FC1"}, {int16_t(8), "Ligne FC1"}}) {
        CHistAction actions;
        actions.InitBuffer();
        auto record = actions.Rec();
        record.SetCodeClient("C1");
        actions.SetNextNum();
        record.SetDateAction(EDate(12, 2, 2026));
        record.SetTypeAction(kind);
        record.SetCodeAffaire("AF3");
        record.SetTypePiece(uint8_t(invoice.type));
        record.SetPrefixe(invoice.Prefixe());
        record.SetNumero(invoice.numero);
        record.SetNumLigne(line.NumLigne());
        record.SetOrdreLigne(line.Ordre());
        record.SetObjet(subject);
        ASSERT_GE(actions.Insert(), 0);
    }
    const std::string text =
        Printed([](CPrintDlg& dialog) { Click(General(dialog), COptionCRM::IDC_BREAK_DEAL); });
    EXPECT_EQ(tx::test::LinesWith(text, {"Vente FC1", "150,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Ligne FC1", "125,00"}), 1u) << text;
    // ("Total affaire": pdftotext reads the font's ligature of "ff".)
    EXPECT_EQ(tx::test::LinesWith(text, {"Total a", "AF3", "275,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g\xC3\xA9n\xC3\xA9ral", "6", "275,00"}), 1u)
        << text;
}

// The deals alone print one line per deal (and group value) with its actions' sums.
TEST_F(CrmPrintTest, TheDealsAlonePrintTheirSums) {
    Action({"C2", EDate(20, 2, 2026), 3, 45, "AF1", 0, 0, "Compte rendu"});
    const std::string text = Printed([](CPrintDlg& dialog) {
        Click(General(dialog), COptionCRM::IDC_DEALS_ONLY);
        // The deals have models of their own.
        EXPECT_GT(General(dialog).GetModelCombo().GetCount(), 0);
    });
    EXPECT_EQ(Shown(text), std::vector<std::string>{}) << text;
    ExpectHeader(text, {"Code A", "Type d'action", "Date", "Code Client", "Commercial/Vendeur"});
    // One line per deal, customer, kind and date: AF1's call (C1) and note (C2) stay apart.
    EXPECT_EQ(tx::test::LinesWith(text, {"AF1", "Projet Un", "30 Minutes"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"AF1", "Projet Un", "45 Minutes"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"AF2", "Projet Deux", "1 Heure"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g\xC3\xA9n\xC3\xA9ral", "5"}), 1u) << text;
}

// The options the models read hold the customers' bounds field by field as the customers'
// filter has them, and the deals' and representatives' bounds the pages gave.
TEST_F(CrmPrintTest, TheOptionsHoldThePagesBounds) {
    tx::print::crm::SPrintCRM job;
    sCriteresClient& customers = job.CustomerCriteria;
    std::strcpy(customers.codeMin, "C1");
    std::strcpy(customers.codeMax, "C9");
    std::strcpy(customers.raisonSocMin, "Alpha");
    std::strcpy(customers.raisonSocMax, "Omega");
    std::strcpy(customers.codePostalMin, "75001");
    std::strcpy(customers.codePostalMax, "75020");
    std::strcpy(customers.representantMin, "R1");
    std::strcpy(customers.representantMax, "R2");
    std::strcpy(customers.familleMin, "FA");
    std::strcpy(customers.familleMax, "FZ");
    customers.statut = 3;
    job.SetDealBounds({"AF1", "AF2", "Projet A", "Projet Z", std::nullopt});
    job.SetRepresentativeBounds({"R1", "R2", "Rouge", "Vert", 1});
    job.FillOptions();
    const tx::rec::ImprRelationClient options = job.OptionsRecord();
    const std::pair<std::string_view, const char*> fields[] = {
        {options.CliCode(0), "C1"},          {options.CliCode(1), "C9"},
        {options.CliRaisonSoc(0), "Alpha"},  {options.CliRaisonSoc(1), "Omega"},
        {options.CliCodePostal(0), "75001"}, {options.CliCodePostal(1), "75020"},
        {options.CliRepresentant(0), "R1"},  {options.CliRepresentant(1), "R2"},
        {options.CliFamille(0), "FA"},       {options.CliFamille(1), "FZ"},
        {options.AffCode(0), "AF1"},         {options.AffCode(1), "AF2"},
        {options.AffLibelle(0), "Projet A"}, {options.AffLibelle(1), "Projet Z"},
        {options.RepCode(0), "R1"},          {options.RepCode(1), "R2"},
        {options.RepNom(0), "Rouge"},        {options.RepNom(1), "Vert"},
    };
    for (const auto& [field, expected] : fields)
        EXPECT_EQ(field, expected);
    EXPECT_EQ(options.CliClassification(), 3);
    EXPECT_EQ(options.RepStatut(), 1);
}

// The tree opens on the order kept, or on the default one when a kept value is no criterion;
// a drag moves an item after the one it is dropped on, or first onto the open root, and
// nothing else moves.
TEST_F(CrmPrintTest, TheOrderTreeMovesByItsRules) {
    const ERegKey key(kRegAppUser, kCaption);
    for (const auto& [position, criterion] : {std::pair{0, 3}, {1, 0}, {2, 7}, {3, 1}, {4, 2}})
        ERegValue(key, ("Ordre" + std::to_string(position)).c_str()).Set(criterion);
    tx::ui::ModalScript script;
    script.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& window) {
        Pump();
        CCriteriaTree& tree = General(dynamic_cast<CPrintDlg&>(window)).OrderTree();
        using Order = std::vector<int32_t>;
        EXPECT_EQ(tree.Order(), (Order{0, 1, 2, 3, 4}));
        const auto item = [&tree](int32_t criterion) { return tree.ItemOf(criterion); };
        EXPECT_TRUE(tree.MoveItem(item(2), item(0)));
        EXPECT_EQ(tree.Order(), (Order{0, 2, 1, 3, 4}));
        EXPECT_FALSE(tree.MoveItem(tree.Root(), item(1)));
        EXPECT_FALSE(tree.MoveItem(item(1), item(1)));
        tree.Root()->setExpanded(false);
        EXPECT_FALSE(tree.MoveItem(item(4), tree.Root()));
        tree.Root()->setExpanded(true);
        EXPECT_TRUE(tree.MoveItem(item(4), tree.Root()));
        EXPECT_EQ(tree.Order(), (Order{4, 0, 2, 1, 3}));
        return IDCANCEL;
    });
    RunMenu(kPrintMenu);
    EXPECT_EQ(script.Verify(), "");
}

// The choices confirmed come back at the next opening, and still select what they selected.
TEST_F(CrmPrintTest, ChoicesComeBackAtTheNextOpening) {
    Printed([](CPrintDlg& dialog) {
        COptionCRM& general = General(dialog);
        EXPECT_TRUE(tx::test::Choose(general, COptionCRM::IDC_PRIORITY, "Haute"));
        Click(general, COptionCRM::IDC_EXECUTED);
        Click(general, COptionCRM::IDC_BREAK_DATE);
    });
    const std::string text = Printed([](CPrintDlg& dialog) {
        COptionCRM& general = General(dialog);
        EXPECT_EQ(tx::test::Chosen(general, COptionCRM::IDC_PRIORITY), "Haute");
        EXPECT_TRUE(tx::test::IsChecked(general, COptionCRM::IDC_EXECUTED));
        EXPECT_TRUE(tx::test::IsChecked(general, COptionCRM::IDC_BREAK_DATE));
        EXPECT_FALSE(tx::test::IsChecked(general, COptionCRM::IDC_BREAK_KIND));
    });
    EXPECT_EQ(Shown(text), std::vector<std::string>{"Appel devis"}) << text;
    ExpectInOrder(text, {"Date :", "03/02/2026", "Appel devis", "Total date", "30 Minutes"});
}

// The history window's print prints its customer's actions alone.
TEST_F(CrmPrintTest, TheHistoryWindowPrintsItsCustomer) {
    RunMenu(kPrintCustomersList);
    Pump();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    CClient customers;
    char key[11] = "C1";
    const int32_t position = customers.GetEqualKey(key, 0, sizeof key);
    CGridData& data = *list->Grid().GetGridData();
    for (long row = 0; row < data.GetRowsLoaded(); ++row)
        if (data.GetPosition(row) == position)
            list->Grid().GotoRow(row);
    list->SendMessage(WM_COMMAND, kPrintListRelation);
    Pump();
    child = m_app->GetMainFrame()->MDIGetActive();
    auto* history = child ? dynamic_cast<CHistoriqueActions*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(history, nullptr);

    tx::ui::ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        EXPECT_TRUE(tx::test::IsChecked(General(dialog), tx::print::IDC_PRINT_SELECTION));
        // Only the customer prints: its bounds page is taken off the sheet.
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 3);
    });
    history->SendMessage(WM_COMMAND, ID_CARD_PRINT);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = SinglePdf();
    EXPECT_EQ(Shown(text), (std::vector<std::string>{"Appel devis", "Note visite"})) << text;

    // "Aperçu avant impression" goes through the same dialog to a preview of the same actions.
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        bool enabled = false;
    } preview;
    preview.m_nID = ID_CARD_PREVIEW;
    preview.DoUpdate(history, TRUE);
    EXPECT_TRUE(preview.enabled);
    tx::ui::ModalScript previewed;
    previewed.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
        Pump();
        tx::test::Click(dialog, tx::print::IDC_PREVIEW);
        return IDCANCEL;
    });
    history->SendMessage(WM_COMMAND, ID_CARD_PREVIEW);
    EXPECT_EQ(previewed.Verify(), "");
    child = m_app->GetMainFrame()->MDIGetActive();
    auto* shown = child ? dynamic_cast<CPrintDoc*>(child->GetActiveDocument()) : nullptr;
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->GetPages(), nullptr);
    const std::string pages = shown->GetPages()->AllText();
    EXPECT_NE(pages.find("Appel devis"), std::string::npos) << pages;
    EXPECT_NE(pages.find("Note visite"), std::string::npos) << pages;
}

} // namespace
