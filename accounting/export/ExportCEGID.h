// The two fixed-width formats with sections (header, accounts, journals, entries) whose files
// carry the target dossier's number in their name: "SI#####.TRT" and "PGI#####.TRA". The
// parties' accounts move from the dossier's roots to the target's (options 7 and 8).
#pragma once

#include "accounting/export/ExportCompta.h"

#include <vector>

namespace tx::accounting {

// What both formats share: the dossier number of the file name, the sections, the roots.
class CExportCEGIDBase : public CExportComptaExpert {
protected:
    // `prefix` and `suffix` frame the dossier number in the file name.
    CExportCEGIDBase(const Chaine& path, const char* prefix, const char* suffix,
                     RacinesComptes racines);
    // The header's common conditions: the financial year, the account length, the price
    // decimals and the currency known, and no section started yet.
    bool EnteteComplete() const;
    RacinesComptes Cibles() const { return {m_racineClient, m_racineFournisseur}; }

    int32_t m_numeroDossier = 0;
    bool m_sectionComptes = false;
    bool m_sectionJournaux = false;
    bool m_sectionEcritures = false;
    RacinesComptes m_racines;
};

// Sisco II: accounts on 10 characters, amounts in cents, a month and journal line before the
// entries of each new month; "***DEBUT***" to "***FIN***".
class CExportCEGID : public CExportCEGIDBase {
public:
    CExportCEGID(const Chaine& path, RacinesComptes racines);
    void WriteEntete() override;
    bool WriteCompte(const sCompteExport& account) override;
    bool WriteJournal(const sJournalExport& journal) override;
    bool WriteEcriture(const sEcritureExport& entry) override;
    void WriteFin() override;

private:
    EDate m_dateMois;
};

// PGI: the accounts are kept and written when their section closes (general accounts first,
// then the parties' against their collective account); amounts with a decimal comma.
class CExportCEGID_PGI : public CExportCEGIDBase {
public:
    CExportCEGID_PGI(const Chaine& path, RacinesComptes racines);
    void WriteEntete() override;
    bool WriteCompte(const sCompteExport& account) override;
    bool WriteJournal(const sJournalExport& journal) override;
    bool WriteEcriture(const sEcritureExport& entry) override;

private:
    void EcrireComptes();
    std::vector<sCompteExport> m_generaux;
    std::vector<sCompteExport> m_tiers;
};

} // namespace tx::accounting
