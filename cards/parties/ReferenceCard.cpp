/*
 * Common ground of the reference cards: creates their controls, binds them to the record, and
 * checks the code, the accounts and the user's rights. Adopt builds and keeps each control,
 * RefreshControls has them all redisplayed from the record, and StartFromListSearch can fill a new
 * record from the text searched in the list. The checks of rights and accounts are functions
 * installed once and shared by all cards; with none installed, everything is accepted. Free
 * functions beside the class tidy typed text and fill or read combo boxes and lookups.
 */
#include "cards/parties/ReferenceCard.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Villes.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CClient.h"
#include "windows/CardView.h"
#include "windows/ControlTips.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EComboBox.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CFichiersDoc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tx::parties {

namespace {

// A static inside a function is created at its first use, so a check can be installed during
// start-up whatever the order in which other statics are initialised.
ReferenceCard::RightCheck& InstalledRightCheck() {
    static ReferenceCard::RightCheck check;
    return check;
}

ReferenceCard::AccountCheck& InstalledAccountCheck() {
    static ReferenceCard::AccountCheck check;
    return check;
}

} // namespace

Chaine FieldText(std::string_view field) {
    return Chaine(field.data(), int(field.size()), true);
}

// Tabs count as blanks, leading and trailing blanks go, and a run of blanks becomes one: a tab,
// then "AB", two blanks, "12" and a blank give "AB 12".
std::string NormalisedCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        const char blank = c == '\t' ? ' ' : c;
        if (blank != ' ' || (!code.empty() && code.back() != ' '))
            code += blank;
    }
    while (!code.empty() && code.back() == ' ')
        code.pop_back();
    return code;
}

// The length never changes, since each refused character becomes a zero: "41-12/A" gives
// "410120A".
std::string TidiedAccount(std::string_view account) {
    std::string tidied(account);
    for (char& c : tidied)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '.')
            c = '0';
    return tidied;
}

// Reads no stored customer: the country is the one InitBuffer leaves in a blank record.
int16_t CompanyCountry() {
    CClient customers;
    customers.InitBuffer();
    return customers.Rec().PaysFact();
}

void TakeChoiceAtOnce(EComboBox& combo) {
    // Qt emits activated for a choice made by the user, not for an index set by the program, so
    // redisplaying a record does not store anything here. The lambda keeps a reference to combo,
    // which must live as long as its widget.
    if (auto* widget = qobject_cast<QComboBox*>(combo.GetWidget()))
        QObject::connect(widget, &QComboBox::activated, widget, [&combo] {
            if (combo.TakeSelection()) {
                // Stored before the change is announced, so that whatever reacts to it finds the
                // new value.
                combo.StoreValue();
                combo.OnModifyValue();
            }
        });
}

QComboBox* FormCombo(CWnd& form, UINT id) {
    CWnd* control = form.GetDlgItem(int(id));
    return control ? qobject_cast<QComboBox*>(control->GetWidget()) : nullptr;
}

void FillFormCombo(QComboBox& combo, const ChoiceList& choices) {
    // Clearing and refilling would otherwise emit index changes that look like choices; the
    // signals come back when the blocker goes out of scope.
    const QSignalBlocker quiet(&combo);
    combo.clear();
    for (const ChoiceList::Item& item : choices.Items())
        combo.addItem(tx::ui::FromCp1252(item.text.c_str()), item.data);
    combo.setCurrentIndex(choices.GetCurSel());
}

bool BindPostalLookup(EEditComboCP& edit, const void* country) {
    // Only the pointer is kept, so the country it points to must stay in place as long as the edit
    // uses it.
    edit.m_country = country;
    return BindLookup(edit, LookupRef::CodePostal);
}

bool ChosenTown(GEditCombo& edit, std::string_view postalCode, std::string& city,
                int16_t& country) {
    EDataTable* towns = edit.GetTable();
    if (!towns || postalCode.empty() || towns->GetCurrent() < 0)
        return false;
    const tx::rec::Villes town(towns->GetBuffer());
    // The table may still be on a town found for an earlier code, so its record counts only if it
    // has the postal code given. On false, city and country are left untouched.
    if (town.CodePostal() != postalCode)
        return false;
    city = std::string(town.Ville());
    country = town.PaysVille();
    return true;
}

IMPLEMENT_DYNAMIC(ReferenceCard, CFichiersView)

BEGIN_MESSAGE_MAP(ReferenceCard, CFichiersView)
END_MESSAGE_MAP()

void ReferenceCard::SetRightCheck(RightCheck check) {
    InstalledRightCheck() = std::move(check);
}

// A right of 0 means that the card needs none: CanModify then accepts without asking the installed
// check.
ReferenceCard::ReferenceCard(UINT templateId, UINT codeId, int right, uint32_t codeOffset)
    : CFichiersView(templateId), m_codeId(codeId), m_codeOffset(codeOffset), m_right(right) {
    m_firstFieldId = codeId;
    m_checkCode = false; // checked by the card, with its own message
}

const DDico& ReferenceCard::Dico() const {
    return *static_cast<const DRubricTable*>(GetTable()->GetRubric())->GetDico();
}

// Takes ownership of the control: on success it joins m_controls, on failure it is destroyed on
// return. The window is created before the binding, which is not tried without one.
bool ReferenceCard::Adopt(std::unique_ptr<CWnd> control, CWnd& parent, UINT id, uint32_t variable,
                          int element) {
    auto* bound = dynamic_cast<EControl*>(control.get());
    const bool keepText = dynamic_cast<EButton*>(control.get()) != nullptr;
    tx::windows::CreateInPlaceOf(*control, parent, id, keepText);
    if (!bound || !control->IsWindow() ||
        !bound->BindVariable(Dico(), variable, GetRecordBuffer(), element))
        return false;
    if (auto* edit = dynamic_cast<EEdit*>(control.get())) {
        edit->InitControl();
        // A lookup takes its value when it is left, once the code is found.
        if (!dynamic_cast<GEditCombo*>(edit))
            edit->SetFlag(EControl::kImmediateUpdate, true);
    }
    if (auto* combo = dynamic_cast<EComboBox*>(control.get()))
        TakeChoiceAtOnce(*combo);
    // The code control is recognised only on the card itself, not on a child page. The plain
    // pointer stays good when m_controls grows, because the vector moves the owning pointers and
    // not the controls.
    if (id == m_codeId && &parent == this)
        m_code = control.get();
    m_controls.push_back(std::move(control));
    return true;
}

void ReferenceCard::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    StartFromListSearch();
}

void ReferenceCard::NewRecord() {
    CFichiersView::NewRecord();
    StartFromListSearch();
}

void ReferenceCard::StartFromListSearch() {
    unsigned char* record = GetRecordBuffer();
    const CFichiersDoc* doc = GetDocument();
    // Only an untouched new record is filled, so nothing already typed is overwritten. A code
    // width of 0 turns the feature off for a card.
    if (m_searchSeed.codeWidth == 0 || !record || !doc || GetPosition() != -1 || IsModified())
        return;
    const std::string text(doc->ListSearchText().c_str());
    if (text.empty())
        return;
    // One byte of the width is left out: a width of 8 takes at most seven characters of the text.
    std::string code = text.substr(0, m_searchSeed.codeWidth - 1);
    if (m_searchSeed.capitals)
        code = Chaine(code.c_str()).MakeUpper().c_str();
    const std::string key = KeyText(code, m_searchSeed.codeWidth);
    // A separate table does the search, so the card's own table keeps its position and buffer. If
    // the code already exists, the user was looking for that record and the new one stays blank.
    GDataTable known(int(GetTable()->GetRubric()->GetAccelerator()));
    if (known.GetEqual(0, key.data(), int(key.size())) >= 0)
        return;
    std::memcpy(record + m_codeOffset, key.data(), key.size());
    const std::string label =
        KeyText(text.substr(0, m_searchSeed.labelWidth - 1), m_searchSeed.labelWidth);
    std::memcpy(record + m_searchSeed.labelOffset, label.data(), label.size());
    // Called once the code and label are in the record and before the controls are redrawn, so
    // anything it adds to the record is displayed too.
    OnListSearchTaken();
    SetModified(TRUE);
    RefreshControls();
}

// Lends the card's record to code that works on a table's buffer, then puts the former content
// back. Whatever work leaves in the buffer becomes the record, so it must not end with another row
// read into it.
void ReferenceCard::WithRecordIn(EDataTable& table, const std::function<void()>& work) {
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return;
    const auto size = std::min(size_t(table.GetSizeBuffer()), GetRecordSize());
    std::vector<unsigned char> kept(table.GetBuffer(), table.GetBuffer() + size);
    std::memcpy(table.GetBuffer(), record, size);
    work();
    std::memcpy(record, table.GetBuffer(), size);
    std::memcpy(table.GetBuffer(), kept.data(), size);
}

void ReferenceCard::RefreshControls() {
    // A refused right is told once per display of a record; from here on it may be told again.
    m_rightTold = false;
    if (GetRecordBuffer()) {
        m_keyText = reinterpret_cast<const char*>(GetRecordBuffer() + m_codeOffset);
        // The code can be typed only in a new record, at position -1; in a stored one it is
        // read-only.
        if (auto* code = dynamic_cast<EEdit*>(m_code))
            code->SetReadOnly(GetPosition() != -1);
        for (const auto& control : m_controls)
            control->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
    }
    CFichiersView::RefreshControls();
}

bool ReferenceCard::HasRight(int right) {
    const RightCheck& check = InstalledRightCheck();
    return !check || check(right);
}

void ReferenceCard::SetAccountCheck(AccountCheck check) {
    InstalledAccountCheck() = std::move(check);
}

bool ReferenceCard::AccountAccepted(const Chaine& account, bool required, bool rootAllowed) {
    const AccountCheck& check = InstalledAccountCheck();
    return !check || check(account, required, rootAllowed);
}

BOOL ReferenceCard::CanModify() {
    if (m_right == 0 || HasRight(m_right))
        return TRUE;
    if (!m_rightTold) {
        // Set before the message opens, so a call made while it is showing does not open a second
        // one.
        m_rightTold = true;
        Tell(tx::res::ids::kPasLeDroit, kTaskOk, TaskIcon::Error);
    }
    return FALSE;
}

bool ReferenceCard::CheckAccount(const Chaine& account) const {
    return AccountAccepted(account, false, true);
}

bool ReferenceCard::CheckCode() {
    const unsigned char* record = GetRecordBuffer();
    // Only the first byte is tested: a code is missing when its field starts with a zero byte.
    // Without a record the answer is false as well.
    if (record && record[m_codeOffset] != 0)
        return true;
    if (m_code)
        m_code->SetFocus();
    Tell(tx::res::ids::kSaisirUnCode, kTaskOk, TaskIcon::Error);
    return false;
}

int ReferenceCard::Tell(uint32_t textId, unsigned buttons, TaskIcon icon) {
    return TaskMessageBox(this, tx::core::ResourceText(textId), buttons, nullptr, icon, 0);
}

void ReferenceCard::SetTip(UINT id, uint32_t textId) {
    tx::windows::SetItemTip(*this, id, textId);
}

// The message map above has no entries, so this handler acts only for a command that another map
// ties to it.
void ReferenceCard::OnUpdateNoDelete(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

} // namespace tx::parties
