// "MAJ Données Démo" (20549) through the program's start on the demonstration dossier: offered
// only with the environment's options, it moves a document's date, a line's date and the dates
// written in line descriptions, a due date and a customer's follow-up by the days or years its
// dialog asks for; an empty date stays empty and Cancel changes nothing.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dossier/GDataTable.h"
#include "env/TimeStamp.h"
#include "maintenance/MajDonneesDemo.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallMajDonneesDemo.h"
#include "tests/support/DemoAppTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kMajDonneesDemo = 20549;

// The returned string copies the characters before the temporary Chaine that holds them is
// destroyed at the end of the statement.
std::string DemoDate(const EDate& date) {
    return date.IsNull()
               ? "empty"
               : Chaine().Format("%02d/%02d/%04d", date.day, date.month, date.year).c_str();
}

// The records the shift is watched on, by their positions.
struct DemoRecords {
    // -1 marks a record not inserted yet; SetUp stops the test if one of these is still negative
    // after its inserts.
    int32_t piece = -1, line = -1, dueDate = -1, followed = -1, notFollowed = -1;
};

// Every date the shift may move, as text.
std::vector<std::string> DemoDatesOf(const DemoRecords& at) {
    // The order is fixed, because the expected lists are compared whole: document, line, due date,
    // followed customer, customer not followed. The tables are opened afresh on each call and the
    // records read again by position.
    std::vector<std::string> dates;
    GDataTable pieces(tx::rec::Piece::kTable);
    EXPECT_GE(pieces.RePos(at.piece), 0);
    // The record object works on the table's buffer, so RePos has to load the record before the
    // fields are read.
    const tx::rec::Piece piece(pieces.GetBuffer());
    dates.push_back("piece " + DemoDate(piece.DatePiece()) + " valid " +
                    DemoDate(piece.DateValidite()));
    GDataTable lines(tx::rec::Ligne::kTable);
    EXPECT_GE(lines.RePos(at.line), 0);
    const tx::rec::Ligne line(lines.GetBuffer());
    dates.push_back("line " + DemoDate(line.DateLigne()) + " " + std::string(line.Designation()));
    GDataTable dues(tx::rec::GEcheance::kTable);
    EXPECT_GE(dues.RePos(at.dueDate), 0);
    dates.push_back("due " + DemoDate(tx::rec::GEcheance(dues.GetBuffer()).DateEcheance()));
    GDataTable customers(tx::rec::Client::kTable);
    for (int32_t pos : {at.followed, at.notFollowed}) {
        EXPECT_GE(customers.RePos(pos), 0);
        const tx::rec::Client c(customers.GetBuffer());
        const ETimeStamp stamp(c.DateHeureCF());
        // A stamp equal to midnight of the customer's own follow-up date is written in words;
        // another value is written as its number, which shows whether the shift rewrote it or left
        // 123456789 alone.
        ETimeStamp midnight;
        midnight.SetDate(c.DateCF().year, c.DateCF().month, c.DateCF().day);
        dates.push_back(
            "customer " + DemoDate(c.DateCF()) +
            (stamp == midnight ? " stamp at midnight" : " stamp " + std::to_string(stamp.Value())));
    }
    return dates;
}

class DemoDatesTest : public tx::test::DemoAppTest {
protected:
    // The final 1 lets setenv replace a value already present. The variable must stay set while a
    // test runs the command: the cancel test clears it after the start and the command is then no
    // longer offered.
    void BeforeStart() override {
        ::setenv("TARLENIX_OPTIONS", "0x200", 1);
        tx::shell::InstallMajDonneesDemo();
    }
    void SetUp() override {
        DemoAppTest::SetUp();
        GDataTable pieces(tx::rec::Piece::kTable);
        pieces.InitBuffer();
        tx::rec::Piece piece(pieces.GetBuffer());
        // Type 23, prefix ZD and number 9001 are repeated on the line and the due date below,
        // which ties the three records to one document.
        piece.SetTypePiece(23);
        piece.SetPrefixe("ZD");
        piece.SetNumero(9001);
        piece.SetDatePiece(EDate(10, 3, 2026));
        m_at.piece = pieces.Insert();
        GDataTable lines(tx::rec::Ligne::kTable);
        lines.InitBuffer();
        tx::rec::Ligne line(lines.GetBuffer());
        line.SetTypePiece(23);
        line.SetPrefixe("ZD");
        line.SetNumero(9001);
        line.SetNumLigne(1);
        // 29 February 2028 has no counterpart in 2029, so a shift of one year has to fall back to
        // the 28th. The due date uses the same day.
        line.SetDateLigne(EDate(29, 2, 2028));
        // The literal is cut after \xE8 because a hexadecimal escape takes in every hex digit that
        // follows, and the c and e of the next letters would be read as part of it.
        line.SetDesignation("Pi\xE8"
                            "ce d'origine FA 12 05/03/2026");
        m_at.line = lines.Insert();
        GDataTable dues(tx::rec::GEcheance::kTable);
        dues.InitBuffer();
        tx::rec::GEcheance due(dues.GetBuffer());
        due.SetTypePiece(23);
        due.SetPrefixe("ZD");
        due.SetNumero(9001);
        due.SetNumEcheance(1);
        due.SetDateEcheance(EDate(29, 2, 2028));
        m_at.dueDate = dues.Insert();
        GDataTable customers(tx::rec::Client::kTable);
        for (const char* code : {"ZDEMO1", "ZDEMO2"}) {
            // The buffer is reset for each customer; otherwise the second could keep the follow-up
            // date set for the first and would no longer test an empty date.
            customers.InitBuffer();
            tx::rec::Client c(customers.GetBuffer());
            c.SetsCliCode(code);
            // Both customers start with the same stamp. After a shift the one with a follow-up
            // date has midnight of its new date, and the other still has this value.
            c.SetDateHeureCF(123456789);
            if (code[5] == '1')
                c.SetDateCF(EDate(15, 1, 2026));
            (code[5] == '1' ? m_at.followed : m_at.notFollowed) = customers.Insert();
        }
        for (int32_t pos : {m_at.piece, m_at.line, m_at.dueDate, m_at.followed, m_at.notFollowed})
            ASSERT_GE(pos, 0);
    }
    // The environment belongs to the whole process, so the variable is removed here to keep it
    // from reaching tests that run later.
    void TearDown() override {
        ::unsetenv("TARLENIX_OPTIONS");
        DemoAppTest::TearDown();
    }
    // 20549 with `act` on its dialog; the script's problems.
    std::string RunShift(const std::function<int(CWnd&)>& act) {
        // The answer to the dialog must be registered before Run, since the dialog is handled
        // while Run is executing. The value returned by act is the button that closes it, and an
        // empty result means that the script met what it expected.
        ModalScript script;
        script.ExpectDialog(CMajDonneesDemo::IDD, act);
        Run(kMajDonneesDemo);
        return script.Verify();
    }
    static void Click(CWnd& dialog, UINT id) {
        // Pending events are processed after the click, so that the amount read next already
        // reflects the change of unit.
        qobject_cast<QAbstractButton*>(dialog.GetDlgItem(int(id))->GetWidget())->click();
        QApplication::processEvents();
    }
    static std::string Amount(CWnd& dialog) {
        return dialog.GetDlgItem(CMajDonneesDemo::kMontant)->GetWindowText();
    }

    DemoRecords m_at;
};

TEST_F(DemoDatesTest, DatesMoveByTheDaysOrYearsAskedAndEmptyDatesStayEmpty) {
    // One year as proposed (29 February gives the 28th), then ten days more.
    struct Case {
        const char* days; // typed after "En Jour"; nullptr keeps the year proposed
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {nullptr,
         {"piece 10/03/2027 valid empty",
          "line 28/02/2029 Pi\xE8"
          "ce d'origine FA 12 05/03/2027",
          "due 28/02/2029", "customer 15/01/2027 stamp at midnight",
          "customer empty stamp 123456789"}},
        {"10",
         {"piece 20/03/2027 valid empty",
          "line 10/03/2029 Pi\xE8"
          "ce d'origine FA 12 15/03/2027",
          "due 10/03/2029", "customer 25/01/2027 stamp at midnight",
          "customer empty stamp 123456789"}},
    };
    // The cases build on each other and cannot be reordered: the second starts from the dates the
    // first stored. The line goes from 29/02/2028 to 28/02/2029, then ten days on to 10/03/2029.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days != nullptr ? c.days : "one year");
        EXPECT_EQ(RunShift([&c](CWnd& dialog) {
                      EXPECT_EQ(Amount(dialog), "1");
                      if (c.days != nullptr) {
                          // The unit is switched before the amount is typed, because switching
                          // converts the amount already there: 10 typed as years would turn into
                          // 3650 days.
                          Click(dialog, CMajDonneesDemo::kEnJour);
                          dialog.SetDlgItemText(CMajDonneesDemo::kMontant, c.days);
                      }
                      return IDOK;
                  }),
                  "");
        EXPECT_EQ(DemoDatesOf(m_at), c.expected);
    }
}

TEST_F(DemoDatesTest, CancelOrNoOptionChangesNothing) {
    const std::vector<std::string> before = DemoDatesOf(m_at);
    // Days and years convert at 365 a year, whole years only.
    EXPECT_EQ(RunShift([](CWnd& dialog) {
                  Click(dialog, CMajDonneesDemo::kEnJour);
                  EXPECT_EQ(Amount(dialog), "365");
                  Click(dialog, CMajDonneesDemo::kEnAnnee);
                  EXPECT_EQ(Amount(dialog), "1");
                  Click(dialog, CMajDonneesDemo::kEnJour);
                  // 400 days hold one whole year of 365; the remaining 35 are dropped, so the
                  // amount goes back to 1.
                  dialog.SetDlgItemText(CMajDonneesDemo::kMontant, "400");
                  Click(dialog, CMajDonneesDemo::kEnAnnee);
                  EXPECT_EQ(Amount(dialog), "1");
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(DemoDatesOf(m_at), before);

    // Without the environment's options the command is not offered: no dialog.
    ::unsetenv("TARLENIX_OPTIONS");
    // The script expects no dialog, and its empty result below confirms that none was needed.
    ModalScript none;
    Run(kMajDonneesDemo);
    EXPECT_EQ(none.Verify(), "");
    EXPECT_EQ(DemoDatesOf(m_at), before);
}

TEST(DemoDatesText, DatesEndingLineDescriptionsMove) {
    // With true the amount counts months, so 12 moves a date by one year; with false, as in the
    // last check, it counts days.
    const tx::upgrade::DemoDateShift year{12, true};
    // A date moves only after one of the two openings, matched in either case, which is why the
    // text starting with Vis stays. A month name is written back in lower case, so MARS becomes
    // mars. Days that do not exist, such as 31/02 or 31 avril, leave the whole text unchanged.
    const struct {
        const char* text;
        const char* shifted;
    } cases[] = {
        {"Pi\xE8"
         "ce d'origine FA 12 29/02/2028",
         "Pi\xE8"
         "ce d'origine FA 12 28/02/2029"},
        {"PI\xC8"
         "CE D'ORIGINE 05/03/2026",
         "PI\xC8"
         "CE D'ORIGINE 05/03/2027"},
        {"Sous-total du 5 mars 2026", "Sous-total du 5 mars 2027"},
        {"sous-total 31 MARS 2026", "sous-total 31 mars 2027"},
        // Endings that do not read as the expected date stay as they are.
        {"Pi\xE8"
         "ce d'origine FA 12",
         "Pi\xE8"
         "ce d'origine FA 12"},
        {"Pi\xE8"
         "ce d'origine 31/02/2026",
         "Pi\xE8"
         "ce d'origine 31/02/2026"},
        {"Sous-total 5 mars", "Sous-total 5 mars"},
        {"Sous-total 5 brumaire 2026", "Sous-total 5 brumaire 2026"},
        {"Sous-total 31 avril 2026", "Sous-total 31 avril 2026"},
        {"Vis 05/03/2026", "Vis 05/03/2026"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(tx::upgrade::ShiftDatesInText(c.text, year).c_str(), c.shifted) << c.text;
    // Ten days from 25 December pass the end of the year: six reach the 31st and four more give 4
    // January 2027, with month name and year both rewritten and no leading zero on the day.
    EXPECT_STREQ(tx::upgrade::ShiftDatesInText("Sous-total 25 d\xE9"
                                               "cembre 2026",
                                               {10, false})
                     .c_str(),
                 "Sous-total 4 janvier 2027");
}

} // namespace
