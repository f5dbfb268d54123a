/*
 * Shows a record's rich text in an editor and writes it back when asked. The text passes through
 * blob 0 of a table: ShowMemo loads it from there, WriteMemo puts the editor's RTF back and leaves
 * the saving to Store. The flag m_shown belongs to the card, and while it is false the next
 * activation loads the text.
 */
#include "cards/parties/NotesPage.h"

#include "tables/reference/CMemos.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/AutoRichEditCtrl.h"
#include "windows/frames/CFichiersView.h"

#include <QTextEdit>

namespace tx::parties {

namespace {

constexpr UINT kEditor = 26980;

} // namespace

void ReadMemo(CMemos& memo, int32_t kind, const Chaine& code, bool newRecord) {
    // A new record or an empty code is not searched for, and a failed search clears the buffer
    // too, so the memo read before cannot remain.
    if (newRecord || code.IsEmpty() || memo.GetEqualMemo(kind, code) < 0)
        memo.InitBuffer();
}

NotesPage::NotesPage(CFichiersView& card, UINT templateId, CMemos& memo, bool& shown)
    : RecordPage(card, templateId), m_memo(memo), m_memos(&memo), m_shown(shown) {}

// m_memos stays null here, so the base Store writes nothing: such a page has to override it.
NotesPage::NotesPage(CFichiersView& card, UINT templateId, EDataTable& text, bool& shown)
    : RecordPage(card, templateId), m_memo(text), m_shown(shown) {}

NotesPage::~NotesPage() = default;

BOOL NotesPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    m_editor = std::make_unique<CAutoRichEditCtrl>();
    tx::windows::CreateInPlaceOf(*m_editor, *this, kEditor);
    // Typing into the notes puts the card in edit mode, as a field does.
    if (auto* text = qobject_cast<QTextEdit*>(m_editor->GetWidget()))
        QObject::connect(text, &QTextEdit::textChanged, text, [this] {
            // Filling the editor in ShowMemo also fires textChanged, which must not count as
            // typing.
            if (!m_loading)
                OnTextTyped();
        });
    return TRUE;
}

BOOL NotesPage::OnSetActive() {
    if (!m_shown)
        ShowMemo();
    m_shown = true;
    return RecordPage::OnSetActive();
}

void NotesPage::ShowMemo() {
    if (!m_editor || !m_editor->IsWindow())
        return;
    const EBlobValue& memo = m_memo.GetBlob(0);
    m_loading = true;
    m_editor->SetRTF(Chaine(memo.GetData() ? memo.GetData() : "", int(memo.GetSize())));
    m_loading = false;
}

void NotesPage::WriteMemo(int32_t kind, const Chaine& code) {
    if (!m_editor || !m_editor->IsWindow())
        return;
    auto* text = qobject_cast<QTextEdit*>(m_editor->GetWidget());
    // Judged on the plain text, since the RTF of a blank editor still holds markup. Spaces and
    // line breaks alone count as empty.
    const bool empty = !text || text->toPlainText().trimmed().isEmpty();
    m_memo.SetBlob(0, std::string_view(m_editor->GetRTF().c_str()));
    Store(kind, code, empty);
}

void NotesPage::Store(int32_t kind, const Chaine& code, bool empty) {
    if (m_memos)
        m_memos->WriteMemo(kind, code, empty);
}

void NotesPage::OnTextTyped() {
    m_view.SendMessage(tx::windows::kMsgFieldModified, kEditor, 0);
}

} // namespace tx::parties
