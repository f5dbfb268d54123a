// The source dossier of a copy: its data dictionary and its tables, opened for reading only so
// that the copy can never change it, and the conversion of its records into the open dossier's
// layout.
#pragma once

#include "core/Chaine.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"

#include <initializer_list>
#include <memory>
#include <string>

class CopieSource {
public:
    // The dictionary file of the dossier whose data folder is `folder`.
    static Chaine DictionaryPath(const Chaine& folder);
    // Loads the source dictionary from its data folder; its tables are then read from the
    // folder's database, or from the server location `server` its dossier file names. False
    // when the dictionary does not load.
    bool Load(const Chaine& folder, const Chaine& server = Chaine());
    bool IsLoaded() const { return m_dico != nullptr; }
    DDicoHandler* Dico() const { return m_dico.get(); }

    // The source's description of the open dossier's table `target` (same number), or null.
    const DRubricTable* GetRubriqueSource(const DRubricTable& target) const;
    // The source's table with the open dossier's number `table`, opened for reading with its
    // long fields from the dossier's database (placement 0) or the saved filters' own file
    // (placement 3); null when the source has no such table or it cannot be opened.
    std::unique_ptr<EDataTable> Open(uint32_t table, int placement = 0) const;

private:
    Chaine m_folder;
    Chaine m_server;
    std::unique_ptr<DDicoHandler> m_dico;
};

// Whether records of `from` can be converted into `to`: every stored field of `to` has a field
// of the same name and type in `from`, and every custom field of `to` the same field, of the
// same type and size, in `from`.
bool CanCopyBufferFrom(const DRubricTable& to, const DRubricTable& from);
// Fills the record of `target` from the record of `source` field by field (by name; a field
// the source lacks is left empty), long fields with their values, marked modified so that the
// insert writes them; custom fields too when both records carry their values.
void CopyBufferFrom(EDataTable& target, EDataTable& source);
// The bytes of key `key` of `table` as held by `record`: its segments one after the other, as
// the engine's seeks take them.
std::string KeyBytes(const DRubricTable& table, int key, const unsigned char* record);
// Empties the named fields of the record of `table` (every element of an array); a name the
// dictionary does not hold is passed over.
void EmptyFields(EDataTable& table, std::initializer_list<const char*> names);
// Whether every named field of the record of `table` is empty (all its bytes zero).
bool FieldsEmpty(const EDataTable& table, std::initializer_list<const char*> names);
