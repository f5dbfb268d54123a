// The command-line forms of the new sales document over the demonstration dossier: the
// customer or document named must exist, the kind must be given, and every refusal ends the
// run with exit code 0 after its message.
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <QApplication>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class PieceVerbsTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        tx::test::ShellTestApp first(std::vector<std::string>{});
        ASSERT_TRUE(first.InitInstance());
        m_dossier = CTarlenApp::GetLastDossier().c_str();
        first.ExitInstance();
    }
    std::string m_dossier;
};

TEST_F(PieceVerbsTest, TheNamedCustomerOrDocumentMustExist) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
        const char* customer; // the customer the next document takes; empty: none
    };
    const Case cases[] = {
        {{"/CreatePiece", "Devis", "C0002"},
         "la saisie des pi\xE8"
         "ces",
         "C0002"},
        {{"/CreatePiece", "Devis", "C9999"}, "Code inconnu", ""},
        {{"/CreatePiece", "C0002"},
         "Type de pi\xE8"
         "ce non support\xE9",
         ""},
        {{"/OpenPiece", "Vente", "FA", "1"},
         "Aucune pi\xE8"
         "ce trouv\xE9"
         "e",
         ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {m_dossier};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, c.message);
        tx::test::ShellTestApp app(arguments);
        ASSERT_TRUE(app.InitInstance()) << c.message;
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "") << c.message;
        const std::string customer(
            app.m_newPieceCustomer.begin(),
            std::find(app.m_newPieceCustomer.begin(), app.m_newPieceCustomer.end(), 0));
        EXPECT_EQ(customer, c.customer);
        EXPECT_EQ(app.m_nExitCode, 0) << c.message;
        app.ExitInstance();
    }
}

} // namespace
