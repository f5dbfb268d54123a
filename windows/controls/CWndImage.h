// The picture window of the cards: one picture drawn at its own size or fitted into the window
// with its proportions kept, on the left, centred or on the right, over the button-face colour.
// The display settings belong to the whole program (every picture window follows the last
// choice) and are kept per user under "Images". The window's menu chooses them; the choice and
// removal of the picture are its owner's, to which those commands are sent on.
#pragma once

#include "platform/ui/Wnd.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

namespace tx::windows {

class CWndImage : public CWnd {
public:
    enum : UINT { kMenu = 4467, kThumbnailMenu = 20631 };
    enum : UINT {
        kChoose = 20012,
        kDelete = 20011,
        kChooseThumbnail = 20457,
        kDeleteThumbnail = 20458
    };
    enum : UINT { kCentre = 20147, kLeft = 20148, kRight = 20149, kFit = 20150 };
    enum : int { kActualSize = 2, kFitted = 6 };
    enum : int { kAlignLeft = 2, kAlignCentre = 3, kAlignRight = 4, kAlignTop = 2 };

    // The first picture window of the program reads the user's choices.
    CWndImage();
    ~CWndImage() override;

    // Takes the place of the dialog's place-holder (a picture it shows becomes this window's);
    // false, making nothing, without a place-holder or its parent.
    bool CreateFromControl(CWnd* placeholder);
    // Shows `bitmap` (a null one: nothing but the background).
    void SetBitmap(const QPixmap& bitmap);
    bool HasBitmap() const { return !m_bitmap.isNull(); }
    const QPixmap& Bitmap() const { return m_bitmap; }
    void RecalcLayout(bool repaint);
    // Class-wide: every window lays out with them at its next layout; this one at once.
    void SetDisplayMode(int mode);
    // 0, a value above 4 or the current one leaves that alignment as it is.
    void SetAlignment(int horizontal, int vertical);
    void SetMenuId(UINT menu) { m_menu = menu; }

    // Where the picture is drawn in the client area.
    const QRect& Destination() const { return m_destination; }
    static int DisplayMode();
    static int HorizontalAlignment();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnSize(UINT type, int cx, int cy);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnCentre() { ChooseAlignment(kAlignCentre); }
    void OnLeft() { ChooseAlignment(kAlignLeft); }
    void OnRight() { ChooseAlignment(kAlignRight); }
    void OnFit();
    void OnOwnerCommand(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ChooseAlignment(int alignment);
    void Repaint();

    UINT m_menu = kMenu;
    QPixmap m_bitmap;
    QRect m_destination;
};

// Where a picture of `source` size lands in a client area of `client` size, at actual size
// (kActualSize) or fitted (kFitted), aligned left, centred or right, at the top. Empty when
// either size is.
QRect ImageDestination(const QSize& client, const QSize& source, int mode, int horizontal);

} // namespace tx::windows
