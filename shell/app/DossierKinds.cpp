// The dossier kinds.
#include "shell/app/DossierKinds.h"

namespace tx::shell {

namespace {
// The display names of the other kinds.
constexpr uint32_t kEarlierSuite = 6851;
constexpr uint32_t kEarlierMarvelle = 6852;
constexpr uint32_t kAccounting = 6854;
constexpr uint32_t kAccountingOther = 6855;

Chaine Text(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text;
}
} // namespace

std::vector<DossierKindSet> MakeDossierKinds(const Chaine& shortName, const Chaine& displayName) {
    return {
        {shortName,
         {{shortName, ".tdf", displayName},
          {"tarlen", ".tdc", Text(kEarlierSuite)},
          {"MVL", ".mvl", Text(kEarlierMarvelle)}},
         "tarlen.dic"},
        {"Compta",
         {{"Compta", ".sbn", Text(kAccounting)},
          {"ComptaA", ".sbw", Text(kAccountingOther)}},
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
