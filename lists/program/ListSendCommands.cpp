// The commands that send one selected record out of its list: the address of a customer or
// supplier to the map ("Géolocalisation", 20303), a contact's numbers to the phone menu
// ("Composer le N° de téléphone", "... de fax", "... de portable", 20187 to 20189) and
// "Envoyer un sms" (20776).
#include "lists/program/ProgramList.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "platform/engine/EDataTable.h"
#include "tables/base/AppTables.h"
#include "windows/MapRequest.h"
#include "windows/PhoneMenuRequest.h"

#include <QCursor>

namespace {

// The list of SMS messages, known by its dictionary id only.
constexpr uint32_t kSmsTable = 27505;
constexpr UINT kDialPhone = 20187, kDialFax = 20188;

// The contact's number each dialling command asks for.
uint32_t DialledNumber(UINT id) {
    using tx::rec::Contacts;
    return id == kDialPhone ? Contacts::kTelephoneOffset
           : id == kDialFax ? Contacts::kTelecopieOffset
                            : Contacts::kPortableOffset;
}

// The billing address of a customer, the ordering address of a supplier.
tx::windows::MapRequest MapRequestOf(uint32_t table, unsigned char* record) {
    if (table == tx::rec::Client::kTable) {
        const tx::rec::Client customer(record);
        return {customer.PaysFact(), TexteChamp(customer.VilleFact()),
                TexteChamp(customer.CodePostalFact()), TexteChamp(customer.LignesAdresseFact(0))};
    }
    const tx::rec::Fourn supplier(record);
    return {supplier.PaysCommande(), TexteChamp(supplier.VilleCommande()),
            TexteChamp(supplier.CodePostalCommande()),
            TexteChamp(supplier.LignesAdresseCommande(0))};
}

} // namespace

bool CBrowseViewTarlen::CanGeolocate() {
    return IsPartyList() && SelectionCount() == 1 && tx::windows::IsMapInstalled();
}

void CBrowseViewTarlen::OnGeolocate() {
    if (!CanGeolocate() || Grid().GetSelectedPositions().empty() ||
        m_table->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    tx::windows::ShowOnMap(this, MapRequestOf(m_tableId, m_table->GetBuffer()));
}

void CBrowseViewTarlen::OnUpdateGeolocate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanGeolocate());
}

bool CBrowseViewTarlen::CanDial() {
    return IsReady() && m_tableId == tx::rec::Contacts::kTable && SelectionCount() == 1;
}

void CBrowseViewTarlen::OnDial(UINT id) {
    if (!CanDial() || m_table->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    tx::windows::PhoneMenuRequest request =
        tx::windows::ContactPhoneRequest(m_table->GetBuffer(), DialledNumber(id));
    request.window = this;
    const QPoint cursor = QCursor::pos();
    request.cursor = CPoint{cursor.x(), cursor.y()};
    tx::windows::ShowPhoneMenu(request);
}

void CBrowseViewTarlen::OnUpdateDial(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanDial());
}

void CBrowseViewTarlen::OnSms() {
    // The list only offers the command; nothing is sent from here.
}

void CBrowseViewTarlen::OnUpdateSms(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_tableId == kSmsTable && SelectionCount() > 0);
}
