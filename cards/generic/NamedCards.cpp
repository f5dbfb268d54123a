/*
 * Chooses the card class of a table: one registered through SetCardClass wins over the built-in
 * switch, and a table found in neither gives nullptr.
 */
#include "cards/generic/NamedCards.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Representant.h"

#include <map>

namespace tx::cards {

namespace {

std::map<uint32_t, const CRuntimeClass*>& OwnCardClasses() {
    // Built at the first call, so a registration made during static initialisation finds the map
    // ready.
    static std::map<uint32_t, const CRuntimeClass*> classes;
    return classes;
}

} // namespace

void SetCardClass(uint32_t table, const CRuntimeClass* cardClass) {
    OwnCardClasses()[table] = cardClass;
}

const CRuntimeClass* CardClassOf(uint32_t table) {
    // An entry holding nullptr wins too, and hides the built-in card.
    if (const auto own = OwnCardClasses().find(table); own != OwnCardClasses().end())
        return own->second;
    switch (table) {
    case tx::rec::Article::kTable:
        return RUNTIME_CLASS(CArticleView);
    case tx::rec::ArtMaster::kTable:
        return RUNTIME_CLASS(CArtMasterView);
    case tx::rec::Representant::kTable:
        return RUNTIME_CLASS(tx::cards::CDicoCardView);
    case tx::rec::Famille::kTable:
        return RUNTIME_CLASS(CFamilleView);
    default:
        return nullptr;
    }
}

} // namespace tx::cards
