/*
 * Lays out one picture in a window and paints it from a stored rectangle. A change of picture,
 * window size, mode or alignment ends in RecalcLayout, which gets m_destination from
 * ImageDestination and asks for a repaint; paintEvent then just reads the rectangle and the
 * bitmap. One settings struct serves all the windows, so a setter changes it for everyone but lays
 * out its own window alone. The struct holds the values in force beside the user's saved choices,
 * and the menu handlers keep the two in step and store the choice.
 */
#include "windows/controls/CWndImage.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "windows/InPlaceControl.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace tx::windows {

namespace {

// The display settings shared by every picture window of the program.
struct ImageWindowSettings {
    // The mode and the two alignments here are the values in force for drawing. They are kept
    // apart from the user's choices below because CreateFromControl can fit a picture it takes
    // over while `fitted` is false.
    int mode = CWndImage::kActualSize;
    int horizontal = CWndImage::kAlignLeft;
    int vertical = CWndImage::kAlignTop;
    bool fitted = false;                     // the user's "Ajuster à la taille du contenu"
    int alignment = CWndImage::kAlignCentre; // the user's alignment
    // Set once the stored choices have been loaded, so later windows don't read them again over
    // the values in memory.
    bool read = false;
};

// A local static is built on the first call, so it is ready whichever window comes first, and it
// lasts until the program ends.
ImageWindowSettings& SharedImageSettings() {
    static ImageWindowSettings settings;
    return settings;
}

ERegValue ImageSetting(const char* name) {
    return ERegValue(ERegKey(kRegAppUser, "Images"), name);
}

QColor ButtonFace() {
    // A COLORREF keeps red in its low byte, the reverse of Qt's packed colours, so the components
    // are passed one by one; handing the number over whole would swap red and blue.
    const COLORREF c = GetSysColor(COLOR_BTNFACE);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Draws the window's picture where its layout puts it, the background around it.
class ImageWindowWidget : public QWidget {
public:
    // The window is held by reference, so it must outlive this widget; its destructor destroys the
    // widget first.
    ImageWindowWidget(QWidget* parent, const CWndImage& window)
        : QWidget(parent), m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ButtonFace());
        // The rectangle is empty until a layout has run with a picture and a client area, and then
        // the background is all that is painted.
        if (m_window.HasBitmap() && !m_window.Destination().isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(m_window.Destination(), m_window.Bitmap(), m_window.Bitmap().rect());
        }
    }

private:
    const CWndImage& m_window;
};

} // namespace

// Fitting a 400 x 400 picture into a 200 x 100 client gives ratios of 0.5 and 0.25; the smaller
// one wins, so it is drawn at 100 x 100, with x at 0, 50 or 100 for left, centre or right. A 50 x
// 50 picture in the same client is enlarged by 2.
QRect ImageDestination(const QSize& client, const QSize& source, int mode, int horizontal) {
    if (client.isEmpty() || source.isEmpty())
        return {};
    QSize size = source;
    if (mode == CWndImage::kFitted) {
        const double scale = std::min(double(client.width()) / source.width(),
                                      double(client.height()) / source.height());
        size = QSize(int(source.width() * scale), int(source.height() * scale));
    }
    // At actual size a picture wider than the client gets a negative x when centred or
    // right-aligned: 300 wide in 100 centres at -100 and loses both sides equally.
    int x = 0;
    if (horizontal == CWndImage::kAlignCentre)
        x = (client.width() - size.width()) / 2;
    else if (horizontal == CWndImage::kAlignRight)
        x = client.width() - size.width();
    return QRect(QPoint(x, 0), size);
}

// The two ranges rest on the numbers of the ids: kDelete is one below kChoose, whereas
// kChooseThumbnail is one below kDeleteThumbnail, hence the different order of their bounds.
BEGIN_MESSAGE_MAP(CWndImage, CWnd)
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_COMMAND(CWndImage::kCentre, OnCentre)
ON_COMMAND(CWndImage::kLeft, OnLeft)
ON_COMMAND(CWndImage::kRight, OnRight)
ON_COMMAND(CWndImage::kFit, OnFit)
ON_COMMAND_RANGE(CWndImage::kDelete, CWndImage::kChoose, OnOwnerCommand)
ON_COMMAND_RANGE(CWndImage::kChooseThumbnail, CWndImage::kDeleteThumbnail, OnOwnerCommand)
END_MESSAGE_MAP()

CWndImage::CWndImage() {
    ImageWindowSettings& settings = SharedImageSettings();
    if (!settings.read) {
        // OnFit writes under this same name, so its spelling has to stay the same in both places
        // or the saved choice is no longer found.
        settings.fitted = ImageSetting("Streched").GetBool(false);
        settings.alignment = ImageSetting("Align").Get(int32_t(kAlignCentre));
        settings.read = true;
    }
}

CWndImage::~CWndImage() {
    // Done here, while m_bitmap and m_destination still exist, because the widget reads them when
    // it paints.
    if (GetWidget() != nullptr)
        DestroyWindow();
}

QWidget* CWndImage::CreateWidget(QWidget* parent) {
    return new ImageWindowWidget(parent, *this);
}

bool CWndImage::CreateFromControl(CWnd* placeholder) {
    CWnd* parent = placeholder != nullptr ? placeholder->GetParent() : nullptr;
    if (placeholder == nullptr || placeholder->GetWidget() == nullptr || parent == nullptr)
        return false;
    // A picture the place-holder shows becomes this window's.
    QPixmap taken;
    // A place-holder that is not a label has no picture to give, and the window starts empty. The
    // pixmap is shared data, so `taken` keeps it after the label is cleared.
    if (auto* label = qobject_cast<QLabel*>(placeholder->GetWidget())) {
        taken = label->pixmap();
        label->clear();
    }
    CreateInPlaceOf(*this, *parent, UINT(placeholder->GetDlgCtrlID()));
    // CreateInPlaceOf's outcome is judged by whether this window now has a widget.
    if (GetWidget() == nullptr)
        return false;
    if (!taken.isNull()) {
        SetBitmap(taken);
        SetDisplayMode(kFitted);
    }
    const ImageWindowSettings& settings = SharedImageSettings();
    // The user's alignment is applied when the picture is not to be fitted; the 0 leaves the
    // vertical alignment alone.
    if (settings.fitted)
        SetDisplayMode(kFitted);
    else
        SetAlignment(settings.alignment, 0);
    return true;
}

void CWndImage::SetBitmap(const QPixmap& bitmap) {
    // Copies of one pixmap share a cache key, so setting the same picture again costs no repaint.
    // A null bitmap always goes on, which clears the window.
    if (bitmap.cacheKey() == m_bitmap.cacheKey() && !bitmap.isNull())
        return;
    m_bitmap = bitmap;
    RecalcLayout(true);
}

void CWndImage::RecalcLayout(bool repaint) {
    // Without a widget there is no client area to lay out in; the picture and settings stay stored
    // for a later layout.
    if (GetWidget() == nullptr)
        return;
    const ImageWindowSettings& settings = SharedImageSettings();
    m_destination =
        ImageDestination(GetWidget()->size(), m_bitmap.size(), settings.mode, settings.horizontal);
    if (repaint)
        Repaint();
}

void CWndImage::Repaint() {
    // Called from RecalcLayout once the widget is known to exist. The update is queued, so several
    // changes in a row can end in a single paint.
    GetWidget()->update();
}

int CWndImage::DisplayMode() {
    return SharedImageSettings().mode;
}

int CWndImage::HorizontalAlignment() {
    return SharedImageSettings().horizontal;
}

void CWndImage::SetDisplayMode(int mode) {
    ImageWindowSettings& settings = SharedImageSettings();
    if (settings.mode == mode)
        return;
    settings.mode = mode;
    RecalcLayout(true);
}

void CWndImage::SetAlignment(int horizontal, int vertical) {
    ImageWindowSettings& settings = SharedImageSettings();
    bool changed = false;
    // The pairs are copies, so each carries a pointer to the shared setting for the loop to write
    // through. With (3, 0), horizontal becomes centred and vertical is skipped.
    for (auto [value, current] :
         {std::pair{horizontal, &settings.horizontal}, std::pair{vertical, &settings.vertical}})
        if (value != 0 && value <= kAlignRight && value != *current) {
            *current = value;
            changed = true;
        }
    if (changed)
        RecalcLayout(true);
}

void CWndImage::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout(true);
}

void CWndImage::OnRButtonDown(UINT flags, CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(m_menu) ? menu.GetSubMenu(0) : nullptr;
    if (popup != nullptr) {
        const ImageWindowSettings& settings = SharedImageSettings();
        popup->CheckMenuItem(kFit, settings.fitted ? MF_CHECKED : MF_UNCHECKED);
        // Any stored alignment other than left or right shows as centred, so one of the three
        // entries is checked in every case.
        const UINT chosen = settings.alignment == kAlignLeft    ? kLeft
                            : settings.alignment == kAlignRight ? kRight
                                                                : kCentre;
        for (UINT id : {UINT(kCentre), UINT(kLeft), UINT(kRight)})
            popup->CheckMenuItem(id, id == chosen ? MF_CHECKED : MF_UNCHECKED);
        for (UINT id : {UINT(kDelete), UINT(kDeleteThumbnail)})
            popup->EnableMenuItem(id, HasBitmap() ? MF_ENABLED : MF_GRAYED);
        // The menu is placed in screen coordinates, while the click arrives in client ones. With
        // this window as the menu's owner, the chosen command comes back through the message map
        // above.
        ClientToScreen(&point);
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    CWnd::OnRButtonDown(flags, point);
}

void CWndImage::ChooseAlignment(int alignment) {
    // Records the choice in memory for the menu's check mark, applies it to the drawing, then
    // stores it for the next run.
    SharedImageSettings().alignment = alignment;
    SetAlignment(alignment, 0);
    ImageSetting("Align").Set(int32_t(alignment));
}

void CWndImage::OnFit() {
    ImageWindowSettings& settings = SharedImageSettings();
    // The mode is picked from the old value, before the flip: with `fitted` false the picture
    // becomes fitted and true is saved. Flipping first would show the opposite of what is stored.
    SetDisplayMode(settings.fitted ? kActualSize : kFitted);
    settings.fitted = !settings.fitted;
    ImageSetting("Streched").SetBool(settings.fitted);
}

void CWndImage::OnOwnerCommand(UINT id) {
    // The id travels on unchanged, so the parent handles it like a command from a menu of its own.
    // Without a parent it is dropped.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, WPARAM(id), 0);
}

} // namespace tx::windows
