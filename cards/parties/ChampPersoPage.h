// The custom-fields page of a card (CChampPerso): the shared custom-field editor over the card's
// record. A value changed marks the card modified (the page relays the change to it); adding a
// field lets the card save or drop its changes, closes it and asks the application for the
// definition of the table's fields.
#pragma once

#include "cards/parties/ClientPage.h"
#include "windows/controls/VarPersoEditor.h"

#include <memory>

namespace tx::parties {

class CChampPerso : public RecordPage {
public:
    CChampPerso(CFichiersView& card, UINT templateId, const char* settingsKey, uint32_t table,
                UINT command, bool editable);
    ~CChampPerso() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    tx::windows::CVarPersoEditor* Editor() const { return m_editor.get(); }

protected:
    void OnAdd();
    void OnFormat();
    DECLARE_MESSAGE_MAP()

private:
    const char* m_settingsKey;
    uint32_t m_table;
    UINT m_command;
    bool m_editable;
    std::unique_ptr<tx::windows::CVarPersoEditor> m_editor;
};

} // namespace tx::parties
