// Page "Styles" of the grid property sheet: the seven line styles of the grid (headings,
// selectors, odd and even rows, current row, sort column), each with its font, text colour and
// back colour, or all back to the defaults. On OK, when something changed, each style is saved
// and applied to the grid. Other grid settings derive their own "Styles" page from it (their
// number of styles, labels, storage and what OK requires).
#pragma once

#include "lists/grid/GridCtrl.h"
#include "platform/ui/PropertySheet.h"

#include <array>

class CGridSettings;

class CGridPropertyStyles : public CPropertyPage {
public:
    static constexpr UINT kTemplate = 4277;
    enum : UINT {
        IDC_STYLE_LIST = 25051,
        IDC_STYLE_FONT = 25044,
        IDC_STYLE_TEXT = 25043,
        IDC_STYLE_BACK = 25046,
        IDC_STYLE_DEFAULTS = 25052,
        IDC_STYLE_SAMPLE = 25045,
    };

    CGridPropertyStyles(CGridCtrl& ctrl, CGridSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    const sLineStyle& GetStyle(int type) const { return m_styles[size_t(type)]; }

protected:
    // A page of `count` styles (at most CGridCtrl::kStyles) on its own dialog.
    CGridPropertyStyles(UINT templateId, CGridCtrl& ctrl, int count);

    // What a derived page changes: the label, the stored style (false: none), the default,
    // the writing of one style, whether OK writes.
    virtual uint32_t Label(int index) const;
    virtual bool ReadStored(int index, sLineStyle& style) const;
    virtual sLineStyle Default(int index) const;
    virtual void Write(int index, const sLineStyle& style);
    virtual bool ShouldWrite() { return IsModified() != FALSE; }
    // After a style was selected, and after the defaults were taken.
    virtual void StyleSelected() {}
    virtual void DefaultsTaken() {}

    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectStyle();
    void OnFont();
    void OnTextColor();
    void OnBackColor();
    void OnDefaults();
    DECLARE_MESSAGE_MAP()

    int SelectedIndex() const;
    sLineStyle& Selected();
    void Changed();

    CGridCtrl& m_ctrl;

private:
    CGridSettings* m_pSettings = nullptr;
    int m_count;
    std::array<sLineStyle, CGridCtrl::kStyles> m_styles;
    CListBox m_list;
    CStatic m_sample;
};
