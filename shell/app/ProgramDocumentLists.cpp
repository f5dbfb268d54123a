/*
 * Registers the templates of the sales, purchase, line-search and stock lists, each in its own
 * slot, from which the application can hand them out later.
 */
#include "shell/app/ProgramDocumentLists.h"

#include "doclists/lines/LineSearchFrames.h"
#include "doclists/lists/DocListFrames.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

void InstallProgramDocumentLists(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::SalesList, NewSalesListTemplate());
    app.AddDocTemplate(DocTemplateSlot::PurchaseList, NewPurchaseListTemplate());
    app.AddDocTemplate(DocTemplateSlot::LineSearch, new CRechercheLigPiecesDocTemplate);
    app.AddDocTemplate(DocTemplateSlot::StockList, NewStockListTemplate());
}

} // namespace tx::shell
