// Loading shared libraries by full path and calling functions found in them.
#include "platform/os/DynLibrary.h"

#include "core/NativePath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

using AnswerFunction = int (*)();

// The plug-in's path comes from the build in native form; the library classes take the program's
// form, so it is converted once and shared by the tests.
const Chaine& PluginPath() {
    static const Chaine path = tx::core::NativeToProgramPath(TX_TEST_PLUGIN);
    return path;
}

TEST(DynLibraryTest, LoadsByFullPathOnce) {
    EDynLibrary library(PluginPath());
    EXPECT_TRUE(library.Exists());
    EXPECT_TRUE(library.IsLoadable());
    EXPECT_EQ(library.ModuleFileName().GetFileNamePart(), PluginPath().GetFileNamePart());
    EXPECT_TRUE(IsModuleLoaded(TX_TEST_PLUGIN));

    // A failed load is asked for twice: the second call must give null again, and Exists must stay
    // false after the attempts.
    EDynLibrary missing(Chaine("Z:\\no\\such\\library.so"));
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.Handle(), nullptr);
    EXPECT_EQ(missing.Handle(), nullptr);
    EXPECT_FALSE(missing.Exists());
}

TEST(DynLibraryTest, ExistsDoesNotLoad) {
    EDynLibrary library(PluginPath());
    // This needs the plug-in to be out of the process, so a library object of an earlier test must
    // have unloaded it when it was destroyed.
    ASSERT_FALSE(IsModuleLoaded(TX_TEST_PLUGIN));
    EXPECT_TRUE(library.Exists());
    EXPECT_FALSE(IsModuleLoaded(TX_TEST_PLUGIN));
    // A file that is not a shared library is not one.
    const std::string text = std::string(TX_TEST_PLUGIN) + ".txt";
    // The literal is split because E is a hexadecimal digit and would otherwise join the \x7F
    // escape. The bytes differ from the ELF signature only in the fourth, x in place of F.
    ASSERT_TRUE(Chaine("\x7F"
                       "ELx")
                    .WriteToFile(tx::core::NativeToProgramPath(text)));
    EXPECT_FALSE(EDynLibrary(tx::core::NativeToProgramPath(text)).Exists());
    std::filesystem::remove(text);
}

TEST(DynLibraryTest, RelativePathsAndBareNamesAreRefused) {
    const std::filesystem::path folder = std::filesystem::path(TX_TEST_PLUGIN).parent_path();
    const std::filesystem::path previous = std::filesystem::current_path();
    // From the plug-in's own folder both short names lead to a real file, so a null handle shows
    // that the form of the path was refused, not that the file was missing.
    std::filesystem::current_path(folder);
    const Chaine name = PluginPath().GetFileNamePart();
    EDynLibrary bare(name);
    EXPECT_EQ(bare.Handle(), nullptr);
    EDynLibrary relative(Chaine(".\\") + name);
    EXPECT_EQ(relative.Handle(), nullptr);
    EXPECT_FALSE(EDynFunction("tx_test_answer", name).IsBound());
    // The current folder belongs to the whole process; later tests would run in the wrong one if
    // it were not put back.
    std::filesystem::current_path(previous);
}

TEST(DynLibraryTest, SetPathKeepsTheSameLibraryWhateverTheCase) {
    EDynLibrary library(PluginPath());
    ASSERT_NE(library.Handle(), nullptr);
    Chaine other(PluginPath());
    other.MakeUpper();
    // A path differing only in case names the same library, so the loaded module stays; the really
    // different path below unloads it.
    EXPECT_TRUE(library.SetPath(other));
    EXPECT_TRUE(IsModuleLoaded(TX_TEST_PLUGIN));
    EXPECT_TRUE(library.SetPath("Z:\\elsewhere.so"));
    EXPECT_FALSE(IsModuleLoaded(TX_TEST_PLUGIN));
}

TEST(DynLibraryTest, FunctionCopiesOwnTheirLibrary) {
    // Allocated on the heap so that it can be deleted before its copy is used: the copy must keep
    // the library loaded by itself.
    auto* source = new EDynFunction("tx_test_answer", PluginPath());
    ASSERT_TRUE(source->IsBound());
    EXPECT_EQ(source->Get<AnswerFunction>()(), 42);
    const EDynFunction copy(*source);
    delete source;
    // Stops the test here if the copy is unbound, since the next line calls through the pointer.
    ASSERT_TRUE(copy.IsBound());
    EXPECT_EQ(copy.Get<AnswerFunction>()(), 42);
    EXPECT_FALSE(EDynFunction("no_such_function", PluginPath()).IsBound());
}

TEST(DynLibraryTest, FunctionFromAHandleDoesNotFreeIt) {
    EDynLibrary library(PluginPath());
    void* handle = library.Handle();
    ASSERT_NE(handle, nullptr);
    {
        // Both this function and the one assigned from it are destroyed at the end of the block;
        // neither may unload a library that was reached through a borrowed handle.
        EDynFunction function("tx_test_answer", handle);
        EXPECT_TRUE(function.IsBound());
        EDynFunction assigned;
        assigned = function;
        EXPECT_EQ(assigned.Get<AnswerFunction>()(), 42);
    }
    EXPECT_TRUE(IsModuleLoaded(TX_TEST_PLUGIN));
    EDynFunction function("tx_test_answer", handle);
    // Release unbinds the function even when it was made from a handle.
    EXPECT_TRUE(function.Release());
    EXPECT_FALSE(function.IsBound());
}

} // namespace
