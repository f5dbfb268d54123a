// The document kinds' names declared at start: the document layer finds each kind's list title
// by its number.
#include "core/Cp1252.h"
#include "documents/DocumentContext.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

namespace {

class DocumentKindNamesTest : public tx::test::ShellTestFolder {};

TEST_F(DocumentKindNamesTest, EachKindHasItsListTitleAfterTheStart) {
    tx::ui::ModalScript script;
    // Shift held: no dossier is opened, the names are declared all the same.
    struct App : tx::test::ShellTestApp {
        App() : ShellTestApp({}) {}
        bool IsShiftHeld() const override { return true; }
    } app;
    ASSERT_TRUE(app.InitInstance());
    const std::pair<int, const char*> kinds[] = {
        {9, "Inventaires"}, {10, "Commandes Fournisseur"},   {11, "Bons de réception"},
        {13, "Entrées"},    {19, "Factures d'acompte"},      {20, "Devis"},
        {23, "Factures"},   {27, "Transferts inter-dépôts"},
    };
    for (const auto& [kind, utf8] : kinds) {
        std::string expected;
        ASSERT_TRUE(tx::core::Utf8ToCp1252(utf8, expected));
        const Chaine* name = DocumentContext::Get().KindName(kind);
        ASSERT_NE(name, nullptr) << kind;
        EXPECT_STREQ(name->c_str(), expected.c_str()) << kind;
    }
    EXPECT_EQ(DocumentContext::Get().KindName(14), nullptr);
    EXPECT_EQ(DocumentContext::Get().KindName(28), nullptr);
    const tx::shell::DocumentKindNames& names = app.GetDocumentKindNames();
    EXPECT_STREQ(names.salesTitles[5].c_str(), "Avoir");
    EXPECT_STREQ(names.purchaseTitles[4].c_str(), "Avoir Fournisseur");
    EXPECT_EQ(names.stockTitles.size(), 4u);
    app.ExitInstance();
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
