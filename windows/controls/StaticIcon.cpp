/*
 * Shows a small picture chosen by the user, or a default icon, and tells the parent when the
 * choice changes. The context menu leads to OnChooseImage or OnRemoveImage; both go through
 * SetIcon, which replaces the icon and the stored state, and then NotifyParent. The control owns
 * both of its icons.
 */
#include "windows/controls/StaticIcon.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "windows/controls/ImageFileChoice.h"

#include <QBitmap>
#include <QLabel>
#include <QPixmap>

IMPLEMENT_DYNAMIC(CStaticIcon, CStatic)

BEGIN_MESSAGE_MAP(CStaticIcon, CStatic)
ON_WM_RBUTTONDOWN()
ON_COMMAND(CStaticIcon::ID_CHOOSE_IMAGE, OnChooseImage)
ON_COMMAND(CStaticIcon::ID_REMOVE_IMAGE, OnRemoveImage)
END_MESSAGE_MAP()

namespace {

// An icon of the picture whose top-left pixel's colour is transparent.
HICON IconFromBitmap(const QImage& image) {
    // The image must not be null, as its pixel (0, 0) is read; OnChooseImage checks this first.
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(
        QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
    return new IconObject{QIcon(pixmap)};
}

} // namespace

CStaticIcon::CStaticIcon() {
    // The default icon at the desktop's small icon size.
    const QIcon icon = tx::ui::ImageResource(kDefaultIcon);
    const QSize size(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    // An icon object is made even when the resource is missing, so GetShownIcon always has
    // something for CreateWidget to dereference.
    m_defaultIcon = new IconObject{icon.isNull() ? QIcon() : QIcon(icon.pixmap(size))};
}

CStaticIcon::~CStaticIcon() {
    DestroyIcon(m_imageIcon);
    DestroyIcon(m_defaultIcon);
}

QWidget* CStaticIcon::CreateWidget(QWidget* parent) {
    QWidget* label = CStatic::CreateWidget(parent);
    // An icon set before the widget existed was only stored by SetIcon, and appears here.
    if (auto* l = qobject_cast<QLabel*>(label))
        l->setPixmap(GetShownIcon()->icon.pixmap(kMaxSide, kMaxSide));
    return label;
}

void CStaticIcon::SetIcon(HICON icon, bool keepBitmap) {
    if (!keepBitmap)
        m_bitmap = QImage();
    // Passing the current icon again must not destroy it.
    if (m_imageIcon != icon)
        DestroyIcon(m_imageIcon);
    m_imageIcon = icon;
    if (GetWidget() != nullptr)
        CStatic::SetIcon(GetShownIcon());
    // The name is cleared on every call, so a caller that has one must store it afterwards.
    m_fileName.Empty();
}

void CStaticIcon::OnRButtonDown(UINT, CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kContextMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    popup->EnableMenuItem(ID_REMOVE_IMAGE, m_imageIcon ? MF_ENABLED : MF_GRAYED);
    CPoint screen = point;
    ClientToScreen(&screen);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void CStaticIcon::OnChooseImage() {
    const Chaine path = ChooseImageFile(this);
    if (path.IsEmpty())
        return;
    const QImage image(QString::fromStdString(tx::core::NativePath(path)));
    if (image.isNull())
        return;
    // A 16 x 16 picture passes and a 17 x 16 one is refused, leaving the present image untouched.
    if (image.width() > kMaxSide || image.height() > kMaxSide) {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kImageTooLarge), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    m_bitmap = image;
    SetIcon(IconFromBitmap(image), true);
    m_fileName = path;
    // Sent once icon, picture and name are all in place, because the parent may read them while
    // handling the message.
    NotifyParent(kNotifyChosen);
    RememberImageFolder(path);
}

void CStaticIcon::OnRemoveImage() {
    SetIcon(nullptr, false);
    NotifyParent(kNotifyRemoved);
}

void CStaticIcon::NotifyParent(UINT code) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, WPARAM((code << 16) | UINT(GetDlgCtrlID())),
                            LPARAM(GetWidget()));
}
