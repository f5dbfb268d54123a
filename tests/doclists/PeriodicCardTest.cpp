// The periodic invoices of a customer and of a customer family, programmed in their card from
// the customers and families lists, and the alerts of periodic invoicing raised from the menu.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "doclists/periodic/AlertesFacturation.h"
#include "doclists/periodic/FacturationPeriodique.h"
#include "doclists/periodic/FacturesPeriodiquesView.h"
#include "doclists/periodic/FrequencePages.h"
#include "lists/program/ListPrint.h"
#include "lists/program/ProgramList.h"
#include "platform/ui/ModalRunner.h"
#include "tables/reference/CFactPeriode.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLineEdit>

namespace {

using namespace tx::documents;
using View = CFacturesPeriodiquesView;

constexpr unsigned kCardCustomers = 5579, kCardFamilies = 6166, kCardAlerts = 20494;
constexpr uint8_t kCardQuarterly = 2;

class PeriodicCardTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        GDataTable families{int(tx::rec::FamCli::kTable)};
        families.InitBuffer();
        tx::rec::FamCli(families.GetBuffer()).SetCodeFam("FAM1");
        tx::rec::FamCli(families.GetBuffer()).SetLibFam("Fromagers");
        ASSERT_GE(families.Insert(), 0);
        for (const char* code : {"PER01", "PER02"}) {
            GDataTable customers{int(tx::rec::Client::kTable)};
            customers.InitBuffer();
            tx::rec::Client c(customers.GetBuffer());
            c.SetsCliCode(code);
            c.SetsCliRaisonSoc("Fromagerie Roux");
            c.SetCodeFamille("FAM1");
            ASSERT_GE(customers.Insert(), 0);
        }
        Make(kDevis, "DV", 1, {2, 1, 2026}, "PER01");
    }
    // The card the list of `command` opens with `open` on the record whose code is `code`.
    View* OpenCard(unsigned command, unsigned open, const char* code) {
        Command(command);
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
        if (list == nullptr)
            return nullptr;
        CGridData& data = *list->Grid().GetGridData();
        EDataTable& table = *data.GetTable();
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (table.RePos(data.GetPosition(row)) >= 0 &&
                std::string(reinterpret_cast<const char*>(table.GetBuffer())) == code)
                list->Grid().GotoRow(row);
        list->SendMessage(WM_COMMAND, open);
        QApplication::processEvents();
        return dynamic_cast<View*>(list->GetDocument()->GetViews().back());
    }
    // A new line modelled on quote DV `number`, to the end of 2031, as the user types it.
    static void NewLine(View& card, int number) {
        card.SendMessage(WM_COMMAND, View::kNouvelleLigne);
        TypeNumber(card, "DV " + std::to_string(number));
        TypeDate(card, View::kFin, {31, 12, 2031});
    }
    // The model's number typed into its edit, which the user then leaves.
    static void TypeNumber(View& card, const std::string& number) {
        auto* edit = qobject_cast<QLineEdit*>(card.NumeroEdit().GetWidget());
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        edit->insert(QString::fromLatin1(number.c_str()));
        card.GetDlgItem(int(View::kFin))->GetWidget()->setFocus();
        QApplication::processEvents();
    }
    static void TypeDate(View& card, UINT id, const EDate& date) {
        auto* edit = dynamic_cast<CDateEdit*>(card.GetDlgItem(int(id)));
        edit->SetWindowText(date.DateToString(1).c_str());
        edit->ValidateOnLeave(nullptr);
        QApplication::processEvents();
    }
    static void TypeStart(View& card, const EDate& date) { TypeDate(card, View::kDebut, date); }
    // The periodic invoices of the dossier, as "<holder kind><code> <model number>".
    static std::vector<std::string> Periodics() {
        CFactPeriode periodics;
        std::vector<std::string> all;
        for (int32_t pos = periodics.GetFirst(); pos >= 0; pos = periodics.GetNext())
            all.push_back(std::to_string(periodics.Rec().TypeTiers()) +
                          std::string(periodics.Rec().CodeTiers()) + " " +
                          std::to_string(periodics.Rec().PieceNumero()));
        std::sort(all.begin(), all.end());
        return all;
    }
    static bool Flag(const char* code) {
        GDataTable customers{int(tx::rec::Client::kTable)};
        const auto key = std::string(code) + std::string(11 - std::strlen(code), '\0');
        return customers.GetEqual(0, key.data(), 11) >= 0 &&
               tx::rec::Client(customers.GetBuffer()).FactPeriodique() != 0;
    }
};

TEST_F(PeriodicCardTest, ACustomersLinesAreCheckedSavedAndSetItsFlag) {
    View* card = OpenCard(kCardCustomers, 20259, "PER01");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(std::string(card->GetTitle().c_str()),
              "Factures p\xE9riodiques : PER01 - Fromagerie Roux");

    // A new line follows its start date: weekly on Mondays from Tuesday 1 January 2030.
    NewLine(*card, 1);
    TypeStart(*card, {1, 1, 2030});
    EXPECT_EQ(EDate(card->LineRec().DateSuivante()), EDate(7, 1, 2030));
    EXPECT_NE(std::string(card->GetTitle().c_str()).find(" *"), std::string::npos);

    // The yearly page on the twelfth month and a fixed day: refused at 0, taken at 15; then
    // quarterly keeps the third month.
    card->OnFrequence(View::kAnnuelle);
    tx::ui::ModalScript script;
    script.ExpectDialog(CFrequenceAnnuelle::kTemplate, [this](CWnd& page) {
        auto& combo = dynamic_cast<CComboBox&>(*page.GetDlgItem(CFrequencePage::kMoisCombo));
        combo.SetCurSel(11);
        page.SendMessage(WM_COMMAND, MAKELONG(CFrequencePage::kMoisCombo, CBN_SELCHANGE));
        page.SendMessage(WM_COMMAND, MAKELONG(25607, BN_CLICKED));
        page.SetDlgItemText(CFrequencePage::kJourDuMois, "0");
        m_boxes.shown.clear();
        dynamic_cast<CFrequencePage&>(page).OnOK();
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"V\xE9rifiez la date du jour..."});
        page.SetDlgItemText(CFrequencePage::kJourDuMois, "15");
        return IDOK;
    });
    card->SendMessage(WM_COMMAND, MAKELONG(View::kProchaineFacture, BN_CLICKED));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(card->LineRec().TypeMois(), 11);
    EXPECT_EQ(EDate(card->LineRec().DateSuivante()), EDate(15, 12, 2030));
    card->OnFrequence(View::kTrimestrielle);
    EXPECT_EQ(card->LineRec().Frequence(), kCardQuarterly);
    EXPECT_EQ(card->LineRec().TypeMois(), 2);
    ASSERT_TRUE(card->EnregistreLigne());
    EXPECT_EQ(card->GridData().GetRowsLoaded(), 1);

    // Refused lines: the same model and frequency again, a model that does not exist, an end
    // before the start.
    struct Refusal {
        int number;
        EDate end;
        std::string message;
    } refusals[] = {
        {1,
         {31, 12, 2031},
         "Attention, la pi\xE8"
         "ce : "},
        {99,
         {31, 12, 2031},
         "Le num\xE9ro de pi\xE8"
         "ce est invalide..."},
        {1, {1, 1, 2029}, "La date de fin est inf\xE9rieure"},
    };
    for (const Refusal& r : refusals) {
        NewLine(*card, r.number);
        TypeStart(*card, {1, 1, 2030});
        card->OnFrequence(View::kTrimestrielle);
        card->LineRec().SetDateFin(r.end);
        m_boxes.shown.clear();
        EXPECT_FALSE(card->EnregistreLigne()) << r.number;
        ASSERT_EQ(m_boxes.shown.size(), 1u) << r.number;
        EXPECT_EQ(m_boxes.shown[0].rfind(r.message, 0), 0u) << m_boxes.shown[0];
    }
    EXPECT_EQ(card->GridData().GetRowsLoaded(), 1);
    EXPECT_TRUE(Periodics().empty()) << "nothing reaches the dossier before the card is saved";
    // Saving everything with a line the copy refuses keeps that line in the form.
    NewLine(*card, 99);
    m_boxes.shown.clear();
    card->SendMessage(WM_COMMAND, View::kEnregistrerTout);
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(card->LineRec().PieceNumero(), 99);

    // The user clicks the saved line.
    card->Grid().OnLClicked(0, 0);
    QApplication::processEvents();
    EXPECT_FALSE(card->IsNewLine());
    card->SendMessage(WM_COMMAND, View::kEnregistrerTout);
    EXPECT_EQ(Periodics(), std::vector<std::string>{"0PER01 1"});
    EXPECT_TRUE(Flag("PER01"));
    EXPECT_EQ(std::string(card->GetTitle().c_str()).find(" *"), std::string::npos);

    // A saved line's start date leaves its next date alone; deleting every line clears the flag.
    const EDate next = card->LineRec().DateSuivante();
    TypeStart(*card, {1, 6, 2030});
    EXPECT_EQ(EDate(card->LineRec().DateSuivante()), next);
    card->SendMessage(WM_COMMAND, View::kSupprimerLigne);
    card->SendMessage(WM_COMMAND, View::kEnregistrerTout);
    EXPECT_TRUE(Periodics().empty());
    EXPECT_FALSE(Flag("PER01"));
}

TEST_F(PeriodicCardTest, AFamilysPeriodicInvoicesGoToItsCustomersWhenTheUserWantsIt) {
    View* card = OpenCard(kCardFamilies, 20260, "FAM1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->TypeTiers(), 1);
    EXPECT_EQ(card->GetDlgItemText(View::kProchaineFacture), "Param\xE9trer");
    NewLine(*card, 1);
    card->OnFrequence(View::kMensuelle);
    ASSERT_TRUE(card->EnregistreLigne());
    m_boxes.answer = kResultYes;
    m_boxes.shown.clear();
    card->SendMessage(WM_COMMAND, View::kEnregistrerTout);
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Voulez-vous appliquer les modifications "
                                                      "aux fiches clients ?"});
    EXPECT_EQ(Periodics(), (std::vector<std::string>{"0PER01 1", "0PER02 1", "1FAM1 1"}));
    EXPECT_TRUE(Flag("PER01"));
    EXPECT_TRUE(Flag("PER02"));
    CFactPeriode periodics;
    periodics.SetRangeTiers(0, "PER02");
    ASSERT_GE(periodics.GetFirst(), 0);
    EXPECT_TRUE(EDate(periodics.Rec().DateSuivante()).IsValid()) << "a customer's dates are set";
}

TEST_F(PeriodicCardTest, AnAlertIsRaisedOnceAndItsCustomerPrintedOnce) {
    EDate today;
    today.Today();
    // Two periodic invoices of PER01 due in 20 days, alerts 30 days before; one of PER02 due in
    // 60 days.
    const auto periodic = [&](const char* code, int model, int inDays) {
        Make(kDevis, "DV", model, {2, 1, 2026}, code);
        CFactPeriode periodics;
        periodics.InitBuffer();
        auto r = periodics.Rec();
        r.SetCodeTiers(code);
        r.SetFrequence(1);
        r.SetTypeJour(127);
        EDate due = today;
        due.Add(inDays, 0, 0);
        r.SetJourLe(due.day);
        r.SetDateDebut(today);
        r.SetPiecePrefixe("DV");
        r.SetPieceNumero(model);
        r.SetAlerteActive(1);
        ASSERT_GE(periodics.Insert(), 0);
        r.SetDateSuivante(due);
        r.SetDateAlerte(EDate());
        ASSERT_GE(periodics.Update(), 0);
    };
    periodic("PER01", 2, 20);
    periodic("PER01", 3, 20);
    periodic("PER02", 4, 60);
    std::vector<int32_t> printed;
    RegisterListPrinter(tx::rec::Client::kTable, [&printed](const std::vector<int32_t>& positions,
                                                            bool) { printed = positions; });
    tx::ui::ModalScript script;
    script.ExpectDialog(CAlerteFacturationPeriodiqueDlg::kTemplate, [](CWnd& dialog) {
        auto& alerts = dynamic_cast<CAlerteFacturationPeriodiqueDlg&>(dialog);
        EXPECT_EQ(alerts.List().GetCount(), 2);
        return IDOK;
    });
    script.ExpectDialog(CChoixPrintAlerteDlg::kTemplate, [](CWnd& choice) {
        const auto click = [&choice](UINT id, int state) {
            choice.GetDlgItem(int(id))->SendMessage(BM_SETCHECK, WPARAM(state));
            choice.SendMessage(WM_COMMAND, id);
        };
        click(CChoixPrintAlerteDlg::kCourrier, 0);
        click(CChoixPrintAlerteDlg::kListeClients, 0);
        EXPECT_FALSE(choice.GetDlgItem(IDOK)->IsWindowEnabled()) << "nothing to print";
        click(CChoixPrintAlerteDlg::kListeClients, 1);
        EXPECT_TRUE(choice.GetDlgItem(IDOK)->IsWindowEnabled());
        return IDOK;
    });
    Command(kCardAlerts);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(printed.size(), 1u) << "the customer of both alerts, once";
    CFAlerte alertes;
    alertes.SetRangeEnCours();
    EXPECT_LT(alertes.GetFirst(), 0) << "the alerts dealt with";

    // The same day again: nothing new is raised, no dialog, and the user who asked is told so;
    // the command the dossier's opening posts keeps quiet then.
    {
        m_boxes.shown.clear();
        tx::ui::ModalScript none;
        Command(kCardAlerts);
        m_app->NoteOpeningCommand(kCardAlerts);
        Command(kCardAlerts);
        EXPECT_EQ(none.Verify(), "");
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Aucune alerte de facturation "
                                                          "p\xE9riodique n'est \xE0 traiter "
                                                          "aujourd'hui."});
    }

    // An alert deleted from the list is not raised again for its date.
    periodic("PER02", 5, 10);
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript deleting;
    deleting.ExpectDialog(CAlerteFacturationPeriodiqueDlg::kTemplate, [](CWnd& dialog) {
        auto& alerts = dynamic_cast<CAlerteFacturationPeriodiqueDlg&>(dialog);
        EXPECT_EQ(alerts.List().GetCount(), 1);
        alerts.List().SetCurSel(0);
        alerts.SendMessage(WM_COMMAND, CListeCocheeDlg::kSupprimer);
        EXPECT_EQ(alerts.List().GetCount(), 0);
        return IDCANCEL;
    });
    Command(kCardAlerts);
    EXPECT_EQ(deleting.Verify(), "");
    tx::ui::ModalScript again;
    m_app->NoteOpeningCommand(kCardAlerts);
    Command(kCardAlerts);
    EXPECT_EQ(again.Verify(), "");
}

// A card left open while a run prepares its customer's invoices, then saved for another change,
// keeps the dates the run reached: the next run invoices no month twice.
TEST_F(PeriodicCardTest, ACardOpenDuringARunKeepsTheDatesTheRunReached) {
    View* card = OpenCard(kCardCustomers, 20259, "PER01");
    ASSERT_NE(card, nullptr);
    NewLine(*card, 1);
    TypeStart(*card, {1, 1, 2026});
    card->OnFrequence(View::kMensuelle);
    ASSERT_TRUE(card->EnregistreLigne());
    card->SendMessage(WM_COMMAND, View::kEnregistrerTout);

    CFPeriode pending;
    ASSERT_GE(tx::doclists::PreparerFactures(pending, {31, 3, 2026}), 0);
    const auto stored = [] {
        CFactPeriode periodics;
        periodics.SetRangeTiers(0, "PER01");
        EXPECT_GE(periodics.GetFirst(), 0);
        return std::pair{EDate(periodics.Rec().DateFactPeriodique()),
                         EDate(periodics.Rec().DateSuivante())};
    };
    const auto afterRun = stored();
    ASSERT_EQ(afterRun.first.month, 3) << "the run prepared up to March";
    ASSERT_EQ(tx::doclists::GenererFactures(pending).size(), 3u);

    // The user, on the card opened before the run, turns the alerts on and saves everything.
    card->GetDlgItem(int(View::kAlertes))->SendMessage(BM_SETCHECK, 1);
    card->SendMessage(WM_COMMAND, MAKELONG(View::kAlertes, BN_CLICKED));
    card->SendMessage(WM_COMMAND, View::kEnregistrerTout);
    EXPECT_EQ(stored(), afterRun);
    EXPECT_EQ(EDate(card->LineRec().DateSuivante()), afterRun.second) << "the card shows it";
    CFactPeriode periodics;
    periodics.SetRangeTiers(0, "PER01");
    ASSERT_GE(periodics.GetFirst(), 0);
    EXPECT_NE(periodics.Rec().AlerteActive(), 0) << "the user's change is saved";

    const auto count = [&pending] {
        int n = 0;
        for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext())
            ++n;
        return n;
    };
    ASSERT_GE(tx::doclists::PreparerFactures(pending, {31, 3, 2026}), 0);
    EXPECT_EQ(count(), 0) << "no month prepared twice";
}

// The grid's menu offers what the card's state allows: saving and restoring a changed card,
// saving a line being edited, a new line unless one is being typed, the list of the invoices
// to generate only for what the dossier holds.
TEST_F(PeriodicCardTest, TheGridsMenuOffersWhatTheCardsStateAllows) {
    View* card = OpenCard(kCardCustomers, 20259, "PER01");
    ASSERT_NE(card, nullptr);
    const auto offered = [card](UINT command) {
        tx::ui::ModalScript script;
        script.ExpectMenu(command);
        card->Grid().OnRClicked(0, 0, CPoint(5, 5));
        return script.Verify().empty();
    };
    EXPECT_FALSE(offered(View::kEnregistrerTout));
    EXPECT_FALSE(offered(View::kRestaurerTout));
    EXPECT_FALSE(offered(View::kEnregistrerLigne));
    EXPECT_FALSE(offered(View::kSupprimerLigne)) << "no line";
    EXPECT_TRUE(offered(View::kNouvelleLigne));
    QApplication::processEvents();
    NewLine(*card, 1);
    EXPECT_FALSE(offered(View::kNouvelleLigne)) << "one is being typed";
    EXPECT_FALSE(offered(View::kListeAGenerer)) << "the card has changes";
    EXPECT_TRUE(offered(View::kEnregistrerLigne));
    QApplication::processEvents();
    EXPECT_EQ(card->GridData().GetRowsLoaded(), 1);
}

// "Numéro :" opens the sales list on the line's kind; the document the user picks there
// becomes the line's model and the list closes. A list opened from the menu picks nothing.
TEST_F(PeriodicCardTest, TheModelIsPickedInTheSalesList) {
    Make(kCommandeClient, "CO", 7, {5, 1, 2026}, "PER01");
    Make(kCommandeClient, "CO", 8, {6, 1, 2026}, "PER01");
    View* card = OpenCard(kCardCustomers, 20259, "PER01");
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, View::kNouvelleLigne);
    TypeDate(*card, View::kFin, {31, 12, 2031});
    ASSERT_TRUE(tx::test::Choose(*card, View::kTypePiece, "Commande Client"));
    const int windows = WindowCount();
    card->SendMessage(WM_COMMAND, MAKELONG(View::kChoixPiece, BN_CLICKED));
    QApplication::processEvents();
    CDocListView* list = ActiveList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKind(), kCommandeClient);
    TypePeriod(*list, "01/01/2026", "31/12/2026");
    ASSERT_EQ(Rows(*list), (std::vector<std::string>{"CO 7", "CO 8"}));
    Select(*list, {"CO 8"});
    EXPECT_TRUE(MenuEnabled(*list, CDocListView::ID_PICK_PIECE));
    list->SendMessage(WM_COMMAND, CDocListView::ID_PICK_PIECE);
    QApplication::processEvents();
    EXPECT_EQ(WindowCount(), windows) << "the list closed";
    EXPECT_EQ(card->LineRec().TypePiece(), kCommandeClient);
    EXPECT_EQ(card->LineRec().PiecePrefixe(), "CO");
    EXPECT_EQ(card->LineRec().PieceNumero(), 8);
    EXPECT_NE(card->NumeroEdit().GetWindowText().find('8'), std::string::npos);
    EXPECT_TRUE(card->IsNewLine());
    ASSERT_TRUE(card->EnregistreLigne()) << "the model picked exists";
    EXPECT_EQ(card->GridData().GetRowsLoaded(), 1);

    // A row opened picks as well.
    card->SendMessage(WM_COMMAND, View::kNouvelleLigne);
    card->SendMessage(WM_COMMAND, MAKELONG(View::kChoixPiece, BN_CLICKED));
    QApplication::processEvents();
    list = ActiveList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKind(), kDevis) << "a new line's model is a quote";
    TypePeriod(*list, "01/01/2026", "31/12/2026");
    Select(*list, {"DV 1"});
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    EXPECT_EQ(WindowCount(), windows);
    EXPECT_EQ(card->LineRec().TypePiece(), kDevis);
    EXPECT_EQ(card->LineRec().PieceNumero(), 1);

    CDocListView* menuList = OpenList(6215);
    ASSERT_NE(menuList, nullptr);
    Select(*menuList, {"CO 7"});
    EXPECT_FALSE(MenuEnabled(*menuList, CDocListView::ID_PICK_PIECE));
}

} // namespace
