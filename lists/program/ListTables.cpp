#include "lists/program/ListTables.h"

#include "documents/CPiece.h"
#include "tables/CArticle.h"
#include "tables/CClient.h"
#include "tables/CFourn.h"

#include <map>

namespace {

template <class Table> std::unique_ptr<EDataTable> Open() {
    return std::make_unique<Table>();
}

bool CanDeleteClient(EDataTable& table, CWnd* parent, Chaine&) {
    return static_cast<CClient&>(table).IsSupprimable(parent, true);
}

bool CanDeleteFourn(EDataTable& table, CWnd* parent, Chaine&) {
    return static_cast<CFourn&>(table).IsSupprimable(parent, true);
}

bool CanDeleteArticle(EDataTable& table, CWnd* parent, Chaine& reason) {
    auto& items = static_cast<CArticle&>(table);
    if (items.IsSupprimable(parent, true, false))
        return true;
    reason = items.Messages();
    return false;
}

const ListTableInfo kTables[] = {
    {1190, "Listes/Clients", {"sCliCode", "sCliRaisonSoc", "CodePostalFact", "VilleFact"},
     &Open<CClient>, &CanDeleteClient},
    {1427, "Listes/Fournisseurs",
     {"sFrnCode", "sFrnRaisonSoc", "CodePostalCommande", "VilleCommande"}, &Open<CFourn>,
     &CanDeleteFourn},
    {1116, "Listes/Articles", {"Code", "Designation", "CodeFam", "PxAchat"}, &Open<CArticle>,
     &CanDeleteArticle},
    // Deleting a document undoes its effects on stock and accounts: not from a plain list.
    {2005, "Listes/Pieces", {"Prefixe", "Numero", "DatePiece", "CodeTiers", "NomTiers"},
     &Open<CPiece>, nullptr},
};

std::map<uint32_t, CBrowseView::CardOpener>& Cards() {
    static std::map<uint32_t, CBrowseView::CardOpener> cards;
    return cards;
}

} // namespace

const ListTableInfo* FindListTable(uint32_t table) {
    for (const ListTableInfo& info : kTables)
        if (info.table == table)
            return &info;
    return nullptr;
}

void RegisterListCard(uint32_t table, CBrowseView::CardOpener opener) {
    Cards()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListCard(uint32_t table) {
    const auto it = Cards().find(table);
    return it != Cards().end() ? it->second : CBrowseView::CardOpener();
}
