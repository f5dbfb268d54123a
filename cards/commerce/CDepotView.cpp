/*
 * Shows and edits one warehouse record through controls bound to its fields, with handlers for
 * what binding does not cover: the country list, the address book, the phone, mail and map
 * buttons, and the links to the last inventory. Those handlers write straight into the record
 * buffer, then ask the affected control to redisplay or call OnModification. RefreshControls
 * brings the unbound controls back in line with the record. Saving a main warehouse takes the mark
 * from the others and, if one lost it, starts the recalculation that depends on it. The inventory
 * opener and the default warehouse refresh are hooks installed by the program.
 */
#include "cards/commerce/CDepotView.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/PartyChoices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Depot.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepot.h"
#include "upgrade/UpgradeSteps.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/MapRequest.h"
#include "windows/PhoneMenuRequest.h"
#include "windows/bound/EButton.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/ProgressDialogs.h"

#include <QCursor>

#include <cstring>
#include <string>
#include <string_view>

using tx::documents::kInventaire;

namespace {

using tx::rec::Depot;

constexpr int kStockDocumentsRight = 171;
// The label shown in place of the postcode's map button while no map can be shown.
constexpr UINT kPostalCodeLabel = 25277;

// The edits of the card and the warehouse's fields they show.
constexpr std::pair<UINT, uint32_t> kEdits[] = {
    {CDepotView::kCode, 71021}, {CDepotView::kLabel, 71022},        {CDepotView::kAddress, 71034},
    {CDepotView::kCity, 71036}, {CDepotView::kInterlocutor, 71040}, {CDepotView::kPhone, 71044},
    {CDepotView::kFax, 71045},  {CDepotView::kMobile, 71046},       {CDepotView::kEmail, 71047}};
// Kept out of kEdits because the postcode is bound as an EEditComboCP, whose pointer the card
// needs later.
constexpr uint32_t kPostalCodeVariable = 71035;

// A text of the warehouse's record.
using DepotText = std::string_view (Depot::*)() const;
// The phone buttons and the numbers they call.
constexpr std::pair<UINT, DepotText> kNumbers[] = {{CDepotView::kPhoneButton, &Depot::Telephone},
                                                   {CDepotView::kFaxButton, &Depot::Telecopie},
                                                   {CDepotView::kMobileButton, &Depot::Portable}};

// Depot works on a writable buffer, hence the cast, though the record is only read here. The
// std::string supplies the terminating zero that a string_view does not promise.
Chaine RecordText(const unsigned char* record, DepotText text) {
    const Depot warehouse(const_cast<unsigned char*>(record));
    return Chaine(std::string((warehouse.*text)()).c_str());
}

// A static inside a function exists from the first call, so the hook can be set at any moment of
// the program's start. Until then it is empty, which OnOpenInventory tests.
CDepotView::InventoryOpener& InstalledInventoryOpener() {
    static CDepotView::InventoryOpener opener;
    return opener;
}

std::function<void()>& DefaultWarehouseRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

// The key of the warehouse's last inventory; false when it has none.
bool LastInventory(const Depot& warehouse, sPieceKey& key) {
    key = sPieceKey{};
    key.type = kInventaire;
    key.SetPrefixe(tx::parties::FieldText(warehouse.PrefixeDernierInventaire()).c_str());
    key.numero = warehouse.NumDernierInventaire();
    // Either part is enough: number 12 without a prefix is an inventory, and so is a prefix with
    // number 0. Only an empty prefix together with number 0 means none.
    return key.prefixe[0] != 0 || key.numero != 0;
}

} // namespace

IMPLEMENT_DYNCREATE(CDepotView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CDepotView, tx::parties::ReferenceCard)
ON_COMMAND(CDepotView::kInventoryNumber, OnOpenInventory)
ON_COMMAND(CDepotView::kInventoryDate, OnOpenInventory)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_CBN_SELCHANGE(CDepotView::kCountry, OnCountryChosen)
ON_COMMAND_RANGE(CDepotView::kPhoneButton, CDepotView::kMobileButton, OnPhoneButton)
ON_BN_CLICKED(CDepotView::kEmailButton, OnMail)
ON_BN_CLICKED(CDepotView::kMapButton, OnLocate)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

void CDepotView::SetInventoryOpener(InventoryOpener opener) {
    InstalledInventoryOpener() = std::move(opener);
}

CDepotView::CDepotView() : ReferenceCard(4638, kCode, 0) {}

// The base window comes first, since the bindings need its controls. A failed binding ends the
// creation with FALSE, while the map button, its label and the address book place are optional and
// tested one by one.
BOOL CDepotView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind<EButton>(*this, kPrincipal, 71023))
        return FALSE;
    for (auto [id, variable] : kEdits)
        if (!Bind(*this, id, variable))
            return FALSE;
    m_postalCode = Bind<EEditComboCP>(*this, kPostalCode, kPostalCodeVariable);
    if (!m_postalCode || !tx::parties::BindPostalLookup(*m_postalCode, nullptr))
        return FALSE;
    // The country list is not bound to a field: SelectCountry carries the record's value to the
    // list, and OnCountryChosen carries the choice back.
    tx::parties::ShowCountries(*this, kCountry);
    for (auto [button, number] : kNumbers)
        SetTip(button, tx::res::ids::kComposerNumero);
    SetTip(kEmailButton, tx::res::ids::kLancerMessagerie);
    SetTip(kMapButton, tx::res::ids::kGeolocalisation);
    for (UINT link : {kInventoryNumber, kInventoryDate})
        SetTip(link, tx::res::ids::kVisualiserPiece);
    // The postcode is a plain label unless the map can show the address.
    const bool map = tx::windows::IsMapInstalled();
    if (CWnd* label = GetDlgItem(int(kPostalCodeLabel)))
        label->ShowWindow(map ? SW_HIDE : SW_SHOW);
    if (CWnd* button = GetDlgItem(int(kMapButton)))
        button->ShowWindow(map ? SW_SHOW : SW_HIDE);
    // Without this place in the dialog, m_addressBook has no window, which PresetAddressBook
    // checks before using it.
    if (GetDlgItem(int(kAddressBook)))
        tx::windows::CreateInPlaceOf(m_addressBook, *this, kAddressBook);
    return TRUE;
}

// The base call comes first, then only a duplicate is changed further.
void CDepotView::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    if (!IsDuplicating() || !GetRecordBuffer())
        return;
    // A copy is a new warehouse: its code is typed again, and it has no inventory and is not
    // the main one.
    Depot copy(GetRecordBuffer());
    // `copy` is a view on this same buffer, so the raw clearing of the code and prefix and the
    // setters below all act on the one record being edited.
    std::memset(GetRecordBuffer() + Depot::kCodeOffset, 0, Depot::kCodeWidth);
    std::memset(GetRecordBuffer() + Depot::kPrefixeDernierInventaireOffset, 0,
                Depot::kPrefixeDernierInventaireWidth);
    copy.SetNumDernierInventaire(0);
    copy.SetbPrincipal(0);
    copy.SetbInventaireValide(0);
    copy.SetDateDernierInventaire(EDate());
    RefreshControls();
}

// The date decides everything: without a valid one the three texts are blanked and the two links
// disabled, whatever the number holds. With prefix A, number 12 and 5 March 2024, the links read
// "A 12" and "05/03/2024".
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
            // The state is plain text, not a link, so its enabling is left alone.
            control->SetWindowText(text->c_str());
            if (id != kInventoryState)
                control->EnableWindow(known);
        }
}

// The default country and the postcode's country pointer are set before the base class refreshes
// the controls. That pointer aims into the record buffer itself, so it follows later changes of
// country without being set again, but it must be renewed whenever the buffer may have changed, as
// each refresh does.
void CDepotView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    // A new warehouse, or one stored before warehouses had an address, stands in the dossier's
    // country until another one is chosen.
    if (record && ((GetPosition() == -1 && !IsModified()) || Depot(record).Pays() == 0))
        Depot(record).SetPays(tx::parties::CompanyCountry());
    // Postcodes are looked up among the towns of the warehouse's country.
    if (record && m_postalCode)
        m_postalCode->m_country = record + Depot::kPaysOffset;
    ReferenceCard::RefreshControls();
    if (!record)
        return;
    // From here on the record exists; the calls below read it or depend on it.
    ShowInventory();
    SelectCountry();
    PresetAddressBook();
    // The main warehouse stays main until another one is made main.
    if (CWnd* principal = GetDlgItem(int(kPrincipal)))
        principal->EnableWindow(Depot(record).bPrincipal() == 0);
}

void CDepotView::SelectCountry() {
    if (GetRecordBuffer())
        tx::parties::SelectCountry(*this, kCountry, Depot(GetRecordBuffer()).Pays());
}

// Choosing the country the record already has leaves the card unmodified.
void CDepotView::OnCountryChosen() {
    const std::optional<int16_t> number = tx::parties::ChosenCountry(*this, kCountry);
    if (!number || !GetRecordBuffer())
        return;
    Depot warehouse(GetRecordBuffer());
    if (*number == warehouse.Pays())
        return;
    warehouse.SetPays(*number);
    // No binding reports this change, so the card is told here that it was modified.
    OnModification(kCountry, 0);
}

// The modification is recorded first and its result is returned in every case. The address book is
// then refreshed for any field. The town lookup runs only for the postcode, and when it yields a
// town both the city and the country in the record are replaced.
LRESULT CDepotView::OnFieldModified(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = OnModification(wParam, lParam);
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return result;
    PresetAddressBook();
    std::string city;
    int16_t country = 0;
    if (UINT(wParam) == kPostalCode && m_postalCode &&
        tx::parties::ChosenTown(*m_postalCode, Depot(record).CodePostal(), city, country)) {
        Depot(record).SetVille(city);
        Depot(record).SetPays(country);
        // The city was changed in the record behind its edit, which must be told to show it again.
        if (CWnd* cityEdit = GetDlgItem(int(kCity)))
            cityEdit->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
        SelectCountry();
    }
    return result;
}

// Gives the address book the contact name and e-mail as they stand in the record, saved or not.
void CDepotView::PresetAddressBook() {
    const unsigned char* record = GetRecordBuffer();
    if (record && m_addressBook.IsWindow())
        m_addressBook.SetRecipients({MailRecipient{RecordText(record, &Depot::Interlocuteur),
                                                   RecordText(record, &Depot::Email)}});
}

// The address book's command is recognised by its identifier in the low word and consumed here;
// every other command goes on to the base class.
BOOL CDepotView::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == CButtonAdrBook::kCmdRecipientsChosen) {
        TakeChosenAddress();
        return TRUE;
    }
    return ReferenceCard::OnCommand(wParam, lParam);
}

// An empty choice leaves the present e-mail address as it was. Otherwise the record is written
// before the edit is asked to redisplay, since the edit shows the record.
void CDepotView::TakeChosenAddress() {
    const Chaine address = m_addressBook.FirstAddress();
    unsigned char* record = GetRecordBuffer();
    if (!record || address.IsEmpty())
        return;
    Depot(record).SetEmail(address.c_str());
    if (CWnd* email = GetDlgItem(int(kEmail)))
        email->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
    OnModification(kEmail, 0);
}

// The message map sends a whole range of identifiers here. One that is not in kNumbers matches no
// entry, and a button whose number is empty opens no menu.
void CDepotView::OnPhoneButton(UINT id) {
    const unsigned char* record = GetRecordBuffer();
    for (auto [button, number] : kNumbers) {
        if (button != id || !record || RecordText(record, number).IsEmpty())
            continue;
        tx::windows::PhoneMenuRequest request;
        request.window = GetDlgItem(int(id));
        request.fromButton = request.window != nullptr;
        const QPoint cursor = QCursor::pos();
        request.cursor = CPoint{cursor.x(), cursor.y()};
        // This points into the record buffer and is not a copy, so the record must stay in place
        // while the menu uses it.
        request.contactBlock = reinterpret_cast<const char*>(record + Depot::kDonneesContactOffset);
        // For the mobile, the menu takes the number from the contact.
        if (id != kMobileButton)
            request.number = RecordText(record, number);
        request.country = Depot(const_cast<unsigned char*>(record)).Pays();
        tx::windows::ShowPhoneMenu(request);
    }
}

void CDepotView::OnMail() {
    if (const unsigned char* record = GetRecordBuffer())
        if (const Chaine address = RecordText(record, &Depot::Email); !address.IsEmpty())
            tx::parties::OpenMailAddress(this, address);
}

// The four values are given by position: country, town, postcode, then street address.
void CDepotView::OnLocate() {
    if (const unsigned char* record = GetRecordBuffer())
        tx::windows::ShowOnMap(this, {Depot(const_cast<unsigned char*>(record)).Pays(),
                                      RecordText(record, &Depot::Ville),
                                      RecordText(record, &Depot::CodePostal),
                                      RecordText(record, &Depot::Adresse)});
}

// Runs once the record is stored, and does nothing for a warehouse that is not the main one. The
// others are found through key 2 restricted to a mark of 1, so only marked warehouses are visited.
void CDepotView::OnRecordSaved() {
    const Depot saved(GetRecordBuffer());
    if (saved.bPrincipal() == 0)
        return;
    const Chaine code = tx::parties::FieldText(saved.Code());
    CDepot warehouses;
    const uint8_t principal = 1;
    warehouses.SetKeyRange(2, &principal, 1, nullptr, 0);
    bool moved = false;
    for (int32_t pos = warehouses.GetFirst(); pos >= 0; pos = warehouses.GetNext()) {
        // The warehouse just saved carries the mark too and is in the range; its code tells it
        // apart from the former main one.
        if (tx::parties::FieldText(warehouses.Rec().Code()) == code || !warehouses.Lock(pos))
            continue;
        warehouses.Rec().SetbPrincipal(0);
        warehouses.Update(pos);
        // Clearing the mark takes the updated warehouse out of the range being walked, so the
        // range is set again before the next one is fetched.
        warehouses.SetKeyRange(2, &principal, 1, nullptr, 0);
        moved = true;
    }
    warehouses.LoadListeDepots();
    // From now on this is the main warehouse, so the button is locked as RefreshControls would do.
    if (CWnd* box = GetDlgItem(int(kPrincipal)))
        box->EnableWindow(FALSE);
    // Saving the same main warehouse again moves no mark, which spares the long recalculation of
    // the items.
    if (moved)
        AfterMainWarehouseChanged(this);
}

void SetDefaultWarehouseRefresh(std::function<void()> refresh) {
    DefaultWarehouseRefresh() = std::move(refresh);
}

// The company's figures and the default warehouse are brought up to date before the items are
// recalculated. With a single warehouse the work ends before that last step.
void AfterMainWarehouseChanged(CWnd* parent) {
    if (CSociete* company = AppTables::Get().societe)
        company->CalcExtensions();
    if (const std::function<void()>& refresh = DefaultWarehouseRefresh())
        refresh();
    if (!AppTables::Get().PlusieursDepots())
        return;
    CProgressClient progress;
    // A progress window that cannot be created does not stop the work: the recalculation then gets
    // a null pointer, and there is no window to destroy.
    const bool shown = progress.Create(parent);
    if (shown)
        progress.SetCaption(tx::core::ResourceText(tx::res::ids::kProcessing).c_str());
    tx::upgrade::RecalcArticles(shown ? &progress : nullptr);
    if (shown)
        progress.DestroyWindow();
}

// The inventory key is checked before the right, so a warehouse without an inventory does nothing
// at all rather than announce a missing right.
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
    // While no opener is installed, the link has no effect.
    if (const InventoryOpener& open = InstalledInventoryOpener())
        open(key);
}
