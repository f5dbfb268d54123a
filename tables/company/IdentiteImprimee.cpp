/*
 * Builds the printed identity from the fixed text areas of the company record. ComposeIdentite
 * reads each area through ChampIdentite and joins the texts with AjouteMorceau, address, town and
 * phones into separate lines, the legal mentions into one string. An empty field travels as an
 * empty string and is dropped at the join, so it leaves neither a label nor a stray separator.
 */
#include "tables/company/IdentiteImprimee.h"

#include "core/FieldText.h"
#include "core/NumberText.h"

namespace {

std::string ChampIdentite(const sInfos& identite, InfosField field) {
    return identite.Text(field).c_str();
}

// The separator goes only between two pieces that both have text: "69001" then "Lyon" gives "69001
// Lyon", and an empty postcode gives "Lyon" alone.
void AjouteMorceau(std::string& ligne, const std::string& morceau, const char* separateur) {
    if (morceau.empty())
        return;
    if (!ligne.empty())
        ligne += separateur;
    ligne += morceau;
}

// An empty value comes back without its label, so that AjouteMorceau skips it.
std::string AvecLibelle(const char* libelle, const std::string& valeur) {
    return valeur.empty() ? valeur : libelle + valeur;
}

// "RCS Lyon 123 456 789": the registry's town and the SIREN, the SIRET's first nine digits.
std::string MentionRcs(const sInfos& identite) {
    const std::string ville = ChampIdentite(identite, infos::kVilleRcs);
    if (ville.empty())
        return ville;
    // Only digits count, so a SIRET typed with spaces gives the same result; with fewer than nine
    // digits the mention stops after the town.
    std::string siren;
    for (char c : ChampIdentite(identite, infos::kSiret))
        if (c >= '0' && c <= '9' && siren.size() < 9)
            siren += c;
    std::string mention = "RCS " + ville;
    if (siren.size() == 9)
        mention += " " + siren.substr(0, 3) + " " + siren.substr(3, 3) + " " + siren.substr(6);
    return mention;
}

} // namespace

IdentiteImprimee ComposeIdentite(const sInfos& identite, const std::string& devise) {
    IdentiteImprimee out;
    const std::string adresse = ChampIdentite(identite, infos::kAdresse);
    // Each line has room for 38 characters and its zero; the zero fill makes a line left unwritten
    // read as empty.
    char lignes[3][39] = {};
    SplitAddressLines(adresse.c_str(), lignes[0], lignes[1], lignes[2]);
    for (const char* ligne : lignes)
        if (ligne[0] != '\0')
            out.coordonnees.emplace_back(ligne);
    std::string ville;
    AjouteMorceau(ville, ChampIdentite(identite, infos::kCodePostal), " ");
    AjouteMorceau(ville, ChampIdentite(identite, infos::kVille), " ");
    if (!ville.empty())
        out.coordonnees.push_back(ville);
    std::string telephone;
    AjouteMorceau(telephone, AvecLibelle("T\xE9l. ", ChampIdentite(identite, infos::kTelephone)),
                  " - ");
    AjouteMorceau(telephone, AvecLibelle("Fax ", ChampIdentite(identite, infos::kFax)), " - ");
    if (!telephone.empty())
        out.coordonnees.push_back(telephone);

    // Form and capital are joined by a space first, so that they count as one piece between the
    // dashes.
    std::string forme = ChampIdentite(identite, infos::kStatut);
    if (identite.Capital() > 0) {
        const Chaine capital =
            GroupThousands(FormatNumber(identite.Capital(), 2, 48, ",", false), " ");
        AjouteMorceau(forme,
                      "au capital de " + std::string(capital.c_str()) +
                          (devise.empty() ? "" : " " + devise),
                      " ");
    }
    AjouteMorceau(out.mentions, forme, " - ");
    AjouteMorceau(out.mentions, AvecLibelle("SIRET ", ChampIdentite(identite, infos::kSiret)),
                  " - ");
    AjouteMorceau(out.mentions, MentionRcs(identite), " - ");
    AjouteMorceau(
        out.mentions,
        AvecLibelle("N\xB0 TVA intracommunautaire ", ChampIdentite(identite, infos::kTvaIntra)),
        " - ");
    AjouteMorceau(out.mentions, AvecLibelle("Code NAF ", ChampIdentite(identite, infos::kNaf)),
                  " - ");
    return out;
}
