/*
 * Runs the modal items list and turns what was picked into either text for a grid cell or a set of
 * record positions. PickItemsForCell fills an ItemsPicked through PickItemsInList, then has
 * SingleCode read the code of a lone record back from the table it came from. An empty result
 * covers a cancelled list as well as a code already put in the cell, so the caller has lines to
 * make only when positions come back.
 */
#include "entry/selection/ItemListPick.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dossier/GDataTable.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "tables/items/CArticle.h"
#include "windows/controls/EGrid.h"

#include <string>

namespace tx::entry {

Chaine ItemsPicked::SingleCode() const {
    if (positions.size() != 1)
        return Chaine();
    if (table == tx::rec::ArtMaster::kTable) {
        GDataTable masters(tx::rec::ArtMaster::kTable);
        return masters.RePos(positions.front()) >= 0
                   ? Chaine(
                         std::string(tx::rec::ArtMaster(masters.GetBuffer()).CodeMaster()).c_str())
                   : Chaine();
    }
    CArticle items;
    return items.RePos(positions.front()) >= 0 ? Chaine(std::string(items.Rec().Code()).c_str())
                                               : Chaine();
}

bool PickItemsInList(CWnd* parent, const Chaine& text, ItemListChoice choice, ItemsPicked& picked) {
    CBrowseDlgTarlen list(tx::rec::Article::kTable, parent);
    list.SetMultiSelection(choice.several);
    list.SetShowTabs(choice.masterTab);
    list.SetInitialSearch(0, text);
    if (list.DoModal() != IDOK || list.GetPickedPositions().empty())
        return false;
    picked.table = list.GetTableId();
    picked.positions = list.GetPickedPositions();
    return true;
}

std::vector<int32_t> PickItemsForCell(EGrid& grid, uint32_t column, CWnd* parent,
                                      const Chaine& text, ItemListChoice choice) {
    ItemsPicked picked;
    if (!PickItemsInList(parent, text, choice, picked))
        return {};
    // Several master items also come here: SingleCode then gives an empty text, so the cell keeps
    // its content and no positions are returned.
    if (picked.table == tx::rec::ArtMaster::kTable || picked.positions.size() == 1) {
        if (const Chaine code = picked.SingleCode(); !code.IsEmpty())
            grid.SetCellText(column, code);
        return {};
    }
    return picked.positions;
}

} // namespace tx::entry
