// What the application keeps of the reference tables while a dossier is open: its company
// table, and the in-memory lists of currencies and warehouses that every combo box and the
// inventory-date queries read without touching the files. The application shell owns the one
// instance; until then a default instance serves (tests, tools).
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <string_view>
#include <vector>

class CSociete;

struct InfoDevise {
    Chaine code;
    Chaine libelle;
    int32_t deviseIN = 0;
    Chaine symbole;
    double taux = 0;
    int32_t position = -1;
};

struct InfoDepot {
    Chaine code;
    Chaine libelle;
    uint8_t principal = 0;
    int32_t position = 0;
    EDate dateDernierInventaire;
    Chaine prefixeDernierInventaire;
    int32_t numDernierInventaire = 0;
    uint8_t inventaireValide = 0;
    uint8_t inventairePartiel = 0;
    EDate dateDernierInventaireValide;
    EDate dateDernierInventaireComplet;
    EDate dateInventaireEnCours;
    Chaine prefixeDernierInventaireComplet;
    int32_t numDernierInventaireComplet = 0;
};

struct InfoPays {
    int16_t numero = 0;
    Chaine nom;
    uint8_t drapeau = 0;
    Chaine codeIso;
};

class AppTables {
public:
    static AppTables& Get();

    // The dossier's company table, positioned on its record; null while no dossier is open.
    CSociete* societe = nullptr;
    std::vector<InfoDevise> ListeDevises;
    // Entry 0 is an empty entry; the warehouses follow in code order (empty when none exists).
    std::vector<InfoDepot> ListeDepots;
    // The countries in name order.
    std::vector<InfoPays> ListePays;

    // The currency chosen for a dossier being created; empty otherwise.
    Chaine deviseNouveauDossier;
    // The names of the three levels of item ranges, singular and plural.
    Chaine nomsGammes[3][2];
    void SetNomGamme(int level, const Chaine& singular, const Chaine& plural) {
        nomsGammes[level][0] = singular;
        nomsGammes[level][1] = plural;
    }

    // The dossier currency's code; empty without a company table.
    Chaine DeviseDossier() const;
    // The default warehouse's code and name, as the company record holds them.
    Chaine DepotDefaut() const;
    Chaine NomDepotDefaut() const;
    // More than one warehouse exists.
    bool PlusieursDepots() const { return ListeDepots.size() > 2; }
};

// A text field of a record as a Chaine.
inline Chaine TexteChamp(std::string_view text) {
    return Chaine(text.data(), int(text.size()));
}

class EDataTable;
// Ranges a table on the whole of one key: a walk then goes through every record in its order.
void RangeWholeKey(EDataTable& table, int key);
