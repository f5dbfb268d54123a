// The columns of a data list: a field of the bound table, or of a table reached from it through
// the dictionary's links ("Client.sCliRaisonSoc", "Link>Link2.Field"). A column keeps the chain
// of links it follows and reads the linked records itself, so the bound table (not owned) is
// never given links it did not have.
#pragma once

#include "core/Chaine.h"
#include "platform/dictionary/FieldSet.h"
#include "windows/bound/EControl.h"

#include <memory>
#include <vector>

class DLink;
class DVariable;
class EDataTable;

struct DataListColumn {
    // One step of the chain: the link of the table before, and the table it leads to.
    struct Step {
        const DLink* link;
        EDataTable* table;
    };
    std::vector<Step> path;
    const DVariable* variable = nullptr;
    // Formats the field of the table that holds it (the last of the chain or the bound table).
    std::unique_ptr<EControl> text;

    // Reads the linked records of the bound table's current record along the chain; a link
    // without a record leaves the linked buffer empty. Returns the buffer holding the field.
    unsigned char* Follow(EDataTable& bound) const;
    EVariant Value(EDataTable& bound) const;
};

// Opens the tables that the columns' links lead to, in the bound table's database, once each.
class DataListLinks {
public:
    explicit DataListLinks(EDataTable& bound) : m_bound(bound) {}
    // The column a name resolves to: a plain field name, or links separated by '>' or '\xBB'
    // and ended by '.' before the field name; a "[...]" suffix of the field name is ignored.
    // False when the name ends on no field.
    bool Resolve(const Chaine& name, DataListColumn& column);
    bool Resolve(uint32_t fieldNumber, DataListColumn& column);

private:
    EDataTable* Linked(const EDataTable& from, const DLink& link);
    static bool Bind(EDataTable& owner, const DVariable* variable, DataListColumn& column);

    struct Opened {
        const EDataTable* from;
        const DLink* link;
        std::unique_ptr<EDataTable> table;
    };
    EDataTable& m_bound;
    std::vector<Opened> m_opened;
};
