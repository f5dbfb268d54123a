// An exchange mail being prepared or received: its subject, reference (the sending firm),
// recipient, the description of the documents it carries and its attached files.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <vector>

struct EToERecipient {
    Chaine name;
    Chaine address;
};

struct EToEFile {
    std::string path;        // where the file lies (UTF-8)
    std::string displayName; // its name in the mail
};

struct EToEMsg {
    Chaine Subject;
    Chaine Reference;
    // The documents' descriptions, separated by "| ".
    Chaine Data;
    EToERecipient Recipient;
    EToERecipient Sender;
    std::vector<EToEFile> Files;
    // The mailbox's identifier of a mail received; empty for a mail being prepared.
    std::string MailId;

    void AddFile(const std::string& path, const std::string& displayName) {
        Files.push_back({path, displayName});
    }
};
