// The company as the documents it sends out present it: its postal address and phone in a few
// lines under its name, and the legal mentions a French invoice or letter must carry (legal
// form and capital, SIRET, trade register, intra-EU VAT number, activity code) in one line for
// the footer.
#pragma once

#include "tables/company/IdentiteDossier.h"

#include <string>
#include <vector>

struct IdentiteImprimee {
    std::vector<std::string> coordonnees; // Windows-1252, no empty line
    std::string mentions;                 // Windows-1252; empty when the dossier gives none
};

// `devise` is written after the share capital ("EUR").
IdentiteImprimee ComposeIdentite(const sInfos& identite, const std::string& devise);
