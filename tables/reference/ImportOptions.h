// The options each kind of import of the master tables hands to the table's import hooks, set
// by the caller (the import wizard's pages, or another part of the program that imports).
#pragma once

#include "fields/EAuxImport.h"

#include <cstdint>
#include <string>

class EArticleAuxImport : public EAuxImport {
public:
    bool CodeAuto = false;         // new items get an automatic code
    bool MajTarifs = false;        // apply the price update options
    std::string CodeFamilleDefaut; // family of new items without one
    bool RecalcPxVenteHT = false;  // the value recalculated ...
    bool RecalcPxAchat = false;
    bool RecalcCoeff = false;
    uint8_t NumTarifMaj = 0;      // 0 all selling prices, 1 to 5 one of them
    bool ImportPxVenteHT = false; // the value the file brings ...
    bool ImportPxVenteTTC = false;
    bool ImportPxAchat = false;
    bool ImportCoeff = false;
    bool RecopiePxAchatFournPrincipal = false; // purchase price into the main supplier's links
    bool RazCoeff = false;                     // coefficients cleared before the copy
    int32_t OrganismeEco = -1;                 // eco-participation body, -1 for none
};

class EClientAuxImport : public EAuxImport {
public:
    bool CopieAdresse = false; // billing address into an empty delivery address
    bool CodeAuto = false;
    bool CompteAuto = false;
    bool ImportAuto = false; // another part of the program imports, not the wizard
    std::string CodeFamilleDefaut;
    std::string CodeModeReglDefaut;
    std::string CodeRepresentantDefaut;
    int16_t Classification = 52; // status of new customers: 51 prospect, 52 customer, 53 inactive
};

class EFournisseurAuxImport : public EAuxImport {
public:
    bool CopieAdresse = false; // order address into an empty pick-up address
    bool CodeAuto = false;
    bool CompteAuto = false;
    std::string CodeModeReglDefaut;
    std::string CodeFamilleDefaut;
};

class EContactAuxImport : public EAuxImport {
public:
    bool DoublonNomPrenom = false;     // same last and first names: same contact
    bool DoublonInterlocuteur = false; // same interlocutor: same contact
    bool DoublonEMail = false;         // same e-mail address: same contact
    bool ImportAuto = false;
};

class ECatalogueFournisseurAuxImport : public EAuxImport {
public:
    bool RecopiePxAchat = false;  // main supplier's purchase price into the item's prices
    bool RecalcPxVenteHT = false; // then the selling prices from the new cost price
    bool RecalcCoeff = false;     // or the coefficients
};

class EVillesAuxImport : public EAuxImport {
public:
    int16_t PaysDefaut = 0; // the country of every imported postcode without one of its own
};

class EEcoMobilierAuxImport : public EAuxImport {
public:
    uint8_t OrganismeEco = 0; // 0 and 1: the bodies of the eco-participation
};

// The options of that kind the import runs with; the defaults when it was given none.
template <class Options> const Options& ImportOptionsOf(const EAuxImport& aux) {
    static const Options none;
    const auto* options = dynamic_cast<const Options*>(&aux);
    return options != nullptr ? *options : none;
}
