// The formats written one line per entry, without account or journal sections.
#pragma once

#include "accounting/export/ExportCompta.h"

#include <memory>

namespace tx::accounting {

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

// The API format: semicolon-separated, the sense as 1 (debit) or -1 (credit).
class CExportAPI : public CExportComptaExpert {
public:
    explicit CExportAPI(const Chaine& path) : CExportComptaExpert(path) {}
    bool WriteEcriture(const sEcritureExport& entry) override;
};

// The CCMX format: numbered comma-separated lines with both amount columns.
class CExportCCMX : public CExportComptaExpert {
public:
    explicit CExportCCMX(const Chaine& path) : CExportComptaExpert(path) {}
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    int32_t m_ligne = 0;
};

// The CIEL format: fixed columns; the lines of one balanced movement share its number.
class CExportCIEL : public CExportComptaExpert {
public:
    explicit CExportCIEL(const Chaine& path) : CExportComptaExpert(path) {}
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    int32_t m_mouvement = 1;
    ECurrency m_solde;
};

// The COTE OUEST format: semicolon-separated, the account cut to its leading digits.
class CExportCOTEOUEST : public CExportComptaExpert {
public:
    explicit CExportCOTEOUEST(const Chaine& path) : CExportComptaExpert(path) {}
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

// The text format's writer naming the program given by SetExportIdentity.
std::unique_ptr<CExportComptaExpert> CreateTextWriter(const Chaine& path);

} // namespace tx::accounting
