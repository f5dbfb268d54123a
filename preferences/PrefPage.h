// The base of the preference pages: the company record they edit in place (the buffer of the
// application's company table) and whether the page has been shown, since the sheet's OK works
// only on the pages the user saw.
#pragma once

#include "dictionary/rec/Societe.h"
#include "windows/frames/GResizablePage.h"

#include <array>
#include <memory>
#include <vector>

class ChoiceList;
class CComboBox;
class EButton;
class EControl;
class EEdit;

class PrefPage : public GResizablePage {
    DECLARE_DYNAMIC(PrefPage)
public:
    PrefPage(UINT nIDTemplate, unsigned char* company);
    ~PrefPage() override;

    bool IsShown() const { return m_shown && IsWindow(); }

    // A name the page edits in a buffer of its own (a dictionary title or description).
    static constexpr int kNameLength = 32;
    using Name = std::array<char, kNameLength + 1>;
    // The text into the buffer, cut to its length.
    static void CopyName(Name& to, const Chaine& text);
    // Fills a combo with the list's texts, each item keeping the list's number as its data.
    static void FillCombo(CComboBox& combo, const ChoiceList& list);
    // The double stored at `offset` of a record.
    static double DoubleAt(const unsigned char* record, uint32_t offset);

protected:
    tx::rec::Societe Company() const { return tx::rec::Societe(m_company); }
    // A bound edit in place of the template's control `id`, over `width` bytes of `type` at
    // `offset` of the company record (decimals -2: the type's own); every valid change goes into
    // the record at once.
    EEdit* BindCompanyEdit(UINT id, int16_t type, uint32_t offset, int width, int decimals = 0);
    // The same over `width` bytes at `field`, a buffer of the page's own.
    EEdit* BindEdit(UINT id, int16_t type, void* field, int width, int decimals = 0);
    // A check box in place of the template's `id`, over the company byte at `offset`.
    EButton* BindCompanyCheck(UINT id, uint32_t offset);
    // Puts a bound control over other bytes of the record (the other side of a radio choice)
    // and shows their value.
    void RebindCompany(EControl& control, int16_t type, uint32_t offset, int width,
                       int decimals = 0);
    // Selects the item whose data is `data`; false when none has it.
    static bool SelectComboData(CComboBox& combo, int data);
    // The number typed into a code length edit into its byte at `offset`, lowered to `maximum`
    // (and shown again) when above it.
    void StoreTypedLength(EEdit& edit, uint32_t offset, int maximum);
    bool IsButtonChecked(UINT id) const;
    void SetButtonCheck(UINT id, bool checked);
    // Checks radio `on` and clears `off`, as a click on `on` does.
    void ChooseRadio(UINT on, UINT off);
    // Called at the end of the page's OnInitDialog.
    void MarkShown() { m_shown = true; }
    // A bound control's new value (typed, or set by its arrows) goes into the record when it
    // lies within its limits.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    // After a bound control's change went into the record (or was refused by its limits).
    virtual void OnCompanyFieldChanged(CWnd& control) { (void)control; }
    DECLARE_MESSAGE_MAP()

    unsigned char* m_company;
    std::vector<std::unique_ptr<CWnd>> m_controls;

private:
    bool m_shown = false;
};
