// The dictionary-built card: its pages, rows and bound controls.
#include "cards/generic/DictionaryCard.h"

#include "cards/generic/CardPage.h"
#include "cards/generic/PhoneButton.h"
#include "dossier/DossierApp.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"

#include <QTabBar>
#include <algorithm>

namespace tx::cards {

// Lets the card be created from the runtime class that CardClassOf returns, hence the constructor
// without arguments.
IMPLEMENT_DYNCREATE(CDicoCardView, CFichiersView)

namespace {

using tx::ui::DluToPixelsX;
using tx::ui::DluToPixelsY;

// Geometry in dialog units.
constexpr int kTabsLeft = 16; // right of the synchronisation button
constexpr int kTabsHeight = 12;
constexpr int kPageTop = kTabsHeight + 2;
constexpr int kColumnWidth = 250;
constexpr int kLabelWidth = 82;
constexpr int kRowHeight = 14;
constexpr int kMargin = 7;
// Two columns give 7 + 2 * 250 = 507 units across; fourteen rows give 7 + 14 * 14 = 203 down. A
// control gets at most 250 - 82 - 14 = 154.
constexpr int kPageWidth = kMargin + kCardColumns * kColumnWidth;
constexpr int kPageHeight = kMargin + kCardRowsPerPage * kRowHeight;
constexpr int kControlMaxWidth = kColumnWidth - kLabelWidth - 2 * kMargin;

// Pages and controls number upwards from their base, so pages 0 to 99 stay below the first
// control's id.
enum : UINT { kTabsId = 899, kFirstPageId = 900, kFirstControlId = 1000 };

// The far corner is converted as a position, not as a size, so rectangles that touch in dialog
// units still touch in pixels after rounding.
CRect Dlu(int x, int y, int cx, int cy) {
    return CRect(DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(x + cx), DluToPixelsY(y + cy));
}

// The width of a field's control: a text as wide as its characters, within the column.
int ControlWidth(const CardField& field) {
    switch (field.control) {
    case CardControl::Check:
        return 12;
    case CardControl::Date:
        return 60;
    case CardControl::Edit:
    case CardControl::Lookup:
    case CardControl::Phone:
        if (field.variable->GetType() != tx::dico::FieldType::Text)
            return 60;
        // Four units a character plus 8 for the frame: 10 characters give 48, 3 give 20 raised to
        // 30, and 40 give 168 cut to 154.
        return std::clamp(int(field.variable->GetElementWidth()) * 4 + 8, 30, kControlMaxWidth);
    }
    return 60;
}

} // namespace

CDicoCardView::CDicoCardView() : CFichiersView(0) {}
CDicoCardView::~CDicoCardView() = default;

BOOL CDicoCardView::Create(CWnd* pParent, CCreateContext* pContext) {
    // The base comes first: the tab bar and the pages take this view as their parent.
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    const EDataTable* table = GetTable();
    const auto* rubric = table ? dynamic_cast<const DRubricTable*>(table->GetRubric()) : nullptr;
    const DDico* dico = rubric ? rubric->GetDico() : nullptr;
    // The fields come from the dictionary, so a table whose rubric has none cannot have this card
    // and the creation fails.
    if (!dico)
        return FALSE;
    m_fields = CardFieldsOf(*rubric);
    // Runs parallel to m_fields, index for index; BuildPage fills the entries and FindFieldControl
    // relies on the match.
    m_fieldControls.assign(m_fields.size(), nullptr);
    if (const DVariable* text = RecordTextField(*rubric)) {
        m_recordTextOffset = text->GetOffset();
        m_hasRecordText = true;
    }
    const int pages = CardPageCount(m_fields.size());
    if (!m_tabs.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       Dlu(kTabsLeft, 1, kPageWidth - kTabsLeft, kTabsHeight), this, kTabsId))
        return FALSE;
    for (int page = 0; page < pages; ++page) {
        Chaine caption;
        caption.FormatRes(tx::res::ids::kCardPageNumber, page + 1);
        m_tabs.InsertItem(page, caption.c_str());
        BuildPage(page, *dico);
    }
    // Connected once the tabs are in, because a QTabBar already emits currentChanged when its
    // first tab is inserted. With the bar as context, the connection ends with it.
    if (auto* bar = qobject_cast<QTabBar*>(m_tabs.GetWidget()))
        QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int page) { ShowPage(page); });
    // The pages are created without WS_VISIBLE, so nothing shows until this call.
    ShowPage(0);
    m_totalSize = CSize(DluToPixelsX(kPageWidth), DluToPixelsY(kPageTop + kPageHeight));
    GetWidget()->resize(m_totalSize.cx, m_totalSize.cy);
    return TRUE;
}

void CDicoCardView::BuildPage(int page, const DDico& dico) {
    auto pane = std::make_unique<CardPage>();
    if (!pane->Create(nullptr, "", WS_CHILD, Dlu(0, kPageTop, kPageWidth, kPageHeight), this,
                      kFirstPageId + UINT(page)))
        return;
    const size_t first = size_t(page) * kCardFieldsPerPage;
    const size_t end = std::min(m_fields.size(), first + kCardFieldsPerPage);
    for (size_t index = first; index < end; ++index) {
        const CardField& field = m_fields[index];
        // Rows fill a column before the next one starts. Field 45 falls on page 1, which starts at
        // 28: slot 17, so column 1 and row 3, at x = 257 and y = 49.
        const int slot = int(index - first);
        const int x = kMargin + (slot / kCardRowsPerPage) * kColumnWidth;
        const int y = kMargin + (slot % kCardRowsPerPage) * kRowHeight;
        auto label = std::make_unique<CStatic>();
        if (label->Create(nullptr, field.label.c_str(), WS_CHILD | WS_VISIBLE,
                          Dlu(x, y + 2, kLabelWidth - 4, 8), pane.get(), UINT(-1)))
            m_windows.push_back(std::move(label));
        std::unique_ptr<CWnd> control =
            MakeControl(field, dico, *pane, Dlu(x + kLabelWidth, y, ControlWidth(field), 12),
                        kFirstControlId + UINT(index));
        // When no control could be made, the label stays and the field's entry remains nullptr.
        if (control) {
            m_fieldControls[index] = control.get();
            m_windows.push_back(std::move(control));
        }
    }
    m_pages.push_back(std::move(pane));
}

std::unique_ptr<CWnd> CDicoCardView::MakeControl(const CardField& field, const DDico& dico,
                                                 CWnd& page, const CRect& rect, UINT id) {
    std::unique_ptr<CWnd> window;
    EControl* bound = nullptr;
    // Takes the concrete type so that one object can be kept both as the window that owns it and
    // as the bound control. The bound pointer is read before the move empties the argument.
    auto make = [&](auto control) {
        bound = control.get();
        window = std::move(control);
    };
    // Allocated before the control is chosen, because the choice depends on whether there is a
    // table to look up in.
    std::unique_ptr<EDataTable> lookupTable;
    if (field.control == CardControl::Lookup)
        lookupTable = DossierApp::AllocTable(field.lookupTable);
    switch (field.control) {
    case CardControl::Date:
        make(std::make_unique<CDateEdit>());
        break;
    case CardControl::Check:
        make(std::make_unique<EButton>());
        break;
    case CardControl::Lookup:
        if (lookupTable) {
            make(std::make_unique<GEditCombo>());
            break;
        }
        // With no table to look up in, the code is still editable as plain text.
        [[fallthrough]];
    case CardControl::Edit:
        make(std::make_unique<EEdit>());
        break;
    case CardControl::Phone:
        make(std::make_unique<CardPhoneEdit>());
        break;
    }
    if (!window->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &page, id))
        return nullptr;
    // Binding follows the window's creation; if it fails, the window is destroyed so that no
    // unbound control stays on the page.
    if (!bound->BindVariable(dico, field.variable->GetAccelerator(), nullptr, field.element)) {
        window->DestroyWindow();
        return nullptr;
    }
    if (auto* edit = dynamic_cast<EEdit*>(window.get()))
        edit->InitControl();
    // The combo takes over the table. A lookup that fell back to a plain edit fails this cast and
    // is left alone.
    if (auto* lookup = dynamic_cast<GEditCombo*>(window.get()))
        lookup->AdoptTable(std::move(lookupTable), field.lookupKey, -1);
    return window;
}

void CDicoCardView::ShowPage(int page) {
    // Also stops the -1 that QTabBar sends when no tab is current.
    if (page < 0 || page >= int(m_pages.size()))
        return;
    m_activePage = page;
    for (int p = 0; p < int(m_pages.size()); ++p)
        m_pages[size_t(p)]->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
    // When the change came from the tab bar, the selection already matches and is not set again.
    // When it came from code, the tab bar follows.
    if (m_tabs.GetCurSel() != page)
        m_tabs.SetCurSel(page);
}

// All the elements of an array share one accelerator, so the element number is needed to tell them
// apart.
CWnd* CDicoCardView::FindFieldControl(uint32_t variable, int element) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].variable->GetAccelerator() == variable && m_fields[i].element == element)
            return m_fieldControls[i];
    return nullptr;
}

BOOL CDicoCardView::CanDelete() {
    // A table of another class has no such check to ask, and the deletion is allowed.
    auto* table = dynamic_cast<GDataTable*>(GetTable());
    if (table == nullptr)
        return TRUE;
    // The check reads the record from the table's buffer: the card's record, wherever the list
    // stands.
    if (table->RePos(int32_t(GetPosition())) < 0)
        return FALSE;
    return table->CanDeleteRecord(this, nullptr) ? TRUE : FALSE;
}

void CDicoCardView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    // Taken again from the record at each refresh, so that the text follows the record shown.
    m_keyText = record && m_hasRecordText
                    ? reinterpret_cast<const char*>(record) + m_recordTextOffset
                    : nullptr;
    // The bound controls are children of the pages, not of the view, so each page, hidden ones
    // included, passes the request on.
    for (const auto& page : m_pages)
        page->SendMessage(tx::windows::kMsgRedisplay, WPARAM(this), 0);
    CFichiersView::RefreshControls();
}

} // namespace tx::cards
