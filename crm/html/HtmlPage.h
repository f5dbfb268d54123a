// HTML pages of items and customers made from templates the user keeps in the program's folder
// ("HTML/<table name>/*.htm"). A template's variables "${Table.Field}" take the record's
// fields, its linked records', the dossier's information ("Infos"), on item pages the company
// record ("Societe"), and the day and hour ("Systeme.Date", "Systeme.Heure"). The part between
// "-First-" and "-End-" is repeated for each selected record; values are escaped for HTML, so a
// record's text never becomes markup.
#pragma once

#include "core/Chaine.h"
#include "crm/letters/MergeVariables.h"

#include <cstdint>
#include <memory>
#include <vector>

class EDataTable;

namespace tx::crm {

// A template cut at its markers: the header before the first "-First-", the block after it up
// to the first "-End-" (less the block's last character) and the footer after the first
// "-End-".
struct HtmlPageParts {
    Chaine header;
    Chaine block;
    Chaine footer;

    // True when the block is repeated: header, block and footer all non-empty.
    bool Repeats() const;
};
HtmlPageParts SplitHtmlPage(const Chaine& text);

// One template offered: its title ("<title>", else the file name) and its file name without
// extension.
struct HtmlTemplate {
    Chaine title;
    Chaine base;
};
// The folder of a table's templates; empty when the user's data folder is unknown.
Chaine HtmlTemplateFolder(const Chaine& tableName);
// The templates of `folder`, by title; files without both title tags are left out.
std::vector<HtmlTemplate> ListHtmlTemplates(const Chaine& folder);
// Writes the table's sample template into `folder` when the folder does not exist yet.
void SeedHtmlTemplates(const Chaine& folder, const Chaine& tableName);

// The parameter file of the variables tool ("QVXVars.ini" of the program's folder): the
// dossier's dictionary and the groups a template of `tableName` may use. False when it cannot
// be written.
Chaine HtmlVariablesFilePath();
bool WriteHtmlVariablesFile(const Chaine& path, const Chaine& dictionary, const Chaine& tableName);

class HtmlPageSource {
public:
    // The items (1116) or customers (1190) with the records their pages may use.
    explicit HtmlPageSource(uint32_t table);
    ~HtmlPageSource();
    HtmlPageSource(const HtmlPageSource&) = delete;
    HtmlPageSource& operator=(const HtmlPageSource&) = delete;

    EDataTable& Table() { return *m_table; }
    // The table's dictionary name, which names its templates' folder.
    Chaine TableName() const;

    // The page of `templateText` for the records at `selection`, in that order (records that
    // cannot be read are skipped); without a selection, for the record at `current` (or the
    // table's first). The header and footer take the values of the last record reached.
    Chaine Render(const Chaine& templateText, int32_t current,
                  const std::vector<int32_t>& selection);

private:
    Chaine Merge(const Chaine& text);

    std::unique_ptr<EDataTable> m_table;
    // Last: it unlinks the tables above before they go.
    MergeVariables m_variables;
};

} // namespace tx::crm
