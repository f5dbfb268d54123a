/*
 * Lists items by nature through the one-value controller and supplies the grid with its own data
 * source, which can blank stock figures. SelectAnother reads the nature from the list's settings
 * and the destructor writes the current one back, so the choice passes from one list object to the
 * next. A list without a name does neither. The search range differs from the base class only for
 * an empty search on the barcode order.
 */
#include "lists/browse/methods/MethodArticles.h"

#include "core/ResourceText.h"
#include "lists/grid/GridCol.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/reference/ChoixListes.h"

#include <cstring>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// The text sort order whose empty values mean "none": listed from its first value on.
constexpr const char* kNoEmptyVariable = "CodeBarre";

// The stock figures of an item, shown empty for an item that does not move stock.
bool IsStockFigure(const Chaine& name) {
    // The names are compared exactly, so a further stock variable is blanked for non-stock items
    // only once it is added here, unless it begins with StockDepot.
    static constexpr const char* kFigures[] = {"StockMini",         "StockMaxi",
                                               "QteEntrees",        "QteSorties",
                                               "QteCdeClient",      "QteCdeFourn",
                                               "QteInventaire",     "QteStock",
                                               "QteStockInitial",   "QteAReapprovisionner",
                                               "StockReel",         "ValStockReel",
                                               "StockVirtuel",      "ValStockVirtuel",
                                               "StockReelDepot",    "ValStockDepot",
                                               "StockVirtuelDepot", "ValStockVirtuelDepot"};
    // A name counts when it equals an entry of the table or begins with the ten characters of
    // StockDepot: StockDepot1 would count, StockDepotCode does not.
    for (const char* figure : kFigures)
        if (name == figure)
            return true;
    // The figures of each warehouse (its code is no figure).
    return std::strncmp(name.c_str(), "StockDepot", 10) == 0 && !(name == "StockDepotCode");
}
} // namespace

Chaine CBrowseGridDataArticles::GetCellText(int col) {
    const auto* items = dynamic_cast<const CArticle*>(GetTable());
    // The cast also gives null when there is no table at all, so that case shows "Err" too.
    if (items == nullptr)
        return Chaine("Err");
    const CGridCol* column = GetColumn(col);
    // The tests run from left to right: the column and its variable are checked before the name is
    // read, and a column without a variable goes on to the base class for its text.
    if (column != nullptr && column->GetVariable() != nullptr && items->IsNonStocke(false) &&
        IsStockFigure(column->GetVariable()->GetName()))
        return Chaine();
    return CGridData::GetCellText(col);
}

// Nature 0 is a real one here (not invoiced), so listing everything needs a value outside the
// natures, -1.
CBrowseGridMethodArticles::CBrowseGridMethodArticles(CWnd* owner)
    : CBrowseGridMethodOneValue(owner, {"Statut", kAll, false}, kAll) {
    ShowFiltres(true);
    SetAnother(0, 0);
    SetExtraMenu(4078);
}

// Without a combo, settings or a list name nothing is written, so a nature saved earlier is not
// replaced. The grid is detached in the body, while m_data still exists, as members are destroyed
// only after it. A grid that meanwhile reads from another source is left alone.
CBrowseGridMethodArticles::~CBrowseGridMethodArticles() {
    if (GetAnotherCombo() != nullptr && GetSettings() != nullptr && !GetListName().IsEmpty())
        ERegValue(GetSettings()->Key(), "Etat").Set(int32_t(GetValue()));
    // The grid may outlive its controller: it no longer reads through the items' source.
    if (GetGrid() != nullptr && GetGrid()->GetGridData() == &m_data)
        GetGrid()->SetGridData(nullptr);
}

void CBrowseGridMethodArticles::FillAnother() {
    ChoiceList natures;
    FillComboNatures(natures);
    FillAnotherWith(natures);
}

void CBrowseGridMethodArticles::SelectAnother() {
    if (GetListName().IsEmpty() || GetAnotherCombo() == nullptr)
        return;
    // With nothing saved yet the list starts on the active items. A saved value outside -1 to 2,
    // such as 5, falls back to all items, while -1 itself is selected like any nature.
    const int32_t nature = ERegValue(GetSettings()->Key(), "Etat").Get(int32_t(kActive));
    if (nature < kAll || nature > kDormant)
        SetValue(kAll);
    else
        SelectAnotherData(nature);
}

void CBrowseGridMethodArticles::OnSelchangeAnother() {
    if (IsSortAttached())
        Restrict();
}

int32_t CBrowseGridMethodArticles::SetSearchRange() {
    const EIxIndex* key = CurrentIndex();
    // A missing key gives segment -1, and that test comes first, so the key is not dereferenced
    // when null. A typed search, or an order that searches another variable, keeps the base
    // class's range.
    const int segment = key != nullptr ? SearchSegmentOf(*key) : -1;
    if (segment < 0 || !GetSearchText().IsEmpty() ||
        key->Segments()[size_t(segment)].variable->GetAccelerator() != VariableId(kNoEmptyVariable))
        return CBrowseGridMethodOneValue::SetSearchRange();
    // An empty search starts after the empty value: the items without one are not listed.
    std::string low, high;
    // The fixed segments come first in both bounds. For a barcode segment of 13 bytes, the range
    // runs from the low part plus one byte 01 to the high part plus thirteen bytes FF, which
    // covers the values that start with 01 or above.
    FixedBounds(*key, low, high);
    const uint32_t length = key->Segments()[size_t(segment)].length;
    ApplyRange(low + '\x01', high + std::string(length, '\xFF'));
    return -1;
}

Chaine CBrowseGridMethodArticles::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherNatureArticles);
}

Chaine CBrowseGridMethodArticles::GetAnotherTip() const {
    return ResourceText(ids::kAnotherNatureArticlesTip);
}
