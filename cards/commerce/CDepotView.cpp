#include "cards/commerce/CDepotView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Depot.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/reference/CDepot.h"
#include "windows/bound/EButton.h"

#include <cstring>

namespace {

using tx::rec::Depot;

constexpr int kStockDocumentsRight = 171;
constexpr int8_t kInventoryKind = 9;

CDepotView::InventoryOpener& InstalledInventoryOpener() {
    static CDepotView::InventoryOpener opener;
    return opener;
}

// The key of the warehouse's last inventory; false when it has none.
bool LastInventory(const Depot& warehouse, sPieceKey& key) {
    key = sPieceKey{};
    key.type = kInventoryKind;
    key.SetPrefixe(tx::parties::FieldText(warehouse.PrefixeDernierInventaire()).c_str());
    key.numero = warehouse.NumDernierInventaire();
    return key.prefixe[0] != 0 || key.numero != 0;
}

} // namespace

IMPLEMENT_DYNCREATE(CDepotView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CDepotView, tx::parties::ReferenceCard)
ON_COMMAND(CDepotView::kInventoryNumber, OnOpenInventory)
ON_COMMAND(CDepotView::kInventoryDate, OnOpenInventory)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

void CDepotView::SetInventoryOpener(InventoryOpener opener) {
    InstalledInventoryOpener() = std::move(opener);
}

CDepotView::CDepotView() : ReferenceCard(4638, kCode, 0) {}

BOOL CDepotView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 71021) ||
        !Bind(*this, kLabel, 71022) || !Bind<EButton>(*this, kPrincipal, 71023))
        return FALSE;
    for (UINT link : {kInventoryNumber, kInventoryDate})
        SetTip(link, tx::res::ids::kVisualiserPiece);
    return TRUE;
}

void CDepotView::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    if (!IsDuplicating() || !GetRecordBuffer())
        return;
    // A copy is a new warehouse: its code is typed again, and it has no inventory and is not
    // the main one.
    Depot copy(GetRecordBuffer());
    std::memset(GetRecordBuffer() + Depot::kCodeOffset, 0, Depot::kCodeWidth);
    std::memset(GetRecordBuffer() + Depot::kPrefixeDernierInventaireOffset, 0,
                Depot::kPrefixeDernierInventaireWidth);
    copy.SetNumDernierInventaire(0);
    copy.SetbPrincipal(0);
    copy.SetbInventaireValide(0);
    copy.SetDateDernierInventaire(EDate());
    RefreshControls();
}

void CDepotView::ShowInventory() {
    const Depot warehouse(GetRecordBuffer());
    const EDate date = warehouse.DateDernierInventaire();
    const bool known = date.IsValid();
    Chaine number, day, state;
    if (known) {
        number.Format("%s %ld",
                      tx::parties::FieldText(warehouse.PrefixeDernierInventaire()).c_str(),
                      long(warehouse.NumDernierInventaire()));
        day.Format("%02d/%02d/%04d", int(date.day), int(date.month), int(date.year));
        state = tx::core::ResourceText(warehouse.bInventaireValide()
                                           ? tx::res::ids::kInventaireValide
                                           : tx::res::ids::kInventaireEnCours);
    }
    const std::pair<UINT, const Chaine*> texts[] = {
        {kInventoryNumber, &number}, {kInventoryDate, &day}, {kInventoryState, &state}};
    for (auto [id, text] : texts)
        if (CWnd* control = GetDlgItem(int(id))) {
            control->SetWindowText(text->c_str());
            if (id != kInventoryState)
                control->EnableWindow(known);
        }
}

void CDepotView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    ShowInventory();
    // The main warehouse stays main until another one is made main.
    if (CWnd* principal = GetDlgItem(int(kPrincipal)))
        principal->EnableWindow(Depot(GetRecordBuffer()).bPrincipal() == 0);
}

void CDepotView::OnRecordSaved() {
    const Depot saved(GetRecordBuffer());
    if (saved.bPrincipal() == 0)
        return;
    const Chaine code = tx::parties::FieldText(saved.Code());
    CDepot warehouses;
    const uint8_t principal = 1;
    warehouses.SetKeyRange(2, &principal, 1, nullptr, 0);
    for (int32_t pos = warehouses.GetFirst(); pos >= 0; pos = warehouses.GetNext()) {
        if (tx::parties::FieldText(warehouses.Rec().Code()) == code || !warehouses.Lock(pos))
            continue;
        warehouses.Rec().SetbPrincipal(0);
        warehouses.Update(pos);
        warehouses.SetKeyRange(2, &principal, 1, nullptr, 0);
    }
    warehouses.LoadListeDepots();
    if (CWnd* box = GetDlgItem(int(kPrincipal)))
        box->EnableWindow(FALSE);
}

void CDepotView::OnOpenInventory() {
    sPieceKey key;
    if (!GetRecordBuffer() || !LastInventory(Depot(GetRecordBuffer()), key))
        return;
    if (!HasRight(kStockDocumentsRight)) {
        Tell(tx::res::ids::kPasLeDroit, kTaskOk, TaskIcon::Error);
        return;
    }
    // An inventory that no longer exists opens nothing.
    CPiece documents;
    if (documents.GetEqualPiece(key) < 0)
        return;
    if (const InventoryOpener& open = InstalledInventoryOpener())
        open(key);
}
