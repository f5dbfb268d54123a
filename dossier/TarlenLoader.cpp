// The dictionary loader of the opening sequence.
#include "dossier/TarlenLoader.h"

// The same index in the three lists describes one entry, which is how the write-back pairs them. A
// number recorded twice is kept twice, and the later texts win.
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
    if (NumerosRubriques.empty())
        return true;
    // The flags that say an entry, or the dictionary, was renamed by the user.
    constexpr int kRenamedFlags[] = {25, 24};
    DDico& root = dico.GetDico();
    for (size_t i = 0; i < NumerosRubriques.size(); ++i) {
        // Skips an entry the dictionary lacks or whose two texts already match, so neither the
        // flags nor the user version is touched for it.
        DDicoBase* item = dico.GetItem(uint32_t(NumerosRubriques[i]));
        if (item == nullptr || (item->GetNativeHeader() == EntetesRubriques[i] &&
                                item->GetNativeDescription() == DescriptionsRubriques[i]))
            continue;
        // Both flags are read before the setters and put back after them, on the entry and on the
        // root, so that this write-back does not pass for a renaming by the user.
        bool itemFlags[2], rootFlags[2];
        for (int f = 0; f < 2; ++f) {
            itemFlags[f] = item->GetInternalFlag(kRenamedFlags[f]);
            rootFlags[f] = root.GetInternalFlag(kRenamedFlags[f]);
        }
        item->SetNativeHeader(EntetesRubriques[i]);
        item->SetNativeDescription(DescriptionsRubriques[i]);
        for (int f = 0; f < 2; ++f) {
            item->SetInternalFlag(kRenamedFlags[f], itemFlags[f]);
            root.SetInternalFlag(kRenamedFlags[f], rootFlags[f]);
        }
        if (dico.GetUserVersion() == 0)
            dico.SetUserVersion(1);
    }
    // A failed save keeps the lists, so a later call can try again.
    if (!dico.Save())
        return false;
    NumerosRubriques.clear();
    EntetesRubriques.clear();
    DescriptionsRubriques.clear();
    return true;
}
