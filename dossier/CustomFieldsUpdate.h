// The definition of the dossier's custom fields as one change: the fields of every table that
// may have some, read from the dictionary, edited apart from it, then written into the
// dossier's dictionary file while the dossier is closed (its tables are bound to the layout they
// were opened with), with a description of what changed for the dossier's event log.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "platform/dictionary/CustomFields.h"

#include <cstdint>
#include <map>
#include <vector>

class DDico;

namespace tx::dossier {

// The tables whose fields users may define: items, customers, suppliers, representatives and
// documents.
inline constexpr uint32_t kCustomFieldTables[] = {
    tx::rec::Article::kTable, tx::rec::Client::kTable, tx::rec::Fourn::kTable,
    tx::rec::Representant::kTable, tx::rec::Piece::kTable};

struct CustomFieldsPlan {
    std::map<uint32_t, std::vector<tx::dico::CustomFieldDef>> tables;
    uint32_t nextNumber = tx::dico::kFirstCustomNumber;

    // A new field of `table` with the next number; false (nothing added) when the table
    // already has a field of that label.
    bool Add(uint32_t table, tx::dico::CustomFieldDef field);
    void Remove(uint32_t table, size_t index);
};

CustomFieldsPlan ReadCustomFields(const DDico& dico);
// One line per field added or removed from `before` to `after` (tables named by `dico`'s
// headers); empty when nothing changed.
Chaine DescribeCustomFieldsChange(const DDico& dico, const CustomFieldsPlan& before,
                                  const CustomFieldsPlan& after);
// Writes `plan` into the dictionary file at `path`; false, the file as it was, when it cannot.
bool WriteCustomFields(const Chaine& path, const CustomFieldsPlan& plan);

} // namespace tx::dossier
