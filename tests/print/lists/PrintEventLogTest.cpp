// The print events log window over the program's own start, from its menu command: the kinds of
// event the dossier's log holds, all ticked at first, beside the report of the chosen events;
// unticking a kind or narrowing the period rebuilds the report without the events left out, and
// a refresh shows the events written since, keeping the kinds the user unticked.
#include "print/events/PrintEventLog.h"
#include "dictionary/rec/EventLog.h"
#include "dossier/EEventLog.h"
#include "platform/engine/EDate.h"
#include "platform/report/ReportPages.h"
#include "print/events/PrintEventsParams.h"
#include "print/events/PrintEventsParamsForm.h"
#include "print/framework/PrintDoc.h"
#include "shell/app/DocTemplates.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::test;

constexpr UINT kEventsLog = 20496;

class PrintEventLogTest : public ListPrintTest {
protected:
    // The window the command opened, once it built its report.
    CPrintEventLogFrame* OpenedLog() {
        RunMenu(kEventsLog);
        Pump();
        CDocTemplate* events = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::PrintEvents);
        if (events == nullptr || events->GetDocuments().size() != 1)
            return nullptr;
        const auto& views = events->GetDocuments().front()->GetViews();
        return views.empty() ? nullptr
                             : dynamic_cast<CPrintEventLogFrame*>(views.front()->GetParentFrame());
    }
    static std::string ReportText(CPrintEventLogFrame& frame) {
        CPrintDoc* doc = frame.Document();
        return doc != nullptr && doc->GetPages() != nullptr ? doc->GetPages()->AllText() : "";
    }
    // An event of that kind and text written on `day`.
    static void Event(const char* code, const char* text, const EDate& day) {
        ASSERT_GE(Write(tx::rec::EventLog::kTable,
                        [&](unsigned char* record) {
                            tx::rec::EventLog event(record);
                            event.SetDateEvt(day);
                            event.SetCode(code);
                            event.SetTexte(text);
                        }),
                  0);
    }
    // The kinds listed, a star after those ticked.
    static std::vector<std::string> Kinds(CPrintEventsParamsForm& form) {
        std::vector<std::string> kinds;
        for (int line = 0; line < form.EventList().GetCount(); ++line)
            kinds.push_back(form.EventList().GetText(line) +
                            (form.EventList().GetCheck(line) != 0 ? "*" : ""));
        return kinds;
    }
    static void SetDay(CDateEdit& edit, const char* text) {
        edit.SetWindowText(text);
        edit.ValidateOnLeave(nullptr);
        Pump();
    }
    // Which of `texts` the report shows, in the order given.
    static std::vector<std::string> Shown(CPrintEventLogFrame& frame,
                                          std::initializer_list<const char*> texts) {
        const std::string report = ReportText(frame);
        std::vector<std::string> shown;
        for (const char* text : texts)
            if (report.find(text) != std::string::npos)
                shown.push_back(text);
        return shown;
    }
    // Whether the report comes to show exactly `expected` of `texts`: a change of the period or
    // of the kinds reaches the report through posted messages, which a loaded machine may be slow
    // to deliver, so it is waited for (ten seconds at most).
    static testing::AssertionResult Shows(CPrintEventLogFrame& frame,
                                          std::initializer_list<const char*> texts,
                                          const std::vector<std::string>& expected) {
        QElapsedTimer clock;
        clock.start();
        std::vector<std::string> shown = Shown(frame, texts);
        while (shown != expected && clock.elapsed() < 10000) {
            Pump();
            shown = Shown(frame, texts);
        }
        if (shown == expected)
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure() << "shows";
        for (const std::string& text : shown)
            failure << " \"" << text << "\"";
        return failure << "\n" << ReportText(frame);
    }
};

TEST_F(PrintEventLogTest, TheLogShowsTheEventsOfTheTickedKinds) {
    ASSERT_TRUE(AddEventLog("ART", "Import des articles", "", false));
    ASSERT_TRUE(AddEventLog("TRF", "Transfert en comptabilite", "", false));
    ASSERT_TRUE(AddEventLog("ART", "Second import", "", false));
    CPrintEventLogFrame* frame = OpenedLog();
    ASSERT_NE(frame, nullptr);
    CPrintEventsParamsForm& form = *frame->Form();
    EXPECT_EQ(Kinds(form), (std::vector<std::string>{"ART*", "TRF*"}));
    const auto all = {"Import des articles", "Transfert en comptabilite", "Second import"};
    EXPECT_TRUE(Shows(*frame, all, std::vector<std::string>(all.begin(), all.end())));
    form.EventList().SetCheck(0, 0);
    Pump();
    EXPECT_TRUE(Shows(*frame, all, {"Transfert en comptabilite"}));
}

TEST_F(PrintEventLogTest, ThePeriodNarrowsTheLogAndARefreshShowsTheEventsWrittenSince) {
    Event("TAR", "Tarifs de janvier", EDate(10, 1, 2026));
    Event("CPT", "Transfert de fevrier", EDate(15, 2, 2026));
    Event("TAR", "Tarifs de fevrier", EDate(28, 2, 2026));
    Event("CPT", "Transfert de mars", EDate(1, 3, 2026));
    CPrintEventLogFrame* frame = OpenedLog();
    ASSERT_NE(frame, nullptr);
    CPrintEventsParamsForm& form = *frame->Form();
    const auto all = {"Tarifs de janvier", "Transfert de fevrier", "Tarifs de fevrier",
                      "Transfert de mars", "Nouveaux tarifs"};
    EXPECT_TRUE(Shows(
        *frame, all,
        {"Tarifs de janvier", "Transfert de fevrier", "Tarifs de fevrier", "Transfert de mars"}));

    // Both ends of the period are days shown.
    SetDay(form.FirstDayEdit(), "15/02/2026");
    SetDay(form.LastDayEdit(), "28/02/2026");
    EXPECT_EQ(frame->Params().FirstDay(), EDate(15, 2, 2026));
    EXPECT_TRUE(Shows(*frame, all, {"Transfert de fevrier", "Tarifs de fevrier"}));
    // The period and the kinds narrow together.
    form.EventList().SetCheck(0, 0); // CPT
    Pump();
    EXPECT_TRUE(Shows(*frame, all, {"Tarifs de fevrier"}));

    // An empty end leaves the period open; a new event and a new kind appear on refresh, the
    // kind unticked staying so.
    SetDay(form.LastDayEdit(), "");
    ASSERT_TRUE(AddEventLog("NUP", "Nouveaux tarifs", "", false));
    EXPECT_TRUE(Shows(*frame, all, {"Tarifs de fevrier"}));
    Click(form, CPrintEventsParamsForm::kRefresh);
    Pump();
    EXPECT_EQ(Kinds(form), (std::vector<std::string>{"CPT", "NUP*", "TAR*"}));
    EXPECT_TRUE(Shows(*frame, all, {"Tarifs de fevrier", "Nouveaux tarifs"}));
}

} // namespace
