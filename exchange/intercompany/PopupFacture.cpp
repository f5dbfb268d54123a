/*
 * Shows a small frameless window in a corner of the primary screen, with a title and a link-like
 * button that runs a callback given by the caller. A single static pointer owns the popup, so
 * showing another replaces the one before. Clicking the link closes the popup first and runs the
 * callback after; the corner button only closes it.
 */
#include "exchange/intercompany/PopupFacture.h"

#include "core/ResourceText.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

std::unique_ptr<CPopupFacture>& ShownPopupFacture() {
    static std::unique_ptr<CPopupFacture> popup;
    return popup;
}

constexpr int kPopupWidth = 329, kPopupHeight = 74;

} // namespace

CPopupFacture::CPopupFacture(const Chaine& title, std::function<void()> open)
    : m_window(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)),
      m_open(std::move(open)) {
    // Keeps the popup from taking the keyboard focus from the window in use.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->setFixedSize(kPopupWidth, kPopupHeight);
    m_window->setWindowOpacity(200.0 / 255.0);

    auto* titleText = new QLabel(tx::ui::FromCp1252(title.c_str()), m_window);
    QFont bold = titleText->font();
    bold.setBold(true);
    titleText->setFont(bold);
    titleText->setGeometry(70, 16, 205, 25);

    auto* waiting = new QPushButton(
        tx::ui::FromCp1252(tx::core::ResourceText(tx::res::ids::kPiecesEnAttente).c_str()),
        m_window);
    waiting->setObjectName("PiecesEnAttente");
    waiting->setFlat(true);
    waiting->setCursor(Qt::PointingHandCursor);
    waiting->setStyleSheet("QPushButton { color: rgb(0, 61, 178); text-align: left; border: 0; }");
    waiting->setGeometry(70, 29, 200, 25);
    QObject::connect(waiting, &QPushButton::clicked, m_window, [this] { OnClick(kWaitingItem); });

    auto* icon = new QLabel(m_window);
    icon->setPixmap(
        m_window->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(12, 12));
    icon->setGeometry(5, 16, 12, 12);

    auto* close = new QPushButton(m_window);
    close->setIcon(m_window->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setFlat(true);
    close->setGeometry(308, 14, 16, 16);
    QObject::connect(close, &QPushButton::clicked, m_window, [this] { Close(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Eight pixels in from the bottom right of the area left free by the taskbar: with 1920 by
        // 1040 at the origin, right is 1919 and bottom 1039, giving 1582, 957.
        m_window->move(area.right() - kPopupWidth - 8, area.bottom() - kPopupHeight - 8);
    }
}

CPopupFacture::~CPopupFacture() {
    // Null after Close, where the delete does nothing; a popup replaced by Show still has its
    // window and loses it here.
    delete m_window;
}

void CPopupFacture::Show(const Chaine& title, std::function<void()> open) {
    ShownPopupFacture().reset(new CPopupFacture(title, std::move(open)));
    ShownPopupFacture()->m_window->show();
}

CPopupFacture* CPopupFacture::Current() {
    return ShownPopupFacture().get();
}

void CPopupFacture::Close() {
    if (ShownPopupFacture().get() != this)
        return;
    // Closed from one of its own buttons: the window goes once the click is over.
    m_window->hide();
    m_window->deleteLater();
    // Cleared so that the destructor leaves the widget to deleteLater. The reset below destroys
    // this object, so no member may be used after it.
    m_window = nullptr;
    ShownPopupFacture().reset();
}

void CPopupFacture::OnClick(int item) {
    if (item != kWaitingItem)
        return;
    // Moved to a local because Close destroys this object and its members; the callback may then
    // show a new popup.
    std::function<void()> open = std::move(m_open);
    Close();
    if (open)
        open();
}
