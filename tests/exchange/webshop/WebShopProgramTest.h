// The program started with its exchange commands, the stand-in platform library in place of
// the shop's, message boxes recorded (answered Yes) and a whole shop account.
#pragma once

#include "exchange/webshop/OxaParams.h"
#include "platform/webshop/EOAWModule.h"
#include "shell/app/ProgramExchange.h"
#include "tests/shell/ProgramListsTest.h"
#include "tests/support/FakeNubrant.h"
#include "tests/support/RecordingMessageBoxes.h"

namespace tx::test {

class WebShopProgramTest : public ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallProgramExchange();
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

    FakeNubrantState* m_fake = nullptr;
    RecordingMessageBoxes m_boxes;
    IMessageBoxHandler* m_previousBoxes = nullptr;
};

} // namespace tx::test
