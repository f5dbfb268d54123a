// The COALA files. A text holding the quote (the COALA file's) or the separator (the
// interface's) would break its line: they become blanks there.
#include "accounting/export/ExportCOALA.h"

#include "accounting/export/ExportTextes.h"

namespace tx::accounting {

// Writes the two COALA files, letting the records drive the sections: flags say what may come
// next, and the first record of a later kind closes the section before it. The sectioned file goes
// from accounts to journals to entries, the interface file from accounts to entries. A record
// whose section is closed goes to Refuser, which sets the last export error, and no line is
// written. Both headers need a dossier name and valid year dates; SetOption calls WriteEntete
// after each option it takes, so the header comes out once these are known.
void CExportCOALA::WriteEntete() {
    // Once, before anything else.
    if (m_entete || m_sectionJournaux || m_sectionEcritures || m_nomDossier.IsEmpty() ||
        !m_debutExercice.IsValid() || !m_finExercice.IsValid())
        return;
    m_entete = true;
    WriteLine(Chaine().Format("COMPTABILITE \"%s\" DU %s AU %s",
                              Champ(m_nomDossier.c_str(), '"').c_str(),
                              DateExport(m_debutExercice, "MM/yyyy").c_str(),
                              DateExport(m_finExercice, "MM/yyyy").c_str()));
    WriteLine("");
    WriteLine("PLAN COMPTABLE");
    WriteLine("");
    WriteLine("");
    m_sectionComptes = true;
}

bool CExportCOALA::WriteCompte(const sCompteExport& account) {
    if (!m_sectionComptes)
        return Refuser(kExportHorsSectionComptes);
    WriteLine(
        Chaine().Format("\t%.11s \"%.40s\"", account.Numero, Champ(account.Libelle, '"').c_str()));
    return true;
}

bool CExportCOALA::WriteJournal(const sJournalExport& journal) {
    // Clearing the flag makes the title come out once, before the first journal; from then on
    // WriteCompte refuses.
    if (m_sectionComptes) {
        m_sectionComptes = false;
        m_sectionJournaux = true;
        WriteLine("");
        WriteLine("JOURNAUX");
        WriteLine("");
    }
    if (!m_sectionJournaux)
        return Refuser(kExportHorsSectionJournaux);
    static constexpr char kNatures[] = {'A', 'V', 'T'};
    // The bounds are tested before indexing: nature 1 gives 'V', while 3 or a negative number
    // gives 'O'.
    const char nature = journal.Nature >= 0 && journal.Nature < int32_t(std::size(kNatures))
                            ? kNatures[journal.Nature]
                            : 'O';
    WriteLine(Chaine().Format("\t%s \"%.40s\" %c", journal.Code,
                              Champ(journal.Libelle, '"').c_str(), nature));
    return true;
}

bool CExportCOALA::WriteEcriture(const sEcritureExport& entry) {
    // Accounts may be followed directly by entries, without journals. Both flags drop together, so
    // a journal coming later is refused.
    if (m_sectionComptes || m_sectionJournaux) {
        m_sectionComptes = m_sectionJournaux = false;
        m_sectionEcritures = true;
        WriteLine("");
        WriteLine("ECRITURES");
        WriteLine("");
    }
    if (!m_sectionEcritures)
        return Refuser(kExportHorsSectionEcritures);
    char sense = 'D';
    // Montant fills `sense`, so it runs in its own statement: the arguments of one call have no
    // fixed order of evaluation.
    const ECurrency amount = Montant(entry, sense);
    // Only the first letter of the currency is written. An empty code gives a blank, because a
    // zero character would end the line there.
    WriteLine(Chaine().Format(
        "\t%s %s %.11s \"%.10s\" \"%.30s\" %c %s %c \"%s\"",
        DateExport(entry.Date, "dd/MM/yyyy").c_str(), entry.Journal, entry.Compte,
        Champ(entry.Reference, '"').c_str(), Champ(entry.Libelle, '"').c_str(), sense,
        MontantExport(amount, 2).c_str(), entry.Devise[0] != 0 ? entry.Devise[0] : ' ',
        Champ(entry.TexteLibre, '"').c_str()));
    return true;
}

// No separate header flag is needed: after the header one of the two section flags is always set,
// which stops a second one.
void CExportCoalaExpert::WriteEntete() {
    // Once, before anything else.
    if (m_sectionComptes || m_sectionEcritures || m_nomDossier.IsEmpty() ||
        !m_debutExercice.IsValid() || !m_finExercice.IsValid())
        return;
    for (const char* line : {"QVX.EDI", "ASCII", "01"})
        WriteLine(line);
    WriteLine(m_nomDossier);
    WriteLine(DateExport(m_debutExercice, "ddMMyyyy"));
    WriteLine(DateExport(m_finExercice, "ddMMyyyy"));
    m_sectionComptes = true;
}

bool CExportCoalaExpert::WriteCompte(const sCompteExport& account) {
    if (!m_sectionComptes)
        return Refuser(kExportHorsSectionComptes);
    WriteLine(Chaine().Format("C;%s;%s;%c", Champ(account.Numero, ';').c_str(),
                              Champ(account.Libelle, ';').c_str(), account.Type));
    return true;
}

bool CExportCoalaExpert::WriteEcriture(const sEcritureExport& entry) {
    // No title announces the entries; the leading "C" or "E" of each line tells the records apart.
    if (m_sectionComptes) {
        m_sectionComptes = false;
        m_sectionEcritures = true;
    }
    if (!m_sectionEcritures)
        return Refuser(kExportHorsSectionEcritures);
    char sense = 'D';
    const ECurrency amount = Montant(entry, sense);
    WriteLine(Chaine().Format(
        "E;%s;%s;%s;%s;;%s;%c;%s;;", Champ(entry.Compte, ';').c_str(),
        DateExport(entry.Date, "ddMMyyyy").c_str(), Champ(entry.Journal, ';').c_str(),
        Champ(entry.Reference, ';').c_str(), Champ(entry.Libelle, ';').c_str(), sense,
        MontantExport(amount, 6).c_str()));
    return true;
}

} // namespace tx::accounting
