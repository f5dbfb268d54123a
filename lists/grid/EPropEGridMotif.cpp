/*
 * Edits a grid's background as a set of working values (two colours, a hatch style, an image name
 * and its flag) that stay in the page until OnApply saves them and puts them on the grid. The
 * colours and hatch come in through SetBackground, the image from the settings in OnInitDialog.
 * From then on the pattern combo decides the hatch: RefreshSample copies its selection into
 * m_hatchStyle, so a selection has to be made before each refresh. The handlers change a value,
 * redraw the part concerned and mark the page modified.
 */
#include "lists/grid/EPropEGridMotif.h"

#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/StyleSample.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QFileDialog>
#include <QLabel>
#include <QPixmap>

namespace ids = tx::res::ids;

namespace {

// The pattern entries: their texts and the hatch style each gives ("Horizontal" gives 0, the
// style that also means no hatch, so such a background reopens on "Aucun").
constexpr struct {
    uint32_t text;
    int hatch;
} kPatternEntries[EPropEGridMotif::kPatterns] = {
    {ids::kGridHatchNone, 0},         {ids::kGridHatchRightDiagonal, 3},
    {ids::kGridHatchLeftDiagonal, 2}, {ids::kGridHatchHorizontal, 0},
    {ids::kGridHatchVertical, 1},     {ids::kGridHatchCross, 4},
    {ids::kGridHatchDiagonalCross, 5}};

// Converts the folder to a native path for the dialog and the chosen file back to the program's
// form; a cancelled dialog gives an empty path. Of a filter such as "Images (*.bmp)|*.bmp|" the
// part before the first bar is kept, "Images (*.bmp)".
Chaine ChooseWithDialog(const Chaine& folder) {
    const Chaine title = tx::core::ResourceText(ids::kChooseImageTitle);
    // "name (pattern)|pattern|": the toolkit takes the name with its pattern.
    const QString filter = tx::ui::FromCp1252(tx::core::ResourceText(ids::kGridImageFilter).c_str())
                               .section('|', 0, 0);
    const QString chosen =
        QFileDialog::getOpenFileName(nullptr, tx::ui::FromCp1252(title.c_str()),
                                     QString::fromStdString(tx::core::NativePath(folder)), filter);
    return chosen.isEmpty() ? Chaine() : tx::core::NativeToProgramPath(chosen.toStdString());
}

// One chooser serves every page, made on first use and returned by reference so that
// SetImageChooser can replace it.
EPropEGridMotif::ImageChooser& Chooser() {
    static EPropEGridMotif::ImageChooser chooser = ChooseWithDialog;
    return chooser;
}

} // namespace

BEGIN_MESSAGE_MAP(EPropEGridMotif, CPropertyPage)
ON_CBN_SELCHANGE(IDC_MOTIF_PATTERN, OnPattern)
ON_BN_CLICKED(IDC_MOTIF_BACK_COLOR, OnBackColor)
ON_BN_CLICKED(IDC_MOTIF_HATCH_COLOR, OnHatchColor)
ON_BN_CLICKED(IDC_MOTIF_INSERT, OnChooseImage)
ON_COMMAND(ID_IMAGE_CHOOSE, OnChooseImage)
ON_COMMAND(ID_IMAGE_REMOVE, OnRemoveImage)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void EPropEGridMotif::SetImageChooser(ImageChooser chooser) {
    // An empty function brings the file dialog back, so OnChooseImage can call the chooser without
    // testing it.
    Chooser() = chooser ? std::move(chooser) : ImageChooser(ChooseWithDialog);
}

EPropEGridMotif::EPropEGridMotif(CGridCtrl& ctrl, EGridSettings& settings,
                                 std::function<bool()> write)
    : CPropertyPage(kTemplate), m_ctrl(ctrl), m_settings(settings), m_write(std::move(write)) {}

void EPropEGridMotif::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MOTIF_PATTERN, m_pattern);
}

// Stores the values without touching a control, so it belongs before the page is created:
// OnInitDialog picks the pattern entry from m_hatchStyle.
void EPropEGridMotif::SetBackground(COLORREF back, COLORREF hatchColor, int hatchStyle) {
    m_back = back;
    m_hatchColor = hatchColor;
    m_hatchStyle = hatchStyle;
}

void EPropEGridMotif::TakeDefaults() {
    SetBackground(RGB(255, 255, 255), RGB(255, 255, 255), 0);
    m_image.Empty();
    m_imageFlag = false;
    // Before the page has a window there is nothing to redraw, and the values above are enough.
    if (!IsWindow())
        return;
    // Must come before RefreshSample, which would otherwise take the hatch style of the old
    // selection back into m_hatchStyle.
    m_pattern.SetCurSel(0);
    RefreshSample();
    ShowImage();
}

BOOL EPropEGridMotif::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    int selected = 0;
    for (int i = 0; i < kPatterns; ++i) {
        // Entries go in by table order because RefreshSample uses the selected position as an
        // index into kPatternEntries.
        m_pattern.AddString(tx::core::ResourceText(kPatternEntries[i].text));
        if (selected == 0 && kPatternEntries[i].hatch == m_hatchStyle)
            selected = i;
    }
    m_pattern.SetCurSel(selected);
    Chaine name;
    // When no bitmap can be read, the image name stays empty and the flag false.
    if (int32_t flag = 0; m_settings.ReadBitmap(name, flag)) {
        m_image = name;
        m_imageFlag = flag != 0;
    }
    ShowImage();
    RefreshSample();
    return TRUE;
}

// Besides drawing the sample, this sets m_hatchStyle from the combo. No selection (-1) or a combo
// without a window counts as entry 0, no hatch; entry 5, the cross, gives style 4. The hatch
// colour button is enabled from entry 1 on.
void EPropEGridMotif::RefreshSample() {
    const int entry = m_pattern.IsWindow() ? m_pattern.GetCurSel() : 0;
    m_hatchStyle = kPatternEntries[entry >= 0 && entry < kPatterns ? entry : 0].hatch;
    if (CWnd* hatchColor = GetDlgItem(IDC_MOTIF_HATCH_COLOR))
        hatchColor->EnableWindow(entry > 0);
    if (CWnd* sample = GetDlgItem(IDC_MOTIF_SAMPLE)) {
        sLineStyle style;
        // The sample has no hatch of its own: the hatch colour is shown as text colour on the
        // background.
        style.textColor = m_hatchColor;
        style.backColor = m_back;
        tx::lists::ShowStyleSample(*sample, style);
    }
}

void EPropEGridMotif::ShowImage() {
    CWnd* view = GetDlgItem(IDC_MOTIF_IMAGE);
    // The cast gives null when the control is not a QLabel; the picture is then skipped, but the
    // controls are still shown or hidden below.
    auto* label = view != nullptr ? qobject_cast<QLabel*>(view->GetWidget()) : nullptr;
    const QPixmap image = m_image.IsEmpty()
                              ? QPixmap()
                              : QPixmap(QString::fromStdString(tx::core::NativePath(m_image)));
    if (label != nullptr) {
        // An empty pixmap also clears the image shown before.
        label->setPixmap(image);
        label->setScaledContents(true);
    }
    // Without an image the icon and the insert button stand in its place.
    const bool shown = !m_image.IsEmpty();
    if (view != nullptr)
        view->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    for (UINT id : {UINT(IDC_MOTIF_ICON), UINT(IDC_MOTIF_INSERT)})
        if (CWnd* wnd = GetDlgItem(id))
            wnd->ShowWindow(shown ? SW_HIDE : SW_SHOW);
}

void EPropEGridMotif::OnPattern() {
    RefreshSample();
    SetModified(TRUE);
}

void EPropEGridMotif::OnBackColor() {
    if (tx::lists::ChooseStyleColor(m_back, this)) {
        RefreshSample();
        SetModified(TRUE);
    }
}

void EPropEGridMotif::OnHatchColor() {
    // OnPattern does what a new colour needs too: it refreshes the sample and marks the page
    // modified.
    if (tx::lists::ChooseStyleColor(m_hatchColor, this))
        OnPattern();
}

void EPropEGridMotif::OnChooseImage() {
    // The starting folder is the user's "Images" value, with an empty text as the fallback. The
    // escape \xE9 ends at the "p", which is no hexadecimal digit.
    const Chaine folder = ERegValue(ERegKey(kRegAppUser, "R\xE9pertoire"), "Images").Get("");
    const Chaine chosen = Chooser()(folder);
    if (chosen.IsEmpty())
        return;
    m_image = chosen;
    ShowImage();
    SetModified(TRUE);
}

void EPropEGridMotif::OnRemoveImage() {
    // Only the name is emptied; m_imageFlag keeps its value for an image chosen later.
    m_image.Empty();
    ShowImage();
    SetModified(TRUE);
}

void EPropEGridMotif::OnContextMenu(CWnd*, CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_MOTIF_MENU) || menu.GetSubMenu(0) == nullptr)
        return;
    // The popup belongs to `menu`, which must therefore live until the tracking below is over.
    CMenu* popup = menu.GetSubMenu(0);
    // Without an image only the choice of one is offered.
    if (m_image.IsEmpty())
        for (UINT id : {20011u, 20147u, 20148u, 20149u, 20150u})
            popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    // With this page as owner, the chosen command reaches the ON_COMMAND entries of the message
    // map.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL EPropEGridMotif::OnApply() {
    // m_write answers for the whole sheet, so the background is written even if another page alone
    // changed. With nothing to write, TRUE still lets the sheet go on.
    if (!m_write())
        return TRUE;
    m_settings.SaveBrush(int32_t(m_back), int32_t(m_hatchColor), m_hatchStyle);
    m_settings.SaveBitmap(m_image, m_imageFlag ? 1 : 0);
    EGridSettings::ApplyBrush(m_ctrl, int32_t(m_back), int32_t(m_hatchColor), m_hatchStyle);
    EGridSettings::ApplyBitmap(m_ctrl, m_image, m_imageFlag ? 1 : 0);
    // Redrawn once, after both the brush and the image are on the grid.
    m_ctrl.RedrawAll();
    SetModified(FALSE);
    return TRUE;
}
