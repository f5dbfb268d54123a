/*
 * Ties a rich edit on a card to a long field of its record. RefreshControls loads the stored RTF,
 * OnTextFieldModified turns typing into a modification of the card, and ValidateRecord puts the
 * editor's RTF back into the record. Loading and saving use different tables: StoredText opens one
 * of its own, while ValidateRecord fills the card's. The document's modified flag is what tells
 * loading from typing.
 */
#include "cards/commerce/RichTextCard.h"

#include "platform/engine/EDataTable.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/WindowAppState.h"

#include <QTextDocument>
#include <QTextEdit>

#include <string>
#include <string_view>

namespace tx::cards::commerce {

IMPLEMENT_DYNAMIC(RichTextCard, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(RichTextCard, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnTextFieldModified)
END_MESSAGE_MAP()

RichTextCard::RichTextCard(UINT templateId, UINT codeId, int right, uint32_t codeOffset,
                           UINT textId, uint32_t textOffset)
    : ReferenceCard(templateId, codeId, right, codeOffset), m_textId(textId),
      m_textOffset(textOffset) {}

bool RichTextCard::CreateTextEditor() {
    tx::windows::CreateInPlaceOf(m_text, *this, m_textId);
    if (!m_text.IsWindow())
        return false;
    AddRichEditCtrl(&m_text, -1);
    return true;
}

Chaine RichTextCard::StoredText() {
    if (GetPosition() == -1)
        return Chaine();
    // The list's table reads records without their long fields: the text is read apart.
    EDataTable records(int(GetTable()->GetTableNumber()));
    // Asked for before RePos, so that reading the record brings its long fields with it.
    records.ReadBlobs(true);
    if (records.RePos(int32_t(GetPosition()), false) < 0)
        return Chaine();
    const EBlobValue* text = records.GetBlobAt(m_textOffset);
    return text && text->GetData() ? Chaine(std::string(text->GetData(), text->GetSize()).c_str())
                                   : Chaine();
}

void RichTextCard::RefreshControls() {
    ReferenceCard::RefreshControls();
    // A modified card keeps what the user has typed; loading here would replace it with the stored
    // text.
    if (!GetRecordBuffer() || !m_text.IsWindow() || IsModified())
        return;
    m_text.SetRTF(StoredText());
    // Clears the flag that OnTextFieldModified tests, so a change message handled after the load
    // returns 0 there instead of marking the card as modified.
    if (QTextEdit* editor = m_text.GetTextEdit())
        editor->document()->setModified(false);
}

BOOL RichTextCard::ValidateRecord() {
    EDataTable* table = GetTable();
    EBlobValue* text = table ? table->GetBlobAt(m_textOffset) : nullptr;
    if (!text)
        return FALSE;
    const Chaine rtf = m_text.GetRTF();
    // Written with the record: the long field is marked changed for the next write.
    text->Set(rtf.c_str(), uint32_t(rtf.GetLength()));
    return TRUE;
}

LRESULT RichTextCard::OnTextFieldModified(WPARAM wParam, LPARAM lParam) {
    // The editor tells of every change, its own loading included.
    if (UINT(wParam) == m_textId) {
        QTextEdit* editor = m_text.GetTextEdit();
        // Messages from the other fields skip this test and go straight to OnModification.
        if (!editor || !editor->document()->isModified())
            return 0;
    }
    return OnModification(wParam, lParam);
}

void RichTextCard::InitLayout() {
    if (m_text.IsWindow())
        GetLayoutFactory().Add(m_text, CLayoutFactory::kAll);
}

void RichTextCard::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    tx::windows::GetWindowAppState().m_bRichEditUsed = bActivate != FALSE;
    ReferenceCard::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

} // namespace tx::cards::commerce
