// The frame's message bar over QStatusBar; its panes are labels.
#include "platform/ui/StatusBar.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Text.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>

// Keeps a list of panes, each an id, a label and two colours, in step with the labels shown in the
// frame's QStatusBar. Create has to come first, as it attaches the bar and makes pane 0, which the
// other methods never remove. A pane's index is its place in the list, so it shifts when an
// earlier pane goes, while its id stays. Text enters and leaves as Windows-1252 and is held as
// Unicode in the labels.
IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

// Tells the bar of a click on one of its panes.
class StatusPaneClicks : public QObject {
public:
    // Holds a plain reference to the bar, so the bar must outlive the labels that carry these
    // filters.
    StatusPaneClicks(CStatusBar& bar, QObject* parent) : QObject(parent), m_bar(bar) {}
    // The index is looked up at each click, not stored with the filter, because removing a pane
    // renumbers those after it. Returning false lets the label handle the event as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            for (size_t i = 0; i < m_bar.m_panes.size(); ++i)
                if (m_bar.m_panes[i].label == watched)
                    m_bar.OnPaneClicked(int(i));
        return false;
    }

private:
    CStatusBar& m_bar;
};

namespace {
QString ColorName(COLORREF c) {
    // A COLORREF holds red in its lowest byte, the reverse of the usual hex notation: 0x00FF8000
    // gives red 0x00, green 0x80 and blue 0xFF, so "#0080ff".
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)).name();
}
} // namespace

BOOL CStatusBar::Create(CFrameWnd* pParentWnd) {
    auto* main = pParentWnd ? qobject_cast<QMainWindow*>(pParentWnd->GetWidget()) : nullptr;
    if (!main || IsWindow())
        return FALSE;
    QStatusBar* bar = main->statusBar();
    // Must precede AddPane, which takes the QStatusBar from GetWidget.
    Attach(bar, false);
    AddPane(ID_SEPARATOR, true);
    SetDlgCtrlID(0xE801);
    pParentWnd->SetMessageBar(this);
    SetPaneText(0, tx::ui::ToCp1252(tx::ui::LoadText(AFX_IDS_IDLEMESSAGE)).c_str());
    return TRUE;
}

QLabel* CStatusBar::AddPane(UINT id, bool stretch) {
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    auto* label = new QLabel(bar);
    // The stretched message pane takes the width left over on the left; the others are permanent
    // widgets, which Qt keeps on the right and does not cover with temporary messages.
    if (stretch)
        bar->addWidget(label, 1);
    else
        bar->addPermanentWidget(label);
    // The label owns its filter, so deleting a label removes both.
    label->installEventFilter(new StatusPaneClicks(*this, label));
    m_panes.push_back({id, label});
    return label;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    // The list must begin with ID_SEPARATOR, which stands for the message pane. A list of that id
    // alone removes the other panes.
    if (!IsWindow() || !lpIDArray || nIDCount < 1 || lpIDArray[0] != ID_SEPARATOR)
        return FALSE;
    // The message pane stays; the others are made again.
    for (size_t i = 1; i < m_panes.size(); ++i)
        delete m_panes[i].label;
    // Panes made again start with default colours, visible and without a minimum width, even if
    // their id was there before.
    m_panes.resize(1);
    for (int i = 1; i < nIDCount; ++i)
        AddPane(lpIDArray[i], false)->setText(tx::ui::LoadText(lpIDArray[i]));
    return TRUE;
}

int CStatusBar::AddIndicator(UINT id, int width) {
    // Without a window and without such a pane, `index` is -1, and that is what the caller gets.
    if (const int index = CommandToIndex(id); index >= 0 || !IsWindow())
        return index;
    AddPane(id, false)->setMinimumWidth(width);
    return int(m_panes.size()) - 1;
}

bool CStatusBar::RemoveIndicator(UINT id) {
    const int index = CommandToIndex(id);
    // Covers both an unknown id (-1) and the message pane (0).
    if (index <= 0)
        return false;
    delete m_panes[size_t(index)].label;
    m_panes.erase(m_panes.begin() + index);
    return true;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == nIDFind)
            return int(i);
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    // A bad index gives the same answer as the message pane, so the result alone does not tell
    // them apart.
    return Label(nIndex) ? m_panes[size_t(nIndex)].id : ID_SEPARATOR;
}

QLabel* CStatusBar::Label(int nIndex) const {
    // The one range check behind the methods that take an index; a null result means there is no
    // such pane, and m_panes may be indexed only after it has passed.
    return nIndex >= 0 && size_t(nIndex) < m_panes.size() ? m_panes[size_t(nIndex)].label : nullptr;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* text) {
    QLabel* label = Label(nIndex);
    if (!label)
        return FALSE;
    label->setText(tx::ui::FromCp1252(text ? text : ""));
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const {
    const QLabel* label = Label(nIndex);
    return label ? tx::ui::ToCp1252(label->text()) : std::string();
}

void CStatusBar::GetItemRect(int nIndex, CRect* rect) const {
    const QLabel* label = Label(nIndex);
    if (!label) {
        *rect = {};
        return;
    }
    // QRect's right and bottom are the last pixels inside, CRect's lie one past them: a label at
    // left 10 and 50 wide has right() 59 and gives 60.
    const QRect g = label->geometry();
    *rect = {g.left(), g.top(), g.right() + 1, g.bottom() + 1};
}

void CStatusBar::SetPaneVisible(int nIndex, bool visible) {
    if (QLabel* label = Label(nIndex))
        label->setVisible(visible);
}

bool CStatusBar::IsPaneVisible(int nIndex) const {
    const QLabel* label = Label(nIndex);
    // isHidden tells only whether the pane itself was hidden; isVisible would also be false while
    // the frame is not yet shown.
    return label && !label->isHidden();
}

void CStatusBar::ApplyColors(const Pane& pane) {
    QString style;
    if (pane.text != CLR_DEFAULT)
        style += "color: " + ColorName(pane.text) + ";";
    if (pane.background != CLR_DEFAULT)
        style += "background-color: " + ColorName(pane.background) + ";";
    // The sheet replaces the former one whole, so it is built from both colours each time. With
    // both at CLR_DEFAULT it is empty and the label looks like the bar again.
    pane.label->setStyleSheet(style);
}

void CStatusBar::SetPaneTextColor(int nIndex, COLORREF color) {
    // An unchanged colour returns early, which spares Qt from parsing and applying the style sheet
    // again.
    if (!Label(nIndex) || m_panes[size_t(nIndex)].text == color)
        return;
    m_panes[size_t(nIndex)].text = color;
    ApplyColors(m_panes[size_t(nIndex)]);
}

void CStatusBar::SetPaneBackgroundColor(int nIndex, COLORREF color) {
    if (!Label(nIndex) || m_panes[size_t(nIndex)].background == color)
        return;
    m_panes[size_t(nIndex)].background = color;
    ApplyColors(m_panes[size_t(nIndex)]);
}

COLORREF CStatusBar::GetPaneTextColor(int nIndex) const {
    return Label(nIndex) ? m_panes[size_t(nIndex)].text : CLR_DEFAULT;
}

COLORREF CStatusBar::GetPaneBackgroundColor(int nIndex) const {
    return Label(nIndex) ? m_panes[size_t(nIndex)].background : CLR_DEFAULT;
}

int CStatusBar::HitTest(CPoint point) const {
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const QLabel* label = m_panes[i].label;
        // Label geometry is relative to the bar, as `point` has to be. Hidden panes are passed
        // over, and a point in a gap between labels gives -1.
        if (label->isVisible() && label->geometry().contains(point.x, point.y))
            return int(i);
    }
    return -1;
}
