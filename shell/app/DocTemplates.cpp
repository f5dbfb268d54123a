// The program's document templates.
#include "shell/app/DocTemplates.h"

#include "resources/StringIds.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace ids = tx::res::ids;
using S = DocTemplateSlot;

namespace {
// The parts only these windows name: the price update, the charts, the maps.
constexpr uint32_t kWaitsPriceUpdate = 64637;
constexpr uint32_t kWaitsCharts = 64638;
constexpr uint32_t kWaitsMaps = 64639;
} // namespace

std::span<const DocTemplateSpec> DocTemplateSpecs() {
    // The remittances and the dunning share one resource, as the print preview and the
    // print events log do.
    static constexpr DocTemplateSpec kSpecs[] = {
        {S::Dossier, 159, 0},
        {S::Piece, 4593, ids::kWaitsDocumentEntry},
        {S::Fichiers, 4590, ids::kWaitsTableLists},
        {S::Print, 15012, ids::kWaitsPrints},
        {S::SalesList, 4591, ids::kWaitsDocumentLists},
        {S::Remittance, 4480, ids::kWaitsRemittances},
        {S::PurchaseList, 4599, ids::kWaitsDocumentLists},
        {S::Stock, 4477, ids::kWaitsStockEntry},
        {S::StockList, 4608, ids::kWaitsDocumentLists},
        {S::TransferRemittance, 4480, ids::kWaitsRemittances},
        {S::PriceUpdate, 4636, kWaitsPriceUpdate},
        {S::Graph, 4594, kWaitsCharts},
        {S::TradeDeclaration, 4606, ids::kWaitsTradeDeclaration},
        {S::PrintEvents, 15012, ids::kWaitsEventsLog},
        {S::Dashboard, 4623, ids::kWaitsDashboard},
        {S::Calendar, 7016, ids::kWaitsAgenda},
        {S::DashboardBoard, 4635, ids::kWaitsDashboard},
        {S::LineSearch, 7015, ids::kWaitsLineSearch},
        {S::Maps, 6801, kWaitsMaps},
        {S::Dunning, 4480, ids::kWaitsDunning},
    };
    return kSpecs;
}

} // namespace tx::shell

IMPLEMENT_DYNAMIC(CPendingDocTemplate, CMultiDocTemplate)

CPendingDocTemplate::CPendingDocTemplate(UINT nIDResource, uint32_t waitsFor)
    : CMultiDocTemplate(nIDResource, nullptr, nullptr, nullptr), m_waitsFor(waitsFor) {}

CDocument* CPendingDocTemplate::OpenDocumentFile(const char*, BOOL) {
    if (CTarlenApp* app = TarlenApp())
        app->SayCommandWaits(m_waitsFor);
    return nullptr;
}
