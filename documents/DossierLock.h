// The lock files of the open dossier: "<name>.lck" in its data folder, held exclusively for as
// long as their holder lives, by a second window of this workstation as much as by another
// workstation. A document kind has its own lock name; a long operation is named by a string.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"

#include <cstdint>
#include <memory>

// The lock name of document kind `kind`; for kind 0, the text of string `stringId` (the long
// operations' names), empty when that is 0 too.
Chaine LockFileName(int kind, uint32_t stringId);

// Holds the lock of `kind` / `stringId` in `folder`; null when it is held elsewhere or its file
// cannot be opened. In the second case the user has been told what is wrong with the file, and
// LockFileFailed() says so until the next call: the caller's "running elsewhere" must not follow.
std::unique_ptr<MarkerFile> HoldLockFile(const Chaine& folder, int kind, uint32_t stringId);
bool LockFileFailed();

// Holds the open dossier's lock of `kind` / `nameId` from construction to destruction; with
// both 0 nothing is taken. Work that needs the lock goes on only when it is held.
class CLockDossier {
public:
    CLockDossier(uint8_t kind, uint32_t nameId);
    virtual ~CLockDossier() = default;
    CLockDossier(const CLockDossier&) = delete;
    CLockDossier& operator=(const CLockDossier&) = delete;

    bool IsHeld() const { return m_file != nullptr; }

    // What lets the windows take the messages waiting for them, once a lock is taken; null:
    // nothing to do.
    static void SetMessagePump(void (*pump)());
    static void (*MessagePump())();

private:
    std::unique_ptr<MarkerFile> m_file;
};
