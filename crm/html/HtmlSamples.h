// The sample page template the program delivers for each table that has HTML pages.
#pragma once

namespace tx::crm {

struct HtmlSample {
    const char* table; // the table's dictionary name
    const char* file;
    const char* text; // Windows-1252
};

// The sample of a table, null for a table without one.
const HtmlSample* FindHtmlSample(const char* table);

} // namespace tx::crm
