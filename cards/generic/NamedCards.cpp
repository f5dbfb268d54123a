#include "cards/generic/NamedCards.h"

IMPLEMENT_DYNCREATE(CArticleView, tx::cards::CDicoCardView)
IMPLEMENT_DYNCREATE(CArtMasterView, tx::cards::CDicoCardView)
IMPLEMENT_DYNCREATE(CClientView, tx::cards::CDicoCardView)
IMPLEMENT_DYNCREATE(CFournView, tx::cards::CDicoCardView)
IMPLEMENT_DYNCREATE(CRepresentantView, tx::cards::CDicoCardView)
IMPLEMENT_DYNCREATE(CFamilleView, tx::cards::CDicoCardView)
IMPLEMENT_DYNCREATE(CDevisesView, tx::cards::CDicoCardView)

namespace tx::cards {

const CRuntimeClass* CardClassOf(uint32_t table) {
    switch (table) {
    case 1116:
        return RUNTIME_CLASS(CArticleView);
    case 19744:
        return RUNTIME_CLASS(CArtMasterView);
    case 1190:
        return RUNTIME_CLASS(CClientView);
    case 1427:
        return RUNTIME_CLASS(CFournView);
    case 2118:
        return RUNTIME_CLASS(CRepresentantView);
    case 1379:
        return RUNTIME_CLASS(CFamilleView);
    case 7392:
        return RUNTIME_CLASS(CDevisesView);
    default:
        return nullptr;
    }
}

} // namespace tx::cards
