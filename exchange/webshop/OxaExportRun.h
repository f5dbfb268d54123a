// The tables and lists of one catalogue publication, shared by the parts that build it.
#pragma once

#include "exchange/webshop/OxaExportConfig.h"
#include "platform/webshop/EOAWConfig.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCollection.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tables/items/PromosRemises.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CImages.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "tables/reference/PetitesTables.h"

#include <set>
#include <string>

struct COxaExportConfig::Run {
    CEOAWSession& session;
    // What was sent before (asked), and what this run sends (written).
    CJlEnvoiOxatis journal;
    CJlEnvoiOxatis& temp;
    std::unique_ptr<CEOAWConfig> config;
    CEOAWProducts* products = nullptr;
    CArticle items;
    CDescArt descriptions;
    CImages pictures;
    CFamille families;
    CCollection collections;
    CDEEE ecoScales;
    CArtFourn itemSuppliers;
    CRemise grids;
    CRepresentant reps;
    CClient customers;
    // The stock figures a partner was last sent.
    CISVStock partnerStock;
    // The warehouse whose stock is published.
    Chaine depot;
    // Families of the products sent or removed, for the categories.
    std::set<std::string> familyCodes;

    Run(CEOAWSession& s, CJlEnvoiOxatis& t) : session(s), temp(t) {}
};
