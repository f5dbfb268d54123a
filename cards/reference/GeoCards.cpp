/*
 * Implements the postal code, department and country cards. The first two share CountryFieldCard,
 * which keeps a country combo in step with a 16-bit number inside the record: SelectCountry
 * carries the record to the combo, OnCountryChosen the combo to the record. The country card
 * instead edits its two-letter code in a combo that is not bound to a variable, so RefreshControls
 * loads it and ValidateRecord stores it. User changes go through SetModified first, and a refusal
 * puts the record's value back on screen.
 */
#include "cards/reference/GeoCards.h"

#include "cards/reference/CodeLabelCards.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "platform/ui/Text.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CPays.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/controls/CountryCombo.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstring>

namespace {

enum : UINT {
    kGeoCountryId = 26864,
    kPostalCodeId = 26870,
    kTownId = 26872,
    kDepartCodeId = 26877,
    kDepartNameId = 26878,
    kCountryNameId = 26874,
    kCountryMemberId = 26984,
};
enum : uint32_t {
    kPostalCodeVariable = 71321,
    kTownVariable = 71322,
    kDepartCodeVariable = 71411,
    kDepartNameVariable = 71412,
    kCountryNameVariable = 70402,
    kCountryMemberVariable = 70405,
};
constexpr int kGeographyRight = 98;
constexpr int kCountryCodeLength = 2;

// -1: the next postal code keeps its table's country.
int& NextPostalCountry() {
    static int country = -1;
    return country;
}

} // namespace

namespace tx::reference {

IMPLEMENT_DYNAMIC(CountryFieldCard, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CountryFieldCard, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_CBN_SELCHANGE(kGeoCountryId, OnCountryChosen)
END_MESSAGE_MAP()

CountryFieldCard::CountryFieldCard(UINT templateId, UINT codeId, uint32_t countryOffset)
    : ReferenceCard(templateId, codeId, kGeographyRight), m_countryOffset(countryOffset) {}

BOOL CountryFieldCard::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    // This combo is filled and synchronised by hand, not through Bind. The item data holds the
    // country number that SelectCountry searches for.
    QComboBox* countries = tx::parties::FormCombo(*this, kGeoCountryId);
    if (!countries)
        return FALSE;
    ChoiceList list;
    CPays::FillListePays(list, 0);
    tx::parties::FillFormCombo(*countries, list);
    return TRUE;
}

void CountryFieldCard::RefreshControls() {
    ReferenceCard::RefreshControls();
    SelectCountry();
}

void CountryFieldCard::SelectCountry() {
    QComboBox* countries = tx::parties::FormCombo(*this, kGeoCountryId);
    const unsigned char* record = GetRecordBuffer();
    if (!countries || !record)
        return;
    int16_t country = 0;
    // Copied byte by byte because the offset in the record need not be aligned for an int16_t.
    std::memcpy(&country, record + m_countryOffset, sizeof country);
    // Signals are blocked so that showing the record's country is not taken for a choice by the
    // user. A number missing from the list makes findData return -1, which leaves the combo with
    // no selection.
    const QSignalBlocker quiet(countries);
    countries->setCurrentIndex(countries->findData(country));
}

void CountryFieldCard::OnCountryChosen() {
    QComboBox* countries = tx::parties::FormCombo(*this, kGeoCountryId);
    unsigned char* record = GetRecordBuffer();
    if (!countries || !record || countries->currentIndex() < 0)
        return;
    const auto chosen = int16_t(countries->currentData().toInt());
    int16_t country = 0;
    std::memcpy(&country, record + m_countryOffset, sizeof country);
    // Choosing the country already stored must not mark the card as modified.
    if (chosen == country)
        return;
    // Permission comes before the write: SetModified may be refused, and IsModified tells the
    // outcome. If the record holds 1 and the user picks 5, a refusal leaves 1 in the record and
    // selects it again; otherwise 5 is written.
    SetModified(TRUE);
    if (!IsModified()) { // refused: the record's country stays shown
        SelectCountry();
        return;
    }
    std::memcpy(record + m_countryOffset, &chosen, sizeof chosen);
}

} // namespace tx::reference

// ---- postal codes ----

IMPLEMENT_DYNCREATE(CCPView, tx::reference::CountryFieldCard)

CCPView::CCPView() : CountryFieldCard(4098, kPostalCodeId, tx::rec::Villes::kPaysVilleOffset) {}

// Holds for the next postal code card only; a negative value leaves the country of the new record
// as it is.
void CCPView::SetListCountry(int country) {
    NextPostalCountry() = country;
}

BOOL CCPView::Create(CWnd* pParent, CCreateContext* pContext) {
    return CountryFieldCard::Create(pParent, pContext) &&
           Bind(*this, kPostalCodeId, kPostalCodeVariable) && Bind(*this, kTownId, kTownVariable);
}

void CCPView::OnInitialUpdate() {
    // The slot is read and reset before anything can return, so a card opened on a stored postal
    // code uses it up too and the next card does not receive an old country.
    const int listCountry = NextPostalCountry();
    NextPostalCountry() = -1;
    CountryFieldCard::OnInitialUpdate();
    unsigned char* record = GetRecordBuffer();
    if (!record || GetPosition() != -1)
        return;
    tx::rec::Villes town(record);
    if (listCountry >= 0)
        town.SetPaysVille(int16_t(listCountry));
    // A copy keeps its town but loses its postal code, which has to be typed again. The list's
    // country, when given, has already replaced the copied one.
    if (IsDuplicating())
        tx::reference::ClearCode(record, tx::rec::Villes::kCodePostalWidth);
    // The base class's initial update ran before these changes, so the controls need another
    // refresh.
    RefreshControls();
}

// ---- departments ----

IMPLEMENT_DYNCREATE(CDepartView, tx::reference::CountryFieldCard)

CDepartView::CDepartView()
    : CountryFieldCard(4100, kDepartCodeId, tx::rec::Depart::kCodePaysOffset) {}

BOOL CDepartView::Create(CWnd* pParent, CCreateContext* pContext) {
    return CountryFieldCard::Create(pParent, pContext) &&
           Bind(*this, kDepartCodeId, kDepartCodeVariable) &&
           Bind(*this, kDepartNameId, kDepartNameVariable);
}

void CDepartView::OnInitialUpdate() {
    CountryFieldCard::OnInitialUpdate();
    // The refresh is needed only if a code was really cleared; ClearCode also returns false for a
    // null record.
    if (IsDuplicating() &&
        tx::reference::ClearCode(GetRecordBuffer(), tx::rec::Depart::kCodeDepartWidth))
        RefreshControls();
}

BOOL CDepartView::ValidateRecord() {
    return CheckCode();
}

// ---- countries ----

IMPLEMENT_DYNCREATE(CPaysView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CPaysView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

// The country's name is its text in titles and messages; its number is not shown.
CPaysView::CPaysView()
    : ReferenceCard(4099, kCountryNameId, kGeographyRight, tx::rec::Pays::kNomPaysOffset) {}

CPaysView::~CPaysView() = default;

BOOL CPaysView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) ||
        !Bind(*this, kCountryNameId, kCountryNameVariable) ||
        !Bind<EButton>(*this, kCountryMemberId, kCountryMemberVariable))
        return FALSE;
    m_code = nullptr; // the name is no code: a stored country's name stays editable
    // The combo is created at run time in place of the template's control, and must exist as a
    // window before it is filled.
    m_codes = std::make_unique<CNIIComboPays>();
    tx::windows::CreateInPlaceOf(*m_codes, *this, kGeoCountryId);
    if (!m_codes->IsWindow())
        return FALSE;
    m_codes->FillPays(nullptr);
    auto* combo = qobject_cast<QComboBox*>(m_codes->GetWidget());
    if (!combo)
        return FALSE;
    // Must come before the lines that use lineEdit(), which is null for a combo that is not
    // editable.
    combo->setEditable(true);
    combo->lineEdit()->setMaxLength(kCountryCodeLength);
    // The code is the combo's text: a country chosen gives its code, and typing changes it.
    QObject::connect(combo, &QComboBox::activated, combo, [this] { OnCodeChanged(); });
    // Both activated and textEdited are sent only for the user's own actions, so the text set by
    // RefreshControls does not mark the card as modified.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] { OnCodeChanged(); });
    return TRUE;
}

void CPaysView::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    unsigned char* record = GetRecordBuffer();
    // The copy must not carry the number of the country it was made from, and since the number is
    // not on the card the user could not correct it.
    if (IsDuplicating() && record && GetPosition() == -1)
        tx::rec::Pays(record).SetNumPays(0);
    RefreshControls();
}

void CPaysView::RefreshControls() {
    ReferenceCard::RefreshControls();
    auto* combo = m_codes ? qobject_cast<QComboBox*>(m_codes->GetWidget()) : nullptr;
    if (combo && GetRecordBuffer()) {
        const QSignalBlocker quiet(combo);
        // The selection is dropped first because changing the index also changes the text; the
        // record's code is then set as free text, whether or not the list has it.
        combo->setCurrentIndex(-1);
        combo->setEditText(
            tx::ui::FromCp1252(std::string(tx::rec::Pays(GetRecordBuffer()).CodeIso()).c_str()));
    }
}

// Only marks the card; the record keeps its old code until ValidateRecord. That is why a refused
// change can be undone by a plain refresh.
void CPaysView::OnCodeChanged() {
    SetModified(TRUE);
    if (!IsModified())
        RefreshControls();
}

// Moves the combo's text into the record at save, in the record's code page and cut to two
// characters: "FRA" would give "FR". It refuses nothing, so an empty code or name does not stop
// the save here.
BOOL CPaysView::ValidateRecord() {
    auto* combo = m_codes ? qobject_cast<QComboBox*>(m_codes->GetWidget()) : nullptr;
    if (combo && GetRecordBuffer())
        tx::rec::Pays(GetRecordBuffer())
            .SetCodeIso(tx::ui::ToCp1252(combo->currentText()).substr(0, kCountryCodeLength));
    return TRUE;
}
