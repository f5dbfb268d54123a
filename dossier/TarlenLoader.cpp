// The dictionary loader of the opening sequence.
#include "dossier/TarlenLoader.h"

void TarlenLoader::AddRubrique(int32_t number, const Chaine& header, const Chaine& description) {
    NumerosRubriques.push_back(number);
    EntetesRubriques.push_back(header);
    DescriptionsRubriques.push_back(description);
}

uint8_t TarlenLoader::TakeExclusiveRequest() {
    uint8_t request = DemandeExclusif;
    DemandeExclusif = 0;
    return request;
}

bool TarlenLoader::SaveDicoUpdates(DDicoHandler& dico) {
    for (size_t i = 0; i < NumerosRubriques.size(); ++i) {
        if (DDicoBase* item = dico.GetItem(uint32_t(NumerosRubriques[i]))) {
            item->SetNativeHeader(EntetesRubriques[i]);
            if (!DescriptionsRubriques[i].IsEmpty())
                item->SetNativeDescription(DescriptionsRubriques[i]);
        }
    }
    if (!dico.Save())
        return false;
    NumerosRubriques.clear();
    EntetesRubriques.clear();
    DescriptionsRubriques.clear();
    return true;
}
