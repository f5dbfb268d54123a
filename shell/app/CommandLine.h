// The program's command line: the framework's reading plus the verbs that run one job on a
// dossier without a user (accounting transfer, print of documents, web-shop download, create
// or open a document, product-line export and analysis, reorganising or transferring every
// dossier of a folder), their arguments, the package verbs and a few flags.
#pragma once

#include "platform/ui/CommandLineInfo.h"

#include <array>
#include <cstdint>

// Run modes: 0 is interactive use, each verb has its own.
enum ERunMode : int {
    kRunInteractive = 0,
    kRunTransfer = 1,
    kRunPrintFact = 2,
    kRunWebDownload = 3,
    kRunCreatePiece = 4,
    kRunZQExport = 5,
    kRunOpenPiece = 6,
    kRunZQAnalyse = 7,
    kRunReorgFolders = 8,
    kRunTransferFolders = 9,
};

// The package verbs.
enum : int { kPackageInstall = 0, kPackageUninstall = 1, kPackageNone = 2 };

// The document named by "CreatePiece" and "OpenPiece".
struct GPieceKey {
    uint8_t kind = 0;
    char prefix[4] = {0, 0, 0, 0}; // at most 3 characters and a NUL
    uint32_t number = 0;           // 1 while the prefix is read and the number not yet
};

class GCommandLineInfo : public CCommandLineInfo {
public:
    GCommandLineInfo() = default;
    ~GCommandLineInfo() override = default;

    void ParseParam(const char* pszParam, bool bFlag, bool bLast) override;

    int m_nPackageVerb = kPackageNone;
    bool m_bQuiet = false;
    bool m_bRecalcul = false;
    // One byte per kind flag ("Devis", "CommandeClient", "BL", "Vente", "FactureAcompte",
    // "CommandeFourn", "Reception", "Achat"): the kind number when the flag was given.
    std::array<uint8_t, 8> m_kinds{};
    int m_nVerb = kRunInteractive;
    int m_nDownloadNumber = 0;
    int m_nNumber = 0;
    Chaine m_strFolder;
    GPieceKey m_pieceKey;
    Chaine m_strTiers;
    Chaine m_strExport;
    Chaine m_strReorgFolder;
    Chaine m_strTransferFolder;
    // A number argument out of range or not a number: the message to show (first one only);
    // the program refuses to run the verb with it.
    Chaine m_strError;

private:
    bool m_bPieceNumberPending = false;
    bool ParseFlag(const Chaine& flag);
    bool ParseArgument(const Chaine& argument);
    bool ParsePieceArgument(const Chaine& argument);
    // Reads a whole signed number of at most 10 characters; false when `text` is no number.
    // A number outside the int range sets the error and is not kept.
    bool ReadNumber(const Chaine& text, int& value);
    void SetError(const Chaine& argument);
};

// The command a verb runs once its dossier is open; 0 for interactive use and the folder
// reorganisation.
int GetVerbCommand(int runMode);

// The exit code of a verb run whose work could not be done.
constexpr int kVerbNotDone = 1;

namespace tx::shell {
// The string naming the part of the program that does the work of `runMode`'s verb.
uint32_t GetVerbPart(int runMode);
} // namespace tx::shell
