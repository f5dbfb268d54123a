// What every page of a card's page tree shares: the card it belongs to, edits bound to the card's
// record by dictionary variable or to a buffer of the page, and a change notice that puts the
// card in edit mode from the first key typed into a page's own buffers.
#pragma once

#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/frames/GResizablePage.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CClientView;
class EPropertySheet;
class CFichiersView;
class DDico;

namespace tx::parties {

// An edit that says when its text changes, typed or pasted; in immediate-update mode each
// value typed within its bounds goes into the record at once, so that what is typed counts
// without leaving the field.
class PageEdit : public EEdit {
public:
    std::function<void()> onTyped;
    // Called once the focus left the edit and its value was taken.
    std::function<void()> onLeft;
    void OnModifyValue() override;

protected:
    void OnTextChanged() override;
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

class RecordPage : public GResizablePage {
public:
    RecordPage(CFichiersView& view, UINT templateId)
        : GResizablePage(templateId, 0), m_view(view) {}

    // The record was loaded again: the page shows it.
    virtual void Reload();

protected:
    // The edit `id` of the page, bound to `variable` (array element `element`) of the card's
    // record; nullptr when the page has no such control. The edit gives the record its value at
    // each key, so that what is typed counts without leaving the field.
    PageEdit* BindRecordEdit(UINT id, uint32_t variable, int element = 0);
    EButton* BindRecordCheck(UINT id, uint32_t variable, int element = 0);
    // A control of class `Control` made in place of `id` and bound to `variable` of the
    // card's record; nullptr when it cannot be made.
    template <class Control> Control* BindRecordControl(UINT id, uint32_t variable) {
        auto control = std::make_unique<Control>();
        Control* made = control.get();
        return AdoptRecordControl(std::move(control), id, variable) ? made : nullptr;
    }
    // The edit `id` bound to `length` bytes of text at `field`, a buffer of the page.
    PageEdit* BindBufferEdit(UINT id, char* field, int length) {
        return BindBufferText<PageEdit>(id, field, length);
    }
    // The same with an edit of class `Edit` made in place of `id`.
    template <class Edit> Edit* BindBufferText(UINT id, char* field, int length) {
        auto edit = std::make_unique<Edit>();
        Edit* made = edit.get();
        return AdoptBufferEdit(std::move(edit), id, field, length) ? made : nullptr;
    }
    EButton* BindBufferFlag(UINT id, uint8_t* field);
    // Check boxes and radio buttons of the page.
    void CheckButton(UINT id, bool on);
    bool IsButtonChecked(UINT id);
    // Checks `on` and unchecks the other buttons of `group`.
    void CheckOne(std::initializer_list<UINT> group, UINT on);
    // Shows every bound control's value again.
    void Redisplay();
    const DDico& Dico() const;

    CFichiersView& m_view;
    std::vector<std::unique_ptr<CWnd>> m_controls;

private:
    bool AdoptRecordControl(std::unique_ptr<CWnd> control, UINT id, uint32_t variable);
    bool AdoptBufferEdit(std::unique_ptr<EEdit> edit, UINT id, char* field, int length);
};

// The radio buttons `ids` of `form` exclusive among themselves only (a form's radio buttons are
// otherwise exclusive with every other radio button of the form).
using tx::windows::GroupRadios;

// The tree of `pages` made in place of the card's placeholder `placeId`, every page built;
// nullptr when it cannot be made.
std::unique_ptr<EPropertySheet> MakePageTree(CWnd& card, UINT placeId,
                                             const std::vector<RecordPage*>& pages);
std::unique_ptr<EPropertySheet> MakePageTree(CWnd& card, UINT placeId,
                                             const std::vector<std::unique_ptr<RecordPage>>& pages);

// A page of the customer card.
class ClientPage : public RecordPage {
public:
    ClientPage(CClientView& card, UINT templateId);

protected:
    CClientView& m_card;
};

} // namespace tx::parties
