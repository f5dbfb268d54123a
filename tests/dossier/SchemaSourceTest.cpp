// The schema of a dossier opening: the application's when its shell gives one.
#include "dossier/SchemaSource.h"
#include "dossier/DossierSeams.h"

#include <gtest/gtest.h>

namespace {

// Calls MakeDossierSchema with three shells and checks where the schema comes from. The type tells
// the origin: an OwnSchema can only be SourceShell's work, so a failed cast means another schema
// was supplied. A schema must come back in every case, carrying the given handler.
class OwnSchema final : public TarlenSchema {};

class PlainShell final : public tx::dossier::ShellServices {};

class SourceShell final : public tx::dossier::ShellServices, public tx::dossier::SchemaSource {
public:
    explicit SourceShell(bool gives) : m_gives(gives) {}
    std::unique_ptr<TarlenSchema> NewSchema() override {
        // Counted before the answer is chosen, so a null answer counts too: the third case expects
        // 1.
        ++asked;
        return m_gives ? std::make_unique<OwnSchema>() : nullptr;
    }
    int asked = 0;

private:
    bool m_gives;
};

TEST(SchemaSourceTest, TheShellsFactoryGivesTheSchemaWhenItHasOne) {
    // Only compared as an address; no object lives there, so nothing on this path may dereference
    // it.
    auto* dico = reinterpret_cast<DDicoHandler*>(0x10);
    struct Case {
        const char* name;
        std::unique_ptr<tx::dossier::ShellServices> shell;
        bool own;
        int asked; // -1: not a source
    };
    Case cases[] = {
        {"plain shell", std::make_unique<PlainShell>(), false, -1},
        {"source", std::make_unique<SourceShell>(true), true, 1},
        {"source without one", std::make_unique<SourceShell>(false), false, 1},
    };
    for (Case& c : cases) {
        const std::unique_ptr<TarlenSchema> schema = tx::dossier::MakeDossierSchema(*c.shell, dico);
        ASSERT_NE(schema, nullptr) << c.name;
        EXPECT_EQ(dynamic_cast<OwnSchema*>(schema.get()) != nullptr, c.own) << c.name;
        EXPECT_EQ(schema->GetDicoHandler(), dico) << c.name;
        // PlainShell fails this cast, so its -1 is never compared.
        if (auto* source = dynamic_cast<SourceShell*>(c.shell.get())) {
            EXPECT_EQ(source->asked, c.asked) << c.name;
        }
    }
}

} // namespace
