// The dossier kinds.
#include "shell/app/DossierKinds.h"

#include "core/ResourceText.h"

namespace tx::shell {

namespace {
// The display names of the other kinds.
constexpr uint32_t kEarlierSuite = 6851;
constexpr uint32_t kEarlierMarvelle = 6852;
constexpr uint32_t kAccounting = 6854;
constexpr uint32_t kAccountingOther = 6855;
} // namespace

std::vector<DossierKindSet> MakeDossierKinds(const Chaine& shortName, const Chaine& displayName) {
    return {
        {shortName,
         {{shortName, ".tdf", displayName},
          {"tarlen", ".tdc", tx::core::ResourceText(kEarlierSuite)},
          {"MVL", ".mvl", tx::core::ResourceText(kEarlierMarvelle)}},
         "tarlen.dic"},
        {"Compta",
         {{"Compta", ".sbn", tx::core::ResourceText(kAccounting)},
          {"ComptaA", ".sbw", tx::core::ResourceText(kAccountingOther)}},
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
