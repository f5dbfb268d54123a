// The SEPA templates of the banks.
#include "tables/payments/ModelesSepa.h"

#include "tables/company/CSociete.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <string>

namespace {

std::string RemplacePremier(std::string texte, std::string_view variable,
                            const std::string& valeur) {
    // A template without the variable comes back unchanged.
    if (const size_t at = texte.find(variable); at != std::string::npos)
        texte.replace(at, variable.size(), valeur);
    return texte;
}

std::string Chiffres(const char* format, int valeur) {
    return Chaine().FormatChecked(format, valeur).c_str();
}

} // namespace

Chaine ExpandSepaTemplate(std::string_view modele, CSociete& societe, const sDate& aujourdhui) {
    const int jour = aujourdhui.GetDayOfYear();
    // Must come before "$X" is replaced: a new day resets the count that it reads.
    if (societe.Rec().JourSepa() != jour)
        societe.SetJourFichiersSepa(jour);
    std::string texte(modele);
    // On 14 February 2024 with a count of 3, "$A$J$X" becomes "24045003": "2024" cut to "24", day
    // 45 and the count each padded to three digits.
    texte = RemplacePremier(texte, "$A", Chiffres("%04d", aujourdhui.year).substr(2, 2));
    texte = RemplacePremier(texte, "$J", Chiffres("%03d", jour));
    texte = RemplacePremier(texte, "$X", Chiffres("%03d", societe.Rec().NbFichiersSepaJour()));
    // Each search restarts from the beginning, so an extension formed by an earlier removal goes
    // too: "a.x.xmlml" becomes "a.xml", then "a".
    for (size_t at = texte.find(".xml"); at != std::string::npos; at = texte.find(".xml"))
        texte.erase(at, 4);
    return Chaine(texte.c_str());
}

Chaine ExpandSepaPaymentTemplate(std::string_view texte, int32_t idPaiement) {
    return Chaine(RemplacePremier(std::string(texte), "$P", std::to_string(idPaiement)).c_str());
}

// Expanding a template does not advance the count; callers do it here.
bool IncrementSepaFileCount(CSociete& societe) {
    return societe.AjouteFichierSepa();
}

void SetPrioriteSepa(tx::rec::Banque banque, std::string_view priorite) {
    using tx::rec::Banque;
    unsigned char* champ = banque.Data() + Banque::kPrioriteSepaOffset;
    // Clearing first leaves no trace of a longer old value; extra characters are cut.
    std::memset(champ, 0, Banque::kPrioriteSepaWidth);
    std::memcpy(champ, priorite.data(),
                std::min<size_t>(priorite.size(), Banque::kPrioriteSepaWidth));
}
