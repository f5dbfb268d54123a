// The dossier's schema: the dictionary in use and the folders in which the tables of each
// placement lie. The engine asks it for a table's file; a derived schema places the special
// files (temporary copies, saved filters, the lock table) and the engine places the rest: every
// table of a placement lives in that placement's one database file.
//
// Placements: 0 the dossier's data, 1 a linked accounting dossier, 2 the shared currency files,
// 3 the saved filters, -1 a temporary copy of a table, -2 a temporary table with a new file.
#pragma once

#include "core/Chaine.h"

#include <map>

class DDicoHandler;
class DDicoBase;
class DDico;
class DRubricTable;

class ESchema {
public:
    // Name of the database file that holds the tables of one placement's folder.
    static constexpr const char* kDatabaseName = "tarlen.db";

    explicit ESchema(DDicoHandler* dico = nullptr) : m_dico(dico) {}
    virtual ~ESchema();

    // The schema of the open dossier, used by tables built without an explicit schema.
    static ESchema* Current();
    static void SetCurrent(ESchema* schema);

    DDicoHandler* GetDicoHandler() const { return m_dico; }
    void SetDicoHandler(DDicoHandler* dico) { m_dico = dico; }
    DDico* GetDico() const;
    DDicoBase* GetItem(uint32_t number) const;

    const Chaine& GetPath(int placement) const;
    void InsertPath(int placement, const Chaine& folder) { m_paths[placement] = folder; }
    void SetPrefixTemp(const Chaine& prefix) { m_prefixTemp = prefix; }
    const Chaine& GetPrefixTemp() const { return m_prefixTemp; }

    // The file of a table: what PlaceTableFile decides, else the requested name in the
    // placement's folder, else the placement's database. Empty when it cannot be placed.
    Chaine GetPathFile(const DRubricTable& table, int placement, const char* requestedName);

    // Placement of the special files; the empty text lets the engine place the file itself.
    virtual Chaine PlaceTableFile(const DRubricTable& table, const Chaine& requestedName,
                                  int placement);
    // The folder of temporary tables of a placement.
    virtual Chaine GetTempFolder(int placement);
    // A new, empty, uniquely named file in `folder` made from the temporary prefix; empty on
    // failure.
    Chaine NewTempFile(const Chaine& folder) const;

    // Files are closed when the last table object on them goes; nothing stays open here.
    void CloseAllFiles() {}

private:
    DDicoHandler* m_dico;
    std::map<int, Chaine> m_paths;
    Chaine m_prefixTemp = "KR5";
};

// True when `name` has no path separator and no "..".
bool IsPlainFileName(const Chaine& name);

// Joins a folder and a file name with exactly one separator.
Chaine JoinPath(const Chaine& folder, const Chaine& name);
