// The import of the files the quick-quote product exports into one folder: reference tables,
// customers, prospects, suppliers, contacts and items, each file of the set that is there
// imported in a fixed order through the import format saved under its name (without one, the
// file's header line names the fields), each record corrected right after its import, and a
// summary of the records created and modified per kind of file.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tx::accounting {

struct QuorvelResume {
    int32_t crees = 0;
    int32_t modifies = 0;
};

class QuorvelImport {
public:
    explicit QuorvelImport(Chaine folder) : m_folder(std::move(folder)) {}

    // Told the name of each file as its import starts ("DevisTarlen-Clients.csv").
    std::function<void(const Chaine& file)> onFile;
    // Told the progress: 0 to 100 over each file, 100 to 200 over the items' second pass.
    std::function<void(int position)> onProgress;

    // Imports every file of the set found in the folder.
    void Run();
    // The files of the set removed from the folder (failures ignored).
    void DeleteFiles() const;

    // Keyed by the kind of file ("Clients", "famillearticle"), in byte order.
    const std::map<std::string, QuorvelResume>& Resumes() const { return m_resumes; }
    int FamillesRejetees() const { return m_famillesRejetees; }
    // The summary's lines, empty when no file was found.
    std::vector<Chaine> SummaryLines() const;

    // The folder the quick-quote product exports to, or empty when it does not exist here.
    static Chaine DefaultFolder();

private:
    struct Step;
    void ImportFile(const Step& step);
    void SecondItemPass();

    Chaine m_folder;
    std::map<std::string, QuorvelResume> m_resumes;
    int m_famillesRejetees = 0;
};

} // namespace tx::accounting
