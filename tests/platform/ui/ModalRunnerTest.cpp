// A message shown off-screen with no script to answer it stops the program, naming the message
// in the terminal's UTF-8 (the program's texts are Windows-1252).
#include "platform/ui/ModalRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(ModalRunnerDeathTest, AnUnansweredMessageIsNamedInUtf8) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::MessageBox;
    request.text = "Il n'y a rien \xE0 imprimer";
    request.answers = {IDOK};
    EXPECT_DEATH(tx::ui::RunModal(request, [] { return IDOK; }),
                 "fatal: message 'Il n'y a rien \xC3\xA0 imprimer' shown with nobody to answer it");
}

} // namespace
