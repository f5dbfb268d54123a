#include "cards/parties/PartyAddressPage.h"

#include "cards/parties/ClientView.h"
#include "cards/parties/PageListMenu.h"
#include "cards/parties/PartyChoices.h"
#include "cards/parties/ReferenceCard.h"
#include "resources/StringIds.h"
#include "windows/ControlTips.h"
#include "windows/InPlaceControl.h"
#include "windows/MapRequest.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/DataListCtrl.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <cstring>

namespace tx::parties {

namespace {

enum : UINT {
    kAddressUndeliverable = 26682,
    kAddressPrincipal = 26680,
    kAddressListPlace = 27208,
    kAddressCountry = 26864,
    // "Code Postal  :", which shows the address on the map.
    kAddressMapLink = 26305,
    kAddressMenu = 20635
};
constexpr UINT kAddressMenuCommands[] = {PartyAddressPage::kAdd, PartyAddressPage::kSave,
                                         PartyAddressPage::kDelete};
constexpr uint32_t kAddressListColumns[] = {31102, 31103, 31104};
constexpr AddressPageIds kCustomerAddressIds{4188,  26727, 26733, 26974, 26858,
                                             26859, 26850, 27655, 27656};

using AddressRec = tx::rec::Adresses;

// A postal code looked up among the towns that says when its text changes, typed or pasted.
class PostalCodeEdit : public EEditComboCP {
public:
    std::function<void()> onTyped;

protected:
    void OnTextChanged() override {
        EEditComboCP::OnTextChanged();
        if (onTyped && !EControl::g_LockNotify)
            onTyped();
    }
};

// Insert and Delete in the list of addresses add and delete an address; no shortcut of the card
// takes them from the list.
class AddressListKeys : public QObject {
public:
    AddressListKeys(QObject* list, PartyAddressPage& page) : QObject(list), m_page(page) {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Insert && key != Qt::Key_Delete)
            return QObject::eventFilter(watched, event);
        event->accept();
        if (type == QEvent::KeyPress && m_page.IsListCommandEnabled(key == Qt::Key_Insert))
            m_page.RunCommand(key == Qt::Key_Insert ? PartyAddressPage::kAdd
                                                    : PartyAddressPage::kDelete);
        return true;
    }

private:
    PartyAddressPage& m_page;
};

} // namespace

PartyAddressPage::PartyAddressPage(CFichiersView& view, PartyCard& party, const AddressPageIds& ids)
    : RecordPage(view, ids.templateId), m_party(party), m_ids(ids) {}
PartyAddressPage::~PartyAddressPage() = default;

CCliAdresse::CCliAdresse(CClientView& card) : PartyAddressPage(card, card, kCustomerAddressIds) {}

BOOL PartyAddressPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    for (Kind kind : {kBilling, kDelivery}) {
        const UINT id = kind == kBilling ? m_ids.kindOnePostal : m_ids.kindZeroPostal;
        auto* postal = BindBufferText<PostalCodeEdit>(
            id, reinterpret_cast<char*>(Buffer(kind)) + AddressRec::kCodePostalOffset,
            AddressRec::kCodePostalWidth);
        if (!postal)
            continue;
        // A postal code is sought among the towns of its address's country.
        postal->m_country =
            reinterpret_cast<const int16_t*>(Buffer(kind) + AddressRec::kPaysOffset);
        BindPostalLookup(*postal, CompanyCountry());
        postal->onTyped = [this] { Typed(); };
        m_postal[kind] = postal;
    }
    m_text = BindBufferEdit(m_ids.text,
                            reinterpret_cast<char*>(Buffer(kBilling)) + AddressRec::kAdresseOffset,
                            AddressRec::kAdresseWidth);
    m_city = BindBufferEdit(m_ids.city,
                            reinterpret_cast<char*>(Buffer(kBilling)) + AddressRec::kVilleOffset,
                            AddressRec::kVilleWidth);
    m_undeliverable =
        BindBufferFlag(kAddressUndeliverable, Buffer(kBilling) + AddressRec::kIncompleteOffset);
    m_principal = BindBufferFlag(kAddressPrincipal, Buffer(kBilling) + AddressRec::kDefautOffset);
    for (PageEdit* edit : {m_text, m_city})
        if (edit)
            edit->onTyped = [this] { Typed(); };
    {
        m_list = std::make_unique<EDataListCtrl>();
        tx::windows::CreateInPlaceOf(*m_list, *this, kAddressListPlace);
        m_list->SetColumns(
            &m_party.Copies().addresses,
            std::vector<uint32_t>(std::begin(kAddressListColumns), std::end(kAddressListColumns)));
        if (auto* tree = qobject_cast<QTreeWidget*>(m_list->GetWidget())) {
            new AddressListKeys(tree, *this);
            QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree,
                             [this] { OnRowSelected(); });
        }
        ConnectPageListMenu(
            *m_list, kAddressMenu, kAddressMenuCommands,
            [this](UINT id) { return IsCommandEnabled(id); }, m_view);
    }
    tx::windows::SetItemTip(*this, kAddressMapLink, tx::res::ids::kGeolocalisation);
    ShowCountries(*this, kAddressCountry);
    CheckOne({m_ids.kindOneRadio, m_ids.kindZeroRadio}, m_ids.kindOneRadio);
    Reload();
    return TRUE;
}

BOOL PartyAddressPage::OnKillActive() {
    SavePending();
    return RecordPage::OnKillActive();
}

void PartyAddressPage::Restrict(Kind kind) {
    m_party.Copies().addresses.SetRangeType(m_party.Code(), m_party.Copies().Owner(), kind);
}

int32_t PartyAddressPage::FirstPrincipal(Kind kind, int32_t except) {
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    Restrict(kind);
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (copy.Rec().Defaut() && pos != except)
            return pos;
    return -1;
}

void PartyAddressPage::ClearBuffer(Kind kind) {
    std::memset(Buffer(kind), 0, AddressRec::kBufferLength);
    Address(kind).SetPays(PartyWorkCopies::BlockCountry(m_view.GetRecordBuffer(), kind));
}

void PartyAddressPage::Reload() {
    if (!IsWindow() || !m_view.GetRecordBuffer())
        return;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    for (Kind kind : {kBilling, kDelivery}) {
        m_new[kind] = m_modified[kind] = false;
        m_pos[kind] = FirstPrincipal(kind);
        if (m_pos[kind] < 0) {
            Restrict(kind);
            m_pos[kind] = copy.GetFirst();
        }
        if (m_pos[kind] >= 0 && copy.RePos(m_pos[kind]) >= 0)
            std::memcpy(Buffer(kind), copy.GetBuffer(), AddressRec::kBufferLength);
        else {
            m_pos[kind] = -1;
            ClearBuffer(kind);
            // A new customer's first addresses are its principal ones.
            Address(kind).SetDefaut(m_view.GetPosition() == -1 ? 1 : 0);
        }
    }
    BindKind(m_shown);
}

void PartyAddressPage::BindKind(Kind kind) {
    m_shown = kind;
    char* buffer = reinterpret_cast<char*>(Buffer(kind));
    if (m_text)
        m_text->Bind(kTypeZString, buffer + AddressRec::kAdresseOffset, AddressRec::kAdresseWidth);
    if (m_city)
        m_city->Bind(kTypeZString, buffer + AddressRec::kVilleOffset, AddressRec::kVilleWidth);
    if (m_undeliverable)
        m_undeliverable->Bind(kTypeUInt8, Buffer(kind) + AddressRec::kIncompleteOffset, 1);
    if (m_principal)
        m_principal->Bind(kTypeUInt8, Buffer(kind) + AddressRec::kDefautOffset, 1);
    for (Kind k : {kBilling, kDelivery})
        if (m_postal[k])
            m_postal[k]->ShowWindow(k == kind ? SW_SHOW : SW_HIDE);
    if (CWnd* group = GetDlgItem(m_ids.kindOneGroup))
        group->ShowWindow(kind == kBilling ? SW_SHOW : SW_HIDE);
    if (CWnd* group = GetDlgItem(m_ids.kindZeroGroup))
        group->ShowWindow(kind == kDelivery ? SW_SHOW : SW_HIDE);
    CheckOne({m_ids.kindOneRadio, m_ids.kindZeroRadio},
             kind == kBilling ? m_ids.kindOneRadio : m_ids.kindZeroRadio);
    SelectCountry(*this, kAddressCountry, Address(kind).Pays());
    Redisplay();
    FillList();
}

void PartyAddressPage::FillList() {
    Restrict(m_shown);
    if (!m_list)
        return;
    m_filling = true;
    m_list->Fill();
    PUniqueT<int> selected;
    if (m_pos[m_shown] >= 0)
        selected.Add(m_pos[m_shown]);
    m_list->SetSelected(selected);
    m_filling = false;
}

void PartyAddressPage::OnRowSelected() {
    if (m_filling || !m_list)
        return;
    const PUniqueT<int> selected = m_list->GetSelected();
    if (selected.GetSize() == 0 || selected[0] == m_pos[m_shown])
        return;
    // What was being typed is kept before another address is shown.
    const int32_t chosen = selected[0];
    SaveAddress(m_shown);
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    if (copy.RePos(chosen) < 0)
        return;
    m_pos[m_shown] = chosen;
    std::memcpy(Buffer(m_shown), copy.GetBuffer(), AddressRec::kBufferLength);
    m_new[m_shown] = m_modified[m_shown] = false;
    BindKind(m_shown);
}

bool PartyAddressPage::IsListCommandEnabled(bool add) const {
    if (m_new[m_shown] || m_modified[m_shown])
        return false;
    return add || (m_list && m_list->GetSelected().GetSize() > 0);
}

BOOL PartyAddressPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The kind radios differ from one card's template to the other's.
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == m_ids.kindOneRadio || id == m_ids.kindZeroRadio)) {
        OnRadio(id);
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kAddressCountry) {
        OnCountryChosen();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == kAddressMapLink) {
        ShowOnMap();
        return TRUE;
    }
    return RecordPage::OnCommand(wParam, lParam);
}

LRESULT PartyAddressPage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == (m_shown == kBilling ? m_ids.kindOnePostal : m_ids.kindZeroPostal))
        TownChosen();
    return result;
}

void PartyAddressPage::TownChosen() {
    std::string city;
    int16_t country = 0;
    if (!m_postal[m_shown] ||
        !ChosenTown(*m_postal[m_shown], Address(m_shown).CodePostal(), city, country))
        return;
    AddressRec shown = Address(m_shown);
    shown.SetVille(city);
    shown.SetPays(country);
    // A new party's other address takes the same town while it has none of its own.
    const Kind other = m_shown == kBilling ? kDelivery : kBilling;
    if (m_view.GetPosition() == -1 && m_pos[other] < 0 && Address(other).CodePostal().empty()) {
        AddressRec copy = Address(other);
        copy.SetCodePostal(shown.CodePostal());
        copy.SetVille(city);
        copy.SetPays(country);
        m_new[other] = true;
    }
    Typed();
    Redisplay();
    m_party.BillingTownChosen(Address(kBilling).Pays(), Address(kBilling).CodePostal());
}

void PartyAddressPage::OnRadio(UINT id) {
    const Kind kind = id == m_ids.kindOneRadio ? kBilling : kDelivery;
    if (kind == m_shown)
        return;
    SaveAddress(m_shown);
    BindKind(kind);
}

void PartyAddressPage::OnCountryChosen() {
    const std::optional<int16_t> country = ChosenCountry(*this, kAddressCountry);
    // The delivery address is changed only once the card is being edited.
    const bool allowed = m_shown == kBilling || m_view.IsModified();
    if (!country || !allowed || *country == Address(m_shown).Pays()) {
        SelectCountry(*this, kAddressCountry, Address(m_shown).Pays());
        return;
    }
    Address(m_shown).SetPays(*country);
    Typed();
}

void PartyAddressPage::ShowKind(Kind kind) {
    OnRadio(kind == kBilling ? m_ids.kindOneRadio : m_ids.kindZeroRadio);
}

void PartyAddressPage::Typed() {
    if (!m_new[m_shown] && !m_modified[m_shown])
        (m_pos[m_shown] >= 0 ? m_modified : m_new)[m_shown] = true;
    m_view.SetModified(TRUE);
}

bool PartyAddressPage::IsPending(Kind kind) const {
    if (!m_new[kind] && !m_modified[kind])
        return false;
    const AddressRec address(const_cast<unsigned char*>(m_buffers[kind].bytes.data()));
    return !address.Adresse().empty() || !address.CodePostal().empty() || !address.Ville().empty();
}

void PartyAddressPage::NewAddress() {
    SaveAddress(m_shown);
    m_pos[m_shown] = -1;
    ClearBuffer(m_shown);
    m_new[m_shown] = true;
    BindKind(m_shown);
    m_view.SetModified(TRUE);
    if (m_text)
        m_text->SetFocus();
}

bool PartyAddressPage::SaveAddress(Kind kind) {
    // The text being typed counts, as leaving the field would take it.
    for (EEdit* edit : std::initializer_list<EEdit*>{m_text, m_city, m_postal[kind]})
        if (edit && kind == m_shown)
            edit->ValidateOnLeave(edit);
    if (!m_new[kind] && !m_modified[kind])
        return true;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    const CardStamp& stamp = m_party.Copies().Stamp();
    if (m_modified[kind] && m_pos[kind] >= 0 && copy.RePos(m_pos[kind]) >= 0) {
        std::memcpy(copy.GetBuffer(), Buffer(kind), AddressRec::kBufferLength);
        if (copy.Update(m_pos[kind]) < 0)
            return false;
    } else {
        if (!IsPending(kind))
            return true;
        AddressRec address = Address(kind);
        address.SetTypeTiers(m_party.Copies().Owner());
        address.SetCodeTiers(m_party.Code());
        address.SetTypeAdresse(kind);
        address.SetDateModif(stamp.date);
        address.SetHeureModif(stamp.RecordTime());
        std::memcpy(copy.GetBuffer(), Buffer(kind), AddressRec::kBufferLength);
        const int32_t pos = copy.Insert();
        if (pos < 0)
            return false;
        m_pos[kind] = pos;
    }
    std::memcpy(Buffer(kind), copy.GetBuffer(), AddressRec::kBufferLength);
    if (Address(kind).Defaut()) {
        const int32_t previous = FirstPrincipal(kind, m_pos[kind]);
        if (previous >= 0 && copy.RePos(previous) >= 0) {
            copy.Rec().SetDefaut(0);
            copy.Update(previous);
        }
    }
    m_new[kind] = m_modified[kind] = false;
    if (kind == m_shown)
        FillList();
    return true;
}

bool PartyAddressPage::SavePending() {
    if (!IsWindow())
        return true;
    CopyFirstAddress();
    const bool delivery = SaveAddress(kDelivery);
    return SaveAddress(kBilling) && delivery;
}

void PartyAddressPage::CopyFirstAddress() {
    if (m_view.GetPosition() != -1)
        return;
    if (m_text)
        m_text->ValidateOnLeave(m_text);
    const Kind other = m_shown == kBilling ? kDelivery : kBilling;
    if (!Address(m_shown).Adresse().empty() && Address(other).Adresse().empty() &&
        m_pos[other] < 0) {
        Address(other).SetAdresse(Address(m_shown).Adresse());
        m_new[other] = true;
    }
}

bool PartyAddressPage::IsCommandEnabled(UINT id) const {
    if (id == kSave)
        return IsWindow() && IsPending(m_shown);
    return IsWindow() && IsWindowVisible() && IsListCommandEnabled(id == kAdd);
}

void PartyAddressPage::ShowOnMap() {
    // The address being typed is the one shown.
    for (PageEdit* edit : {m_text, m_city})
        if (edit)
            edit->ValidateOnLeave(edit);
    const AddressRec address = Address(m_shown);
    const auto text = [](std::string_view v) { return Chaine(v.data(), int(v.size())); };
    tx::windows::ShowOnMap(this, {address.Pays(), text(address.Ville()), text(address.CodePostal()),
                                  text(address.Adresse())});
}

void PartyAddressPage::RunCommand(UINT id) {
    if (id == kAdd)
        NewAddress();
    else if (id == kSave)
        SaveAddress(Shown());
    else
        DeleteSelected();
}

void PartyAddressPage::DeleteSelected() {
    if (!m_list || m_new[m_shown] || m_modified[m_shown])
        return;
    const PUniqueT<int> selected = m_list->GetSelected();
    if (selected.GetSize() == 0)
        return;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    const int32_t pos = selected[0];
    if (copy.RePos(pos) < 0 || !copy.IsSupprimable(this, true, true) || !copy.DeleteOne(pos))
        return;
    m_pos[m_shown] = -1;
    Restrict(m_shown);
    const int32_t next = copy.GetFirst();
    if (next >= 0) {
        m_pos[m_shown] = next;
        std::memcpy(Buffer(m_shown), copy.GetBuffer(), AddressRec::kBufferLength);
    } else {
        ClearBuffer(m_shown);
    }
    BindKind(m_shown);
    m_view.SetModified(TRUE);
}

} // namespace tx::parties
