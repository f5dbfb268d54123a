/*
 * Builds the controls of the card pages and ties each to the memory it edits, a variable of the
 * record or a field of a page's own buffer. The binding methods create the control in its place,
 * bind it and hand it to m_controls, which owns it; the pointers they return are only borrowed.
 * Redisplay makes all these controls read their memory again after it has been changed from
 * outside. MakePageTree puts the pages of a card into one sheet.
 */
#include "cards/parties/ClientPage.h"

#include "cards/parties/ClientView.h"
#include "fields/ErBuffer.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/frames/EPropertySheet.h"

namespace tx::parties {

namespace {

class PageTree : public EPropertySheet {
public:
    explicit PageTree(CWnd* parent) : EPropertySheet(tx::res::ids::kOnglet, parent, 0) {
        // Chosen in the constructor, so the layout is known before the sheet's window is created.
        m_layout = Layout::Tree;
    }
};

} // namespace

// Gives null when the card has no such place or the window cannot be created. The sheet belongs to
// the caller, and so do the pages, which are passed as plain pointers and must live as long as the
// sheet uses them.
std::unique_ptr<EPropertySheet> MakePageTree(CWnd& card, UINT placeId,
                                             const std::vector<RecordPage*>& pages) {
    CWnd* place = card.GetDlgItem(int(placeId));
    if (!place)
        return nullptr;
    // Windows needs this style on a container for the Tab key to reach the controls inside it.
    place->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    auto tree = std::make_unique<PageTree>(place);
    for (RecordPage* page : pages)
        tree->AddPage(page);
    if (!tree->CreateInParent(WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT))
        return nullptr;
    // Every page is built now, so that the card shows, watches and saves all of its fields.
    for (int page = int(pages.size()) - 1; page >= 0; --page)
        tree->SetActivePage(page);
    // The loop ran from the last page down to 0, so the first page is the one left active: three
    // pages are activated as 2, 1, 0.
    return tree;
}

std::unique_ptr<EPropertySheet>
MakePageTree(CWnd& card, UINT placeId, const std::vector<std::unique_ptr<RecordPage>>& pages) {
    std::vector<RecordPage*> shown;
    for (const auto& page : pages)
        shown.push_back(page.get());
    return MakePageTree(card, placeId, shown);
}

BEGIN_MESSAGE_MAP(PageEdit, EEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void PageEdit::OnKillFocus(CWnd* pNewWnd) {
    // onLeft runs only once the value is accepted, so its handler never acts on a refused one.
    if (ValidateOnLeave(pNewWnd) && onLeft)
        onLeft();
}

void PageEdit::OnTextChanged() {
    EEdit::OnTextChanged();
    // Text changed while notifications are locked does not count as typed, so it does not mark
    // anything as modified.
    if (onTyped && !EControl::g_LockNotify)
        onTyped();
}

void PageEdit::OnModifyValue() {
    // A value outside its limits is not stored, but the base class is told of the change either
    // way.
    if (IsMsgUpdate() && IsInMinMax())
        StoreValue();
    EEdit::OnModifyValue();
}

ClientPage::ClientPage(CClientView& card, UINT templateId)
    : RecordPage(card, templateId), m_card(card) {}

const DDico& RecordPage::Dico() const {
    // The cast is unchecked: the table behind the card must have a DRubricTable as its rubric.
    return *static_cast<const DRubricTable*>(m_view.GetTable()->GetRubric())->GetDico();
}

PageEdit* RecordPage::BindRecordEdit(UINT id, uint32_t variable, int element) {
    auto edit = std::make_unique<PageEdit>();
    tx::windows::CreateInPlaceAtItsTurn(*edit, *this, id);
    // On failure the local pointer destroys the control and the caller gets null, so callers must
    // test the result. The binding uses the address of the record buffer at this moment.
    if (!edit->IsWindow() ||
        !edit->BindVariable(Dico(), variable, m_view.GetRecordBuffer(), element))
        return nullptr;
    edit->InitControl();
    edit->SetFlag(EControl::kImmediateUpdate, true);
    return static_cast<PageEdit*>(m_controls.emplace_back(std::move(edit)).get());
}

EButton* RecordPage::BindRecordCheck(UINT id, uint32_t variable, int element) {
    auto check = std::make_unique<EButton>();
    tx::windows::CreateInPlaceAtItsTurn(*check, *this, id, true);
    if (!check->IsWindow() ||
        !check->BindVariable(Dico(), variable, m_view.GetRecordBuffer(), element))
        return nullptr;
    return static_cast<EButton*>(m_controls.emplace_back(std::move(check)).get());
}

// Takes ownership whatever the outcome: a control that is not an EControl, has no window or cannot
// be bound is destroyed on return, so the caller must not keep a pointer to it after false.
bool RecordPage::AdoptRecordControl(std::unique_ptr<CWnd> control, UINT id, uint32_t variable) {
    auto* bound = dynamic_cast<EControl*>(control.get());
    tx::windows::CreateInPlaceAtItsTurn(*control, *this, id);
    if (!bound || !control->IsWindow() ||
        !bound->BindVariable(Dico(), variable, m_view.GetRecordBuffer()))
        return false;
    if (auto* edit = dynamic_cast<EEdit*>(control.get()))
        edit->InitControl();
    m_controls.push_back(std::move(control));
    return true;
}

bool RecordPage::AdoptBufferEdit(std::unique_ptr<EEdit> edit, UINT id, char* field, int length) {
    tx::windows::CreateInPlaceAtItsTurn(*edit, *this, id);
    // The edit works directly on the caller's field, which must outlive it; length is the full
    // width of that field.
    if (!edit->IsWindow() || !edit->Bind(kTypeZString, field, length))
        return false;
    edit->InitControl();
    m_controls.push_back(std::move(edit));
    return true;
}

EButton* RecordPage::BindBufferFlag(UINT id, uint8_t* field) {
    auto check = std::make_unique<EButton>();
    tx::windows::CreateInPlaceAtItsTurn(*check, *this, id, true);
    if (!check->IsWindow() || !check->Bind(kTypeUInt8, field, 1))
        return nullptr;
    return static_cast<EButton*>(m_controls.emplace_back(std::move(check)).get());
}

void RecordPage::CheckButton(UINT id, bool on) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

bool RecordPage::IsButtonChecked(UINT id) {
    CWnd* button = GetDlgItem(int(id));
    // A missing button counts as not checked, and so does the third, undetermined state, which
    // BM_GETCHECK reports as 2.
    return button && button->SendMessage(BM_GETCHECK) == 1;
}

// Passing an identifier outside the group clears every button in it.
void RecordPage::CheckOne(std::initializer_list<UINT> group, UINT on) {
    for (UINT id : group)
        CheckButton(id, id == on);
}

// Without a record nothing is sent, not even to the controls bound to a page's own buffer.
void RecordPage::Redisplay() {
    if (!m_view.GetRecordBuffer())
        return;
    for (const auto& control : m_controls)
        control->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
}

void RecordPage::Reload() {
    Redisplay();
}

} // namespace tx::parties
