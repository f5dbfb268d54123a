// The custom-fields page of the cards.
#include "cards/parties/ChampPersoPage.h"

#include "windows/frames/CFichiersView.h"

namespace tx::parties {

using tx::windows::CVarPersoEditor;

BEGIN_MESSAGE_MAP(CChampPerso, RecordPage)
ON_BN_CLICKED(CVarPersoEditor::kAddButton, OnAdd)
ON_BN_CLICKED(CVarPersoEditor::kFormatButton, OnFormat)
END_MESSAGE_MAP()

CChampPerso::CChampPerso(CFichiersView& card, UINT templateId, const char* settingsKey,
                         uint32_t table, UINT command, bool editable)
    : RecordPage(card, templateId), m_settingsKey(settingsKey), m_table(table), m_command(command),
      m_editable(editable) {}

CChampPerso::~CChampPerso() = default;

// The editor is made only here, after the base class has set up the dialog. Until then m_editor is
// null, which is why the other handlers test it.
BOOL CChampPerso::OnInitDialog() {
    RecordPage::OnInitDialog();
    m_editor =
        std::make_unique<CVarPersoEditor>(*this, m_view.GetRecordBuffer(), m_view.GetRecordSize(),
                                          m_settingsKey, m_table, m_command, m_editable);
    m_editor->Init();
    return TRUE;
}

BOOL CChampPerso::OnSetActive() {
    if (m_editor)
        m_editor->Refresh();
    return RecordPage::OnSetActive();
}

void CChampPerso::OnFormat() {
    if (m_editor)
        m_editor->OnFormat();
}

// The editor works on a buffer pointer and size given to it from outside, so it is handed the
// card's present ones again whenever the page is reloaded.
void CChampPerso::Reload() {
    if (m_editor)
        m_editor->SetRecord(m_view.GetRecordBuffer(), m_view.GetRecordSize());
}

LRESULT CChampPerso::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The editor takes note of the change before the base class passes it on to the card.
    if (m_editor)
        m_editor->OnValueChanged();
    return RecordPage::RelayToCardView(wParam, lParam);
}

// If the user cancels or the save fails, the card stays open and no field definition is started.
void CChampPerso::OnAdd() {
    // The fields are defined with the dossier closed: the card is saved or its changes dropped
    // as the user decides, then closed.
    if (!m_view.QuerySave(FALSE) || !m_view.SaveRecord())
        return;
    m_view.CloseCard();
    if (m_editor)
        m_editor->OnAdd();
}

} // namespace tx::parties
