// The program started with its exchange commands, the stand-in platform library in place of
// the shop's, message boxes recorded (answered Yes) and a whole shop account.
#pragma once

#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/OxaRecords.h"
#include "platform/webshop/EOAWModule.h"
#include "shell/app/InstallExchange.h"
#include "tests/support/FakeNubrant.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/WizardPageControls.h"

#include <QAbstractButton>

#include <set>
#include <string>
#include <vector>

namespace tx::test {

class WebShopProgramTest : public ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallExchange();
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        CEOAWModule::SetInstance(std::make_unique<CEOAWModule>(Chaine(TX_FAKE_NUBRANT)));
        m_fake = FakeNubrantAt(TX_FAKE_NUBRANT);
        ASSERT_NE(m_fake, nullptr);
        m_fake->Reset();
        m_previousBoxes = SetMessageBoxHandler(&m_boxes);
        m_boxes.answer = kResultYes;
        COxaParams params;
        params.SetUser(Chaine("boutique"));
        params.SetPassword(Chaine("s3cret"));
        params.SetURL(Chaine("http://boutique.example"));
        params.Save();
    }
    void TearDown() override {
        SetMessageBoxHandler(m_previousBoxes);
        CEOAWModule::SetInstance(nullptr);
        CTarlenApp::SetExchangeCommands(nullptr);
        ProgramListsTest::TearDown();
    }

    // The records of list `list` of the last upload.
    std::vector<std::vector<uint8_t>> Uploaded(const char* list) const {
        std::vector<std::vector<uint8_t>> records;
        if (!m_fake->uploads.empty())
            for (const FakeNubrantRecord& record : m_fake->uploads.back())
                if (record.list == list)
                    records.push_back(record.bytes);
        return records;
    }
    // The item codes of the products of the last upload.
    std::set<std::string> UploadedCodes() const {
        std::set<std::string> codes;
        for (const auto& record : Uploaded("products"))
            codes.insert(
                reinterpret_cast<const char*>(record.data() + tx::webshop::product::kCode));
        return codes;
    }

    // Through the pages of wizard `sheet`, with the clicks of `clicks` (one list a page) made on
    // each before Next: each page shows its picture (`watermark` beside a page without header,
    // else `header`), and F1 is pressed on it. The pages seen and the topics F1 asked go to
    // `pages` and `asked`.
    void WalkPages(CPropertySheet& sheet, const std::vector<std::vector<UINT>>& clicks,
                   UINT watermark, UINT header, std::vector<UINT>& pages,
                   std::vector<DWORD_PTR>& asked) {
        for (size_t i = 0; i < clicks.size(); ++i) {
            CPropertyPage& page = *sheet.GetActivePage();
            pages.push_back(page.GetTemplateId());
            EXPECT_TRUE(ShowsPagePicture(sheet, watermark, header)) << page.GetTemplateId();
            PressPageHelp(page, m_app->helpTopics, asked);
            for (const UINT click : clicks[i]) {
                QAbstractButton* box = PageBox(page, int(click));
                ASSERT_NE(box, nullptr) << click;
                box->click();
                QApplication::processEvents();
            }
            if (i + 1 < clicks.size()) {
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            }
        }
    }

    FakeNubrantState* m_fake = nullptr;
    RecordingMessageBoxes m_boxes;
    IMessageBoxHandler* m_previousBoxes = nullptr;
};

} // namespace tx::test
