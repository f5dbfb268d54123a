// The dictionary loader of the opening sequence: loads the dossier's dictionary and carries
// the texts of dictionary entries that must be written back after a conversion, with a request
// for exclusive access that the opening sequence takes once.
#pragma once

#include "platform/dictionary/DDico.h"

#include <memory>
#include <vector>

class TarlenLoader {
public:
    TarlenLoader() = default;
    virtual ~TarlenLoader() = default;

    // Loads the dictionary file of a dossier; nullptr when it cannot be loaded.
    std::unique_ptr<DDicoHandler> Load(const Chaine& path) { return DDicoHandler::Load(path, 1); }

    // Records the texts of an entry to write back; the three lists grow together.
    void AddRubrique(int32_t number, const Chaine& header, const Chaine& description);
    void SetExclusive() { DemandeExclusif = 1; }
    // The exclusive-access request, cleared as it is read.
    uint8_t TakeExclusiveRequest();
    // Writes the recorded texts into the dictionary as its native texts and empties the lists;
    // false when the dictionary file cannot be saved.
    bool SaveDicoUpdates(DDicoHandler& dico);

    const std::vector<int32_t>& Numeros() const { return NumerosRubriques; }

private:
    std::vector<int32_t> NumerosRubriques;
    std::vector<Chaine> EntetesRubriques;
    std::vector<Chaine> DescriptionsRubriques;
    uint8_t DemandeExclusif = 0;
};
