/*
 * Runs the address page and the notes page of the representative card, both working on the record
 * buffer that the card holds. Most fields are bound to the record by dictionary variable; the
 * country, the status and an e-mail address picked from the address book are written by the code
 * here, which then tells the card of the change through RelayToCard. Reload brings the unbound
 * controls back in line with the record. The buffer is fetched afresh at each use, since it may be
 * absent or replaced.
 */
#include "cards/parties/RepresentantPages.h"
#include "cards/parties/PartyChoices.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/ReferenceCard.h"
#include "cards/parties/RepresentantView.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Representant.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "windows/CardView.h"
#include "windows/ControlTips.h"
#include "windows/InPlaceControl.h"
#include "windows/MapRequest.h"
#include "windows/PhoneMenuRequest.h"
#include "windows/controls/CompositeKeyEdits.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QSignalBlocker>

#include <string>
#include <string_view>
#include <vector>

namespace tx::parties {

namespace {

// kReprMail is the button that starts a message, while kReprEmail is the edit that holds the
// address.
enum : UINT {
    kReprAddress = 25125,
    kReprPostalCode = 25126,
    kReprCountry = 26864,
    kReprPhone = 26298,
    kReprFax = 26300,
    kReprMobile = 26301,
    kReprMail = 26303,
    kReprWebSite = 26304,
    kReprState = 26236,
    kReprMap = 26305,
    kReprPostalCodeLabel = 25277,
    kReprAddressBook = 25926,
    kReprEmail = 4604
};
// The address page's fields and their record variables; the handheld devices' box and password
// stay hidden.
struct ReprField {
    UINT id;
    uint32_t variable;
};
constexpr ReprField kReprAddressFields[] = {{25125, 9933},  {26872, 9935},  {25134, 11041},
                                            {25216, 11042}, {25960, 11043}, {4604, 11044},
                                            {25218, 11045}, {26372, 15417}, {26373, 59911}};
constexpr uint32_t kReprPostalCodeVariable = 9934;
// A text of the representative's record.
using ReprText = std::string_view (tx::rec::Representant::*)() const;
// The phone buttons and the record's numbers they call.
struct ReprNumber {
    UINT button;
    ReprText number;
};
constexpr ReprNumber kReprNumbers[] = {{kReprPhone, &tx::rec::Representant::Telephone},
                                       {kReprFax, &tx::rec::Representant::Fax},
                                       {kReprMobile, &tx::rec::Representant::Portable}};
// 26373 is in both lists, so it is masked and hidden; 26372 is masked but remains visible.
constexpr UINT kReprPasswords[] = {26372, 26373};
constexpr UINT kReprHandheld[] = {26024, 26405, 26373};
enum : int16_t { kReprActive = 0, kReprInactive = 1 };

Chaine RecordText(const unsigned char* record, ReprText text) {
    // The record class wants a writable pointer even for reading, hence the cast; nothing is
    // written here. The text is copied into a string first because a string_view need not end with
    // a zero byte, which c_str() guarantees.
    const tx::rec::Representant representative(const_cast<unsigned char*>(record));
    return Chaine(std::string((representative.*text)()).c_str());
}

// The postcode is sought among the towns of the representative's country.
const void* CountryField(const unsigned char* record) {
    // This is an address inside the record and not a copy of the number, so the lookup follows a
    // change of country by itself. It has to be renewed when the record buffer is another one, as
    // Reload does.
    return record ? record + tx::rec::Representant::kPaysOffset : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CRepAdresse, RecordPage)
ON_CBN_SELCHANGE(kReprCountry, OnCountryChosen)
ON_COMMAND_RANGE(kReprPhone, kReprMobile, OnPhoneButton)
ON_BN_CLICKED(kReprMail, OnMail)
ON_BN_CLICKED(kReprWebSite, OnWebSite)
ON_BN_CLICKED(kReprMap, OnLocate)
END_MESSAGE_MAP()

CRepAdresse::CRepAdresse(CRepresentantView& card) : RecordPage(card, 4334) {}

BOOL CRepAdresse::OnInitDialog() {
    RecordPage::OnInitDialog();
    for (const ReprField& field : kReprAddressFields)
        BindRecordEdit(field.id, field.variable);
    // m_postalCode is set only when the edit was made and its lookup bound, so the other methods
    // test it before using the lookup.
    if (auto* postalCode =
            BindRecordControl<EEditComboCP>(kReprPostalCode, kReprPostalCodeVariable);
        postalCode && BindPostalLookup(*postalCode, CountryField(m_view.GetRecordBuffer())))
        m_postalCode = postalCode;
    ShowCountries(*this, kReprCountry);
    for (const ReprNumber& number : kReprNumbers)
        tx::windows::SetItemTip(*this, number.button, tx::res::ids::kComposerNumero);
    tx::windows::SetItemTip(*this, kReprMail, tx::res::ids::kLancerMessagerie);
    tx::windows::SetItemTip(*this, kReprWebSite, tx::res::ids::kLancerNavigateur);
    tx::windows::SetItemTip(*this, kReprMap, tx::res::ids::kGeolocalisation);
    // The postcode is a plain label unless the map can show the address.
    const bool map = tx::windows::IsMapInstalled();
    if (CWnd* label = GetDlgItem(int(kReprPostalCodeLabel)))
        label->ShowWindow(map ? SW_HIDE : SW_SHOW);
    if (CWnd* button = GetDlgItem(int(kReprMap)))
        button->ShowWindow(map ? SW_SHOW : SW_HIDE);
    // The address book button is made only if the template has its place, which is why
    // PresetAddressBook checks that it is a window.
    if (GetDlgItem(int(kReprAddressBook)))
        tx::windows::CreateInPlaceOf(m_addressBook, *this, kReprAddressBook);
    SelectCountry();
    BindRecordCheck(26024, 52501);
    // Masking and hiding come after the bindings, so they act on the edits now standing on the
    // page and not on the template controls they replaced. An item that is missing or is no
    // QLineEdit is passed over.
    for (const UINT id : kReprPasswords)
        if (CWnd* edit = GetDlgItem(int(id)))
            if (auto* line = qobject_cast<QLineEdit*>(edit->GetWidget()))
                line->setEchoMode(QLineEdit::Password);
    for (const UINT id : kReprHandheld)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_HIDE);
    return TRUE;
}

void CRepAdresse::Reload() {
    // The lookup gets the new record's country before the base class reloads the controls, so it
    // does not read the former buffer meanwhile.
    if (m_postalCode)
        m_postalCode->m_country = CountryField(m_view.GetRecordBuffer());
    RecordPage::Reload();
    SelectCountry();
    PresetAddressBook();
}

void CRepAdresse::PresetAddressBook() {
    const unsigned char* record = m_view.GetRecordBuffer();
    if (record == nullptr || !m_addressBook.IsWindow())
        return;
    Chaine name = RecordText(record, &tx::rec::Representant::Prenom);
    // First name "A" and last name "B" give "A B"; if one of them is empty the other stands alone,
    // with no stray blank.
    if (const Chaine last = RecordText(record, &tx::rec::Representant::Nom); !last.IsEmpty())
        name = name.IsEmpty() ? last : name + " " + last;
    m_addressBook.SetRecipients(
        {MailRecipient{name, RecordText(record, &tx::rec::Representant::Email)}});
}

BOOL CRepAdresse::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == CButtonAdrBook::kCmdRecipientsChosen) {
        TakeChosenAddress();
        return TRUE;
    }
    return RecordPage::OnCommand(wParam, lParam);
}

// An empty choice leaves the record's address as it is. Otherwise the address goes into the
// record, is redisplayed, and is reported under the id of the e-mail edit, as a typed change would
// be.
void CRepAdresse::TakeChosenAddress() {
    const Chaine address = m_addressBook.FirstAddress();
    unsigned char* record = m_view.GetRecordBuffer();
    if (record == nullptr || address.IsEmpty())
        return;
    tx::rec::Representant(record).SetEmail(address.c_str());
    Redisplay();
    RelayToCard(tx::windows::kMsgFieldModified, kReprEmail, 0);
}

void CRepAdresse::OnLocate() {
    if (const unsigned char* record = m_view.GetRecordBuffer()) {
        const tx::rec::Representant representative(const_cast<unsigned char*>(record));
        tx::windows::ShowOnMap(this, {representative.Pays(),
                                      RecordText(record, &tx::rec::Representant::Ville),
                                      RecordText(record, &tx::rec::Representant::CodePostal),
                                      RecordText(record, &tx::rec::Representant::Adresse)});
    }
}

void CRepAdresse::SelectCountry() {
    if (m_view.GetRecordBuffer())
        tx::parties::SelectCountry(*this, kReprCountry,
                                   tx::rec::Representant(m_view.GetRecordBuffer()).Pays());
}

void CRepAdresse::OnCountryChosen() {
    const std::optional<int16_t> number = ChosenCountry(*this, kReprCountry);
    if (!number || !m_view.GetRecordBuffer())
        return;
    tx::rec::Representant representative(m_view.GetRecordBuffer());
    // Choosing the country already stored is not a change, and the card is not told of one.
    if (*number == representative.Pays())
        return;
    representative.SetPays(*number);
    RelayToCard(tx::windows::kMsgFieldModified, kReprCountry, 0);
}

LRESULT CRepAdresse::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    // The change may concern the name or the e-mail address, so the address book's recipient is
    // prepared again after each one.
    PresetAddressBook();
    unsigned char* record = m_view.GetRecordBuffer();
    std::string city;
    int16_t country = 0;
    // The city and country are filled in only when the postal code in the record is that of the
    // town the lookup stands on. For any other code, what the user entered for them is kept.
    if (UINT(wParam) == kReprPostalCode && record && m_postalCode &&
        ChosenTown(*m_postalCode, tx::rec::Representant(record).CodePostal(), city, country)) {
        tx::rec::Representant(record).SetVille(city);
        tx::rec::Representant(record).SetPays(country);
        Redisplay();
        // The country list is not a bound control, so it needs its own update besides Redisplay.
        SelectCountry();
    }
    return result;
}

void CRepAdresse::OnPhoneButton(UINT id) {
    const unsigned char* record = m_view.GetRecordBuffer();
    for (const ReprNumber& number : kReprNumbers) {
        // The message map sends a whole range of ids here, including 26299, which has no entry in
        // the table. Such an id opens no menu, nor does a button whose number is empty.
        if (number.button != id || !record || RecordText(record, number.number).IsEmpty())
            continue;
        tx::windows::PhoneMenuRequest request;
        request.window = GetDlgItem(int(id));
        request.fromButton = request.window != nullptr;
        const QPoint cursor = QCursor::pos();
        request.cursor = CPoint{cursor.x(), cursor.y()};
        request.number = RecordText(record, number.number);
        request.partyName = RecordText(record, &tx::rec::Representant::Nom);
        request.country = tx::rec::Representant(const_cast<unsigned char*>(record)).Pays();
        tx::windows::ShowPhoneMenu(request);
    }
}

void CRepAdresse::OnMail() {
    OpenTyped(&tx::rec::Representant::Email, &OpenMailAddress);
}

void CRepAdresse::OnWebSite() {
    OpenTyped(&tx::rec::Representant::SiteWeb, &OpenWebAddress);
}

// The mail and web buttons share this: `text` picks the field of the record and `open` the way to
// open it. Nothing happens without a record or when the field is empty.
void CRepAdresse::OpenTyped(ReprText text, bool (*open)(CWnd*, const Chaine&)) {
    if (const unsigned char* record = m_view.GetRecordBuffer())
        if (const Chaine address = RecordText(record, text); !address.IsEmpty())
            open(this, address);
}

CRepInfos::CRepInfos(CRepresentantView& card, CMemos& memo, bool& shown)
    : NotesPage(card, 4008, memo, shown) {}

BOOL CRepInfos::OnInitDialog() {
    NotesPage::OnInitDialog();
    if (QComboBox* states = FormCombo(*this, kReprState)) {
        ChoiceList list;
        list.AddItem(tx::core::ResourceText(tx::res::ids::kEtatActif), kReprActive);
        list.AddItem(tx::core::ResourceText(tx::res::ids::kEtatInactif), kReprInactive);
        FillFormCombo(*states, list);
        // Qt emits activated only for a choice made by the user, so selecting an entry from code
        // does not write to the record. The combo box is also the connection's context, which ends
        // the connection when it is destroyed.
        QObject::connect(states, &QComboBox::activated, states, [this, states](int) {
            tx::rec::Representant(m_view.GetRecordBuffer())
                .SetStatut(states->currentData().toInt() == kReprInactive ? kReprInactive
                                                                          : kReprActive);
            RelayToCard(tx::windows::kMsgFieldModified, kReprState, 0);
        });
    }
    // The status can be selected only once the list is filled, because Reload finds the entry by
    // its data.
    Reload();
    return TRUE;
}

void CRepInfos::Reload() {
    NotesPage::Reload();
    QComboBox* states = FormCombo(*this, kReprState);
    if (!states || !m_view.GetRecordBuffer())
        return;
    // The signals are held back while the record is shown, so that displaying a status is not
    // taken for a change of it.
    const QSignalBlocker quiet(states);
    // Any stored value other than 1 is shown as active.
    const bool inactive = tx::rec::Representant(m_view.GetRecordBuffer()).Statut() == kReprInactive;
    states->setCurrentIndex(states->findData(inactive ? kReprInactive : kReprActive));
}

} // namespace tx::parties
