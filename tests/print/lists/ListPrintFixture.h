// The list prints over the program's own start: a dossier opened by the application with the
// prints installed, the PDF files kept in the test's folder, a menu command run as the user
// chooses it, and the text of a print's PDF read back.
#pragma once

#include "tests/print/documents/DocumentPrintFixture.h"

#include <string>

namespace tx::test {

class ListPrintTest : public DocumentPrintTest {
protected:
    void SetUp() override {
        DocumentPrintTest::SetUp();
        KeepPdfsInFolder();
    }
    void RunMenu(UINT command) { m_app->OnCmdMsg(command, CN_COMMAND, nullptr, nullptr); }
    // The text of the PDF named after the print's title; the program showed no message.
    std::string Pdf(const std::string& title) {
        for (const std::string& box : m_boxes.shown)
            ADD_FAILURE() << box;
        return PdfText(m_folder / (title + ".pdf"));
    }
};

} // namespace tx::test
