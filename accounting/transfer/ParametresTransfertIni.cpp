// The parameters file of the automatic transfer.
#include "accounting/transfer/ParametresTransfertIni.h"

#include "core/ResourceText.h"
#include "platform/os/IniDocument.h"
#include "resources/StringIds.h"

#include <cstdio>
#include <filesystem>

namespace tx::accounting {

namespace {

// Turns the runs of an automatic transfer into ini sections and back. EcrireSection and
// LireSections share three tables of key names and member pointers, so a row added to one of them
// is both written and read, while the dates and the transfer type are handled by hand in each
// function. Dates travel as day/month/year text and switches as 1 or 0. The journals are not
// symmetric: they are written from the company's settings but read into the section's
// replacements.
Chaine TexteDate(const EDate& date) {
    return date.IsEmpty() ? Chaine()
                          : Chaine().Format("%02d/%02d/%04d", date.day, date.month, date.year);
}

// A date as TexteDate writes it; no date for any other text.
EDate LireDate(const Chaine& text) {
    int day = 0, month = 0, year = 0;
    char rest = 0;
    // The %c catches a character after the year, so the count is 3 only when the text ends there:
    // "05/03/2024" gives 3, "05/03/2024x" gives 4 and "05/03" gives 2, the last two reading as no
    // date. Zero padding is not required: "5/3/2024" reads the same as the first.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &day, &month, &year, &rest) != 3)
        return EDate();
    const EDate date(day, month, year);
    // Three numbers need not make a real date, as in 31/02/2024, hence the second check.
    return date.IsValid() ? date : EDate();
}

Chaine TexteSwitch(bool on) {
    return on ? Chaine("1") : Chaine("0");
}

// One ini key with two fields: `societe` is the company's, which EcrireSection writes from, and
// `remplace` the one LireSections fills.
struct Journal {
    const char* cle;
    Chaine TransfertSociete::*societe;
    Chaine JournauxRemplaces::*remplace;
};
constexpr Journal kJournaux[] = {
    {"JlVente", &TransfertSociete::jlVente, &JournauxRemplaces::vente},
    {"JlAchat", &TransfertSociete::jlAchat, &JournauxRemplaces::achat},
    {"JlBanque", &TransfertSociete::jlBanque, &JournauxRemplaces::banque},
    {"JlValEnc", &TransfertSociete::jlValEnc, &JournauxRemplaces::valEnc},
    {"JlOD", &TransfertSociete::jlOD, &JournauxRemplaces::od},
    {"JlDecaissement", &TransfertSociete::jlDecaissement, &JournauxRemplaces::decaissement}};

struct Switch {
    const char* cle;
    bool ParamTransfert::*valeur;
};
constexpr Switch kSwitches[] = {{"Ventes", &ParamTransfert::ventes},
                                {"Achats", &ParamTransfert::achats},
                                {"PaiementsClients", &ParamTransfert::paiementsClients},
                                {"PaiementsFourns", &ParamTransfert::paiementsFourns},
                                {"Analytique", &ParamTransfert::analytique},
                                {"Retransfert", &ParamTransfert::retransfert}};

struct Fichier {
    const char* cle;
    Chaine SectionTransfert::*nom;
};
constexpr Fichier kFichiers[] = {{"FichierResultat", &SectionTransfert::resultat},
                                 {"FichierLog", &SectionTransfert::log},
                                 {"FichierErreur", &SectionTransfert::erreur}};

} // namespace

Chaine DossierParametres(const Chaine& dossier) {
    return dossier.GetDirectoryPart();
}

Chaine FichierParametres(const Chaine& dossier) {
    // The folder part ends with its separator, so the name is appended directly.
    return DossierParametres(dossier) + tx::core::ResourceText(tx::res::ids::kFichierParametresIni);
}

void EcrireSection(IniDocument& file, const SectionTransfert& section) {
    const char* test = section.test.c_str();
    const ParamTransfert& param = section.param;
    file.SetText(test, "DateDebTransfert", TexteDate(param.dateDebut));
    file.SetText(test, "DateFinTransfert", TexteDate(param.dateFin));
    file.SetInt(test, "TypeTransfert", param.typeTransfert);
    for (const Switch& s : kSwitches)
        file.SetText(test, s.cle, TexteSwitch(param.*s.valeur));
    // Written empty whatever the section holds; LireSections does not read this key.
    file.SetText(test, "CentralisationCaissePiece", Chaine());
    const TransfertSociete societe = TransfertSociete::Lire();
    for (const Journal& journal : kJournaux)
        file.SetText(test, journal.cle, societe.*journal.societe);
    for (const Fichier& fichier : kFichiers)
        file.SetText(test, fichier.cle, section.*fichier.nom);
}

std::vector<SectionTransfert> LireSections(const IniDocument& file) {
    std::vector<SectionTransfert> sections;
    for (const Chaine& test : file.Sections()) {
        const char* name = test.c_str();
        SectionTransfert section;
        section.test = test;
        ParamTransfert& param = section.param;
        param.dateDebut = LireDate(file.GetText(name, "DateDebTransfert"));
        param.dateFin = LireDate(file.GetText(name, "DateFinTransfert"));
        // Comes after both dates because it takes no argument and can only work from what `param`
        // already holds.
        param.ExercicesDepuisPeriode();
        param.typeTransfert = int32_t(file.GetInt(name, "TypeTransfert"));
        // Only the one-character text "1" switches on.
        for (const Switch& s : kSwitches)
            param.*s.valeur = file.GetText(name, s.cle) == "1";
        for (const Journal& journal : kJournaux)
            section.journaux.*journal.remplace = file.GetText(name, journal.cle);
        for (const Fichier& fichier : kFichiers)
            section.*fichier.nom = file.GetText(name, fichier.cle);
        sections.push_back(std::move(section));
    }
    return sections;
}

} // namespace tx::accounting
