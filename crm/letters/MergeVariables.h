// The variables a template merge offers: the fields of the records registered, each under its
// table's dictionary name, the records linked to them ("table>link"), the dossier's information
// and company records, and the day and hour of the merge ("Systeme.Date", "Systeme.Heure"). The
// linked and dossier records are read by tables of the set's own, kept to its end; the tables
// registered must outlive the set.
#pragma once

#include "core/Chaine.h"

#include <memory>
#include <vector>

class EDataTable;
class RemplEngine;
class RemplFieldAccess;

namespace tx::crm {

enum class PieceFormat : unsigned char { Text, Rtf, Html };

// The block of `text` between the first `start` and the first `end` after it, less its last
// character (the line break before the end marker); false when a marker is missing or nothing
// lies between them.
bool BlockBetween(const Chaine& text, const char* start, const char* end, Chaine& block);

// The title of an HTML template: the text between its first "<title>" and its first
// "</title>" (as written, lower case); false when the text lacks either tag.
bool HtmlTemplateTitle(const Chaine& text, Chaine& title);

class MergeVariables {
public:
    MergeVariables();
    ~MergeVariables();
    MergeVariables(const MergeVariables&) = delete;
    MergeVariables& operator=(const MergeVariables&) = delete;

    RemplFieldAccess& Access() { return *m_access; }

    // The table's fields as its current record holds them; `withLinks` adds the records each of
    // its links leads to, kept in step with the table's reads.
    void AddTable(EDataTable& table, bool withLinks);
    // The dossier's information record ("Infos") and, with `withCompany`, its company record
    // ("Societe"), as they are when this is called.
    void AddDossierRecords(bool withCompany);
    // Sets "Systeme.Date" and "Systeme.Heure" to now.
    void SetClock();
    // Parses `text` for the pattern "${*}" in the format's syntax, the values from this set.
    int Parse(RemplEngine& engine, const Chaine& text, PieceFormat format);

private:
    std::vector<EDataTable*> m_linking;
    std::vector<std::unique_ptr<EDataTable>> m_linked;
    std::vector<std::unique_ptr<EDataTable>> m_dossier;
    std::unique_ptr<RemplFieldAccess> m_access;
};

} // namespace tx::crm
