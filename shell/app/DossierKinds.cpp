// The dossier kinds.
#include "shell/app/DossierKinds.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace tx::shell {

namespace {
// The display names of the other kinds.
} // namespace

std::vector<DossierKindSet> MakeDossierKinds(const Chaine& shortName, const Chaine& displayName) {
    return {
        {shortName,
         {{shortName, ".tdf", displayName},
          {"tarlen", ".tdc", tx::core::ResourceText(tx::res::ids::kDossierKindEarlierSuite)},
          {"MVL", ".mvl", tx::core::ResourceText(tx::res::ids::kDossierKindEarlierMarvelle)}},
         "tarlen.dic"},
        {"Compta",
         {{"Compta", ".sbn", tx::core::ResourceText(tx::res::ids::kDossierKindAccounting)},
          {"ComptaA", ".sbw", tx::core::ResourceText(tx::res::ids::kDossierKindAccountingOther)}},
         Chaine()},
    };
}

std::string ChooserFilter(const DossierKindSet& set, const Chaine& allTitle) {
    std::string all;
    std::string each;
    for (const DossierKind& kind : set.kinds) {
        const std::string pattern = std::string("*") + kind.extension.c_str();
        all += (all.empty() ? "" : " ") + pattern;
        each += std::string(";;") + kind.displayName.c_str() + " (" + pattern + ")";
    }
    return std::string(allTitle.c_str()) + " (" + all + ")" + each;
}

} // namespace tx::shell
