// The toolkit's tab control over a tab widget.
#include "platform/ui/TabControl.h"

#include "platform/ui/TabNotify.h"
#include "platform/ui/Text.h"

#include <QTabBar>
#include <QTabWidget>

// Wraps a QTabWidget as a CWnd whose tabs each show the widget of another CWnd. Changes of the
// current tab arrive at one handler, connected in CreateWidget, which sends WM_NOTIFY to the
// parent. Methods that insert or select a tab raise the kSetting property around the toolkit call,
// and the handler stays silent while it is set. Before the widget exists, queries give empty
// answers and the chosen side is kept for its creation.
IMPLEMENT_DYNAMIC(CXTPTabControl, CWnd)

namespace {

// Gives nullptr while there is no widget or it is not a tab widget, so callers test the result
// before using it.
QTabWidget* Tabs(const CWnd* wnd) {
    return qobject_cast<QTabWidget*>(wnd->GetWidget());
}

// The program's own changes of selection are made with this property set, so that only the
// user's reach the parent.
constexpr const char* kSetting = "txSetting";

// `position` indexes the table directly, so the sides must stay in the order of Position and the
// value must be 0 to 3; SetPosition turns others away.
void Place(QTabWidget* tabs, int position) {
    static constexpr QTabWidget::TabPosition kSides[] = {QTabWidget::North, QTabWidget::West,
                                                         QTabWidget::South, QTabWidget::East};
    tabs->setTabPosition(kSides[position]);
}

} // namespace

QWidget* CXTPTabControl::CreateWidget(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setDocumentMode(true);
    // The side may have been chosen before the widget existed.
    Place(tabs, m_position);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this, tabs](int) {
        if (tabs->property(kSetting).toBool())
            return;
        // The header lives on the stack and is valid only while SendMessage runs, so a receiver
        // must copy what it wants to keep.
        NMHDR header{this, UINT_PTR(GetDlgCtrlID()), TCN_SELCHANGE};
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_NOTIFY, WPARAM(header.idFrom), LPARAM(&header));
    });
    return tabs;
}

int CXTPTabControl::InsertItem(int index, const char* caption, CWnd* page) {
    QTabWidget* tabs = Tabs(this);
    if (tabs == nullptr || page == nullptr || page->GetWidget() == nullptr)
        return -1;
    // The first tab put into an empty control becomes current at once and fires currentChanged,
    // which would look like a choice by the user.
    tabs->setProperty(kSetting, true);
    // A negative index becomes the current count, which appends: with three tabs, -1 inserts at 3.
    const int at = tabs->insertTab(index < 0 ? tabs->count() : index, page->GetWidget(),
                                   tx::ui::FromCp1252(caption));
    tabs->setProperty(kSetting, false);
    return at;
}

int CXTPTabControl::GetItemCount() const {
    QTabWidget* tabs = Tabs(this);
    return tabs ? tabs->count() : 0;
}

CWnd* CXTPTabControl::GetItemWnd(int index) const {
    QTabWidget* tabs = Tabs(this);
    QWidget* page = tabs ? tabs->widget(index) : nullptr;
    return page ? CWnd::FromHandlePermanent(page) : nullptr;
}

std::string CXTPTabControl::GetItemCaption(int index) const {
    QTabWidget* tabs = Tabs(this);
    return tabs && index >= 0 && index < tabs->count() ? tx::ui::ToCp1252(tabs->tabText(index))
                                                       : std::string();
}

int CXTPTabControl::FindItem(const CWnd* page) const {
    QTabWidget* tabs = Tabs(this);
    return tabs && page ? tabs->indexOf(page->GetWidget()) : -1;
}

int CXTPTabControl::GetCurSel() const {
    QTabWidget* tabs = Tabs(this);
    return tabs ? tabs->currentIndex() : -1;
}

bool CXTPTabControl::SetCurSel(int index) {
    QTabWidget* tabs = Tabs(this);
    // A disabled tab is refused here, before the toolkit is asked.
    if (tabs == nullptr || index < 0 || index >= tabs->count() || !tabs->isTabEnabled(index))
        return false;
    // currentChanged fires inside setCurrentIndex, so the property has to be set before it and
    // cleared right after; left set, it would silence the user's later choices.
    tabs->setProperty(kSetting, true);
    tabs->setCurrentIndex(index);
    tabs->setProperty(kSetting, false);
    return true;
}

void CXTPTabControl::EnableItem(int index, bool enable) {
    if (QTabWidget* tabs = Tabs(this); tabs && index >= 0 && index < tabs->count())
        tabs->setTabEnabled(index, enable);
}

bool CXTPTabControl::IsItemEnabled(int index) const {
    QTabWidget* tabs = Tabs(this);
    return tabs && index >= 0 && index < tabs->count() && tabs->isTabEnabled(index);
}

void CXTPTabControl::SetPosition(int position) {
    if (position < kTop || position > kRight)
        return;
    // Stored even without a widget, for CreateWidget to apply.
    m_position = position;
    if (QTabWidget* tabs = Tabs(this))
        Place(tabs, position);
}
