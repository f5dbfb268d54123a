// The dossiers of another program of the suite that this machine knows, by kind ("Compta" for
// the accounting dossiers): the ones the user chose lately, then those lying in the kind's
// folder (or one folder below it), each once by its 64-bit key. A dossier is its dossier file
// (the EFolder form) with the extension the program declared for its kind at start. The kind's
// folder and the dossiers chosen lately are kept in the user's settings, key "Dossiers\<kind>":
// value "Dossier" names the folder (the user's documents of the program when unset), values "1" to
// "10" the files chosen lately.
#pragma once

#include "core/Chaine.h"
#include "platform/os/EFolder.h"

#include <cstdint>
#include <vector>

class EFoldersArray {
public:
    explicit EFoldersArray(const Chaine& kind) : m_kind(kind) {}

    const Chaine& GetKind() const { return m_kind; }
    const std::vector<EFolder>& GetFolders() const { return m_folders; }
    size_t GetSize() const { return m_folders.size(); }
    // The dossier whose key is `key`; null when none is known (or for the key 0).
    const EFolder* Get(uint64_t key) const;
    // Keeps `folder` as the dossier of the kind chosen last, first of the list from now on;
    // false when it has no key or the settings cannot be written.
    bool SetMRU(const EFolder& folder);

private:
    friend class EDynFolders;
    // Adds the dossier file at `path` unless it cannot be read, has no key or its key is known.
    void Add(const Chaine& path);

    Chaine m_kind;
    std::vector<EFolder> m_folders;
};

class EDynFolders {
public:
    static constexpr size_t kMaxRecent = 10;

    // The dossiers of `kind` known on this machine.
    static EFoldersArray Default(const Chaine& kind);
    // Declares the extension of the kind's dossier files (".sbn").
    static void DeclareKind(const Chaine& kind, const Chaine& extension);
    // The declared extension; empty for a kind never declared, which lists none of its folder.
    static Chaine GetExtension(const Chaine& kind);
    // The folder where the kind's dossiers are looked for.
    static Chaine GetFolder(const Chaine& kind);
    static bool SetFolder(const Chaine& kind, const Chaine& folder);
};
