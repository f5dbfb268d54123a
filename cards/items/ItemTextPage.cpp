/*
 * Keeps one rich text of the item in an editor, apart from the card's record. The first activation
 * after Forget reads it through ReadText and clears the editor's modified flag; from then on that
 * flag decides whether change notices reach the card. Store hands the editor's content to
 * WriteText.
 */
#include "cards/items/ItemTextPage.h"

#include "cards/items/CArticleView.h"
#include "dictionary/rec/Article.h"
#include "platform/engine/EDataTable.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <QTextDocument>
#include <QTextEdit>

#include <string>

namespace tx::cards::items {

ItemTextPage::ItemTextPage(CArticleView& card, UINT templateId, UINT textId)
    : ItemPage(card, templateId), m_textId(textId) {}

void ItemTextPage::BindControls() {
    tx::windows::CreateInPlaceOf(m_text, *this, m_textId);
}

BOOL ItemTextPage::OnSetActive() {
    if (!m_loaded) {
        const std::string code(tx::rec::Article(m_card.Record()).Code());
        // A new item or an empty code starts with a blank text, without calling ReadText.
        m_text.SetRTF(m_card.IsNewItem() || code.empty() ? Chaine() : ReadText(code));
        // The editor's change notices come later: only the user's typing marks the text.
        if (QTextEdit* editor = m_text.GetTextEdit())
            editor->document()->setModified(false);
        m_loaded = true;
    }
    return ItemPage::OnSetActive();
}

LRESULT ItemTextPage::RelayToCardView(WPARAM wParam, LPARAM) {
    // The editor tells of every change, its own loading included; it is not a bound control.
    QTextEdit* editor = m_text.GetTextEdit();
    if (editor == nullptr || !editor->document()->isModified())
        return 0;
    return m_card.SendMessage(tx::windows::kMsgFieldModified, wParam, 0);
}

Chaine ItemTextPage::BlobText(const EDataTable& table) {
    const EBlobValue& text = table.GetBlob(0);
    // The blob is copied by its size, then passed on as a C string, so the text ends at the first
    // zero byte.
    return text.GetData() ? Chaine(std::string(text.GetData(), text.GetSize()).c_str()) : Chaine();
}

void ItemTextPage::SetBlobText(EDataTable& table, const Chaine& rtf) {
    table.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
}

void ItemTextPage::Store(std::string_view code) {
    // A page that was not shown holds an empty editor; writing it would delete the stored text.
    if (m_loaded)
        WriteText(code, m_text.GetRTF(), m_text.GetTextLength() == 0);
}

} // namespace tx::cards::items
