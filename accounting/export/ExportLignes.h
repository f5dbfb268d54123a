// The formats written one line per entry, without account or journal sections.
#pragma once

#include "accounting/export/ExportCompta.h"

#include <memory>

namespace tx::accounting {

// The writer of a line format number, its file opened (the last export error says whether);
// null for a format number whose writer this program does not have.
std::unique_ptr<CExportComptaExpert> CreateLineWriter(int format, const Chaine& path);

// The text format: two information lines at creation, then one numbered line per entry.
class CExportTEXTE : public CExportComptaExpert {
public:
    CExportTEXTE(const Chaine& path, const Chaine& shortName, const Chaine& information);
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    int32_t m_ligne = 0;
};

// The Expert format: the text format's line with the quantities, without information lines.
class CExportEXPERT : public CExportComptaExpert {
public:
    explicit CExportEXPERT(const Chaine& path) : CExportComptaExpert(path) {}
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    int32_t m_ligne = 0;
};

// The POMO format: amounts and quantities with two decimals, the account's label, dates as
// day/month/year.
class CExportPOMO : public CExportComptaExpert {
public:
    explicit CExportPOMO(const Chaine& path) : CExportComptaExpert(path) {}
    bool WriteEcriture(const sEcritureExport& entry) override;
};

// What the text format's first lines name: the program's short name, its title and version,
// and the open dossier's name; given by the program at start.
struct ExportIdentity {
    Chaine shortName;
    Chaine title;
    Chaine version;
    Chaine dossier;
};
void SetExportIdentity(const ExportIdentity& identity);

} // namespace tx::accounting
