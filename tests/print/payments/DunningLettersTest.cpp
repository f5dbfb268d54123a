// The dunning letters over the program's own start, from "&Opérations" > "&Relances" >
// "&Impression des relances...": the options kept in the user's settings decide the level of
// each overdue due date; the letter read back from its PDF lists the due dates dunned and their
// total to the cent, opening at the customer's highest level; the due dates then carry their
// new level and the customer the date of the dunning. A customer with nothing outstanding, or
// whose total does not exceed its limit, gets no letter; a cancelled dialog writes nothing; a
// level out of range or thresholds that do not rise keep the dialog open.
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/GEcheance.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/ModalRunner.h"
#include "print/payments/OptionRelances.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CGEcheance.h"
#include "tests/support/PaymentPrintFixture.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kDunningLetters = 6265;
constexpr const char* kDunningTitle = "Impression des Lettres de Relance";

std::string DunningAmount(double value) {
    return tx::report::FormatNumber(value, 2, true);
}

struct DunningOptions {
    int32_t mode = 0, rel1 = 0, rel2 = 0, rel3 = 0, level = 1;
    bool doItAgain = true;
};

class DunningLettersTest : public PaymentPrintTest {
protected:
    int32_t Customer(const char* code, const char* name, double outstanding, double limit = 0) {
        EDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client r(customers.GetBuffer());
        r.SetsCliCode(code);
        r.SetsCliRaisonSoc(name);
        r.SetTotalFacture(outstanding);
        r.SetEncoursMax(limit);
        return customers.Insert();
    }
    // An invoice due date of the customer, `late` days overdue today.
    static int32_t DueDate(const char* code, int32_t number, int late, double amount,
                           const char* currency = nullptr) {
        EDate due;
        due.Today();
        due.AddDays(-late);
        return WriteDueDate({23, code, number, due, amount, "CHQ", 0, 0, 0, currency});
    }
    static int Level(int32_t dueDate) {
        CGEcheance dueDates;
        return dueDates.RePos(dueDate) >= 0 ? dueDates.Rec().NiveauRelance() : -1;
    }
    static EDate DunnedOn(int32_t customer) {
        EDataTable customers{int(tx::rec::Client::kTable)};
        return customers.RePos(customer) >= 0 ? tx::rec::Client(customers.GetBuffer()).DateRelance()
                                              : EDate();
    }
    static void KeepOptions(const DunningOptions& o) {
        const ERegKey key(kRegAppUser, "RelanceOptions");
        ERegValue(key, "eMode").Set(o.mode);
        ERegValue(key, "iNbJoursRel1").Set(o.rel1);
        ERegValue(key, "iNbJoursRel2").Set(o.rel2);
        ERegValue(key, "iNbJoursRel3").Set(o.rel3);
        ERegValue(key, "iNbJours").Set(o.rel1);
        ERegValue(key, "iNumRelance").Set(o.level);
        ERegValue(key, "bDoItAgain").SetBool(o.doItAgain);
    }
    // Runs the menu command with the dialog sent to a PDF; the PDF's text, empty when no letter
    // went out.
    std::string Print(std::function<void(CPrintDlg&)> act = nullptr) {
        fs::remove(m_folder / (std::string(kDunningTitle) + ".pdf"));
        ModalScript script;
        ToPdf(script, act);
        RunMenu(kDunningLetters);
        EXPECT_EQ(script.Verify(), "");
        if (!fs::exists(m_folder / (std::string(kDunningTitle) + ".pdf")))
            return {};
        return Pdf(kDunningTitle);
    }
    static EDate Today() {
        EDate today;
        today.Today();
        return today;
    }
};

TEST_F(DunningLettersTest, OverdueDaysGiveEachDueDateItsLevelAndTheLetterItsTotal) {
    const int32_t martin = Customer("MARTIN", "Boulangerie Martin", 1292.45);
    const int32_t recent = DueDate("MARTIN", 1010, 10, 57.89);
    const int32_t month = DueDate("MARTIN", 1040, 40, 234.56);
    const int32_t old = DueDate("MARTIN", 1070, 70, 1000.00);
    // Nothing outstanding: no letter, whatever its due dates.
    const int32_t settled = Customer("PAYE", "Client Soldé", 0);
    DueDate("PAYE", 2070, 70, 80.00);
    // A total that only reaches the customer's limit is not dunned.
    const int32_t within = Customer("LIMITE", "Client Limite", 300.00, 300.00);
    const int32_t withinDue = DueDate("LIMITE", 3050, 50, 300.00);
    KeepOptions({4, 15, 30, 45});

    const std::string pdf = Print();

    EXPECT_NE(pdf.find("Boulangerie Martin"), std::string::npos) << pdf;
    // The opening is that of the customer's highest level.
    EXPECT_NE(pdf.find("Mise en demeure"), std::string::npos);
    EXPECT_EQ(pdf.find("Premier rappel"), std::string::npos);
    EXPECT_NE(pdf.find("1040"), std::string::npos);
    EXPECT_NE(pdf.find("1070"), std::string::npos);
    EXPECT_EQ(pdf.find("1010"), std::string::npos);
    EXPECT_EQ(Count(pdf, DunningAmount(57.89)), 0u);
    EXPECT_EQ(Count(pdf, DunningAmount(1234.56)), 1u);
    EXPECT_EQ(pdf.find("Client Sold"), std::string::npos);
    EXPECT_EQ(pdf.find("Client Limite"), std::string::npos);

    EXPECT_EQ(Level(recent), 0);
    EXPECT_EQ(Level(month), 2);
    EXPECT_EQ(Level(old), 3);
    EXPECT_EQ(Level(withinDue), 0);
    EXPECT_EQ(DunnedOn(martin), Today());
    EXPECT_TRUE(DunnedOn(settled).IsNull());
    EXPECT_TRUE(DunnedOn(within).IsNull());
}

// The "Clients" page bounds the customers dunned and the "Devises" page the currencies of the
// due dates listed: the others keep their levels and their customers their dunning dates.
TEST_F(DunningLettersTest, TheCustomerAndCurrencyPagesBoundTheLetters) {
    Currency("EUR", "Euro", 1);
    Currency("USD", "Dollar US", 1.25);
    const int32_t martin = Customer("MARTIN", "Boulangerie Martin", 244.56);
    const int32_t euros = DueDate("MARTIN", 1040, 40, 234.56, "EUR");
    const int32_t dollars = DueDate("MARTIN", 1041, 40, 10.00, "USD");
    const int32_t dupont = Customer("DUPONT", "Epicerie Dupont", 80.00);
    const int32_t other = DueDate("DUPONT", 2040, 40, 80.00, "EUR");
    KeepOptions({4, 15, 30, 45});

    const std::string pdf = Print([](CPrintDlg& dialog) {
        CWnd& customers = Page(dialog, 1);
        for (const int id : {25067, 25068})
            TypeText(customers, id, "MARTIN");
        ChooseCurrencies(Page(dialog, 2), "Dollar US", "Dollar US");
    });

    EXPECT_NE(pdf.find("Boulangerie Martin"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("1041"), std::string::npos);
    EXPECT_EQ(pdf.find("1040"), std::string::npos);
    EXPECT_EQ(pdf.find("Epicerie Dupont"), std::string::npos);
    EXPECT_EQ(Count(pdf, DunningAmount(10.00)), 2u) << "the line and the total";
    EXPECT_EQ(Level(dollars), 2);
    EXPECT_EQ(Level(euros), 0);
    EXPECT_EQ(Level(other), 0);
    EXPECT_EQ(DunnedOn(martin), Today());
    EXPECT_TRUE(DunnedOn(dupont).IsNull());
}

// A letter asks for what is still due: an invoice paid in full (its due date settled by a
// payment) is absent, one paid in part is listed for its remainder, and the total is theirs.
TEST_F(DunningLettersTest, ASettledDueDateNeverReachesALetter) {
    const int32_t garage = Customer("GARAGE", "Garage des Alpes", 70.00);
    EDate due = Today();
    due.AddDays(-40);
    const int32_t paid = WriteDueDate({23, "GARAGE", 3, due, 115.20, "PRLV", 115.20, 0, 1});
    const int32_t part = WriteDueDate({23, "GARAGE", 4, due, 100.00, "CHQ", 30.00, 0, 2});
    KeepOptions({4, 15, 30, 45});

    const std::string pdf = Print();

    EXPECT_NE(pdf.find("Garage des Alpes"), std::string::npos) << pdf;
    EXPECT_EQ(Count(pdf, DunningAmount(115.20)), 0u) << pdf;
    EXPECT_EQ(Count(pdf, DunningAmount(100.00)), 0u) << pdf;
    EXPECT_EQ(Count(pdf, DunningAmount(70.00)), 2u) << "the line and the total: " << pdf;
    EXPECT_EQ(Level(paid), 0);
    EXPECT_EQ(Level(part), 2);
    EXPECT_EQ(DunnedOn(garage), Today());
}

// A fixed threshold shows as the amount it is, and is kept as typed for the next run: a letter
// goes out only above it.
TEST_F(DunningLettersTest, AFixedThresholdShowsAndIsKeptAsTyped) {
    Customer("MARTIN", "Boulangerie Martin", 100.00);
    DueDate("MARTIN", 1040, 40, 100.00);
    KeepOptions({4, 15, 30, 45});
    const ERegKey key(kRegAppUser, "RelanceOptions");
    ERegValue(key, "bAuto").SetBool(false);
    const struct {
        const char* kept;
        const char* shown;
        const char* typed;
        const char* keptAfter;
        bool letter;
    } cases[] = {{"0", "0,00", nullptr, "0", true},
                 {"150", "150,00", nullptr, "150", false},
                 {"150", "150,00", "99,5", "99.5", true}};
    for (const auto& c : cases) {
        ERegValue(key, "fMontantEncours").Set(c.kept);
        m_boxes.shown.clear();
        std::string shown;
        const std::string pdf = Print([&](CPrintDlg& dialog) {
            CWnd& page = *dialog.GetPage(0);
            shown = page.GetDlgItemText(COptionRelances::IDC_MONTANT).c_str();
            if (c.typed != nullptr)
                TypeText(page, COptionRelances::IDC_MONTANT, c.typed);
        });
        EXPECT_EQ(shown, c.shown) << c.kept;
        EXPECT_EQ(std::string(ERegValue(key, "fMontantEncours").Get("").c_str()), c.keptAfter)
            << c.kept;
        EXPECT_EQ(pdf.find("1040") != std::string::npos, c.letter) << c.kept;
        EXPECT_EQ(m_boxes.shown.size(), c.letter ? 0u : 1u) << "nothing to print, told";
    }
}

// When every due date is settled no letter goes out, and the user is told there is nothing to
// print rather than given an empty print.
TEST_F(DunningLettersTest, NothingToDunIsTold) {
    Customer("GARAGE", "Garage des Alpes", 115.20);
    EDate due = Today();
    due.AddDays(-40);
    WriteDueDate({23, "GARAGE", 3, due, 115.20, "PRLV", 115.20, 0, 1});
    KeepOptions({4, 15, 30, 45});
    m_boxes.shown.clear();

    EXPECT_EQ(Print(), "");

    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{std::string(
                                 tx::core::ResourceText(tx::res::ids::kRienAImprimer).c_str())});
}

TEST_F(DunningLettersTest, EachRunRaisesTheLevelUntilNothingIsLeftToDun) {
    Customer("MARTIN", "Boulangerie Martin", 450.10);
    const int32_t due = DueDate("MARTIN", 1020, 20, 450.10);
    KeepOptions({.mode = 2, .doItAgain = false});
    for (const auto& [opening, level] :
         {std::pair{"Premier rappel", 1}, {"Deuxième rappel", 2}, {"Mise en demeure", 3}}) {
        const std::string pdf = Print();
        EXPECT_NE(pdf.find(opening), std::string::npos) << level << pdf;
        EXPECT_EQ(Count(pdf, DunningAmount(450.10)), 2u) << level;
        EXPECT_EQ(Level(due), level);
    }
    // At the last level and without resending, nothing is left to dun.
    EXPECT_EQ(Print(), "");
    EXPECT_EQ(Level(due), 3);
}

// A cancelled dialog writes nothing; nor does the fax, which no service sends here: the user is
// told so.
TEST_F(DunningLettersTest, ACancelledDialogOrAFaxWritesNothing) {
    const int32_t martin = Customer("MARTIN", "Boulangerie Martin", 234.56);
    const int32_t due = DueDate("MARTIN", 1040, 40, 234.56);
    for (const bool fax : {false, true}) {
        SCOPED_TRACE(fax);
        ModalScript script;
        if (fax) {
            script
                .ExpectDialog(CPrintDlg::kTemplate,
                              [](CWnd& dialog) {
                                  Pump();
                                  DropMenu(dialog, tx::print::IDC_PREVIEW);
                                  return IDCANCEL;
                              })
                .ExpectMenu(tx::print::IDC_FAX);
        } else {
            script.ExpectDialog(CPrintDlg::kTemplate, IDCANCEL);
        }
        m_boxes.shown.clear();
        RunMenu(kDunningLetters);
        EXPECT_EQ(script.Verify(), "");
        std::vector<std::string> told;
        if (fax)
            told.push_back(tx::core::Utf8ToCp1252Lossy(
                "Aucun service de télécopie n'est installé sur ce poste : les lettres de relance "
                "ne sont pas télécopiées."));
        EXPECT_EQ(m_boxes.shown, told);
        EXPECT_EQ(Level(due), 0);
        EXPECT_TRUE(DunnedOn(martin).IsNull());
        EXPECT_FALSE(fs::exists(m_folder / (std::string(kDunningTitle) + ".pdf")));
    }
}

TEST_F(DunningLettersTest, ALevelOutOfRangeOrThresholdsThatDoNotRiseKeepTheDialogOpen) {
    Customer("MARTIN", "Boulangerie Martin", 234.56);
    const int32_t due = DueDate("MARTIN", 1040, 40, 234.56);
    const struct {
        DunningOptions options;
        uint32_t message;
    } cases[] = {{{.mode = 1, .level = 4}, tx::res::ids::kNiveauRelance},
                 {{.mode = 2, .level = 0}, tx::res::ids::kNiveauRelance},
                 {{4, 10, 10, 20}, tx::res::ids::kJoursNiveauxRelance}};
    for (const auto& c : cases) {
        KeepOptions(c.options);
        m_boxes.shown.clear();
        ModalScript script;
        ToPdf(script);
        RunMenu(kDunningLetters);
        ASSERT_EQ(m_boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(m_boxes.shown[0], std::string(tx::core::ResourceText(c.message).c_str()));
        m_boxes.shown.clear();
    }
    EXPECT_EQ(Level(due), 0);
    // Rising thresholds from 0 are taken.
    KeepOptions({4, 0, 1, 2});
    EXPECT_NE(Print().find("1040"), std::string::npos);
    EXPECT_EQ(Level(due), 3);
}

TEST_F(DunningLettersTest, ThePageEnablesWhatTheChosenModeUses) {
    KeepOptions({.mode = 0});
    ModalScript script;
    script.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
        Pump();
        CWnd& page = *dynamic_cast<CPrintDlg&>(dialog).GetPage(0);
        // Mode 0 stands for the increment.
        EXPECT_TRUE(IsChecked(page, COptionRelances::IDC_INCREMENT));
        EXPECT_TRUE(IsChecked(page, COptionRelances::IDC_AUTO));
        EXPECT_FALSE(page.GetDlgItem(COptionRelances::IDC_MONTANT)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(COptionRelances::IDC_NIVEAU1)->IsWindowEnabled());
        Click(page, COptionRelances::IDC_JOURS_DEPASSE);
        Click(page, COptionRelances::IDC_FIXE);
        EXPECT_FALSE(IsChecked(page, COptionRelances::IDC_INCREMENT));
        EXPECT_TRUE(page.GetDlgItem(COptionRelances::IDC_NIVEAU1)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(COptionRelances::IDC_NB_JOURS)->IsWindowEnabled());
        EXPECT_TRUE(page.GetDlgItem(COptionRelances::IDC_MONTANT)->IsWindowEnabled());
        // The minimal days follow the level-1 threshold.
        TypeText(page, COptionRelances::IDC_NIVEAU1, "12");
        EXPECT_EQ(page.GetDlgItemText(COptionRelances::IDC_NB_JOURS), "12");
        return IDCANCEL;
    });
    RunMenu(kDunningLetters);
    EXPECT_EQ(script.Verify(), "");
}

// The dialog takes the room its largest page needs: every control of the letters' page is
// inside it, none cut by its lower or right edge.
TEST_F(DunningLettersTest, TheDialogShowsThePageWhole) {
    ModalScript script;
    script.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
        // Shown, as the user sees it: the sheet lays its pages out in the room it was given.
        QWidget* window = dialog.GetWidget();
        window->show();
        Pump();
        const QWidget& page = *dynamic_cast<CPrintDlg&>(dialog).GetPage(0)->GetWidget();
        for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(&page))
                continue;
            // Inside each of the widgets that hold it, up to the dialog: none clips it.
            for (const QWidget* holder = control->parentWidget(); holder != nullptr;
                 holder = holder == window ? nullptr : holder->parentWidget()) {
                const QRect at(control->mapTo(holder, QPoint(0, 0)), control->size());
                EXPECT_TRUE(holder->rect().contains(at))
                    << control->metaObject()->className() << " cut by "
                    << holder->metaObject()->className();
            }
        }
        return IDCANCEL;
    });
    RunMenu(kDunningLetters);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
