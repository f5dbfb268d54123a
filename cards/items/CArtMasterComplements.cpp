/*
 * Lets variant fields be typed for one variant or a group, including columns that live in each
 * variant's main supplier link instead of its item record. The constructor declares the columns,
 * and IsSideColumn singles out the link ones. Those are read by SideText and written by
 * GiveSideText, both reaching the links held by the card through Link and converting values
 * through LinkValue. Changed links are marked modified there.
 */
#include "cards/items/CArtMasterComplements.h"

#include "cards/items/CArtMasterView.h"
#include "core/AppServices.h"
#include "core/Loc.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Fourn.h"
#include "platform/dictionary/DRubricTable.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kLinkColumns[] = {
    CArtMasterComplements::kSupplier, CArtMasterComplements::kLinkPrice,
    CArtMasterComplements::kLinkMultiple, CArtMasterComplements::kLinkDelay,
    CArtMasterComplements::kLinkReference};

// Reorder multiple, packing, default quantity, unit and net weights, unit volume, sale unit.
constexpr uint32_t kFurtherColumns[] = {1137, 31409, 71900, 31410, 31428, 71901, 71902};

bool IsLinkColumn(uint32_t column) {
    return std::find(std::begin(kLinkColumns), std::end(kLinkColumns), column) !=
           std::end(kLinkColumns);
}

} // namespace

CArtMasterComplements::CArtMasterComplements(CArtMasterView& card)
    : CArtMasterGestionGrille(card, kTemplate, 1) {
    DeclareColumn(kPurchaseVat, 0);
    // With several warehouses the minimum and alert stocks are kept per warehouse, and each
    // variant says whether the warehouse's reorder multiple is used instead of the supplier's.
    const bool perWarehouse = AppTables::Get().PlusieursDepots();
    if (!perWarehouse) {
        DeclareColumn(kMinimumStock, 0);
        DeclareColumn(kAlertStock, 0);
    }
    DeclareColumn(kSupplier, 0);
    DeclareColumn(kLinkPrice, 0);
    if (perWarehouse)
        DeclareColumn(kWarehouseMultiple, 0);
    for (uint32_t column : {kLinkMultiple, kLinkDelay, kLinkReference})
        DeclareColumn(column, 0);
    DeclareColumn(kBarcode, 0);
    DeclareColumn(kNomenclature, 0);
    for (uint32_t column : kFurtherColumns)
        DeclareColumn(column, 0);
}

CArtMasterComplements::~CArtMasterComplements() {
    // The lookups live in the grid's window.
    for (tx::parties::GridCodeLookup* lookup : {&m_suppliers, &m_nomenclatures})
        if (lookup->IsWindow())
            lookup->DestroyWindow();
}

// The lookups are created after the base class call because they are placed in its grid. A picked
// code is put in the cell through SetCellText.
BOOL CArtMasterComplements::OnInitDialog() {
    CArtMasterGestionGrille::OnInitDialog();
    m_suppliers.CreateIn(Grid(), tx::rec::Fourn::kTable,
                         [this](const Chaine& code) { Grid().SetCellText(kSupplier, code); });
    m_nomenclatures.CreateIn(Grid(), tx::rec::CNC8::kTable, [this](const Chaine& code) {
        Grid().SetCellText(kNomenclature, code);
    });
    return TRUE;
}

bool CArtMasterComplements::IsColumnEditable(uint32_t column) {
    if (column != kBarcode || IsFinalItem())
        return true;
    // A barcode names one item: above a final item it is typed only in the tree's fill mode 2,
    // and there not for the whole of a three-level tree.
    const GGammeDataTreeCtrl& tree = m_card.Tree();
    // In fill mode 2 with the root selected, two shown ranges allow typing and three forbid it.
    return tree.GetFillMode() == 2 &&
           !(tree.GetSelectedDepth() == 0 && tree.ShownRanges().size() == 3);
}

bool CArtMasterComplements::GetColumnChoices(uint32_t column, ChoiceList& choices) {
    CSociete* company = AppTables::Get().societe;
    if (column != kPurchaseVat || company == nullptr)
        return false;
    company->FillComboTVA(choices);
    return true;
}

bool CArtMasterComplements::HasCellLookup(uint32_t column) {
    return column == kSupplier || column == kNomenclature;
}

void CArtMasterComplements::OpenCellList(uint32_t column, const Chaine& text) {
    (column == kSupplier ? m_suppliers : m_nomenclatures).Open(m_card, text);
}

// ---- the main supplier link ----

bool CArtMasterComplements::IsSideColumn(uint32_t column, Chaine& title) {
    if (!IsLinkColumn(column))
        return false;
    // Only the variable's title is wanted, so the control is bound to an empty record. Without a
    // variable, `title` is left unchanged.
    unsigned char scratch[tx::rec::ArtFourn::kBufferLength] = {};
    if (const DVariable* variable = LinkValue(column, scratch).GetBoundVariable())
        title = variable->GetHeader().IsEmpty() ? variable->GetName() : variable->GetHeader();
    return true;
}

unsigned char* CArtMasterComplements::Link(size_t index) {
    const GammeCombinations::Codes& codes = m_card.Tree().GetCombinations()->CodesAt(index);
    // A new master's variants have no stored link yet.
    const Chaine code = m_card.IsNewMaster() ? Chaine() : m_card.VariantCode(codes);
    return m_card.SupplierLinks().At(codes, code);
}

// One control per column is bound at first use, then pointed at the record given. Callers must
// come through here each time: the previous record may have been a local buffer that no longer
// exists.
EControl& CArtMasterComplements::LinkValue(uint32_t column, unsigned char* link) {
    std::unique_ptr<EControl>& value = m_linkValues[column];
    if (!value) {
        value = std::make_unique<EControl>();
        value->BindVariable(Dico(), column, link);
    }
    value->SetOrigin(link);
    return *value;
}

// Gives the text the variants share, or an empty one when they differ or there are none: delays 5
// and 5 show 5, while 5 and 7 show nothing.
Chaine CArtMasterComplements::SideText(uint32_t column, const std::vector<size_t>& variants) {
    Chaine shared;
    for (size_t k = 0; k < variants.size(); ++k) {
        EControl& value = LinkValue(column, Link(variants[k]));
        value.ValueInString();
        if (k == 0)
            shared = value.GetText();
        else if (value.GetText() != shared)
            return Chaine();
    }
    return shared;
}

bool CArtMasterComplements::GiveSideText(uint32_t column, const std::vector<size_t>& variants,
                                         const Chaine& text) {
    if (variants.empty())
        return false;
    // The text is parsed into a copy of the first variant's link, so a refused value leaves the
    // stored links untouched.
    std::vector<unsigned char> typed(Link(variants.front()),
                                     Link(variants.front()) + tx::rec::ArtFourn::kBufferLength);
    EControl& value = LinkValue(column, typed.data());
    const DVariable* variable = value.GetBoundVariable();
    value.SetText(text);
    const bool parsed = value.StringInValue();
    if (variable == nullptr || !parsed || !value.IsInMinMax()) {
        // Message 0 is for text that could not be converted, message 1 for text that was converted
        // but not accepted.
        TaskMessageBox(&m_card, ELoc::Instance().ValidationMessage(parsed ? 1 : 0), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
        return false;
    }
    value.StoreValue();
    const GammeCombinations* combinations = m_card.Tree().GetCombinations();
    for (size_t index : variants) {
        // Only the typed column's bytes are copied. Copying the whole record would give each
        // variant the first one's reference, price and delay too.
        std::memcpy(Link(index) + variable->GetOffset(), typed.data() + variable->GetOffset(),
                    variable->GetWidth());
        // The supplier code must already be in the link, since the values brought in include that
        // supplier's delay.
        if (column == kSupplier)
            RefreshSupplier(index);
        m_card.SupplierLinks().MarkModified(combinations->CodesAt(index));
    }
    return true;
}

void CArtMasterComplements::RefreshSupplier(size_t index) {
    tx::cards::items::VariantSupplierLinks::TakeVariantValues(Link(index), VariantRecord(index));
}
