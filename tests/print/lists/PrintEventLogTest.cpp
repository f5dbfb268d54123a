// The print events log window over the program's own start, from its menu command: the kinds of
// event the dossier's log holds, all ticked at first, beside the report of the ticked events;
// unticking a kind rebuilds the report without its events.
#include "print/framework/PrintEventLog.h"
#include "dossier/EEventLog.h"
#include "platform/report/ReportPages.h"
#include "print/framework/PrintDoc.h"
#include "shell/app/DocTemplates.h"
#include "tests/print/lists/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QListWidget>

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
};

TEST_F(PrintEventLogTest, TheLogShowsTheEventsOfTheTickedKinds) {
    ASSERT_TRUE(AddEventLog("ART", "Import des articles", "", false));
    ASSERT_TRUE(AddEventLog("TRF", "Transfert en comptabilite", "", false));
    ASSERT_TRUE(AddEventLog("ART", "Second import", "", false));
    CPrintEventLogFrame* frame = OpenedLog();
    ASSERT_NE(frame, nullptr);
    QListWidget* kinds = frame->EventKinds();
    ASSERT_EQ(kinds->count(), 2);
    EXPECT_EQ(kinds->item(0)->text().toStdString(), "ART");
    EXPECT_EQ(kinds->item(1)->text().toStdString(), "TRF");
    std::string text = ReportText(*frame);
    for (const char* event : {"Import des articles", "Transfert en comptabilite", "Second import"})
        EXPECT_NE(text.find(event), std::string::npos) << event << "\n" << text;
    kinds->item(0)->setCheckState(Qt::Unchecked);
    Pump();
    text = ReportText(*frame);
    EXPECT_NE(text.find("Transfert en comptabilite"), std::string::npos) << text;
    for (const char* event : {"Import des articles", "Second import"})
        EXPECT_EQ(text.find(event), std::string::npos) << event << "\n" << text;
}

} // namespace
