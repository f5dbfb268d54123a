// Page "Styles" of a grid's display-property sheet: the five line styles of its view settings
// (headings, row selectors, even lines, odd lines, current line), each with its font and
// colours, the headings and selectors also with their border (plain or button-like, and its
// colour). The defaults button also gives the grid its default heights at once and the
// background page its plain white background.
#pragma once

#include "lists/grid/GridPropertyStyles.h"

#include <functional>

class EGridSettings;

class EPropColorsFonts : public CGridPropertyStyles {
public:
    static constexpr UINT kTemplate = 4115;
    enum : UINT { IDC_STYLE_BORDER = 25053, IDC_STYLE_BORDER_COLOR = 25050 };
    static constexpr int32_t kBorderNormal = 0x200000;
    static constexpr int32_t kBorderButton = 0x400000;

    // `write` answers whether OK writes (any page of the sheet changed); `defaults` runs when
    // the defaults are taken.
    EPropColorsFonts(CGridCtrl& ctrl, EGridSettings& settings, std::function<bool()> write,
                     std::function<void()> defaults);

protected:
    uint32_t Label(int index) const override;
    bool ReadStored(int index, sLineStyle& style) const override;
    sLineStyle Default(int index) const override;
    void Write(int index, const sLineStyle& style) override;
    bool ShouldWrite() override { return m_write(); }
    void StyleSelected() override;
    void DefaultsTaken() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnBorder();
    void OnBorderColor();
    DECLARE_MESSAGE_MAP()

private:
    EGridSettings& m_settings;
    std::function<bool()> m_write;
    std::function<void()> m_defaults;
    CComboBox m_border;
};
