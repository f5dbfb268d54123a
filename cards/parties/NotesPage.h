// The notes page of a card: the record's memo in a rich-text editor, read into it the first time
// the page is shown. Once shown, every save of the card writes the editor's text back as the
// memo, and emptied notes remove it.
#pragma once

#include "cards/parties/ClientPage.h"

class CAutoRichEditCtrl;
class CMemos;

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
    // The memo's text into the editor.
    void ShowMemo();
    // The editor's text as the memo of `kind` and `code`, written now; removed when empty.
    void WriteMemo(int32_t kind, const Chaine& code);

private:
    CMemos& m_memo;
    bool& m_shown;
    std::unique_ptr<CAutoRichEditCtrl> m_editor;
    bool m_loading = false;
};

} // namespace tx::parties
