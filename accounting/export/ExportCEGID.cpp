// The Sisco II and PGI files.
#include "accounting/export/ExportCEGID.h"

#include "accounting/export/ExportRacines.h"
#include "accounting/export/ExportTextes.h"

#include <cstring>

namespace tx::accounting {

namespace {

constexpr int kLargeurSisco = 10;
constexpr int kLargeurPGI = 17;

// The number followed by zeros, cut or padded with blanks to `width`.
Chaine CompteComplete(const char* numero, int width) {
    // Ten zeros are always appended before the cut: 411 gives 4110000000 in 10 columns, and
    // 4110000000000 followed by four blanks in 17. A number longer than the width loses its end.
    return Chaine().Format("%-*.*s", width, width, (Chaine(numero) + "0000000000").c_str());
}

// The integer between `prefix` and `suffix` in the file name part of `path`.
int32_t NumeroDuNom(const Chaine& path, const char* prefix, const char* suffix) {
    // Only the file name is searched, so a folder whose name contains the prefix has no effect.
    // With prefix SI and suffix .TRT, SI00042.TRT gives 42; without the prefix the result is 0.
    const Chaine name = path.GetFileNamePart();
    const char* start = std::strstr(name.c_str(), prefix);
    if (start == nullptr)
        return 0;
    start += std::strlen(prefix);
    // The suffix is looked for after the prefix; when it is absent, the whole rest of the name is
    // converted.
    const char* end = std::strstr(start, suffix);
    return Chaine(std::string(start, end ? size_t(end - start) : std::strlen(start)).c_str())
        .ToInt();
}

// The amount in cents, for the "%013lld" columns.
long long Centimes(const ECurrency& amount) {
    // Round works in place, hence the copy. Raw counts units of 1/kScale, so dividing by kScale /
    // 100 leaves cents: 12.344 is rounded to 12.34 and gives 1234, printed as 0000000001234.
    ECurrency rounded = amount;
    rounded.Round(2);
    return static_cast<long long>(rounded.Raw() / (ECurrency::kScale / 100));
}

bool CompteDeTiers(const char* numero) {
    return std::strncmp(numero, "40", 2) == 0 || std::strncmp(numero, "41", 2) == 0;
}

// The nature of a general account by its number.
const char* NatureCompteGeneral(const char* numero) {
    static constexpr std::pair<const char*, const char*> kNatures[] = {
        {"51", "BQE"}, {"530", "CAI"},  {"6", "CHA"},
        {"7", "PRO"},  {"4456", "TIC"}, {"4457", "TID"}};
    // No root in the table begins another, so the order of the entries does not affect the result.
    // 512 matches 51 and gives BQE, while 531 matches nothing, since 530 needs its three digits,
    // and gives DIV.
    for (const auto& [racine, nature] : kNatures)
        if (std::strncmp(numero, racine, std::strlen(racine)) == 0)
            return nature;
    return "DIV";
}

} // namespace

// The dossier number is taken from the file name once, here; a name without the prefix leaves it
// at 0, and the header then prints 00000.
CExportCEGIDBase::CExportCEGIDBase(const Chaine& path, const char* prefix, const char* suffix,
                                   RacinesComptes racines)
    : CExportComptaExpert(path), m_numeroDossier(NumeroDuNom(path, prefix, suffix)),
      m_racines(std::move(racines)) {}

// The three section flags make this false as soon as the header has opened the accounts section,
// so a header is written once however often WriteEntete is called. Until every setting is present,
// WriteEntete does nothing and reports nothing.
bool CExportCEGIDBase::EnteteComplete() const {
    return m_debutExercice.IsValid() && m_finExercice.IsValid() && m_longueurCompte != 0 &&
           m_decimalesPrix > 0 && m_devise[0] != 0 && !m_sectionComptes && !m_sectionJournaux &&
           !m_sectionEcritures;
}

CExportCEGID::CExportCEGID(const Chaine& path, RacinesComptes racines)
    : CExportCEGIDBase(path, "SI", ".TRT", std::move(racines)) {
    // Written at construction, so that it precedes whatever the other methods write.
    WriteLine("***DEBUT***");
}

void CExportCEGID::WriteEntete() {
    if (!EnteteComplete())
        return;
    m_sectionComptes = true;
    // With dossier 42, a year from 1 January to 31 December 2024, accounts of 8 digits and 2
    // decimals, the line starts with 0000042010124311224J08211.
    WriteLine(Chaine().Format("00%05d%s%sJ%.2d%d11          %3.3s", m_numeroDossier,
                              DateExport(m_debutExercice, "ddMMyy").c_str(),
                              DateExport(m_finExercice, "ddMMyy").c_str(), m_longueurCompte,
                              m_decimalesPrix, m_devise));
}

bool CExportCEGID::WriteCompte(const sCompteExport& account) {
    if (!m_sectionComptes)
        return Refuser(kExportHorsSectionComptes);
    // Only accounts in 40 and 41 are rebased, and this comes before the zeros are added, so that
    // the cut to ten columns applies to the final number. WriteEcriture does the same, which keeps
    // its entries on the accounts declared here.
    const Chaine numero = CompteDeTiers(account.Numero)
                              ? Rebaser(account.Numero, m_racines, Cibles())
                              : Chaine(account.Numero);
    WriteLine(Chaine().Format("C%s%-20.20s", CompteComplete(numero.c_str(), kLargeurSisco).c_str(),
                              account.Libelle));
    return true;
}

// The first journal closes the accounts section for good: a later WriteCompte is refused, and so
// is a journal that comes before the header or after the first entry.
bool CExportCEGID::WriteJournal(const sJournalExport& journal) {
    if (m_sectionComptes) {
        m_sectionComptes = false;
        m_sectionJournaux = true;
    }
    if (!m_sectionJournaux)
        return Refuser(kExportHorsSectionJournaux);
    constexpr int32_t kTresorerie = 2;
    WriteLine(Chaine().Format("05%-2.2s%-20.20s%sC%c", journal.Code, journal.Libelle,
                              CompteComplete(journal.Compte, kLargeurSisco).c_str(),
                              journal.Nature == kTresorerie ? 'T' : 'O'));
    WriteLine("F001");
    return true;
}

bool CExportCEGID::WriteEcriture(const sEcritureExport& entry) {
    // Entries may follow the accounts directly when there is no journal, so both earlier sections
    // are closed here.
    if (m_sectionComptes || m_sectionJournaux) {
        m_sectionComptes = m_sectionJournaux = false;
        m_sectionEcritures = true;
    }
    if (!m_sectionEcritures)
        return Refuser(kExportHorsSectionEcritures);
    // The entries of each new month follow the month's rank in the financial year and the
    // journal they belong to.
    if (entry.Date.month != m_dateMois.month) {
        m_dateMois = entry.Date;
        // A financial year that starts in July gives July rank 1; March gives 3 - 7 + 1 = -3,
        // brought to 9 by adding 12.
        int rang = entry.Date.month - m_debutExercice.month + 1;
        if (rang < 1)
            rang += 12;
        WriteLine(Chaine().Format("M%02d", rang));
        WriteLine(Chaine().Format("J%-2.2s%-20.20s", entry.Journal, entry.LibelleJournal));
    }
    const Chaine numero = CompteDeTiers(entry.Compte) ? Rebaser(entry.Compte, m_racines, Cibles())
                                                      : Chaine(entry.Compte);
    // Debit and credit each have their own 13 columns in cents, so both are written, the unused
    // one as zeros. The empty strings only produce runs of blanks, and the currency is reduced to
    // its first character, or a blank when there is none.
    WriteLine(Chaine().Format("E%02d%s%-20.20s%-11.11sN%013lld%013lld%12s00000000%s%41s%c",
                              entry.Date.day, CompteComplete(numero.c_str(), kLargeurSisco).c_str(),
                              entry.Libelle, entry.Reference, Centimes(entry.Debit),
                              Centimes(entry.Credit), "", DateExport(entry.Date, "ddMMyy").c_str(),
                              "", entry.Devise[0] != 0 ? entry.Devise[0] : ' '));
    return true;
}

void CExportCEGID::WriteFin() {
    WriteLine("***FIN***");
}

CExportCEGID_PGI::CExportCEGID_PGI(const Chaine& path, RacinesComptes racines)
    : CExportCEGIDBase(path, "PGI", ".TRA", std::move(racines)) {}

// The dossier name is required as well as the settings tested by EnteteComplete.
void CExportCEGID_PGI::WriteEntete() {
    if (!EnteteComplete() || m_nomDossier.IsEmpty())
        return;
    m_sectionComptes = true;
    EDate today;
    today.Today();
    WriteLine(Chaine().Format("***S5CLISYNSTD   0101190001011900006     %s1200%-35.35s%-39.39s%05d",
                              DateExport(today, "ddMMyyyy").c_str(), m_nomDossier.c_str(), "",
                              m_numeroDossier));
    WriteLine("***PS1");
    WriteLine(Chaine().Format("***PS2%-2d0%-2d0", m_longueurCompte, m_longueurCompte));
    WriteLine("***PS3");
    WriteLine(Chaine().Format("***PS5%s%dX", m_devise, m_decimalesPrix));
    WriteLine(Chaine().Format("***EXO001%s%sOUVNONEXERCICE DU %s AU %s       OAN",
                              DateExport(m_debutExercice, "ddMMyyyy").c_str(),
                              DateExport(m_finExercice, "ddMMyyyy").c_str(),
                              DateExport(m_debutExercice, "ddMMyy").c_str(),
                              DateExport(m_finExercice, "ddMMyy").c_str()));
    // The two collective accounts are declared with the header, ahead of the party accounts that
    // name them in EcrireComptes.
    WriteLine(Chaine().Format("***CGN%s%-35.35sCOC-------",
                              CompteComplete(m_racines.client.c_str(), kLargeurPGI).c_str(),
                              "CLIENTS ET COMPTES RATTACHES"));
    WriteLine(Chaine().Format("***CGN%s%-35.35sCOF-------",
                              CompteComplete(m_racines.fournisseur.c_str(), kLargeurPGI).c_str(),
                              "FOURNISSEURS ET COMPTES RATTACHES"));
}

// Nothing is written yet: accounts are held in two lists so that the general ones come out before
// the parties in whatever order they arrive. The first journal, or the first entry when there is
// no journal, writes them.
bool CExportCEGID_PGI::WriteCompte(const sCompteExport& account) {
    if (!m_sectionComptes)
        return Refuser(kExportHorsSectionComptes);
    (account.Type == 'C' || account.Type == 'F' ? m_tiers : m_generaux).push_back(account);
    return true;
}

void CExportCEGID_PGI::EcrireComptes() {
    for (const sCompteExport& account : m_generaux)
        WriteLine(Chaine().Format("***CGN%s%-35.35s%-3.3s-------",
                                  CompteComplete(account.Numero, kLargeurPGI).c_str(),
                                  account.Libelle, NatureCompteGeneral(account.Numero)));
    for (const sCompteExport& account : m_tiers) {
        const bool client = account.Type == 'C';
        // A party's account moves only from its own side's root.
        const RacinesComptes dossier = client ? RacinesComptes{m_racines.client, Chaine()}
                                              : RacinesComptes{Chaine(), m_racines.fournisseur};
        const Chaine numero = Rebaser(account.Numero, dossier, Cibles());
        // The collective account is written under the same root as in the header's line, so that
        // the two agree.
        const Chaine& collectif = client ? m_racines.client : m_racines.fournisseur;
        WriteLine(Chaine().Format("***CAE%s%-35.35s%sX%s%187s%273sFRA002%312sTD",
                                  CompteComplete(numero.c_str(), kLargeurPGI).c_str(),
                                  account.Libelle, client ? "CLI" : "FOU",
                                  CompteComplete(collectif.c_str(), kLargeurPGI).c_str(), "", "",
                                  ""));
    }
    // Emptied so that another call would not write the same accounts twice.
    m_generaux.clear();
    m_tiers.clear();
}

bool CExportCEGID_PGI::WriteJournal(const sJournalExport& journal) {
    // The held accounts must be written before the first journal line, while the section flag
    // still tells that they are pending.
    if (m_sectionComptes) {
        EcrireComptes();
        m_sectionComptes = false;
        m_sectionJournaux = true;
    }
    if (!m_sectionJournaux)
        return Refuser(kExportHorsSectionJournaux);
    static constexpr const char* kNatures[] = {"ACH", "VTE", "BQE", "OD", "ANO"};
    // The nature is an index into the table: 2 gives BQE. One outside 0 to 4 writes no line, yet
    // the call succeeds and the journals section stays open.
    if (journal.Nature >= 0 && journal.Nature < int32_t(std::size(kNatures)))
        WriteLine(Chaine().Format("***JAL%-3.3s%-35.35s%s", journal.Code, journal.Libelle,
                                  kNatures[journal.Nature]));
    return true;
}

bool CExportCEGID_PGI::WriteEcriture(const sEcritureExport& entry) {
    // Reached only when no journal was written, since WriteJournal has otherwise already written
    // the accounts and cleared the flag.
    if (m_sectionComptes)
        EcrireComptes();
    if (m_sectionComptes || m_sectionJournaux) {
        m_sectionComptes = m_sectionJournaux = false;
        m_sectionEcritures = true;
    }
    if (!m_sectionEcritures)
        return Refuser(kExportHorsSectionEcritures);
    constexpr int32_t kAchats = 0, kVentes = 1;
    const Chaine compte = CompteComplete(entry.Compte, kLargeurPGI);
    const char* type = entry.Nature == kAchats ? "FF" : entry.Nature == kVentes ? "FC" : "OD";
    // A party's entry goes on its side's collective account, the party's own as auxiliary.
    const Chaine* collectif = nullptr;
    // The journal's nature narrows the search: a sales entry is never tested against the supplier
    // root, nor a purchase entry against the customer root. Other natures try the supplier root
    // first, then the customer one. When neither applies, the pointer stays null and the account
    // is treated as a general one.
    if (entry.Nature != kVentes && CommencePar(entry.Compte, m_racines.fournisseur))
        collectif = &m_racines.fournisseur;
    else if (entry.Nature != kAchats && CommencePar(entry.Compte, m_racines.client))
        collectif = &m_racines.client;
    // The line has a single amount and a D or C mark. Any nonzero debit wins; otherwise the credit
    // is written, so an entry with both at zero comes out as a zero credit.
    const bool debit = entry.Debit != ECurrency();
    Chaine montant = MontantExport(debit ? entry.Debit : entry.Credit, 2, 20);
    montant.Replace('.', ',');
    // With a collective account, that account comes first, then X and the party's own account;
    // without one, the entry's account is followed by a blank and 17 more blanks, so the columns
    // after it do not move.
    WriteLine(Chaine().Format(
        "%-3.3s%s%s%s%c%s%-35.35s%-35.35s%11s%c%sN%7s1%-3.3s1,00000000E--", entry.Journal,
        DateExport(entry.Date, "ddMMyyyy").c_str(), type,
        collectif ? CompteComplete(collectif->c_str(), kLargeurPGI).c_str() : compte.c_str(),
        collectif ? 'X' : ' ', collectif ? compte.c_str() : Chaine().Format("%17s", "").c_str(),
        entry.Reference, entry.Libelle, "", debit ? 'D' : 'C', montant.c_str(), "", m_devise));
    return true;
}

} // namespace tx::accounting
