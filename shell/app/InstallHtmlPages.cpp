/*
 * Adds one command to the item list and the customer list, each opening its own modal dialog for
 * an HTML page. The dialog receives the current record, the selected positions and the dossier's
 * folder, all worked out when the command runs.
 */
#include "shell/app/InstallHtmlPages.h"

#include "crm/html/GenererHtmlDlg.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "lists/browse/BrowseView.h"
#include "lists/grid/GridData.h"
#include "lists/program/ListTables.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

constexpr UINT kGenererPageHtml = 20040;

// The list's current record, or -1.
int32_t CurrentListRecord(CWnd* parent) {
    // A parent that is null or of another class fails the cast, and a grid without data is tested
    // too, before anything is read from it.
    auto* list = dynamic_cast<CBrowseView*>(parent);
    if (list == nullptr || list->Grid().GetGridData() == nullptr)
        return -1;
    // The grid's current row is a display index, which the grid data turns into a record position.
    return list->Grid().GetGridData()->GetPosition(list->Grid().GetCurrentRow());
}

// The folder of the open dossier's files.
Chaine DossierFolder() {
    CTarlenApp* app = TarlenApp();
    return app != nullptr && app->IsDossierOpen() ? app->GetDossierPath().GetParentDirectory()
                                                  : Chaine();
}

} // namespace

void InstallHtmlPages() {
    RegisterListSelectionCommand(
        tx::rec::Article::kTable, kGenererPageHtml,
        [](CWnd* parent, const std::vector<int32_t>& positions) {
            CArticleHtml(CurrentListRecord(parent), positions, DossierFolder(), parent).DoModal();
        });
    RegisterListSelectionCommand(
        tx::rec::Client::kTable, kGenererPageHtml,
        [](CWnd* parent, const std::vector<int32_t>& positions) {
            CClientHtml(CurrentListRecord(parent), positions, DossierFolder(), parent).DoModal();
        });
}

} // namespace tx::shell
