// The partner file exchange over the program's own start: requests dropped into the watched In
// folder, handled in the application's idle rotation, answered in the Out folder, archived in
// OK or Failed and logged; its window on command 7293.
#include "shell/app/PartnerExchange.h"
#include "platform/ui/ModalRunner.h"
#include "shell/frame/MainFrame.h"
#include "tests/exchange/partner/PartnerExchangeFixture.h"
#include "tests/support/RecordingUsageLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tx::test {
namespace {

// Plays the partner against the running engine: requests go into In, idle rounds are turned, and
// the answers, archives, log and counters are compared with what each request should give. One
// round handles at most one request and takes them in name order, so the file names fix the
// sequence and the number of rounds fixes how many are done. Answers take the request's name with
// the OUT_ prefix unless the request names its own. The tests also cover requests that must wait,
// suspension from the window, the closing of the dossier and the default working folder.
TEST_F(PartnerExchangeTest, StartsWithTheDossierItsFoldersAndSettingsCompleted) {
    ASSERT_NE(GetISVEngine(), nullptr);
    for (const char* folder : {"In", "Out", "TEMP", "OK", "Failed"})
        EXPECT_TRUE(fs::is_directory(Folder(folder))) << folder;
    const ERegKey key(kRegAppMachine, "EXCHANGE");
    // The fixture sets none of these three values, so finding them shows that the engine wrote
    // them. The "?" default would appear for a value still missing.
    EXPECT_STREQ(ERegValue(key, "InSubDirectory").Get("?").c_str(), "In");
    EXPECT_STREQ(ERegValue(key, "OutExtension").Get("?").c_str(), "xml");
    EXPECT_STREQ(ERegValue(key, "LogFilename").Get("?").c_str(), "Ombrix.Log");
    // The status bar shows the indicator while the engine runs.
    EXPECT_TRUE(m_app->GetStatusState().exchangeShown);
}

TEST_F(PartnerExchangeTest,
       FaultyRequestsAreAnsweredWithTheirCodeArchivedAsFailedAndChangeNothing) {
    // One faulty request with the error code its answer must carry.
    struct Case {
        const char* name;
        std::string xml;
        int code;
        const char* message; // part of "errormessage", or "" when none is checked
    };
    // The names run in the order the engine takes the files, so the nth round answers the nth
    // case. Codes may repeat: broken XML and the document with an external entity both give 23,
    // and INFO in capitals or lower case gives the same 65. The two response names that contain a
    // path give 99 and are quoted in the message.
    const Case cases[] = {
        {"IN_01.xml", "<request><action>EXPORTPDF</action>", 23, "lu"},
        {"IN_02.xml", Request("<subaction>PIECE</subaction>"), 60, ""},
        {"IN_03.xml", Request("<action>EXPORTPDF</action>"), 62, ""},
        {"IN_04.xml", Request("<action>DELETE</action><subaction>PIECE</subaction>"), 61, ""},
        {"IN_05.xml", Request("<action>INFO</action><subaction>UNKNOWN</subaction>"), 63, ""},
        {"IN_06.xml", Request("<action>INFO</action><subaction>CLIENT</subaction>"), 65, ""},
        {"IN_07.xml", Request("<action>info</action><subaction>piece</subaction>"), 65, ""},
        {"IN_08.xml",
         Request("<action>INFO</action><subaction>PIECE</subaction>"
                 "<folderkeyfilter>12345</folderkeyfilter>"),
         91, "Atelier Dupont"},
        {"IN_09.xml",
         Request("<action>INFO</action><subaction>PIECE</subaction>"
                 "<responsefilename>..\\..\\evil.xml</responsefilename>"),
         99, "evil.xml"},
        {"IN_10.xml",
         Request("<action>EXPORTPDF</action><subaction>PIECE</subaction>"
                 "<pieceid>999</pieceid>"),
         76, ""},
        {"IN_11.xml", Request("<action>EXPORTPDF</action><subaction>PIECE</subaction>"), 75, ""},
        {"IN_12.xml",
         "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><action>&x;</action></r>", 23,
         ""},
        {"IN_13.xml",
         Request("<action>INFO</action><subaction>PIECE</subaction>"
                 "<responsefilename>..\\In\\IN_loop.xml</responsefilename>"),
         99, "IN_loop.xml"},
    };
    // Counted beforehand, so the check at the end holds whatever invoices the test data contains.
    const int invoices = CountDocuments(tx::documents::kFacture);
    RecordingUsageLog usage;
    std::map<int, int64_t> counted;
    for (const Case& c : cases) {
        Drop(c.name, c.xml);
        // The usage counter is 1100 plus the error code. The two requests answered 65 therefore
        // bring counter 1165 to 2.
        ++counted[1100 + c.code];
    }
    for (const Case& c : cases) {
        IdleRound();
        SCOPED_TRACE(c.name);
        // Dropping the three characters of "IN_" turns IN_01.xml into OUT_01.xml.
        const std::string answer = "OUT_" + std::string(c.name).substr(3);
        const IsvResponse response = Response(answer);
        EXPECT_EQ(Element(response, "errorcode"), std::to_string(c.code));
        // An empty message is found at position 0, so the cases without an expected text pass this
        // check.
        EXPECT_NE(Element(response, "errormessage").find(c.message), std::string::npos)
            << Element(response, "errormessage");
        EXPECT_EQ(Element(response, "infilename"), c.name);
        EXPECT_TRUE(fs::exists(Folder("Failed") / c.name));
        EXPECT_FALSE(fs::exists(Folder("In") / c.name));
    }
    // Seen from Out, two levels up is the test's own folder, so this is where ..\..\evil.xml would
    // have landed. The other name would have put an answer into In, where the engine would take it
    // for a new request.
    EXPECT_FALSE(fs::exists(m_folder / "evil.xml"));
    EXPECT_FALSE(fs::exists(Folder("In") / "IN_loop.xml"));
    EXPECT_EQ(CountDocuments(tx::documents::kFacture), invoices);
    const std::string log = Read(Folder("Ombrix.Log"));
    EXPECT_NE(log.find("[00001] "), std::string::npos);
    // The literal is cut after \xb0 because the digits 9 and 1 would otherwise be read as part of
    // the hex escape.
    EXPECT_NE(log.find(": processing IN_08.xml => OUT_08.xml (Erreur N\xb0"
                       "91)"),
              std::string::npos)
        << log;
    EXPECT_EQ(GetISVEngine()->GetErrorCount(), std::size(cases));
    // Each answer counts once in the usage statistics, by its result.
    EXPECT_EQ(usage.counters, counted);
}

TEST_F(PartnerExchangeTest, AnOrderBecomesAnInvoiceAndBothArePrintedToPdf) {
    const sPieceKey order = PartnerOrder();
    // The letters a to e set the order, and the order matters: the second transfer into an invoice
    // (c) must follow the first (b), and the export with "transfered" (d) needs the invoice that b
    // creates.
    Drop("IN_a.xml", Request("<action>OPERATION</action><subaction>TRANSFERT</subaction>"
                             "<pieceid>4242</pieceid><destinationtype>22</destinationtype>"));
    Drop("IN_b.xml", Request("<action>OPERATION</action><subaction>TRANSFERT</subaction>"
                             "<pieceid>4242</pieceid><destinationtype>23</destinationtype>"));
    Drop("IN_c.xml", Request("<action>OPERATION</action><subaction>TRANSFERT</subaction>"
                             "<pieceid>4242</pieceid><destinationtype>23</destinationtype>"));
    Drop("IN_d.xml", Request("<action>EXPORTPDF</action><subaction>PIECE</subaction>"
                             "<pieceid>4242</pieceid><transfered>true</transfered>"));
    Drop("IN_e.xml", Request("<action>EXPORTPDF</action><subaction>PIECE</subaction>"
                             "<pieceid>4242</pieceid><pdffilename>order.pdf</pdffilename>"));
    for (int i = 0; i < 5; ++i)
        IdleRound();

    // Into a delivery note: refused, the source already named.
    const IsvResponse toNote = Response("OUT_a.xml");
    EXPECT_EQ(Element(toNote, "errorcode"), "82");
    EXPECT_EQ(Element(toNote, "sourcepieceid"), "4242");
    // Into an invoice: done, once.
    const IsvResponse toInvoice = Response("OUT_b.xml");
    EXPECT_EQ(Element(toInvoice, "errorcode"), "0");
    EXPECT_NE(Element(toInvoice, "destinationqvxpiececode").find("Facture"), std::string::npos);
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_b.xml"));
    EXPECT_EQ(CountDocuments(tx::documents::kFacture), 1);
    // The same transfer a second time is refused with 83, and the invoice count stays at 1.
    EXPECT_EQ(Element(Response("OUT_c.xml"), "errorcode"), "83");
    EXPECT_EQ(CountDocuments(tx::documents::kFacture), 1);

    // The invoice the order became, then the order itself under the partner's own name.
    const IsvResponse invoicePdf = Response("OUT_d.xml");
    EXPECT_EQ(Element(invoicePdf, "errorcode"), "0");
    // With "transfered" set, the order's identifier leads to the invoice made from it, so the code
    // matches the destination of the transfer and not the order.
    EXPECT_EQ(Element(invoicePdf, "qvxpiececode"), Element(toInvoice, "destinationqvxpiececode"));
    // Without a "pdffilename" the PDF takes the response's name with the extension PDF. The
    // response gives its path in the program's form, hence the conversion before comparing.
    const fs::path invoiceFile = Folder("Out") / "OUT_d.PDF";
    EXPECT_EQ(Element(invoicePdf, "pdffilename"),
              tx::core::NativeToProgramPath(invoiceFile.string()).c_str());
    EXPECT_NE(PdfText(invoiceFile).find("Vis"), std::string::npos);
    const IsvResponse orderPdf = Response("OUT_e.xml");
    EXPECT_EQ(Element(orderPdf, "errorcode"), "0");
    // The refused transfer had already named its source, which gives the order's code to compare
    // with.
    EXPECT_EQ(Element(orderPdf, "qvxpiececode"), Element(toNote, "sourceqvxpiececode"));
    EXPECT_TRUE(fs::exists(Folder("Out") / "order.pdf"));
    (void)order;
}

// A thousand requests take a minute under the sanitizers: a suite of its own runs beside the rest.
class PartnerExchangeVolumeTest : public PartnerExchangeTest {};

TEST_F(PartnerExchangeVolumeTest, AThousandRequestsAreAnsweredOnePerIdleTurnInOrder) {
    constexpr int kRequests = 1000;
    for (int i = 0; i < kRequests; ++i) {
        char name[32];
        // Padding to four digits makes name order equal number order; unpadded, IN_10 would come
        // before IN_2.
        std::snprintf(name, sizeof name, "IN_%04d.xml", i);
        Drop(name, Request("<action>INFO</action><subaction>PIECE</subaction>"));
    }
    // Each turn of the idle rotation handles one request and gives the window its messages.
    for (int turn = 1; turn <= kRequests; ++turn) {
        IdleRound();
        // Each of these requests is answered with an error, so the error count works as a progress
        // counter: after turn 3 it must be exactly 3. A turn that handled none or two would stop
        // the test at once.
        ASSERT_EQ(GetISVEngine()->GetErrorCount(), uint32_t(turn));
    }
    // One more turn with nothing left to handle.
    IdleRound();
    EXPECT_TRUE(fs::is_empty(Folder("In")));
    const std::string log = Read(Folder("Ombrix.Log"));
    size_t at = 0;
    for (int i = 0; i < kRequests; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "processing IN_%04d.xml => OUT_%04d.xml", i, i);
        // The search starts from the previous match, so a line logged out of order is not found.
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }
}

TEST_F(PartnerExchangeTest, LockedAndReadOnlyRequestsWaitInPlace) {
    Drop("IN_locked.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"));
    Drop("IN_readonly.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"));
    ::chmod((Folder("In") / "IN_readonly.xml").c_str(), 0444);
    // A flock lock belongs to the open file description, so it also conflicts with the engine's
    // own opening of the file within the same process. A read-only descriptor is enough for an
    // exclusive lock.
    const int fd = ::open((Folder("In") / "IN_locked.xml").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    IdleRound();
    IdleRound();
    EXPECT_TRUE(fs::exists(Folder("In") / "IN_locked.xml"));
    EXPECT_TRUE(fs::exists(Folder("In") / "IN_readonly.xml"));
    EXPECT_TRUE(fs::is_empty(Folder("Out")));
    // Two rounds with two waiting files each make 4, so a round goes past the first blocked file
    // and tries the next.
    EXPECT_EQ(GetISVEngine()->GetSkippedCount(), 4u);
    // Files that only wait do not keep the idle loop asking for more.
    EXPECT_FALSE(GetISVEngine()->OnIdle());
    const std::string log = Read(Folder("Ombrix.Log"));
    EXPECT_NE(log.find("IN_locked.xml skipped (Sharing conflict)"), std::string::npos) << log;
    EXPECT_NE(log.find("IN_readonly.xml skipped (can't read, write or move this file)"),
              std::string::npos);
    // Once the partner has finished writing, the request is handled.
    ::flock(fd, LOCK_UN);
    ::close(fd);
    // The read-only request is still waiting in In, and it does not hold up the one just released.
    IdleRound();
    EXPECT_TRUE(fs::exists(Folder("Out") / "OUT_locked.xml"));
}

TEST_F(PartnerExchangeTest, ResponseNamesNeverOverwriteAndExportsAreZipped) {
    // Occupies the name the first answer would take, so that answer must go to OUT_1_0001.xml and
    // leave this content alone.
    std::ofstream(Folder("Out") / "OUT_1.xml") << "taken";
    Drop("IN_1.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"));
    Drop("IN_2.xml", Request("<action>export</action><subaction>CLIENT</subaction>"));
    Drop("IN_3.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"
                             "<responsefilename>result</responsefilename>"));
    for (int i = 0; i < 3; ++i)
        IdleRound();
    EXPECT_EQ(Read(Folder("Out") / "OUT_1.xml"), "taken");
    EXPECT_EQ(Element(Response("OUT_1_0001.xml"), "errorcode"), "65");
    // The publication that exports run on is not part of this build: said, never done.
    const IsvResponse exported = ZippedResponse("OUT_2.zip");
    EXPECT_EQ(Element(exported, "errorcode"), "99");
    // The action was sent as "export" and comes back in capitals.
    EXPECT_EQ(Element(exported, "action"), "EXPORT");
    // The request asked for "result" without an extension, and the answer is found under
    // result.xml.
    EXPECT_EQ(Element(Response("result.xml"), "folderkey"),
              std::to_string(GetISVEngine()->GetDossier().key));
}

TEST_F(PartnerExchangeTest, TheWindowShowsTheEngineAndSuspendsIt) {
    Drop("IN_1.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"));
    // The script must be ready before the command opens the window, since the command returns only
    // after the window has closed.
    tx::ui::ModalScript script;
    std::string shownCode;
    script.ExpectDialog(28128, [&](CWnd& dialog) {
        // The timer message is sent by hand so the window refreshes without waiting for a tick.
        // The test turns no idle round before this, so the 65 read next comes from work done since
        // the command was sent.
        dialog.SendMessage(WM_TIMER, 58424);
        // Copied into a string outside the callback, because the dialog is gone by the time the
        // value is checked.
        shownCode = dialog.GetDlgItem(25271)->GetWindowText().c_str();
        dialog.SendMessage(WM_COMMAND, 28247);
        return IDOK;
    });
    m_app->GetMainFrame()->OnCmdMsg(ID_PANE_EXCHANGE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(shownCode, "65");
    EXPECT_TRUE(IsISVDisabled());
    // Suspended: nothing more is handled until the box is cleared.
    Drop("IN_2.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"));
    IdleRound();
    EXPECT_TRUE(fs::exists(Folder("In") / "IN_2.xml"));
    // The suspension is lifted through the same switch the window sets, and the request that was
    // waiting is taken on the next round.
    SetISVDisabled(false);
    IdleRound();
    EXPECT_FALSE(fs::exists(Folder("In") / "IN_2.xml"));
}

TEST_F(PartnerExchangeTest, TheLogEndsWhenTheDossierCloses) {
    Drop("IN_1.xml", Request("<action>INFO</action><subaction>PIECE</subaction>"));
    IdleRound();
    // The log is read only after the dossier has closed, because its last line is written as the
    // engine ends.
    m_app->CloseDossier();
    EXPECT_EQ(GetISVEngine(), nullptr);
    const std::string log = Read(Folder("Ombrix.Log"));
    const std::string end = ": fin des traitements\n\n";
    // Fatal, because a log shorter than the ending would make the subtraction below wrap around
    // and substr throw.
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(log.substr(log.size() - end.size()), end);
}

// Without a working folder set, the engine makes its own under the data every user shares and
// records it.
class PartnerExchangeDefaultFolderTest : public DocumentPrintTest {};

// This fixture leaves out the exchange settings that PartnerExchangeTest writes, so the engine
// starts without a Directory value.
TEST_F(PartnerExchangeDefaultFolderTest, MakesItsWorkingFolderUnderTheSharedData) {
    ASSERT_NE(GetISVEngine(), nullptr);
    const std::string root = tx::core::NativePath(GetISVEngine()->GetRootFolder());
    // rfind with position 0 can match only at the start, so a result of 0 means the root begins
    // with the shared data folder.
    EXPECT_EQ(root.rfind((m_folder / "common").string(), 0), 0u) << root;
    EXPECT_EQ(fs::path(root).filename(), "Ombrix");
    for (const char* folder : {"In", "Out", "TEMP"})
        EXPECT_TRUE(fs::is_directory(fs::path(root) / folder)) << folder;
    // The registry holds the path in the program's form, so it is converted to the native form
    // before being compared with the engine's root.
    EXPECT_EQ(
        tx::core::NativePath(ERegValue(ERegKey(kRegAppMachine, "EXCHANGE"), "Directory").Get("")),
        root);
}

} // namespace
} // namespace tx::test
