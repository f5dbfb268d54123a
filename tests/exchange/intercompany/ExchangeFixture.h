// The exchange of sales documents through the program's start: the sending dossier opened by
// the application with its documents written as the program writes them, its exchanged
// documents file written, then a second dossier opened in its place to receive the file.
#pragma once

#include "documents/CPiece.h"
#include "exchange/intercompany/EToEFile.h"
#include "platform/xml/XmlTree.h"
#include "shell/app/InstallExchange.h"
#include "tests/support/DocumentPrintFixture.h"

#include <fstream>
#include <sstream>

namespace tx::test {

class ExchangeTest : public DocumentPrintTest {
protected:
    void BeforeStart() override { tx::shell::InstallExchange(); }
    void TearDown() override {
        CTarlenApp::SetExchangeCommands(nullptr);
        DocumentPrintTest::TearDown();
    }

    std::string FilePath(const char* name = "Pieces.xml") const {
        return (m_folder / name).string();
    }
    // The documents of `keys` written into the file; the number written.
    int32_t WriteFile(const std::vector<sPieceKey>& keys, EToEMsg* message = nullptr,
                      const char* name = "Pieces.xml") {
        std::vector<int32_t> positions;
        for (const sPieceKey& key : keys)
            positions.push_back(Position(key));
        return WriteEToEFile(positions, Chaine(FilePath(name).c_str()), message);
    }
    std::unique_ptr<tx::xml::XmlNode> ReadFile(const char* name = "Pieces.xml") const {
        std::string error;
        auto document = tx::xml::XmlDocument::ParseFile(FilePath(name), error);
        EXPECT_NE(document, nullptr) << error;
        return document ? tx::xml::XmlNode::FromElement(document->Root()) : nullptr;
    }
    // Closes the sending dossier and opens a new one, "Negoce Bernard", in its place.
    void OpenReceivingDossier() { RestartOnNewDossier("reception", "Negoce Bernard"); }
};

// The documents of `kind` in the open dossier.
inline int CountPieces(int kind) {
    CPiece pieces;
    int n = 0;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        n += int8_t(pieces.Rec().TypePiece()) == kind;
    return n;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace tx::test
