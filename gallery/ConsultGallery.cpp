// The consultations of the gallery, each over a new record: the stock movements and the order
// lines of an item, the purchase history of a supplier and the accounting entries of a customer.
#include "cards/consult/ConsultCmdeView.h"
#include "cards/consult/ConsultMvtView.h"
#include "cards/consult/ConsulteCptaView.h"
#include "cards/consult/HistoriqueFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/ui/WinApp.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QSize>

void ConsultationWindows(void (*save)(CWnd&, const char*, QSize), CWnd& main,
                         CFichiersDocTemplate& masterFiles) {
    const struct {
        uint32_t table;
        const CRuntimeClass* viewClass;
        const char* name;
        QSize size;
    } consultations[] = {
        {tx::rec::Article::kTable, RUNTIME_CLASS(CConsultMvtView), "consult-stock-movements",
         QSize(820, 760)},
        {tx::rec::Article::kTable, RUNTIME_CLASS(CConsultCmdeView), "consult-order-lines",
         QSize(820, 760)},
        {tx::rec::Fourn::kTable, RUNTIME_CLASS(CHistoriqueFourn), "consult-supplier-history",
         QSize(820, 420)},
        {tx::rec::Client::kTable, RUNTIME_CLASS(CConsulteCptaView), "consult-account-entries",
         QSize(860, 480)},
    };
    for (const auto& c : consultations) {
        if (masterFiles.OpenFiche(c.table, c.viewClass, -1) != nullptr)
            save(main, c.name, c.size);
        AfxGetApp()->CloseAllDocuments(TRUE);
    }
}
