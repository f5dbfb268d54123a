/*
 * Moves a rich text between its stored description and the page's editor. Create comes first, then
 * Read for the record shown; Store writes only after a Read, and Forget lets the next record be
 * read.
 */
#include "cards/items/WebText.h"

#include "tables/items/CDescArt.h"
#include "windows/InPlaceControl.h"

#include <QTextEdit>

#include <string>

namespace tx::cards::items {

void WebText::Create(CWnd& page, UINT id, std::function<void()> onTyped) {
    m_onTyped = std::move(onTyped);
    tx::windows::CreateInPlaceOf(m_editor, page, id);
    m_editor.LimitText(kMaxLength);
    if (auto* text = qobject_cast<QTextEdit*>(m_editor.GetWidget()))
        QObject::connect(text, &QTextEdit::textChanged, text, [this] {
            // SetRTF in Read changes the text too; m_loading keeps that from counting as typing.
            if (!m_loading && m_onTyped)
                m_onTyped();
        });
}

void WebText::Read(std::string_view code, bool newRecord) {
    if (m_read || !m_editor.IsWindow())
        return;
    // Stays empty for a new record or one without a stored text, so the editor loses the previous
    // record's text.
    Chaine rtf;
    CDescArt descriptions;
    if (!newRecord && !code.empty() && descriptions.GetEqualDesc(m_kind, code) >= 0) {
        const EBlobValue& blob = descriptions.GetBlob(0);
        if (blob.GetData())
            rtf = Chaine(blob.GetData(), int(blob.GetSize()));
    }
    m_loading = true;
    m_editor.SetRTF(rtf);
    m_loading = false;
    m_read = true;
}

std::string WebText::Text() {
    auto* text = qobject_cast<QTextEdit*>(m_editor.GetWidget());
    // RTF carries markup even around a blank text, so emptiness is judged on the plain text.
    if (!text || text->toPlainText().trimmed().isEmpty())
        return std::string();
    const Chaine rtf = m_editor.GetRTF();
    return std::string(rtf.c_str(), size_t(rtf.GetLength()));
}

void WebText::Store(std::string_view code) {
    if (!m_read || !m_editor.IsWindow())
        return;
    const std::string text = Text();
    CDescArt descriptions;
    descriptions.InitBuffer();
    descriptions.SetBlob(0, text);
    descriptions.SaveDesc(m_kind, code, text.empty());
}

} // namespace tx::cards::items
