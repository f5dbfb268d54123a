#include "cards/items/CArtMasterQteInitiale.h"

#include "cards/items/CArtMasterView.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"

CArtMasterQteInitiale::CArtMasterQteInitiale(CArtMasterView& card)
    : CArtMasterGestionGrille(card, kTemplate, 1) {
    DeclareColumn(kInitialQuantity, 0);
}

bool CArtMasterQteInitiale::IsValueAccepted(uint32_t column, const unsigned char* row) {
    if (column != kInitialQuantity ||
        tx::rec::Article(const_cast<unsigned char*>(row)).QteStockInitial() >= 0)
        return true;
    TaskMessageBox(&m_card, tx::core::ResourceText(tx::res::ids::kQuantiteInitialePositive),
                   kTaskOk, nullptr, TaskIcon::Warning, 0);
    return false;
}
