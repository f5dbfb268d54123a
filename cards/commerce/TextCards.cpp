/*
 * Sets up two cards on the rich text base, each giving it a template, a right, the offset of its
 * label and that of its long text. Create makes the window, binds the plain fields and then adds
 * the editor, stopping at the first step that fails. OnInitialUpdate runs the base's first, then
 * blanks the number of a duplicated record.
 */
#include "cards/commerce/TextCards.h"

#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Textes.h"

#include <cstring>

namespace {

using tx::rec::DEEE;
using tx::rec::Textes;

constexpr int kStandardTextsRight = 92, kRecyclingLeviesRight = 197;

// A copy of another record gets a number of its own when it is written.
void ClearCopiedKey(CFichiersView& card, uint32_t width) {
    // The number sits at the start of the record, so zeroing `width` bytes from there clears it
    // and leaves the copied fields after it as they are.
    if (card.IsDuplicating() && card.GetRecordBuffer())
        std::memset(card.GetRecordBuffer(), 0, width);
}

} // namespace

IMPLEMENT_DYNCREATE(CTextesStdView, tx::cards::commerce::RichTextCard)

BEGIN_MESSAGE_MAP(CTextesStdView, tx::cards::commerce::RichTextCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

// The label is the record's text in the title; it stays editable on a stored text.
CTextesStdView::CTextesStdView()
    : RichTextCard(4020, 0, kStandardTextsRight, Textes::kNomTexteOffset, kText,
                   Textes::kTexteOffset) {
    m_firstFieldId = kLabel;
}

BOOL CTextesStdView::Create(CWnd* pParent, CCreateContext* pContext) {
    return CFichiersView::Create(pParent, pContext) && Bind(*this, kLabel, 71312) &&
           CreateTextEditor();
}

void CTextesStdView::OnInitialUpdate() {
    RichTextCard::OnInitialUpdate();
    ClearCopiedKey(*this, Textes::kIdTexteWidth);
}

IMPLEMENT_DYNCREATE(CDEEEView, tx::cards::commerce::RichTextCard)

BEGIN_MESSAGE_MAP(CDEEEView, tx::cards::commerce::RichTextCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateNewAlways)
END_MESSAGE_MAP()

CDEEEView::CDEEEView()
    : RichTextCard(4753, 0, kRecyclingLeviesRight, DEEE::kLibelleDEEEOffset, kDescription,
                   DEEE::kDescriptionLongueOffset) {
    m_firstFieldId = kLabel;
}

BOOL CDEEEView::Create(CWnd* pParent, CCreateContext* pContext) {
    // The order matters: the fields are bound, and the editor takes the place of a control, in a
    // window that must already exist.
    return CFichiersView::Create(pParent, pContext) && Bind(*this, kLabel, 22620) &&
           Bind(*this, kAmount, 22621) && CreateTextEditor();
}

void CDEEEView::OnInitialUpdate() {
    RichTextCard::OnInitialUpdate();
    ClearCopiedKey(*this, DEEE::kNumDEEEWidth);
}
