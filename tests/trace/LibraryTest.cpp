// The shared library: what it exports, and a program using it while tracing is off.
#include "TraceTestSupport.h"

#include <dlfcn.h>

#include <string_view>

namespace tx::trace::test {
namespace {

using LibraryTest = TraceFolderTest;

TEST_F(LibraryTest, ExportsItsInterfaceOnly) {
    void* library = ::dlopen(TX_VESTREL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    struct Case {
        const char* symbol;
        bool exported;
    };
    const Case cases[] = {
        {"_ZN7VestrelC1ERK6Chainet", true}, // Vestrel(const Chaine&, unsigned short)
        {"_ZN7VestrelC1ERKS_", true},       // copy
        {"_ZN7VestrelaSERKS_", true},       // assignment
        {"_ZN7VestrelD1Ev", true},
        {"_ZNK7Vestrel5PrintERK6Chaine", true},
        {"_ZN7Vestrel8m_LevelsE", true},
        {"_ZTV7Vestrel", true},
        {"_Z9InitTraceRK12FAssociativeIt6ChaineE", true},
        {"_Z15ShowTraceReaderv", true},
        {"_ZN2tx5trace12GetTracePathEv", false}, // the library's own
        {"_ZN6ChaineC1EPKc", false},             // the text code it is built with
        {"_ZN7ERegKey6SetKeyEjRK6Chaine", false},
    };
    // A symbol found through the library may come from a library it depends on (the sanitizer
    // build links the program's own libraries as shared objects): only its own exports count.
    const auto exports = [library](const char* symbol) {
        Dl_info where{};
        void* address = ::dlsym(library, symbol);
        return address && ::dladdr(address, &where) && where.dli_fname &&
               std::string_view(where.dli_fname).ends_with("/libvestrel.so");
    };
    for (const Case& c : cases)
        EXPECT_EQ(exports(c.symbol), c.exported) << c.symbol;

    // Tracing switched off in the settings: no window, no file, scopes write nothing.
    ASSERT_TRUE(ERegValue(ERegKey(kRegAppUser, "Vestrel"), "EnableTrace").Set(0));
    ASSERT_TRUE(ERegValue(ERegKey(kRegAppUser, "Vestrel"), "TracePath").Set(Program("t.txt")));
    using Init = void (*)(const FAssociative<unsigned short, Chaine>&);
    const auto init =
        reinterpret_cast<Init>(::dlsym(library, "_Z9InitTraceRK12FAssociativeIt6ChaineE"));
    ASSERT_NE(init, nullptr);
    init(FAssociative<unsigned short, Chaine>());
    EXPECT_FALSE(std::filesystem::exists(Native("t.txt")));
    // Left loaded, as the programs that trace do: the library is not made to be unloaded.
}

} // namespace
} // namespace tx::trace::test
