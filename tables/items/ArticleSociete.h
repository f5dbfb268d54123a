// The company settings that the item side reads: default prices and texts of new items and
// families, the VAT and parafiscal rates, the shape of generated codes and the warehouse list.
// Dossier opening fills the one instance from the company record and the warehouses table; until
// then (tests, tools) it holds neutral values.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <cstdint>
#include <vector>

struct ArticleSociete {
    std::array<double, 10> tauxTva{};
    std::array<double, 10> tauxTpf{};
    // Defaults of a new item or family.
    uint8_t arrondiDefaut = 0;      // selling prices kept including tax
    uint8_t calculTTCAchatCoef = 0; // coefficients apply to the prices including tax
    std::array<double, 5> coeff{};
    std::array<uint8_t, 5> codeTva{};
    Chaine texteA, texteB;       // the account pair given to each of the ten VAT codes
    std::array<Chaine, 4> texte; // the four further accounts
    uint8_t option5 = 0;         // not putting eco-furniture on the market
    // Generated codes: whether new items get one, automatic code length (0 or above 16 means 16),
    // ranges in use and widths.
    bool codeAuto = false;
    uint8_t longueurCodeAuto = 0;
    int16_t nbGammes = 0;
    std::array<int16_t, 3> largeurGamme{};
    // A kit's price spread is written back to its components.
    bool ventilationComposes = false;
    // Purchase documents are priced at cost: their lines carry the approach costs already.
    bool achatsPrixRevient = false;
    // Entry 0 is a placeholder, the warehouse codes follow; several warehouses above two entries.
    std::vector<Chaine> depots;
    Chaine depotDefaut;

    bool MultiDepot() const { return depots.size() > 2; }

    // Takes the settings from the company record and the warehouse list (entry 0 a placeholder).
    void Charge(const unsigned char* societe, std::vector<Chaine> listeDepots);

    // The application's instance; Install(null) restores the neutral one.
    static ArticleSociete& Get();
    static void Install(ArticleSociete* settings);
};
