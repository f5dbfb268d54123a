// Page "Motifs" of a grid's display-property sheet: the grid's background colour, a hatch
// pattern drawn over it in a second colour, and an image (chosen from a file, or taken away
// through the page's context menu). On OK, when the sheet changed, the background is saved to
// the view settings and put on the grid.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"

#include <functional>

class CGridCtrl;
class EGridSettings;

class EPropEGridMotif : public CPropertyPage {
public:
    static constexpr UINT kTemplate = 4116;
    enum : UINT {
        IDC_MOTIF_PATTERN = 25047,
        IDC_MOTIF_HATCH_COLOR = 25043,
        IDC_MOTIF_BACK_COLOR = 25046,
        IDC_MOTIF_SAMPLE = 25049,
        IDC_MOTIF_IMAGE = 25048,
        IDC_MOTIF_ICON = 26847,
        IDC_MOTIF_INSERT = 26313,
        IDR_MOTIF_MENU = 4467,
        ID_IMAGE_REMOVE = 20011,
        ID_IMAGE_CHOOSE = 20012,
    };
    static constexpr int kPatterns = 7;

    // The file chooser of the image: given the starting folder, answers the chosen file's
    // path (empty when none was chosen).
    using ImageChooser = std::function<Chaine(const Chaine& folder)>;
    static void SetImageChooser(ImageChooser chooser);

    EPropEGridMotif(CGridCtrl& ctrl, EGridSettings& settings, std::function<bool()> write);

    // The sheet's starting values, from the grid's background.
    void SetBackground(COLORREF back, COLORREF hatchColor, int hatchStyle);
    // The defaults: white, no hatch, no image.
    void TakeDefaults();

    COLORREF GetBackColor() const { return m_back; }
    COLORREF GetHatchColor() const { return m_hatchColor; }
    int GetHatchStyle() const { return m_hatchStyle; }
    const Chaine& GetImage() const { return m_image; }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPattern();
    void OnBackColor();
    void OnHatchColor();
    void OnChooseImage();
    void OnRemoveImage();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void RefreshSample();
    void ShowImage();

    CGridCtrl& m_ctrl;
    EGridSettings& m_settings;
    std::function<bool()> m_write;
    CComboBox m_pattern;
    Chaine m_image;
    bool m_imageFlag = false;
    COLORREF m_back = 0xFFFFFF;
    COLORREF m_hatchColor = 0xFFFFFF;
    int m_hatchStyle = 0;
};
