// What the warehouses need of the tables above them, from the dossier's own tables: the
// customers and suppliers attached to a warehouse, its item statistics and replenishment
// records, the validation of item counts and the inventory documents. In force for every
// warehouse table once the documents are part of the program, unless another was installed.
#pragma once

#include "tables/reference/CDepot.h"

namespace tx::documents {

class DependancesDepots : public IDepotDependances {
public:
    bool ClientsDuDepot(const Chaine& depot) override;
    bool FournisseursDuDepot(const Chaine& depot) override;
    bool StatistiquesDuDepot(const Chaine& depot) override;
    bool SupprimeDonneesDepot(const Chaine& depot) override;
    bool ValideInventaire(const char prefixe[4], int32_t numero, bool partiel) override;
    bool PremierInventaire(const sInventaire* exclu, sInventaire& found) override;
    bool DernierInventaire(const Chaine& depot, const sInventaire* exclu,
                           sInventaire& found) override;

    // The inventory document in a document record.
    static sInventaire Inventaire(const unsigned char* document);
    static DependancesDepots& Instance();
};

} // namespace tx::documents
