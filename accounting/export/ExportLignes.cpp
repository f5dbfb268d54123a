// The line formats of the accounting export.
#include "accounting/export/ExportLignes.h"

namespace tx::accounting {

namespace {

ExportIdentity theExportIdentity;

constexpr int kFormatExpert = 6;
constexpr int kFormatTexteQVX = 7;
constexpr int kFormatTexteGestimum = 8;
constexpr int kFormatPOMO = 11;

// A due date, or today without one.
EDate EcheanceOuAujourdhui(const EDate& date) {
    if (date.IsValid())
        return date;
    EDate today;
    today.Today();
    return today;
}

// "ddMMyy".
Chaine JourMoisAn(const EDate& date) {
    return Chaine().Format("%02d%02d%02d", date.day, date.month, date.year % 100);
}

// "dd/MM/yyyy", the standard date text.
Chaine DateStandard(const EDate& date) {
    return Chaine().Format("%02d/%02d/%04d", date.day, date.month, date.year);
}

} // namespace

void SetExportIdentity(const ExportIdentity& identity) {
    theExportIdentity = identity;
}

std::unique_ptr<CExportComptaExpert> CreateLineWriter(int format, const Chaine& path) {
    if (format == kFormatTexteQVX || format == kFormatTexteGestimum)
        return std::make_unique<CExportTEXTE>(
            path, theExportIdentity.shortName,
            Chaine().Format("soft=%s;version=%s;rs=%s", theExportIdentity.title.c_str(),
                            theExportIdentity.version.c_str(), theExportIdentity.dossier.c_str()));
    if (format == kFormatExpert)
        return std::make_unique<CExportEXPERT>(path);
    if (format == kFormatPOMO)
        return std::make_unique<CExportPOMO>(path);
    return nullptr;
}

CExportTEXTE::CExportTEXTE(const Chaine& path, const Chaine& shortName, const Chaine& information)
    : CExportComptaExpert(path) {
    WriteLine(Chaine().Format("###QVX%s", shortName.c_str()));
    WriteLine(Chaine().Format("###QVXINFOS:%s", information.c_str()));
}

bool CExportTEXTE::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const double amount = Montant(entry, sense);
    WriteLine(Chaine().Format("%d,%s,%s,%s,%s,\"%s\",\"%s\",%10.*f,%c,%s,%s", ++m_ligne,
                              JourMoisAn(entry.Date).c_str(), entry.Journal, entry.Compte, "",
                              entry.Libelle, entry.Reference, int(entry.DecimalesMontant), amount,
                              sense, JourMoisAn(EcheanceOuAujourdhui(entry.DateEcheance)).c_str(),
                              entry.Devise));
    return true;
}

} // namespace tx::accounting

namespace tx::accounting {

bool CExportEXPERT::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const double amount = Montant(entry, sense);
    const int quantities = int(entry.DecimalesQuantite);
    WriteLine(Chaine().Format("%d,%s,%s,%s,%s,\"%s\",\"%s\",%10.*f,%10.*f,%10.*f,%c,%s", ++m_ligne,
                              JourMoisAn(entry.Date).c_str(), entry.Journal, entry.Compte, "",
                              entry.Libelle, entry.Reference, int(entry.DecimalesMontant), amount,
                              quantities, entry.Quantite, quantities, entry.Quantite2, sense,
                              JourMoisAn(EcheanceOuAujourdhui(entry.DateEcheance)).c_str()));
    return true;
}

bool CExportPOMO::WriteEcriture(const sEcritureExport& entry) {
    char sense = 'D';
    const double amount = Montant(entry, sense);
    WriteLine(Chaine().Format("%s,%s,%s,%s,%s,%c,%12.2f,%s,%12.2f,%12.2f,%s", entry.Journal,
                              DateStandard(entry.Date).c_str(), entry.Reference, entry.Compte,
                              entry.Libelle, sense, amount, entry.LibelleCompte, entry.Quantite2,
                              entry.Quantite,
                              DateStandard(EcheanceOuAujourdhui(entry.DateEcheance)).c_str()));
    return true;
}

} // namespace tx::accounting
