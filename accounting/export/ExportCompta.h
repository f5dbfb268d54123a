// The export writers of accounting entries for other accounting programs: one writer per file
// format, created by format number, fed with the accounts, the journals and the entries of a
// transfer one record at a time, then closed. Writers never show messages: a failure sets the
// process-wide last export error and answers false.
#pragma once

#include "core/Chaine.h"
#include "core/Currency.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

struct sCompteExport {
    char Numero[16];
    char Libelle[61];
    char Type; // 'C' customer, 'F' supplier, 'G' general
};

struct sJournalExport {
    int32_t Nature; // 0 purchases, 1 sales, 2 treasury, 3 miscellaneous, 4 opening, 5 other
    char Code[9];
    char Libelle[41];
    char Compte[18];
};

struct sEcritureExport {
    char Journal[12];
    int32_t Nature;
    char LibelleJournal[41];
    EDate Date;
    char Compte[16];
    char Reference[16];
    char Libelle[67];
    // Exact amounts, rounded to the amount decimals.
    ECurrency Debit;
    ECurrency Credit;
    char LibelleCompte[41];
    char Devise[23];
    double Quantite;
    double Quantite2;
    EDate DateEcheance;
    uint8_t DecimalesMontant;
    uint8_t DecimalesQuantite;
    char TexteLibre[10];
};

// Fills the text field `target` of `width` bytes of an export record with `text`, cut to leave
// its terminating zero.
void CopierTexteExport(char* target, size_t width, std::string_view text);

// The last export error's values.
enum ExportErreur : int32_t {
    kExportSansErreur = 0,
    kExportFormatInconnu = 1,
    kExportNomFichierInvalide = 2,
    kExportFichierNonCree = 3,
    kExportHorsSectionComptes = 4,
    kExportHorsSectionJournaux = 5,
    kExportHorsSectionEcritures = 6,
    kExportSansComptes = 7,
    kExportSansJournaux = 8,
};

// The format numbers of the writers.
enum FormatExport : int {
    kFormatAPI = 0,
    kFormatCCMX = 1,
    kFormatCEGID = 2,
    kFormatCIEL = 3,
    kFormatCOALA = 4,
    kFormatCOTEOUEST = 5,
    kFormatExpert = 6,
    kFormatTexteQVX = 7,
    kFormatTexteGestimum = 8,
    kFormatCoalaExpert = 9,
    kFormatCEGID_PGI = 10,
    kFormatPOMO = 11,
};

// The roots of the dossier's customer and supplier accounts.
struct RacinesComptes {
    Chaine client;
    Chaine fournisseur;
};

class CExportComptaExpert {
public:
    virtual ~CExportComptaExpert();
    virtual bool WriteCompte(const sCompteExport& account);
    virtual bool WriteJournal(const sJournalExport& journal);
    virtual bool WriteEcriture(const sEcritureExport& entry) = 0;
    virtual void WriteFin() {}
    virtual void WriteEntete() {}

    // Options by number: 1 dossier name, 2 and 3 the financial year's start and end, 4 account
    // length, 5 price decimals, 6 currency code, 7 and 8 the target customer and supplier roots.
    bool SetOption(int id, const Chaine& text);
    bool IsOpen() const { return m_file != nullptr; }
    // Closes the file; false when a line could not be written or the file not closed whole.
    bool Fermer();
    // The error code of the first write (or the close) that failed; 0 when none did.
    int ErreurEcriture() const { return m_erreur; }

    EDate m_debutExercice;
    EDate m_finExercice;
    Chaine m_nomDossier;
    int32_t m_longueurCompte = 0;
    int32_t m_decimalesPrix = -1;
    char m_devise[9] = {};
    Chaine m_racineClient;
    Chaine m_racineFournisseur;

protected:
    explicit CExportComptaExpert(const Chaine& path);
    // One line written as the format gives it, ended by carriage return and line feed.
    void WriteLine(const Chaine& line);
    // Credit with 'C' when not zero, else debit with 'D'.
    static ECurrency Montant(const sEcritureExport& entry, char& sense);
    // Sets the last export error to `error`; false.
    static bool Refuser(ExportErreur error);
    // Keeps errno as the first write error.
    void NoterErreur();

private:
    FILE* m_file = nullptr;
    int m_erreur = 0;
};

// The writer of format `format`, its file `path` created; null with the last export error set.
std::unique_ptr<CExportComptaExpert> CreateExportCompta(int format, const Chaine& path, EDate start,
                                                        EDate end);
bool SetExportOption(CExportComptaExpert* writer, int id, const Chaine& text);
int32_t GetExportError();
