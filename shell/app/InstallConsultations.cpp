/*
 * Connects commands of the master-file lists to the views that show a record's movements, orders,
 * purchases or accounting entries. Each registration binds a table to a handler that receives the
 * position of the record, and all of them end in OpenBesideList with the class of view to open.
 * The application is looked up when a handler runs, not at installation, so a handler called
 * without one does nothing.
 */
#include "shell/app/InstallConsultations.h"

#include "cards/consult/ConsultCmdeView.h"
#include "cards/consult/ConsultMvtView.h"
#include "cards/consult/ConsulteCptaView.h"
#include "cards/consult/HistoriqueFourn.h"
#include "cards/generic/ProgramCards.h"
#include "cards/parties/CardLinks.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "lists/program/ListTables.h"
#include "shell/app/TarlenApp.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::shell {

namespace {

// A consultation of class `view` on record `pos` of `table`, beside the list of that table.
void OpenBesideList(uint32_t table, int32_t pos, const CRuntimeClass* view) {
    CTarlenApp* app = TarlenApp();
    // The cast of a null pointer gives null, so one test covers a missing application, a missing
    // template and a template of another class.
    auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(
        app ? app->GetDocTemplate(DocTemplateSlot::Fichiers) : nullptr);
    if (masterFiles != nullptr)
        tx::cards::OpenViewFromList(*masterFiles, table, pos, view);
}

} // namespace

void InstallConsultations() {
    RegisterListHistory(tx::rec::Article::kTable, [](EDataTable&, int32_t pos) {
        OpenBesideList(tx::rec::Article::kTable, pos, RUNTIME_CLASS(CConsultMvtView));
    });
    RegisterListOrderHistory(tx::rec::Article::kTable, [](EDataTable&, int32_t pos) {
        OpenBesideList(tx::rec::Article::kTable, pos, RUNTIME_CLASS(CConsultCmdeView));
    });
    // Asked for at each call, so the view gets the depot current at that moment; the text is empty
    // without an application.
    CConsultCmdeView::SetDepotCourant([] {
        const CTarlenApp* app = TarlenApp();
        return app != nullptr ? std::string(app->GetDepotDefaut().c_str()) : std::string();
    });
    RegisterListHistory(tx::rec::Fourn::kTable, [](EDataTable&, int32_t pos) {
        OpenBesideList(tx::rec::Fourn::kTable, pos, RUNTIME_CLASS(CHistoriqueFourn));
    });
    // The handler copies `table`, since the loop variable is gone by the time a list calls it.
    for (const uint32_t table : {tx::rec::Client::kTable, tx::rec::Fourn::kTable})
        RegisterListAccountEntries(table, [table](EDataTable&, int32_t pos) {
            OpenBesideList(table, pos, RUNTIME_CLASS(CConsulteCptaView));
        });
    // From the customer card: beside the customers list when one is open, else a window of
    // its own.
    tx::parties::SetAccountEntriesOpener([](int32_t pos) {
        OpenBesideList(tx::rec::Client::kTable, pos, RUNTIME_CLASS(CConsulteCptaView));
    });
}

} // namespace tx::shell
