// A reference card whose record carries a formatted text (RTF) in a long field, edited in a
// rich edit of the form: the text is read with the record shown and written back into the
// record when it is saved. Loading the text does not count as a change; the user's typing does.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "windows/controls/ERichEditCtrl.h"

namespace tx::cards::commerce {

class RichTextCard : public tx::parties::ReferenceCard {
    DECLARE_DYNAMIC(RichTextCard)
public:
    void RefreshControls() override;
    // The editor's content, as RTF, becomes the record's text.
    BOOL ValidateRecord() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The text area follows the window's size; the fields above it keep their place.
    void InitLayout() override;

    ERichEditCtrl& TextEditor() { return m_text; }

protected:
    // The text lives in the long field at `textOffset` of the record and is edited in the rich
    // edit that takes the place of control `textId`.
    RichTextCard(UINT templateId, UINT codeId, int right, uint32_t codeOffset, UINT textId,
                 uint32_t textOffset);

    // Puts the rich edit in place; false when the template has no place for it.
    bool CreateTextEditor();
    LRESULT OnTextFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The stored text of the record shown; empty for a new record.
    Chaine StoredText();

    UINT m_textId;
    uint32_t m_textOffset;
    ERichEditCtrl m_text;
};

} // namespace tx::cards::commerce
