// The properties of one agenda event: subject, place, start and end, all day, reminder and its
// delay, owner, categories, busy state, private, meeting, notes, and the customer or supplier it
// is about (typed, or chosen in its list) with the kind of action it is, the contact met (the
// party's first one once its code is typed; another chosen among the party's contacts) and the
// address (the contact's, or another of the party's). It writes through the event's store, so
// that the store keeps the event and its action in step.
#pragma once

#include "crm/agenda/CalendarCategoryCombo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/calendar/CalendarControl.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/DateEdits.h"

#include <iterator>
#include <string>

namespace tx::crm {

class CCalendarDataProvider;

class CCalendarEventPropertiesDlg : public CDialog {
public:
    enum : UINT {
        kTemplate = 4771,
        kSubject = 28064,
        kLocation = 26368,
        kStartLabel = 28065,
        kEndLabel = 28066,
        kStartDate = 27299,
        kStartTime = 27300,
        kEndDate = 27301,
        kEndTime = 27302,
        kAllDay = 27578,
        kReminder = 27579,
        kReminderDelay = 26243,
        kOwner = 26244,
        kBusyStatus = 28068,
        kPrivate = 27580,
        kMeeting = 27581,
        kNotes = 26369,
        kActionKind = 26506,
        kCustomer = 26333,
        kSupplier = 26334,
        kCodeLabel = 25718,
        kCode = 25547,
        kContact = 26242,
        kRecurrence = 27320,
        kCategoriesLabel = 28111,
        kCategories = 26241,
        kAddress = 25125,
        kOrderAddress = 27650,
        kPickUpAddress = 26554,
    };

    // A new event (`isNew`) from the control's selection, or `event` to change; the store is
    // `data`, else the control's, else the event's.
    CCalendarEventPropertiesDlg(tx::ui::calendar::CalendarControl* control, bool isNew,
                                tx::ui::calendar::CalendarData* data, CWnd* parent,
                                tx::ui::calendar::EventPtr event = nullptr);
    ~CCalendarEventPropertiesDlg() override;

    const tx::ui::calendar::EventPtr& GetEvent() const { return m_event; }
    // A new event about the customer (party kind 0) or supplier (2) `code`, of action kind
    // `actionKind`, with the contact record `contact` (its party's first contact when none).
    void SetParty(uint8_t partyKind, std::string_view code, const unsigned char* contact,
                  int16_t actionKind);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The lookups' list requests (party, contact, address) and the records they took.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void UpdateControlsFromEvent();
    void UpdateControlsState();
    bool IsReadOnly() const;
    void ChooseParty(uint8_t kind);
    // An occurrence opened asks whether the occurrence or its series is meant; false when the
    // question was cancelled.
    bool ChooseOccurrenceOrSeries();
    // The recurrence dialog over a copy of the event (the master of a series).
    void EditRecurrence();
    // The party's contact (`contact`, else its first one) and that contact's address, copied
    // into the event.
    void TakeContact(const unsigned char* contact);
    // The party typed: its first contact taken and shown, the lookup kept to its contacts.
    void OnCodeTyped();
    // The contact and address lookups over those of the event's party, showing the event's.
    void ShowContact();
    // The contact chosen: its block, and its own address when the user takes it.
    void OnContactChosen();
    void OnAddressChosen();
    // The supplier's order (true) or pick-up address as the event's address.
    void TakeSupplierAddress(bool order);
    // The moment the date field `date` and the time field `time` hold, as typed; invalid when
    // either is no date or time.
    QDateTime Moment(UINT date, UINT time) const;
    // The same, a field that is no date or time told (naming what it holds) and given the focus:
    // false then.
    bool ReadMoment(UINT date, UINT time, QDateTime& moment);
    void ShowMoment(UINT date, UINT time, const QDateTime& moment);
    bool Checked(UINT id) const;
    CComboBox* Combo(UINT id);
    CButton* Button(UINT id);

    tx::ui::calendar::CalendarControl* m_control;
    tx::ui::calendar::CalendarData* m_data;
    tx::ui::calendar::EventPtr m_event;
    CCalendarEvents m_record; // the customer-relations fields of the event
    GEditCombo m_code;
    CClient m_customers;
    CFourn m_suppliers;
    char m_codeText[tx::rec::CalendarEvents::kCodeTiersWidth] = {};
    EEditComboContact m_contact;
    CContacts m_contacts;
    EEditComboAdresse m_address;
    CAdresses m_addresses;
    char m_addressText[tx::rec::Adresses::kAdresseWidth] = {};
    CCalendarCategoryCombo m_categories;
    // The start and end days, typed as the program's date fields are (in place of the
    // template's pickers).
    CDateEdit m_dateEdits[2];
    sDate m_dates[2]{};
    char m_contactName[tx::rec::Contacts::kInterlocuteurWidth] = {};
    std::string m_contactOwner; // the party code the contact lookup keeps to
    static constexpr UINT kComboIds[] = {kStartTime, kEndTime,    kReminderDelay,
                                         kOwner,     kBusyStatus, kActionKind};
    static constexpr UINT kButtonIds[] = {kAllDay,  kReminder, kPrivate,
                                          kMeeting, kCustomer, kSupplier};
    CComboBox m_combos[std::size(kComboIds)];
    CButton m_buttons[std::size(kButtonIds)];
    bool m_new;
    bool m_initialised = false;
    // A party typed or chosen here: a contact chosen then may bring its own address.
    bool m_partyChosen = false;
    // False while a series is edited: its times are its pattern's.
    bool m_startEndEditable = true;
};

} // namespace tx::crm
