// The line formats of the accounting export.
#include "accounting/export/ExportLignes.h"

#include "accounting/export/ExportTextes.h"

#include <cstring>
#include <string>

namespace tx::accounting {

namespace {

// Formats each entry as one line for the formats without sections. CCMX and COTE OUEST give debit
// and credit their own columns; the others take one amount and its sense from Montant. For labels
// and references, Cite doubles the quotes in quoted fields, Champ blanks the separator in bare
// ones, and CIEL relies on fixed widths. Line numbers, and CIEL's movement number and balance,
// carry over between calls, so the order of entries shows in the file. This identity is read when
// CreateTextWriter runs and must be set before that.
ExportIdentity theExportIdentity;

// "ddMMyy" of the entry's due date, today's without one.
Chaine EcheanceCourte(const sEcritureExport& entry) {
    return DateExport(EcheanceOuAujourdhui(entry.DateEcheance), "ddMMyy");
}

// The account up to its first character that is not a digit.
Chaine ChiffresDeTete(const char* compte) {
    // "411DUPONT" gives "411"; an account that starts with a letter gives an empty text.
    return Chaine(std::string(compte, std::strspn(compte, "0123456789")).c_str());
}

// A text in a quoted field: its double quotes doubled, as such fields are read.
std::string Cite(const char* text) {
    // The text 12" pipe becomes 12"" pipe, so the quote does not close the field early.
    std::string out;
    for (const char* c = text; *c != 0; ++c)
        out += *c == '"' ? std::string("\"\"") : std::string(1, *c);
    return out;
}

} // namespace

void SetExportIdentity(const ExportIdentity& identity) {
    theExportIdentity = identity;
}

// The identity goes into the file's first lines at once; a later SetExportIdentity changes only
// writers created after it.
std::unique_ptr<CExportComptaExpert> CreateTextWriter(const Chaine& path) {
    return std::make_unique<CExportTEXTE>(
        path, theExportIdentity.shortName,
        Chaine().Format("soft=%s;version=%s;rs=%s", theExportIdentity.title.c_str(),
                        theExportIdentity.version.c_str(), theExportIdentity.dossier.c_str()));
}

CExportTEXTE::CExportTEXTE(const Chaine& path, const Chaine& shortName, const Chaine& information)
    : CExportComptaExpert(path) {
    // Written by the constructor and not by WriteEntete, which runs again after each option and
    // would repeat these lines. If the file could not be created, WriteLine does nothing.
    WriteLine(Chaine().Format("###QVX%s", shortName.c_str()));
    WriteLine(Chaine().Format("###QVXINFOS:%s", information.c_str()));
}

bool CExportTEXTE::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const ECurrency amount = Montant(entry, sense);
    WriteLine(Chaine().Format("%d,%s,%s,%s,%s,\"%s\",\"%s\",%s,%c,%s,%s", ++m_ligne,
                              DateExport(entry.Date, "ddMMyy").c_str(), entry.Journal, entry.Compte,
                              "", Cite(entry.Libelle).c_str(), Cite(entry.Reference).c_str(),
                              MontantExport(amount, entry.DecimalesMontant, 10).c_str(), sense,
                              EcheanceCourte(entry).c_str(), entry.Devise));
    return true;
}

bool CExportEXPERT::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const ECurrency amount = Montant(entry, sense);
    // The `*` in "%10.*f" takes its precision from an int argument placed before the value: with 3
    // decimals, 2.5 is written as 2.500, padded on the left to 10 characters.
    const int quantities = int(entry.DecimalesQuantite);
    WriteLine(Chaine().Format("%d,%s,%s,%s,%s,\"%s\",\"%s\",%s,%10.*f,%10.*f,%c,%s", ++m_ligne,
                              DateExport(entry.Date, "ddMMyy").c_str(), entry.Journal, entry.Compte,
                              "", Cite(entry.Libelle).c_str(), Cite(entry.Reference).c_str(),
                              MontantExport(amount, entry.DecimalesMontant, 10).c_str(), quantities,
                              entry.Quantite, quantities, entry.Quantite2, sense,
                              EcheanceCourte(entry).c_str()));
    return true;
}

bool CExportPOMO::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const ECurrency amount = Montant(entry, sense);
    // Quantite2 comes before Quantite here, the reverse of the Expert line.
    WriteLine(Chaine().Format(
        "%s,%s,%s,%s,%s,%c,%s,%s,%12.2f,%12.2f,%s", entry.Journal,
        DateExport(entry.Date, "dd/MM/yyyy").c_str(), Champ(entry.Reference, ',').c_str(),
        entry.Compte, Champ(entry.Libelle, ',').c_str(), sense,
        MontantExport(amount, 2, 12).c_str(), Champ(entry.LibelleCompte, ',').c_str(),
        entry.Quantite2, entry.Quantite,
        DateExport(EcheanceOuAujourdhui(entry.DateEcheance), "dd/MM/yyyy").c_str()));
    return true;
}

bool CExportAPI::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const ECurrency amount = Montant(entry, sense);
    // "%-1.8s" cuts at 8 characters but writes at least one, so an empty reference becomes a
    // single blank; the label follows the same rule up to 60.
    WriteLine(Chaine().Format(
        ";%.5s;%-1.8s;%.9s;%s;%-1.60s;%s;%s;", entry.Journal, Champ(entry.Reference, ';').c_str(),
        entry.Compte, DateExport(entry.Date, "ddMMyy").c_str(), Champ(entry.Libelle, ';').c_str(),
        MontantExport(amount, 2).c_str(), sense == 'D' ? "1" : "-1"));
    return true;
}

bool CExportCCMX::WriteEcriture(const sEcritureExport& entry) {
    // The sense shows only in which column holds the amount, so Montant is not used and the zero
    // side is written too.
    WriteLine(Chaine().Format("%d,%s,%s,%s,,\"%s\",\"%s\",%s,%s,%s,%s", ++m_ligne,
                              DateExport(entry.Date, "ddMMyy").c_str(), entry.Journal, entry.Compte,
                              Cite(entry.Libelle).c_str(), Cite(entry.Reference).c_str(),
                              MontantExport(entry.Debit, 2, 12).c_str(),
                              MontantExport(entry.Credit, 2, 12).c_str(),
                              EcheanceCourte(entry).c_str(), entry.Devise));
    return true;
}

bool CExportCIEL::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const ECurrency amount = Montant(entry, sense);
    // Widths such as "%-25.25s" both pad and cut, so a long label cannot push the next columns.
    // The two empty texts fill 12 and 6 columns with blanks.
    WriteLine(
        Chaine().Format("%05d%-2.2s%-8.8s%-8.8s%-12.12s%-11.11s%-25.25s%s%c%-12.12s%-6.6s%-34.34s",
                        m_mouvement, entry.Journal, DateExport(entry.Date, "yyyyMMdd").c_str(),
                        DateExport(EcheanceOuAujourdhui(entry.DateEcheance), "yyyyMMdd").c_str(),
                        entry.Reference, entry.Compte, entry.Libelle,
                        MontantExport(amount, 2, 13).c_str(), sense, "", "", entry.LibelleCompte));
    // The lines of one movement balance: the next movement starts when they do.
    m_solde += entry.Credit - entry.Debit;
    // A debit of 120 leaves -120, a credit of 100 then leaves -20, and a credit of 20 leaves 0:
    // these three lines share a number and the next takes a new one. Rounding lets a remainder
    // below half a cent count as balanced.
    m_solde.Round(2);
    if (m_solde == ECurrency())
        ++m_mouvement;
    return true;
}

bool CExportCOTEOUEST::WriteEcriture(const sEcritureExport& entry) {
    // The account is reduced to its leading digits first and then cut to 13; debit and credit each
    // keep a column, zero included.
    WriteLine(Chaine().Format(
        "EC;%s;%.5s;%.13s;%s;%s;%s;%s", DateExport(entry.Date, "ddMMyyyy").c_str(), entry.Journal,
        ChiffresDeTete(entry.Compte).c_str(), Champ(entry.Libelle, ';').c_str(),
        Champ(entry.Reference, ';').c_str(), MontantExport(entry.Debit, 2).c_str(),
        MontantExport(entry.Credit, 2).c_str()));
    return true;
}

} // namespace tx::accounting
