/*
 * Implements one card class for tables made of a code and a label, and derives six cards from it
 * that differ only in their CodeLabelLayout. The layout gives the template, the bound variables
 * and the width of the code, which sits at the start of the record. ClearCode and IsCodeEmpty work
 * on those raw bytes, so they suit text and number codes alike.
 */
#include "cards/reference/CodeLabelCards.h"

#include "resources/StringIds.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstring>

namespace tx::reference {

namespace {

enum : UINT { kCodeLabelCodeId = 25262, kCodeLabelLabelId = 25264 };

} // namespace

// Returns false when nothing was cleared, which lets callers skip a needless refresh.
bool ClearCode(unsigned char* record, uint32_t width) {
    if (!record || IsCodeEmpty(record, width))
        return false;
    std::memset(record, 0, width);
    return true;
}

// All bytes must be looked at: the number 256 in a two-byte code is stored as 00 01, so testing
// the first byte alone would call it empty. A null record counts as empty.
bool IsCodeEmpty(const unsigned char* record, uint32_t width) {
    return !record || std::all_of(record, record + width, [](unsigned char c) { return c == 0; });
}

IMPLEMENT_DYNAMIC(CodeLabelCard, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CodeLabelCard, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

CodeLabelCard::CodeLabelCard(const CodeLabelLayout& layout)
    : ReferenceCard(layout.templateId, kCodeLabelCodeId, layout.right, layout.textOffset),
      m_layout(layout) {}

BOOL CodeLabelCard::Create(CWnd* pParent, CCreateContext* pContext) {
    return CFichiersView::Create(pParent, pContext) &&
           Bind(*this, kCodeLabelCodeId, m_layout.codeVariable) &&
           Bind(*this, kCodeLabelLabelId, m_layout.labelVariable);
}

void CodeLabelCard::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    // A copy of another record is a new record: its code is typed again.
    if (IsDuplicating() && ClearCode(GetRecordBuffer(), m_layout.codeWidth))
        RefreshControls();
}

void CodeLabelCard::RefreshControls() {
    ReferenceCard::RefreshControls();
    // Applied after the base refresh and at each one, since the same card can pass from a new
    // record to a stored one.
    if (m_layout.codeDisabled && m_code && GetRecordBuffer())
        m_code->EnableWindow(GetPosition() == -1);
}

BOOL CodeLabelCard::ValidateRecord() {
    if (!IsCodeEmpty(GetRecordBuffer(), m_layout.codeWidth))
        return TRUE;
    if (m_code)
        m_code->SetFocus();
    Tell(tx::res::ids::kSaisirUnCode, kTaskOk, TaskIcon::Error);
    return FALSE;
}

} // namespace tx::reference

namespace {

using tx::reference::CodeLabelLayout;

// Rights: 86 locations, 83 units, 98 the goods declaration's lists; the activity and
// nomenclature codes ask none.
constexpr CodeLabelLayout kLocalisationLayout{4006, 1883, 1884, 7, 0, 86, false};
constexpr CodeLabelLayout kUniteLayout{4228, 2137, 2138, 5, 0, 83, false};
// The code fills bytes 0 to 3, so a text offset of 4 names the record by what follows it; an
// offset of 0 names it by its code.
constexpr CodeLabelLayout kModeTransportLayout{4324, 9012, 9013, 4, 4, 98, false};
constexpr CodeLabelLayout kNatureTransactionLayout{4326, 9040, 9041, 2, 2, 98, false};
constexpr CodeLabelLayout kNAFLayout{4453, 14092, 14093, 6, 0, 0, true};
constexpr CodeLabelLayout kNC8Layout{4530, 15437, 15438, 10, 0, 0, false};

} // namespace

// The card keeps a reference to its layout, not a copy, so pass an object that lives as long as
// the program, like the constants above.
#define TX_CODE_LABEL_CARD_IMPL(name, layout)                                                      \
    IMPLEMENT_DYNCREATE(name, tx::reference::CodeLabelCard)                                        \
    name::name() : CodeLabelCard(layout) {}
TX_CODE_LABEL_CARD_IMPL(CLocalisationView, kLocalisationLayout)
TX_CODE_LABEL_CARD_IMPL(CUniteView, kUniteLayout)
TX_CODE_LABEL_CARD_IMPL(CModeTransportView, kModeTransportLayout)
TX_CODE_LABEL_CARD_IMPL(CNatureTransactionView, kNatureTransactionLayout)
TX_CODE_LABEL_CARD_IMPL(CNAFView, kNAFLayout)
TX_CODE_LABEL_CARD_IMPL(CNC8View, kNC8Layout)
#undef TX_CODE_LABEL_CARD_IMPL
