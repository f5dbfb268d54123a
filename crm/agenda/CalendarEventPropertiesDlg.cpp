// The event properties dialog over the calendar's event and the record's own fields.
#include "crm/agenda/CalendarEventPropertiesDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "crm/ActionLabels.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarDialogControls.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarRecurrenceDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/calendar/Recurrence.h"
#include "resources/StringIds.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CContacts.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupDialog.h"

#include <algorithm>
#include <cstring>

namespace tx::crm {

namespace {

namespace ids = tx::res::ids;
using CalendarEvent = tx::ui::calendar::Event;

// Kind 3 is handled as a customer throughout: TakeContact, ShowContact and ChooseParty all put it
// on the customer side, and only 2 selects the supplier tables.
constexpr uint8_t kPartyCustomer = 0, kPartySupplier = 2, kPartyAnyCustomer = 3;
// The order counts: OnInitDialog fills the action list in this order and then selects item 0 for
// kind 1 and item 1 for everything else.
constexpr int16_t kAgendaActionKinds[] = {1, 2};
// In minutes, as FormatTimeDuration takes them and as the event's reminderMinutes keeps them.
constexpr int32_t kReminderDelays[] = {0, 5, 15, 30, 60};
constexpr uint32_t kPartyBlockOffset = 12; // a contact's or address's data after its key
// Byte widths of the contact and address blocks inside the event's record. Each copy and each
// clearing of a block uses them, so they must not exceed the record's fields or the source
// record's data after its key.
constexpr uint32_t kEventContactWidth = 462, kEventAddressWidth = 147;
// Where the contact's name starts within the copied block: its offset in the full contact record
// less the 12 bytes of key that the copy leaves out.
constexpr uint32_t kContactNameInBlock =
    tx::rec::Contacts::kInterlocuteurOffset - kPartyBlockOffset;
constexpr int kCleContactNom = 6; // the contacts' key on owner and name
constexpr int kCleAdresseNom = 0; // the addresses' key on owner, kind and text
constexpr uint8_t kBillingAddresses = 1;
// The supplier's order and pick-up addresses, each an address block of its record.
constexpr uint32_t kSupplierOrderAddress = 63, kSupplierPickUpAddress = 210;
// The position in this table is the busy status itself: the list's selected index is set from
// busyStatus and stored back into it, so a text that moves would change the meaning of the saved
// value.
constexpr uint32_t kBusyTexts[] = {ids::kAgendaLibre, ids::kAgendaProvisoire, ids::kAgendaOccupe,
                                   ids::kAgendaAbsent};

// Drops seconds and milliseconds, which the dialog's HH:mm fields could not show: 14:37:52 becomes
// 14:37.
QDateTime MinuteOf(const QDateTime& moment) {
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute()));
}

} // namespace

// Settles the store and the event before any window exists. A store passed in wins, then the one
// behind the control's selection, then the event's own. Without an event, the store makes one
// numbered 0, or a detached one is made, so m_event is never null afterwards. Only a new event
// gets default times and owner; an existing one keeps its values.
CCalendarEventPropertiesDlg::CCalendarEventPropertiesDlg(tx::ui::calendar::CalendarControl* control,
                                                         bool isNew,
                                                         tx::ui::calendar::CalendarData* data,
                                                         CWnd* parent,
                                                         tx::ui::calendar::EventPtr event)
    : CDialog(kTemplate, parent), m_control(control), m_data(data), m_event(std::move(event)),
      m_new(isNew) {
    if (m_data == nullptr && m_control != nullptr && m_control->GetSelection().valid)
        m_data = m_control->GetResourceProvider(m_control->GetSelection().resource).get();
    if (m_data == nullptr && m_event)
        m_data = m_event->GetDataProvider();
    if (!m_event && m_data != nullptr)
        m_event = m_data->CreateNewEvent(0);
    if (!m_event)
        m_event = std::make_shared<CalendarEvent>(nullptr, 0);
    if (m_new) {
        m_record.InitBuffer();
        const tx::ui::calendar::Selection* selection =
            m_control && m_control->GetSelection().valid ? &m_control->GetSelection() : nullptr;
        // A selection may have been dragged backwards, so its two ends are put in order: from
        // 11:00 up to 09:00 gives an event from 09:00 to 11:00.
        if (selection != nullptr) {
            m_event->start = std::min(selection->start, selection->end);
            m_event->end = std::max(selection->start, selection->end);
            m_event->allDay = selection->allDay;
            m_event->scheduleId = m_control->GetResourceSchedule(selection->resource);
            if (!selection->allDay)
                m_event->busyStatus = tx::ui::calendar::kBusy;
        } else {
            // With no selection the event starts at the current minute and lasts one hour, and it
            // belongs to the logged-in user when logins are in use.
            m_event->start = MinuteOf(QDateTime::currentDateTime());
            m_event->end = m_event->start.addSecs(3600);
            if (CCalendarGlobals::LoginActive())
                m_event->scheduleId =
                    CCalendarGlobals::ScheduleIdFromUser(CCalendarGlobals::CurrentUser());
        }
    }
}

CCalendarEventPropertiesDlg::~CCalendarEventPropertiesDlg() = default;

// The kind and the code must be in the record before TakeContact runs, since it looks up the
// party's first contact from them when `contact` is null. The code is cut to one character less
// than the field's width.
void CCalendarEventPropertiesDlg::SetParty(uint8_t partyKind, std::string_view code,
                                           const unsigned char* contact, int16_t actionKind) {
    auto r = m_record.Rec();
    r.SetbFournisseur(partyKind);
    r.SetCodeTiers(code.substr(0, tx::rec::CalendarEvents::kCodeTiersWidth - 1));
    r.SetTypeAction(actionKind);
    TakeContact(contact);
}

// Copies a contact and its address into the record as raw blocks. Both blocks are cleared first,
// so a party without contacts, or a contact without an address, leaves nothing of the previous
// party behind. `contact` must point to a whole contact record, key included.
void CCalendarEventPropertiesDlg::TakeContact(const unsigned char* contact) {
    auto r = m_record.Rec();
    std::memset(r.BlocContact(), 0, kEventContactWidth);
    std::memset(r.BlocAdresse(), 0, kEventAddressWidth);
    // Declared outside the branch because `contact` may come to point into this table's buffer,
    // which has to outlive the copy and the address search below.
    CContacts contacts;
    if (contact == nullptr) {
        const int32_t pos = r.bFournisseur() == kPartySupplier
                                ? contacts.GetFirstFournIndex8(r.CodeTiers())
                                : contacts.GetFirstClientIndex8(r.CodeTiers());
        if (pos < 0)
            return;
        contact = contacts.GetBuffer();
    }
    std::memcpy(r.BlocContact(), contact + kPartyBlockOffset, kEventContactWidth);
    CAdresses addresses;
    if (addresses.GetFirstFromRecord(contact) >= 0)
        std::memcpy(r.BlocAdresse(), addresses.GetBuffer() + kPartyBlockOffset, kEventAddressWidth);
}

// Takes the code as the party's new identity and replaces contact and address by that party's
// first ones. From here on m_partyChosen lets OnContactChosen offer the contact's own address;
// until the party changes in this dialog, choosing another contact leaves the address alone
// without a question.
void CCalendarEventPropertiesDlg::OnCodeTyped() {
    auto r = m_record.Rec();
    const std::string code = GetDlgItemText(kCode);
    r.SetCodeTiers(std::string_view(code).substr(0, tx::rec::CalendarEvents::kCodeTiersWidth - 1));
    m_partyChosen = true;
    TakeContact(nullptr);
    ShowContact();
}

void CCalendarEventPropertiesDlg::ShowContact() {
    auto r = m_record.Rec();
    // Kept in a member because m_address.m_ownerCode holds a bare pointer to its text; a local
    // string would leave that pointer dangling once the method returns.
    m_contactOwner = std::string(r.CodeTiers());
    const uint8_t owner = r.bFournisseur() == kPartySupplier ? kPartySupplier : kPartyCustomer;
    m_contact.SetOwner(owner, m_contactOwner.c_str());
    // The lookups show the buffers they were bound to, so each buffer is filled first and then
    // ValueInString is called. The copy leaves the last byte for a terminating zero, since the
    // block's text may fill the whole width.
    std::memcpy(m_contactName, r.BlocContact() + kContactNameInBlock, sizeof m_contactName - 1);
    m_contactName[sizeof m_contactName - 1] = '\0';
    m_contact.ValueInString();
    m_address.m_ownerKind = owner;
    m_address.m_ownerCode = m_contactOwner.c_str();
    std::memcpy(m_addressText, r.BlocAdresse(), sizeof m_addressText - 1);
    m_addressText[sizeof m_addressText - 1] = '\0';
    m_address.ValueInString();
}

// Runs when the contact field reports a change. An emptied field, or one with no current contact
// record, clears the contact block but keeps the address; otherwise the current record is copied
// whole.
void CCalendarEventPropertiesDlg::OnContactChosen() {
    auto r = m_record.Rec();
    if (m_contact.GetText().IsEmpty() || m_contacts.GetCurrent() < 0) {
        std::memset(r.BlocContact(), 0, kEventContactWidth);
        return;
    }
    std::memcpy(r.BlocContact(), m_contacts.GetBuffer() + kPartyBlockOffset, kEventContactWidth);
    const uint8_t party = r.bFournisseur();
    if (!m_partyChosen || (party != kPartyCustomer && party != kPartySupplier))
        return;
    // The contact's own address, when it has one, is offered in place of the event's.
    CAdresses own;
    // No question is asked when the contact has no address record or an address with empty text,
    // as accepting it would blank the event's address.
    if (own.GetFirstFromRecord(m_contacts.GetBuffer()) < 0 || own.Rec().Adresse().empty())
        return;
    const Chaine question =
        Chaine().FormatRes(ids::kAgendaAdresseDuContact,
                           tx::core::ResourceText(party == kPartySupplier ? ids::kAgendaCommande
                                                                          : ids::kAgendaFacturation)
                               .c_str());
    if (TaskMessageBox(this, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
        kResultYes)
        return;
    std::memcpy(r.BlocAdresse(), own.GetBuffer() + kPartyBlockOffset, kEventAddressWidth);
    ShowContact();
}

// The record follows the field: emptied text clears the block and a current address record
// replaces it. Text with no current record changes nothing, so the earlier address stays.
void CCalendarEventPropertiesDlg::OnAddressChosen() {
    auto r = m_record.Rec();
    if (m_address.GetText().IsEmpty())
        std::memset(r.BlocAdresse(), 0, kEventAddressWidth);
    else if (m_addresses.GetCurrent() >= 0)
        std::memcpy(r.BlocAdresse(), m_addresses.GetBuffer() + kPartyBlockOffset,
                    kEventAddressWidth);
}

// The choice is recorded even when the supplier code is not found; only the address block then
// stays as it was.
void CCalendarEventPropertiesDlg::TakeSupplierAddress(bool order) {
    auto r = m_record.Rec();
    r.SetChoixAdresseFourn(order ? 1 : 0);
    const std::string code(r.CodeTiers());
    if (m_suppliers.GetEqual(0, code.c_str(), int(code.size())) < 0)
        return;
    // The two address blocks lie end to end in the supplier's record: the order address at 63 is
    // 147 bytes wide, so the pick-up address starts at 63 + 147 = 210. Both have the layout of the
    // event's own block and are copied unchanged.
    std::memcpy(r.BlocAdresse(),
                m_suppliers.GetBuffer() + (order ? kSupplierOrderAddress : kSupplierPickUpAddress),
                kEventAddressWidth);
    ShowContact();
}

// Catches the two messages the in-place lookups send, with the control's id in wParam. Other
// messages, and these two while the dialog is still being filled, go to CDialog.
BOOL CCalendarEventPropertiesDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* pResult) {
    const UINT id = UINT(wParam);
    if ((id != kContact && id != kAddress && id != kCode) || !m_initialised ||
        (message != tx::windows::kMsgOpenList && message != tx::windows::kMsgFieldModified))
        return CDialog::OnWndMsg(message, wParam, lParam, pResult);
    GEditCombo& lookup = id == kContact   ? static_cast<GEditCombo&>(m_contact)
                         : id == kAddress ? static_cast<GEditCombo&>(m_address)
                                          : m_code;
    if (message == tx::windows::kMsgOpenList) {
        tx::windows::OpenLookupDialog(lookup, this);
        // Nothing chosen: the lookup shows the event's own again.
        if (id != kCode)
            lookup.ValueInString();
    } else if (id == kContact) {
        OnContactChosen();
    } else if (id == kAddress) {
        OnAddressChosen();
    } else {
        OnCodeTyped();
        UpdateControlsState();
    }
    if (pResult != nullptr)
        *pResult = message == tx::windows::kMsgOpenList ? -1 : 0;
    return TRUE;
}

bool CCalendarEventPropertiesDlg::Checked(UINT id) const {
    // Button is not const because it hands out a pointer to a member; the cast is harmless here as
    // the button is only read.
    return const_cast<CCalendarEventPropertiesDlg*>(this)->Button(id)->GetCheck() == 1;
}

CComboBox* CCalendarEventPropertiesDlg::Combo(UINT id) {
    // `id` must be one of kComboIds: for any other, the search in DialogControl ends past the last
    // item and the pointer returned is not a control. The same holds for Button and kButtonIds.
    return DialogControl(kComboIds, m_combos, id);
}

CButton* CCalendarEventPropertiesDlg::Button(UINT id) {
    return DialogControl(kButtonIds, m_buttons, id);
}

void CCalendarEventPropertiesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Combo and Button return items of these arrays, so they are usable only after this exchange
    // has bound them to the template's controls.
    BindDialogControls(pDX, kComboIds, m_combos);
    BindDialogControls(pDX, kButtonIds, m_buttons);
}

namespace {

// The day typed in a date field, invalid when none.
QDate ReadTypedDate(const std::string& text) {
    sDate day;
    // Both tests are needed: text that parses can still give a day that IsValid refuses.
    if (!day.ParseLocal(Chaine(text.c_str())) || !day.IsValid())
        return QDate();
    return QDate(day.year, day.month, day.day);
}

} // namespace

// Gives an invalid moment when either field is unreadable, without saying which one; ReadMoment
// works that out for the message.
QDateTime CCalendarEventPropertiesDlg::Moment(UINT date, UINT time) const {
    const QDate day = ReadTypedDate(GetDlgItemText(int(date)));
    const QTime hour = ReadTypedTime(GetDlgItemText(int(time)));
    if (!day.isValid() || !hour.isValid())
        return {};
    return QDateTime(day, hour);
}

bool CCalendarEventPropertiesDlg::ReadMoment(UINT date, UINT time, QDateTime& moment) {
    moment = Moment(date, time);
    if (moment.isValid())
        return true;
    // The date is judged first: with both fields unreadable the user is told about the date, and
    // about the time at the next attempt. The focus goes to the field that the message quotes.
    const bool dayRead = ReadTypedDate(GetDlgItemText(int(date))).isValid();
    const UINT wrong = dayRead ? time : date;
    Chaine text;
    text.FormatRes(dayRead ? ids::kAgendaHeureIllisible : ids::kNotADate,
                   GetDlgItemText(int(wrong)).c_str());
    GetDlgItem(int(wrong))->SetFocus();
    TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

void CCalendarEventPropertiesDlg::ShowMoment(UINT date, UINT time, const QDateTime& moment) {
    const QDate day = moment.date();
    // Any id other than kStartDate means the end. The date edit is bound to this member, so the
    // value is set before ValueInString shows it.
    m_dates[date == kStartDate ? 0 : 1] = sDate(day.day(), day.month(), day.year());
    m_dateEdits[date == kStartDate ? 0 : 1].ValueInString();
    SetDlgItemText(int(time), moment.time().toString("HH:mm").toStdString().c_str());
}

// False only when the user cancels, which makes OnInitDialog close the dialog. An ordinary event
// or a master passes without a question. Yes keeps the occurrence, No swaps m_event for the
// series' master; if no master is found the dialog goes on with the occurrence.
bool CCalendarEventPropertiesDlg::ChooseOccurrenceOrSeries() {
    const int32_t state = m_event->recurrenceState;
    if (state != tx::ui::calendar::kOccurrence && state != tx::ui::calendar::kException)
        return true;
    const Chaine question =
        Chaine().FormatRes(ids::kAgendaOccurrenceOuSerie, m_event->subject.c_str());
    const Chaine series = tx::core::ResourceText(ids::kAgendaOuvrirLaSerie);
    const int answer = TaskMessageBox(this, question, kTaskYes | kTaskNo | kTaskCancel, &series,
                                      TaskIcon::Information, 0);
    if (answer == kResultCancel)
        return false;
    tx::ui::calendar::CalendarData* data =
        m_event->GetDataProvider() ? m_event->GetDataProvider() : m_data;
    if (answer == kResultNo && data != nullptr)
        if (tx::ui::calendar::EventPtr master = data->GetMasterEvent(m_event->patternId)) {
            m_event = std::move(master);
            // A master's dates come from its rule, so they can be changed only through
            // EditRecurrence.
            m_startEndEditable = false;
        }
    return true;
}

// Edits the rule on a pattern of its own and puts the result into m_event; the store's AddEvent or
// ChangeEvent is called only from OnOK. For an occurrence or an exception it is the series' master
// that is edited, and the dialog then goes on with that master. Leaving the recurrence dialog
// without OK or removal keeps m_event.
void CCalendarEventPropertiesDlg::EditRecurrence() {
    namespace cal = tx::ui::calendar;
    tx::ui::calendar::CalendarData* data =
        m_event->GetDataProvider() ? m_event->GetDataProvider() : m_data;
    cal::EventPtr copy;
    bool fromSeries = false;
    if (m_event->recurrenceState == cal::kOccurrence ||
        m_event->recurrenceState == cal::kException) {
        copy = data ? data->GetMasterEvent(m_event->patternId) : nullptr;
        fromSeries = copy != nullptr;
    }
    if (!copy)
        copy = m_event->Clone();
    // A master may come with only its pattern's number; without this load it would be taken for an
    // event with no rule and get a new weekly one.
    if (copy->recurrenceState == cal::kMaster && !copy->pattern && data != nullptr)
        copy->pattern = data->GetRecurrencePattern(copy->patternId);
    if (copy->pattern) {
        // The recurrence dialog changes the pattern through a reference, so it works on a clone
        // and the original rule object stays untouched if the user cancels.
        copy->pattern = copy->pattern->Clone();
    } else {
        // A new rule: weekly on the start's day, at the dialog's times.
        const QDateTime start = Moment(kStartDate, kStartTime);
        const QDateTime end = Moment(kEndDate, kEndTime);
        // A date or time that cannot be read falls back on the event's own, so the rule always
        // starts from something; OnOK is the one to complain about unreadable fields.
        const QDateTime from = start.isValid() ? start : copy->start;
        copy->pattern = data ? data->CreateNewRecurrencePattern(0)
                             : std::make_shared<cal::RecurrencePattern>(nullptr, 0);
        copy->pattern->patternStart = QDateTime(from.date(), QTime(0, 0));
        copy->pattern->startTime = from;
        // Seconds rounded to the nearest minute: 09:00 to 10:30 is 5400 seconds, and (5400 + 30) /
        // 60 gives 90.
        copy->pattern->durationMinutes =
            int32_t((from.secsTo(end.isValid() ? end : copy->end) + 30) / 60);
        copy->pattern->options[0] = cal::kRecurWeekly;
        copy->pattern->options[1] = 1;
        copy->pattern->options[2] = cal::DayMaskBit(from.date());
    }
    const int result = CCalendarRecurrenceDlg(*copy->pattern, this).DoModal();
    if (result == IDOK) {
        // The master stands for the first occurrence of its rule.
        const cal::RecurrencePattern& p = *copy->pattern;
        copy->recurrenceState = cal::kMaster;
        // The day comes from patternStart and the hour from startTime, whose own day is ignored. A
        // rule starting 4 March at 09:00 for 90 minutes gives a master from 4 March 09:00 to
        // 10:30.
        copy->start = QDateTime(p.patternStart.date(), p.startTime.time());
        copy->end = copy->start.addSecs(60LL * p.durationMinutes);
    } else if (result == CCalendarRecurrenceDlg::kRemove) {
        copy->recurrenceState = cal::kNotRecurring;
        copy->pattern = nullptr;
    } else {
        return;
    }
    m_event = copy;
    m_startEndEditable = copy->recurrenceState != cal::kMaster;
    // Fields are reloaded only when the master has taken the occurrence's place. Otherwise they
    // may hold text typed but not yet saved, which a reload would overwrite with the event's older
    // values.
    if (fromSeries)
        UpdateControlsFromEvent();
    UpdateControlsState();
}

BOOL CCalendarEventPropertiesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Set before the question below, which may turn it off when the user opens the series.
    m_startEndEditable = m_event->recurrenceState != tx::ui::calendar::kMaster;
    // Asked before any field is filled, so that everything after it shows the event the user
    // picked, occurrence or master.
    if (!ChooseOccurrenceOrSeries()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    for (UINT id : {UINT(kStartTime), UINT(kEndTime)}) {
        for (int halfHour = 0; halfHour < kCalendarHalfHours; ++halfHour)
            Combo(id)->AddString(TimeOfHalfHour(halfHour).toString("HH:mm").toStdString().c_str());
        SelectTextWhenEntered(*Combo(id));
    }
    for (size_t i = 0; i < std::size(m_dateEdits); ++i) {
        // The date edits must exist and be bound to m_dates before UpdateControlsFromEvent,
        // because ShowMoment writes through them.
        tx::windows::CreateInPlaceOf(m_dateEdits[i], *this, i == 0 ? kStartDate : kEndDate);
        m_dateEdits[i].BindDate(&m_dates[i]);
    }
    m_categories.SubclassDlgItem(kCategories, this);
    SetDlgItemText(kCategoriesLabel,
                   (tx::core::ResourceText(ids::kAgendaCategories) + " :").c_str());
    for (int32_t minutes : kReminderDelays)
        Combo(kReminderDelay)->AddString(tx::ui::calendar::FormatTimeDuration(minutes).c_str());
    for (uint32_t text : kBusyTexts)
        Combo(kBusyStatus)->AddString(tx::core::ResourceText(text).c_str());
    // Also loads the record from the event's properties, so the party, address choice and action
    // kind read further down are right only after this call.
    UpdateControlsFromEvent();
    GetDlgItem(kCodeLabel)->ShowWindow(SW_HIDE);
    auto r = m_record.Rec();
    // A new event starts on the order address; an existing one keeps its stored choice, where
    // anything but 1 means the pick-up address.
    if (m_new)
        r.SetChoixAdresseFourn(1);
    GetDlgItem(r.ChoixAdresseFourn() == 1 ? kOrderAddress : kPickUpAddress)
        ->SendMessage(BM_SETCHECK, 1);
    const uint8_t party = r.bFournisseur();
    Button(party == kPartySupplier ? kSupplier : kCustomer)->SetCheck(1);
    tx::windows::CreateInPlaceOf(m_code, *this, kCode);
    m_code.Bind(kTypeZString, m_codeText, int(sizeof m_codeText) - 1);
    // The code is looked up in the table of the event's party kind. ChooseParty attaches the other
    // table when the user changes sides.
    m_code.AttachTable(
        party == kPartySupplier ? static_cast<EDataTable*>(&m_suppliers) : &m_customers, 0, 0);
    // Setting the text can raise a change notification; with m_initialised still false, OnCommand
    // ignores it and the stored contact is not replaced by the party's first one.
    SetDlgItemText(kCode, std::string(r.CodeTiers()).c_str());
    tx::windows::CreateInPlaceOf(m_contact, *this, kContact);
    m_contact.Bind(kTypeZString, m_contactName, int(sizeof m_contactName) - 1);
    m_contact.AttachTable(&m_contacts, kCleContactNom, kCleContactNom);
    tx::windows::CreateInPlaceOf(m_address, *this, kAddress);
    m_address.Bind(kTypeZString, m_addressText, int(sizeof m_addressText) - 1);
    m_address.AttachTable(&m_addresses, kCleAdresseNom, kCleAdresseNom);
    m_address.m_addressLevel = kBillingAddresses;
    // The contact and address fields get their owner and text here, so both must already be bound
    // and attached.
    ShowContact();
    CComboBox* kinds = Combo(kActionKind);
    for (int16_t kind : kAgendaActionKinds) {
        Chaine label;
        CTypeAction().GetLabel(uint16_t(kind), label);
        kinds->SetItemData(kinds->AddString(label.c_str()), DWORD_PTR(kind));
    }
    kinds->SetCurSel(m_record.Rec().TypeAction() == 1 ? 0 : 1);
    UpdateControlsState();
    // Set last: from now on the notifications come from the user's changes and no longer from the
    // filling above.
    m_initialised = true;
    return TRUE;
}

// Shows m_event in the controls and loads the record from it. It runs at opening and again when
// EditRecurrence switches to a master, so it must bear being repeated.
void CCalendarEventPropertiesDlg::UpdateControlsFromEvent() {
    SetDlgItemText(kSubject, m_event->subject.c_str());
    if (const tx::ui::calendar::CalendarData* data =
            m_event->GetDataProvider() ? m_event->GetDataProvider() : m_data)
        m_categories.Load(data->GetCategories(), m_event->categories);
    SetDlgItemText(kLocation, m_event->location.c_str());
    SetDlgItemText(kNotes, m_event->body.c_str());
    // An all-day event ends at the midnight after its last day: the dialog shows that day.
    QDateTime end = m_event->end;
    // An all-day event from 3 May 00:00 to 5 May 00:00 shows 4 May as its end; OnOK adds the day
    // back. The date test keeps an event whose end is not on a later day from showing an end
    // before its start.
    if (m_event->allDay && end.time() == QTime(0, 0) && end.date() > m_event->start.date())
        end = end.addDays(-1);
    ShowMoment(kStartDate, kStartTime, m_event->start);
    ShowMoment(kEndDate, kEndTime, end);
    Button(kAllDay)->SetCheck(m_event->allDay ? 1 : 0);
    Button(kPrivate)->SetCheck(m_event->privateFlag ? 1 : 0);
    Button(kMeeting)->SetCheck(m_event->meeting ? 1 : 0);
    Button(kReminder)->SetCheck(m_event->reminder ? 1 : 0);
    Combo(kBusyStatus)->SetCurSel(m_event->busyStatus);
    SetDlgItemText(kReminderDelay,
                   tx::ui::calendar::FormatTimeDuration(m_event->reminderMinutes).c_str());
    CComboBox* owners = Combo(kOwner);
    // Emptied first, since a second call would otherwise list each owner twice.
    owners->ResetContent();
    if (m_data != nullptr)
        for (const auto& schedule : m_data->GetSchedules().All()) {
            const Chaine name = CCalendarGlobals::LoginActive()
                                    ? CCalendarGlobals::UserName(schedule.name.c_str())
                                    : Chaine(schedule.name.c_str());
            const int item = owners->AddString(name.c_str());
            owners->SetItemData(item, DWORD_PTR(schedule.id));
            // For a new event the first owner is selected as a default, and a later one matching
            // the event's schedule takes over. Item data holds the schedule's number, which OnOK
            // reads back.
            if (schedule.id == m_event->scheduleId || (m_new && item == 0))
                owners->SetCurSel(item);
        }
    owners->EnableWindow(owners->GetCount() > 0);
    CopyCustomPropertiesToRecord(*m_event, m_record);
}

// Rights count only when logins are in use and the event belongs to the agenda's own store;
// without a login, or with another store, the dialog stays editable. The owner tested is the
// event's present one, not the one selected in the list.
bool CCalendarEventPropertiesDlg::IsReadOnly() const {
    if (!CCalendarGlobals::LoginActive() ||
        dynamic_cast<CCalendarDataProvider*>(m_event->GetDataProvider() ? m_event->GetDataProvider()
                                                                        : m_data) == nullptr)
        return false;
    return !CCalendarGlobals::CanChangeEventOf(m_event->scheduleId);
}

// Sets what can be used from the rights, the recurrence and the typed text. It must be called
// after each change to one of these, as nothing else refreshes the buttons.
void CCalendarEventPropertiesDlg::UpdateControlsState() {
    const bool readOnly = IsReadOnly();
    for (UINT id : {kSubject, kLocation, kCategories, kBusyStatus, kAllDay, kPrivate, kMeeting,
                    kReminder, kNotes, kRecurrence})
        GetDlgItem(int(id))->EnableWindow(!readOnly);
    for (UINT id : {kStartDate, kStartTime, kEndDate, kEndTime})
        GetDlgItem(int(id))->EnableWindow(!readOnly && m_startEndEditable);
    for (UINT id : {kStartLabel, kEndLabel})
        GetDlgItem(int(id))->ShowWindow(m_startEndEditable ? SW_SHOW : SW_HIDE);
    // OK needs a party code or a subject, so that no event is saved with neither.
    const bool named = !GetDlgItemText(kCode).empty() || !GetDlgItemText(kSubject).empty();
    GetDlgItem(IDOK)->EnableWindow(!readOnly && named);
    GetDlgItem(kReminderDelay)->EnableWindow(!readOnly && Checked(kReminder));
    // The owner list is only ever disabled here. Enabling it belongs to UpdateControlsFromEvent,
    // which also keeps it off when there are no schedules to choose from.
    if (readOnly)
        GetDlgItem(kOwner)->EnableWindow(FALSE);
    for (UINT id : {kActionKind, kCustomer, kSupplier, kCode, kContact})
        GetDlgItem(int(id))->EnableWindow(!readOnly);
    GetDlgItem(kAddress)->EnableWindow(!readOnly && !GetDlgItemText(kCode).empty());
}

void CCalendarEventPropertiesDlg::ChooseParty(uint8_t kind) {
    auto r = m_record.Rec();
    const bool customer = kind == kPartyCustomer;
    const bool wasCustomer =
        r.bFournisseur() == kPartyCustomer || r.bFournisseur() == kPartyAnyCustomer;
    // Stored before OnCodeTyped, which reads the kind to search contacts on the right side.
    r.SetbFournisseur(kind);
    // Going from 3 to 0 stays among customers, so the code and contact are kept. Crossing between
    // customer and supplier empties the code, which belongs to the other table.
    if (customer != wasCustomer) {
        m_code.AttachTable(customer ? static_cast<EDataTable*>(&m_customers) : &m_suppliers, 0, 0);
        SetDlgItemText(kCode, "");
        OnCodeTyped();
    }
}

BOOL CCalendarEventPropertiesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (m_initialised)
        switch (id) {
        case kCode:
            // Only a change of text looks the party up again; other notifications of the field,
            // such as losing the focus, would otherwise replace a contact the user has chosen.
            if (HIWORD(wParam) == EN_CHANGE)
                OnCodeTyped();
            UpdateControlsState();
            break;
        case kSubject:
        case kReminder:
            UpdateControlsState();
            break;
        case kCustomer:
            ChooseParty(kPartyCustomer);
            break;
        case kSupplier:
            ChooseParty(kPartySupplier);
            break;
        case kRecurrence:
            EditRecurrence();
            break;
        case kOrderAddress:
        case kPickUpAddress:
            TakeSupplierAddress(id == kOrderAddress);
            break;
        case kActionKind:
            if (const int item = Combo(kActionKind)->GetCurSel(); item >= 0)
                m_record.Rec().SetTypeAction(int16_t(Combo(kActionKind)->GetItemData(item)));
            break;
        default:
            break;
        }
    // Every command still goes on to the base class, which handles OK and Cancel.
    return CDialog::OnCommand(wParam, lParam);
}

// Checks everything first, then fills the event and record, then writes. Each refusal returns
// before m_event is touched, with the dialog still open and the event as it was.
void CCalendarEventPropertiesDlg::OnOK() {
    int32_t delay = 0;
    if (!tx::ui::calendar::ParseTimeDuration(GetDlgItemText(kReminderDelay), delay)) {
        GetDlgItem(kReminderDelay)->SetFocus();
        TaskMessageBox(this, tx::core::ResourceText(ids::kAgendaDelaiIllisible), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    // A day or an hour that cannot be read is told, never left aside.
    QDateTime start, end;
    // Dates set by a rule are not read: start and end stay invalid, so the tests and assignments
    // below pass them over and the master keeps its times.
    if (m_startEndEditable &&
        (!ReadMoment(kStartDate, kStartTime, start) || !ReadMoment(kEndDate, kEndTime, end)))
        return;
    // Turns the last day shown into the midnight after it, and must come before the order test: an
    // all-day event from 3 May 09:00 to 3 May 00:00 ends on 4 May 00:00 and is accepted instead of
    // refused.
    if (Checked(kAllDay) && end.isValid() && end.time() == QTime(0, 0))
        end = end.addDays(1);
    // An appointment ending before it starts is refused, not shortened behind the user's back.
    if (m_startEndEditable && start.isValid() && end.isValid() && end < start) {
        GetDlgItem(kEndDate)->SetFocus();
        TaskMessageBox(this, tx::core::ResourceText(ids::kAgendaFinAvantDebut), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    CalendarEvent& e = *m_event;
    // An occurrence that is changed no longer follows its rule, so it is saved as an exception to
    // the series.
    if (e.recurrenceState == tx::ui::calendar::kOccurrence)
        e.recurrenceState = tx::ui::calendar::kException;
    e.subject = GetDlgItemText(kSubject);
    e.location = GetDlgItemText(kLocation);
    e.body = GetDlgItemText(kNotes);
    e.allDay = Checked(kAllDay);
    if (m_startEndEditable) {
        if (start.isValid())
            e.start = start;
        if (end.isValid())
            e.end = std::max(end, e.start);
    }
    // With nothing selected the list answers -1, which is stored as 0, the first status.
    e.busyStatus = std::max(0, Combo(kBusyStatus)->GetCurSel());
    e.categories = m_categories.GetChecked();
    e.privateFlag = Checked(kPrivate);
    e.meeting = Checked(kMeeting);
    e.reminder = Checked(kReminder);
    // When the reminder is off the event keeps its previous delay.
    if (e.reminder)
        e.reminderMinutes = delay;
    const CComboBox* owners = Combo(kOwner);
    // With no owner selected, as when there are no schedules, the event keeps the schedule it had.
    if (const int item = owners->GetCurSel(); item >= 0)
        e.scheduleId = uint32_t(owners->GetItemData(item));
    auto r = m_record.Rec();
    // The record's owner is a user code, worked out from the schedule's number; it is left empty
    // when logins are not in use or the schedule is 0.
    r.SetCodeUtilisateur(CCalendarGlobals::LoginActive() && e.scheduleId != 0
                             ? CCalendarGlobals::UserFromScheduleId(e.scheduleId).c_str()
                             : "");
    r.SetCodeTiers(GetDlgItemText(kCode).substr(0, tx::rec::CalendarEvents::kCodeTiersWidth - 1));
    // Must follow the last change to the record and precede the write: the store receives only
    // m_event, so the party, contact, address and action kind reach it as the event's properties.
    CopyRecordToCustomProperties(e, m_record);
    tx::ui::calendar::CalendarData* data = e.GetDataProvider() ? e.GetDataProvider() : m_data;
    const bool written =
        data != nullptr && (m_new ? data->AddEvent(m_event) : data->ChangeEvent(m_event));
    // When there is no store or it refuses the write, the dialog stays open with what was typed.
    if (!written)
        return;
    if (m_control != nullptr)
        m_control->Populate();
    EndDialog(IDOK);
}

} // namespace tx::crm
