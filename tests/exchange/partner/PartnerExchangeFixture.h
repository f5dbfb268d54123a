// The partner file exchange over the program's own start: the exchange folders under the
// test's folder, requests dropped into In, the idle rotation turned, the responses read back.
#pragma once

#include "core/NativePath.h"
#include "documents/CPiece.h"
#include "exchange/partner/ISVEngine.h"
#include "exchange/partner/ISVResponse.h"
#include "platform/os/RegKey.h"
#include "platform/webshop/EOAWModule.h"
#include "tables/parties/CClient.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/FakeNubrant.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tx::test {

namespace fs = std::filesystem;

// Sets up the partner exchange for a test and gives it the means to play the partner. The settings
// are written before the program starts, so the engine comes up on folders below the test's own. A
// test then drops a request with Drop, turns IdleRound once for each request it wants handled, and
// reads the answer with Response or ZippedResponse and Element. PartnerOrder stores an order under
// the identifier below, which requests name as their pieceid. The web-shop variant also swaps the
// platform module once the program is running.
constexpr uint64_t kPartnerOrderId = 4242;

class PartnerExchangeTest : public DocumentPrintTest {
protected:
    // Only part of the settings is written here. The others, such as InSubDirectory and
    // OutExtension, are left for the engine to complete, which the first test checks.
    void BeforeStart() override {
        const ERegKey key(kRegAppMachine, "EXCHANGE");
        ERegValue(key, "Directory").Set(tx::core::NativeToProgramPath(Root().string()));
        ERegValue(key, "InPrefix").Set("IN_");
        ERegValue(key, "OutPrefix").Set("OUT_");
        ERegValue(key, "ArchiveFolderOK").Set("OK");
        ERegValue(key, "ArchiveFolderFailed").Set("Failed");
    }
    fs::path Root() const { return m_folder / "ombrix"; }
    fs::path Folder(const char* name) const { return Root() / name; }

    // The stream is a temporary, so the file is written and closed when the statement ends and the
    // next idle round finds it whole. The In folder must already exist; the engine has it in place
    // once the program has started.
    void Drop(const std::string& name, const std::string& xml) {
        std::ofstream(Folder("In") / name, std::ios::binary) << xml;
    }
    // One turn of the six idle tasks: the partner exchange's comes once.
    void IdleRound() {
        for (long count = 0; count < 6; ++count)
            m_app->OnIdle(count);
    }
    // A file that cannot be opened gives an empty string, not an error.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A parse failure is reported but does not stop the test, since a function returning a value
    // cannot use a fatal assertion.
    static IsvResponse Parse(const std::string& xml) {
        IsvResponse response;
        std::string error;
        EXPECT_TRUE(IsvResponse::FromXml(xml, response, error)) << error;
        return response;
    }
    IsvResponse Response(const std::string& name) const {
        return Parse(Read(Folder("Out") / name));
    }
    // The "data.xml" a zipped response holds.
    IsvResponse ZippedResponse(const std::string& name) const {
        // An archive that cannot be opened gives a default response without a failure here, so the
        // caller's checks on its elements have to catch it.
        int error = 0;
        zip_t* archive = zip_open((Folder("Out") / name).c_str(), ZIP_RDONLY, &error);
        std::string xml;
        if (archive == nullptr)
            return IsvResponse();
        if (zip_file_t* file = zip_fopen(archive, "data.xml", 0)) {
            char buffer[4096];
            // zip_fread gives 0 at the end and a negative value on error. Both end the loop, so
            // only positive counts are appended.
            for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
                xml.append(buffer, size_t(n));
            zip_fclose(file);
        }
        zip_close(archive);
        return Parse(xml);
    }
    // "(none)" keeps an element that is absent apart from one that is present but empty.
    static std::string Element(const IsvResponse& response, const char* name) {
        const Chaine* value = response.Find(name);
        return value ? std::string(value->c_str()) : "(none)";
    }
    // An order the partner exchange created, under the partner's identifier.
    sPieceKey PartnerOrder() {
        // The order is first created like any other, then read again by its key so that the
        // external origin and identifier can be added to the stored record.
        const sPieceKey key =
            Document(tx::documents::kCommandeClient, "CC", 7, {{"VIS12", "Vis", 2, 10, 1}});
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        pieces.Rec().SetOrigineExterne(3);
        pieces.Rec().SetIdExterne(kPartnerOrderId);
        EXPECT_GE(pieces.GDataTable::Update(), 0);
        return key;
    }
    static int CountDocuments(int kind) {
        CPiece pieces;
        // The same one-byte kind is both the lower and the upper bound, so the walk covers the
        // documents of that kind only. A negative position ends it.
        const auto k = uint8_t(kind);
        pieces.SetKeyRange(0, &k, 1, &k, 1);
        int n = 0;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            ++n;
        return n;
    }
    static void AddCustomer(const char* code, const char* name) {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(name);
        ASSERT_GE(customers.Insert(), 0);
    }
    // The body is inserted as it stands, without escaping, so it must already be well-formed XML.
    static std::string Request(const std::string& body) {
        return "<?xml version=\"1.0\"?>\n<request>" + body + "</request>\n";
    }
};

// The same with the stand-in web-shop platform library in place of the shop's.
class PartnerWebShopTest : public PartnerExchangeTest {
protected:
    void SetUp() override {
        PartnerExchangeTest::SetUp();
        CEOAWModule::SetInstance(std::make_unique<CEOAWModule>(Chaine(TX_FAKE_NUBRANT)));
        m_fake = FakeNubrantAt(TX_FAKE_NUBRANT);
        ASSERT_NE(m_fake, nullptr);
        m_fake->Reset();
    }
    void TearDown() override {
        CEOAWModule::SetInstance(nullptr);
        PartnerExchangeTest::TearDown();
    }

    // Not owned here; set by SetUp, and null until then.
    FakeNubrantState* m_fake = nullptr;
};

} // namespace tx::test
