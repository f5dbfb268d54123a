// A small dossier in a temporary folder: the compiled dictionary, a schema placing every table
// in the folder, and the message boxes recorded instead of shown.
#pragma once

#include "core/Chaine.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TablesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the dossier at `folder` (after fork, a child opens the same dossier again).
    void OpenDossier();
    // Makes the dossier's file refuse one kind of write ("INSERT", "UPDATE" or "DELETE") on a
    // table, as a full disk or a damaged file would.
    void RefuseWrites(int table, const char* operation);
    // Where the dossier's data lie: its folder, unless a fixture puts them on a server.
    virtual std::string DataLocation() { return folder + "/data"; }

    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<TarlenSchema> schema;
    tx::test::RecordingMessageBoxes boxes;
    IMessageBoxHandler* previousBoxes = nullptr;
    Chaine previousUser;
};
