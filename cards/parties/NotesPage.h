// The notes page of a card: the record's memo in a rich-text editor, read into it the first time
// the page is shown. Once shown, every save of the card writes the editor's text back as the
// memo, and emptied notes remove it.
#pragma once

#include "cards/parties/ClientPage.h"

class CAutoRichEditCtrl;
class CMemos;
class EDataTable;

namespace tx::parties {

// The memo of `kind` and `code` read into `memo`'s buffer (an empty one for a new record or an
// empty code).
void ReadMemo(CMemos& memo, int32_t kind, const Chaine& code, bool newRecord);

class NotesPage : public RecordPage {
public:
    // `shown` is the card's flag, set once the page has been shown.
    NotesPage(CFichiersView& card, UINT templateId, CMemos& memo, bool& shown);
    ~NotesPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The memo's text into the editor (and, on a page that has more, the rest of the record's
    // notes shown again).
    virtual void ShowMemo();
    // The editor's text as the memo of `kind` and `code`, written now; removed when empty.
    virtual void WriteMemo(int32_t kind, const Chaine& code);

protected:
    // A page of another rich text than a memo, held in the first blob of `text`.
    NotesPage(CFichiersView& card, UINT templateId, EDataTable& text, bool& shown);
    // Writes the text in the table's first blob as that of `kind` and `code`; `empty` removes
    // it.
    virtual void Store(int32_t kind, const Chaine& code, bool empty);
    // The user changed the text.
    virtual void OnTextTyped();

private:
    EDataTable& m_memo;
    CMemos* m_memos = nullptr;
    bool& m_shown;
    std::unique_ptr<CAutoRichEditCtrl> m_editor;
    bool m_loading = false;
};

} // namespace tx::parties
