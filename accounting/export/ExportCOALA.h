// The two formats of the COALA programs: a sectioned text file with tab-indented lines and
// quoted texts, and the semicolon-separated interface file with its six-line header.
#pragma once

#include "accounting/export/ExportCompta.h"

namespace tx::accounting {

class CExportCOALA : public CExportComptaExpert {
public:
    explicit CExportCOALA(const Chaine& path) : CExportComptaExpert(path) {}
    // Once a dossier name is given, at most once.
    void WriteEntete() override;
    bool WriteCompte(const sCompteExport& account) override;
    bool WriteJournal(const sJournalExport& journal) override;
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    // The plan section is open from the start: a file without header begins with its accounts.
    bool m_sectionComptes = true;
    bool m_entete = false;
    bool m_sectionJournaux = false;
    bool m_sectionEcritures = false;
};

// The interface file: accounts then entries, no journals; nothing is accepted before the
// header, which needs the dossier name.
class CExportCoalaExpert : public CExportComptaExpert {
public:
    explicit CExportCoalaExpert(const Chaine& path) : CExportComptaExpert(path) {}
    void WriteEntete() override;
    bool WriteCompte(const sCompteExport& account) override;
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    bool m_sectionComptes = false;
    bool m_sectionEcritures = false;
};

} // namespace tx::accounting
