// Property sheets (tabs, wizard, tree) and their pages.
#include "platform/ui/PropertySheet.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Icons.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndBridge.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The Apply button's command: CreateWidget gives it to the button and OnCommand turns it into
// PSBTN_APPLYNOW.
enum : int { kIdApplyNow = 0x3021 };
enum : uint32_t {
    kTextOk = 61840,
    kTextCancel = 61841,
    kTextApply = 61842,
    kTextBack = 61843,
    kTextNext = 61844,
    kTextFinish = 61845
};

// Room a sheet takes around its pages: the tree or the watermark beside them, the header and
// the buttons.
constexpr int kSheetWidth = 220, kSheetHeight = 140;

// The window of a modal or top-level sheet. QDialog's own reject would hide the window and leave
// DoModal's separate event loop running, so Escape and the close box are sent through the sheet's
// IDCANCEL command instead, where the pages get their OnCancel and EndSheet stops the loop.
class SheetDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {
        if (CWnd* wnd = CWnd::FromHandlePermanent(this))
            wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
};

// The destructor asks this before it takes the window down; a widget the bridge reports as busy is
// left alone there.
bool IsBusyWidget(QWidget* w) {
    return tx::ui::WndBridge::Instance().IsBusy(w);
}

// Id 0 stands for "no text" and gives an empty string without a lookup. The result is
// Windows-1252, so it goes through FromCp1252 before it reaches a Qt widget.
std::string LoadString(UINT id) {
    return id ? tx::ui::ToCp1252(tx::ui::LoadText(id)) : std::string();
}

} // namespace

// --- pages ---

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle,
                             UINT nIDHeaderSubTitle)
    : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {
    m_strHeaderTitle = LoadString(nIDHeaderTitle);
    m_strHeaderSubTitle = LoadString(nIDHeaderSubTitle);
}

// Stores the page through OnOK, then clears its modified mark. This default cannot refuse; an
// override that returns FALSE stops CPropertySheet::Apply at this page and keeps the sheet open.
BOOL CPropertyPage::OnApply() {
    OnOK();
    SetModified(FALSE);
    return TRUE;
}

// The first source that is set wins: the page's own text, then the string of its caption id, then
// the template's caption. In a tree sheet a "::" in the result places the page under a parent
// item.
std::string CPropertyPage::GetCaption() const {
    if (!m_strCaption.empty())
        return m_strCaption;
    if (m_nIDCaption)
        return LoadString(m_nIDCaption);
    const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(m_nIDTemplate);
    return tpl && tpl->caption ? tpl->caption : "";
}

QWidget* CPropertyPage::CreateWidget(QWidget* parent) {
    return new QWidget(parent);
}

// Called by ShowPage on each visit, but the window is made on the first one; later calls return at
// once, so the controls keep their contents while the user moves between pages.
BOOL CPropertyPage::CreatePage(QWidget* parent) {
    if (IsWindow())
        return TRUE;
    QWidget* w = CreateWidget(parent);
    Attach(w, true);
    if (const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(m_nIDTemplate))
        tx::ui::BuildDialogControls(*tpl, w);
    if (parent->layout())
        parent->layout()->addWidget(w);
    CREATESTRUCT cs{0, 0, w->width(), w->height(), WS_CHILD, 0};
    // A handler that returns -1 refuses the window: it is destroyed again and OnInitDialog does
    // not run.
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    OnInitDialog();
    ApplyControlColors();
    w->show();
    return IsWindow();
}

// --- sheets ---

struct CPropertySheet::Parts {
    // Which members are set depends on the layout: tabs for Tabs, tree and stack for Tree, stack
    // with the header, watermark and wizard buttons for Wizard. The rest stay null, and the null
    // tests in the methods below are how they tell the layouts apart.
    QTabWidget* tabs = nullptr;
    QStackedWidget* stack = nullptr;
    QTreeWidget* tree = nullptr;
    QWidget* header = nullptr;
    QLabel* headerTitle = nullptr;
    QLabel* headerSubTitle = nullptr;
    QLabel* headerPicture = nullptr;
    QLabel* watermark = nullptr;
    // One holder per page, at the same index as in m_pages. The holders are made with the sheet,
    // while a page's own window is put into its holder when the page is first shown.
    std::vector<QWidget*> containers;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* finish = nullptr;
};

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CTreePropSheet, CPropertySheet)

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_nIDCaption(nIDCaption), m_caption(LoadString(nIDCaption)),
      m_initialPage(iSelectPage) {}

CPropertySheet::CPropertySheet(const char* caption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_caption(caption ? caption : ""), m_initialPage(iSelectPage) {}

CPropertySheet::~CPropertySheet() {
    // The tab control wraps a tab bar that belongs to the QTabWidget, so it lets go before the
    // widgets are destroyed.
    m_tabCtrl.Detach();
    if (QWidget* w = GetWidget(); w && !IsBusyWidget(w)) {
        // The pages outlive their windows: take the windows down while the sheet still is one.
        DestroyWindow();
    }
    // Parts holds plain pointers; the widgets they name belong to their Qt parents and are not
    // deleted here.
    delete m_parts;
}

CTreePropSheet::CTreePropSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
    // Set in the constructor because CreateWidget reads the layout when it chooses which widgets
    // to make.
    m_layout = Layout::Tree;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    InsertPage(GetPageCount(), pPage);
}

// A position out of range goes to the nearest end: with three pages, 9 becomes 3 and -1 becomes 0.
// The sheet keeps the pointer and does not take ownership, so the page must outlive its time in
// the sheet.
void CPropertySheet::InsertPage(int nPage, CPropertyPage* pPage) {
    nPage = std::clamp(nPage, 0, GetPageCount());
    m_pages.insert(m_pages.begin() + nPage, pPage);
    pPage->m_pSheet = this;
    // Keeps m_active on the same page. With page 2 active, an insertion at 1 or 2 makes it 3, and
    // one at 3 leaves it. The value -1 (no page shown) is below every position and stays.
    if (m_active >= nPage)
        ++m_active;
    // A page added to a sheet on the screen gets its tab at once.
    if (IsWindow() && m_parts)
        BuildPage(nPage);
}

// Takes the page's window down and forgets the page, but does not delete the page object. The page
// is not asked through OnKillActive, so it cannot refuse.
void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[size_t(nPage)];
    page->DestroyWindow();
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    if (m_parts && size_t(nPage) < m_parts->containers.size()) {
        // Deleting the holder also makes Qt drop its tab or stack entry, which keeps the Qt
        // indexes in step with m_pages.
        delete m_parts->containers[size_t(nPage)];
        m_parts->containers.erase(m_parts->containers.begin() + nPage);
    }
    // The tree's items name pages by index: the page's goes (named by no page first, as the
    // selection may move when it goes), those after it move up one.
    QTreeWidgetItem* removed = TreeItemOf(nPage);
    if (removed)
        removed->setData(0, Qt::UserRole, -1);
    if (m_parts && m_parts->tree)
        for (QTreeWidgetItemIterator it(m_parts->tree); *it; ++it)
            if (const int index = (*it)->data(0, Qt::UserRole).toInt(); index > nPage)
                (*it)->setData(0, Qt::UserRole, index - 1);
    delete removed;
    // The page shown stays so; when it is the one taken out, its place shows the next.
    if (m_active > nPage) {
        // With page 3 active and page 1 removed, the same page is now number 2.
        --m_active;
    } else if (m_active == nPage) {
        // Cleared first, or SetActivePage would take the new page at this index for the one
        // already shown and do nothing. When the last of three pages goes, nPage is 2, two pages
        // are left, and min(2, 1) shows page 1.
        m_active = -1;
        if (IsWindow() && !m_pages.empty())
            SetActivePage(std::min(nPage, GetPageCount() - 1));
    }
}

// Searches every level of the tree for the item that carries the page's index. Items that are mere
// headings carry -1, so a real page index does not find them. Null in the other layouts.
QTreeWidgetItem* CPropertySheet::TreeItemOf(int index) const {
    if (!m_parts || !m_parts->tree)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_parts->tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == index)
            return *it;
    return nullptr;
}

void CPropertySheet::UpdatePageCaption(int nPage) {
    CPropertyPage* page = GetPage(nPage);
    if (!page || !m_parts)
        return;
    const QString caption = tx::ui::FromCp1252(page->GetCaption());
    if (m_parts->tabs)
        m_parts->tabs->setTabText(nPage, caption);
    // The item shows the last part of the caption, "Child" for "Parent::Child", and keeps its
    // place in the tree. A tab shows the whole caption.
    if (QTreeWidgetItem* item = TreeItemOf(nPage))
        item->setText(0, caption.split("::").back());
}

// Null for an index out of range, including the -1 that m_active holds while no page is shown.
CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[size_t(i)] == pPage)
            return i;
    return -1;
}

// Before the window exists the title is just stored; Create puts it on the window. Null counts as
// empty.
void CPropertySheet::SetTitle(const char* title) {
    m_caption = title ? title : "";
    if (IsWindow())
        SetWindowText(m_caption);
}

// Reads m_modal, the style and m_layout, so all three must be settled before Create calls it. A
// child sheet gets a plain widget, any other a SheetDialog.
QWidget* CPropertySheet::CreateWidget(QWidget* parent) {
    QWidget* w =
        m_modal || !(GetStyle() & WS_CHILD) ? new SheetDialog(parent) : new QWidget(parent);
    m_parts = new Parts;
    auto* outer = new QVBoxLayout(w);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto addButton = [&](uint32_t text, int id) {
        auto* b = new QPushButton(tx::ui::LoadText(text), w);
        b->setProperty("txCtrlId", id);
        // Inside a QDialog a push button is auto-default and would take over Return when it has
        // the focus; with this off, Return stays with the button set as default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    switch (m_layout) {
    case Layout::Tabs: {
        m_parts->tabs = new QTabWidget(w);
        outer->addWidget(m_parts->tabs, 1);
        QObject::connect(m_parts->tabs, &QTabWidget::currentChanged, w, [this](int index) {
            // Qt has already switched the tab when this runs. If the page being left refuses, the
            // old tab is selected again with signals blocked, so that the correction does not come
            // back here as a new choice.
            if (index != m_active && !SetActivePage(index)) {
                const QSignalBlocker block(m_parts->tabs);
                m_parts->tabs->setCurrentIndex(m_active);
            }
        });
        // A modeless tab sheet gets no buttons.
        if (m_modal) {
            addButton(kTextOk, IDOK)->setDefault(true);
            addButton(kTextCancel, IDCANCEL);
            addButton(kTextApply, kIdApplyNow);
        }
        break;
    }
    case Layout::Tree: {
        auto* row = new QHBoxLayout;
        m_parts->tree = new QTreeWidget(w);
        m_parts->tree->setHeaderHidden(true);
        m_parts->stack = new QStackedWidget(w);
        row->addWidget(m_parts->tree);
        row->addWidget(m_parts->stack, 1);
        outer->addLayout(row, 1);
        QObject::connect(m_parts->tree, &QTreeWidget::currentItemChanged, w,
                         [this](QTreeWidgetItem* item) {
                             // A heading carries -1, so selecting one leaves the current page on
                             // the screen.
                             const int index = item ? item->data(0, Qt::UserRole).toInt() : -1;
                             if (index >= 0 && index != m_active)
                                 SetActivePage(index);
                         });
        if (m_modal) {
            addButton(kTextOk, IDOK)->setDefault(true);
            addButton(kTextCancel, IDCANCEL);
        }
        break;
    }
    case Layout::Wizard: {
        m_parts->header = new QWidget(w);
        auto* head = new QHBoxLayout(m_parts->header);
        auto* texts = new QVBoxLayout;
        m_parts->headerTitle = new QLabel(m_parts->header);
        QFont bold = m_parts->headerTitle->font();
        bold.setBold(true);
        m_parts->headerTitle->setFont(bold);
        m_parts->headerSubTitle = new QLabel(m_parts->header);
        texts->addWidget(m_parts->headerTitle);
        texts->addWidget(m_parts->headerSubTitle);
        head->addLayout(texts, 1);
        m_parts->headerPicture = new QLabel(m_parts->header);
        head->addWidget(m_parts->headerPicture);
        outer->addWidget(m_parts->header);
        auto* row = new QHBoxLayout;
        m_parts->watermark = new QLabel(w);
        m_parts->stack = new QStackedWidget(w);
        row->addWidget(m_parts->watermark);
        row->addWidget(m_parts->stack, 1);
        outer->addLayout(row, 1);
        m_parts->back = addButton(kTextBack, ID_WIZBACK);
        m_parts->next = addButton(kTextNext, ID_WIZNEXT);
        m_parts->finish = addButton(kTextFinish, ID_WIZFINISH);
        addButton(kTextCancel, IDCANCEL);
        break;
    }
    }
    outer->addLayout(buttons);
    // The pages are not built yet, so this finds the sheet's own buttons and none of a page's.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        tx::ui::ConnectNotifications(b);
    return w;
}

void CPropertySheet::BuildPages() {
    for (int i = 0; i < GetPageCount(); ++i)
        BuildPage(i);
}

namespace {

// The lowest page index of a tree item and its children (-1: none).
int FirstPageIndex(const QTreeWidgetItem* item) {
    // A heading starts at -1 and takes the first page index found below it, then any lower one: a
    // heading over pages 4 and 2 gives 2.
    int first = item->data(0, Qt::UserRole).toInt();
    for (int k = 0; k < item->childCount(); ++k)
        if (const int child = FirstPageIndex(item->child(k));
            child >= 0 && (first < 0 || child < first))
            first = child;
    return first;
}

// A new tree item for page `index` under `parent` (the tree's top when null), before the first
// item that holds a later page.
QTreeWidgetItem* NewTreeItem(QTreeWidget* tree, QTreeWidgetItem* parent, int index) {
    // With pages 0 and 3 at this level, a new page 2 goes in at position 1. When no item holds a
    // later page, `at` keeps the value n and the item goes last.
    const int n = parent ? parent->childCount() : tree->topLevelItemCount();
    int at = n;
    for (int k = 0; k < n && at == n; ++k) {
        const QTreeWidgetItem* c = parent ? parent->child(k) : tree->topLevelItem(k);
        if (FirstPageIndex(c) > index)
            at = k;
    }
    auto* item = new QTreeWidgetItem;
    item->setData(0, Qt::UserRole, index);
    if (parent)
        parent->insertChild(at, item);
    else
        tree->insertTopLevelItem(at, item);
    return item;
}

// The first control of a page that takes the keyboard, in its tab order.
QWidget* FirstTabStop(QWidget* page) {
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // page and skips widgets outside it. Visibility is asked relative to the page because the
    // sheet itself may not be shown yet.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page))
            return w;
    return nullptr;
}

} // namespace

// Makes the place for page `i`, not the page's window. The page must already be in m_pages at that
// index, and the holder, tab or stack entry and tree item all follow the same numbering.
void CPropertySheet::BuildPage(int i) {
    CPropertyPage* page = m_pages[size_t(i)];
    auto* container = new QWidget;
    auto* lay = new QVBoxLayout(container);
    lay->setContentsMargins(0, 0, 0, 0);
    // A page places its controls by hand: its room is its template's, so that the sheet opens
    // large enough for its largest page, the sheet's own parts still on the screen.
    if (const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(page->GetTemplateId()))
        container->setMinimumSize(
            QSize(tx::ui::DluToPixelsX(tpl->cx), tx::ui::DluToPixelsY(tpl->cy))
                .boundedTo(tx::ui::ScreenRoom(GetWidget()) - QSize(kSheetWidth, kSheetHeight)));
    m_parts->containers.insert(m_parts->containers.begin() + i, container);
    const QString caption = tx::ui::FromCp1252(page->GetCaption());
    if (m_parts->tabs) {
        // Adding the first tab makes it current and signals a change, which would activate a page
        // in the middle of building.
        const QSignalBlocker block(m_parts->tabs);
        m_parts->tabs->insertTab(i, container, caption);
    } else {
        m_parts->stack->insertWidget(i, container);
    }
    if (!m_parts->tree)
        return;
    // The items of the pages after it move down one.
    for (QTreeWidgetItemIterator it(m_parts->tree); *it; ++it)
        if (const int index = (*it)->data(0, Qt::UserRole).toInt(); index >= i)
            (*it)->setData(0, Qt::UserRole, index + 1);
    // "Parent::Child" places the page under the item named Parent.
    const QStringList path = caption.split("::");
    // For "A::B::C" the loop finds or makes A, then B below it, and C becomes the page's own item.
    // The match is by text, so a page captioned "A" serves as the parent as well as a heading
    // does.
    QTreeWidgetItem* parent = nullptr;
    for (qsizetype level = 0; level + 1 < path.size(); ++level) {
        QTreeWidgetItem* found = nullptr;
        const int n = parent ? parent->childCount() : m_parts->tree->topLevelItemCount();
        for (int k = 0; k < n && !found; ++k) {
            QTreeWidgetItem* c = parent ? parent->child(k) : m_parts->tree->topLevelItem(k);
            if (c->text(0) == path[level])
                found = c;
        }
        if (!found) {
            // The heading is made with the page's index so that it lands in page order among its
            // siblings, then set to -1 so that it is not taken for the page.
            found = NewTreeItem(m_parts->tree, parent, i);
            found->setText(0, path[level]);
            found->setData(0, Qt::UserRole, -1);
        }
        parent = found;
    }
    QTreeWidgetItem* item = NewTreeItem(m_parts->tree, parent, i);
    item->setText(0, path.back());
    m_parts->tree->expandAll();
}

// The polite way to change pages: the current page may refuse through OnKillActive, and then FALSE
// comes back with nothing changed. Before the window exists, the index is remembered as the page
// to open at.
BOOL CPropertySheet::SetActivePage(int nPage) {
    CPropertyPage* next = GetPage(nPage);
    if (!next)
        return FALSE;
    if (!IsWindow()) {
        m_initialPage = UINT(nPage);
        return TRUE;
    }
    if (nPage == m_active)
        return TRUE;
    if (CPropertyPage* current = GetActivePage();
        current && current->IsWindow() && !current->OnKillActive())
        return FALSE;
    ShowPage(nPage);
    return TRUE;
}

// Switches without asking the page being left; callers run OnKillActive first. m_active is set
// before the widgets change, so a handler that compares against it sees the new page.
void CPropertySheet::ShowPage(int index) {
    m_active = index;
    CPropertyPage* page = m_pages[size_t(index)];
    QWidget* container = m_parts->containers[size_t(index)];
    if (m_parts->tabs) {
        const QSignalBlocker block(m_parts->tabs);
        m_parts->tabs->setCurrentIndex(index);
    } else {
        m_parts->stack->setCurrentIndex(index);
    }
    if (m_parts->tree) {
        for (QTreeWidgetItemIterator it(m_parts->tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == index) {
                // Selecting the item would otherwise signal a user's choice.
                const QSignalBlocker block(m_parts->tree);
                m_parts->tree->setCurrentItem(*it);
            }
    }
    // The window must exist before OnSetActive, which may work on the page's controls. OnSetActive
    // runs on each visit, OnInitDialog on the first.
    page->CreatePage(container);
    page->OnSetActive();
    if (IsWizard())
        UpdateWizardHeader();
    // The page's controls are made after the sheet's buttons: without this the keyboard would
    // stay on a button, where a typed blank presses it. A wizard's page, and the page a sheet
    // opens at, take it at their first field; a tab chosen keeps it.
    if (IsWizard() || !GetWidget()->isVisible())
        if (QWidget* first = page->IsWindow() ? FirstTabStop(page->GetWidget()) : nullptr)
            first->setFocus(Qt::TabFocusReason);
}

void CPropertySheet::UpdateWizardHeader() {
    CPropertyPage* page = GetActivePage();
    if (!page || !m_parts->header)
        return;
    // A page that hides the header shows the watermark beside it instead; the two are not visible
    // together.
    const bool exterior = page->m_bHideHeader;
    m_parts->header->setVisible(!exterior);
    m_parts->watermark->setVisible(exterior);
    m_parts->headerTitle->setText(tx::ui::FromCp1252(page->m_strHeaderTitle));
    m_parts->headerSubTitle->setText(tx::ui::FromCp1252(page->m_strHeaderSubTitle));
    m_parts->headerPicture->setPixmap(tx::ui::ImageResource(m_headerBitmap).pixmap(48, 48));
    m_parts->watermark->setPixmap(tx::ui::ImageResource(m_watermark).pixmap(164, 314));
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    // Kept even while there are no buttons: Create applies the flags later, and PressButton checks
    // them too.
    m_wizardButtons = dwFlags;
    if (!m_parts || !m_parts->back)
        return;
    m_parts->back->setEnabled(dwFlags & PSWIZB_BACK);
    // Either finish flag puts Finish in the place of Next. PSWIZB_DISABLEDFINISH alone shows it
    // greyed, as enabling it takes PSWIZB_FINISH.
    const bool finish = dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    m_parts->next->setVisible(!finish);
    m_parts->next->setEnabled(dwFlags & PSWIZB_NEXT);
    m_parts->finish->setVisible(finish);
    m_parts->finish->setEnabled(dwFlags & PSWIZB_FINISH);
    // Return goes on to the next page, and on the last one finishes, as in any wizard.
    m_parts->next->setDefault(!finish);
    m_parts->finish->setDefault(finish);
}

// Leaves the wizard with Finish and Cancel, for a step that cannot be gone back on. Without wizard
// buttons it does nothing.
void CPropertySheet::SetFinishText(const char* text) {
    if (!m_parts || !m_parts->finish)
        return;
    m_parts->finish->setText(tx::ui::FromCp1252(text));
    m_parts->back->hide();
    m_parts->next->hide();
}

// The active page is checked first, then each page that has a window applies in page order. Pages
// not yet visited have no controls to read and are skipped. The first refusal stops the run, and
// pages before it have already applied.
bool CPropertySheet::Apply() {
    CPropertyPage* current = GetActivePage();
    if (current && current->IsWindow() && !current->OnKillActive())
        return false;
    for (CPropertyPage* p : m_pages)
        if (p->IsWindow() && !p->OnApply())
            return false;
    return true;
}

// Does what the button does and returns whether it went through. The wizard flags are tested here
// as well because a command can arrive without a click on an enabled button.
BOOL CPropertySheet::PressButton(int nButton) {
    CPropertyPage* page = GetActivePage();
    switch (nButton) {
    case PSBTN_NEXT:
    case PSBTN_BACK: {
        if (!page || !IsWizard())
            return FALSE;
        if (nButton == PSBTN_NEXT && !(m_wizardButtons & PSWIZB_NEXT))
            return FALSE;
        if (nButton == PSBTN_BACK && !(m_wizardButtons & PSWIZB_BACK))
            return FALSE;
        // The page chooses where to go: -1 stays, 0 takes the neighbour, and another value is the
        // template id of the page to show. From page 1, Next with 0 leads to page 2, and with the
        // template id of page 4 to page 4. An id that no page has leaves the neighbour as the
        // target.
        const LRESULT r = nButton == PSBTN_NEXT ? page->OnWizardNext() : page->OnWizardBack();
        if (r == -1)
            return FALSE;
        int target = m_active + (nButton == PSBTN_NEXT ? 1 : -1);
        if (r != 0)
            for (int i = 0; i < GetPageCount(); ++i)
                if (m_pages[size_t(i)]->GetTemplateId() == UINT(r))
                    target = i;
        // The target is checked first, so a page is not told it is being left when there is
        // nowhere to go.
        if (!GetPage(target) || !page->OnKillActive())
            return FALSE;
        ShowPage(target);
        return TRUE;
    }
    case PSBTN_FINISH:
        // The conditions run left to right: the page's OnWizardFinish is called after the flag and
        // OnKillActive have passed. Apply is not run, so the pages get no OnApply from Finish.
        if (!page || !(m_wizardButtons & PSWIZB_FINISH) || !page->OnKillActive() ||
            !page->OnWizardFinish())
            return FALSE;
        EndSheet(ID_WIZFINISH);
        return TRUE;
    case PSBTN_OK:
        if (!Apply())
            return FALSE;
        EndSheet(IDOK);
        return TRUE;
    case PSBTN_APPLYNOW:
        return Apply();
    case PSBTN_CANCEL:
        // Cancel cannot be refused; each page with a window is told, then the sheet ends.
        for (CPropertyPage* p : m_pages)
            if (p->IsWindow())
                p->OnCancel();
        EndSheet(IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// A button's command counts as handled even when a page refused it, so PressButton's result is
// dropped and the sheet simply stays open.
BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDOK:
        PressButton(PSBTN_OK);
        return TRUE;
    case IDCANCEL:
        PressButton(PSBTN_CANCEL);
        return TRUE;
    case kIdApplyNow:
        PressButton(PSBTN_APPLYNOW);
        return TRUE;
    case ID_WIZBACK:
        PressButton(PSBTN_BACK);
        return TRUE;
    case ID_WIZNEXT:
        PressButton(PSBTN_NEXT);
        return TRUE;
    case ID_WIZFINISH:
        PressButton(PSBTN_FINISH);
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

// Records the outcome without destroying the window. A running loop is stopped and DoModal cleans
// up; a modeless top-level sheet is hidden. For a modal sheet whose loop is not running, the
// m_ended mark is what DoModal goes by.
void CPropertySheet::EndSheet(int result) {
    m_result = result;
    m_ended = true;
    if (m_loop)
        static_cast<QEventLoop*>(m_loop)->quit();
    else if (!m_modal && !(GetStyle() & WS_CHILD))
        ShowWindow(SW_HIDE);
}

int CPropertySheet::DoModal() {
    // Set before Create, since CreateWidget chooses the dialog window and the buttons by it.
    m_modal = true;
    m_ended = false;
    m_result = IDCANCEL;
    if (!Create(m_pParentWnd ? m_pParentWnd : AfxGetMainWnd(), 0, 0)) {
        m_modal = false;
        return -1;
    }
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = m_nIDCaption;
    request.text = m_caption;
    request.window = this;
    const int answer = tx::ui::RunModal(request, [this] {
        // A page may end the sheet while it is being created. No loop existed then for EndSheet to
        // quit, so one started now would wait for an end that has already happened.
        if (m_ended)
            return m_result;
        QEventLoop loop;
        m_loop = &loop;
        tx::ui::FitToScreen(GetWidget());
        GetWidget()->show();
        loop.exec(QEventLoop::DialogExec);
        // The loop is a local object; the pointer must not outlast it.
        m_loop = nullptr;
        return m_result;
    });
    if (!m_ended) {
        // As the buttons do: a sheet that handles its OK or Cancel itself does it here too.
        if (answer == IDOK || answer == ID_WIZFINISH || answer == IDCANCEL)
            OnCommand(WPARAM(answer), 0);
        // A scripted answer still has to end the sheet: if a page refuses the IDOK sent above, the
        // sheet ends here with IDOK all the same.
        if (!m_ended)
            EndSheet(answer);
    }
    // Copied before the teardown, so that nothing run by DestroyWindow can change the answer.
    const int result = m_result;
    DestroyWindow();
    m_modal = false;
    return result;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    if (IsWindow())
        return FALSE;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    // The old style is cleared and the new one set before CreateWidget, which reads WS_CHILD from
    // it.
    ModifyStyle(~DWORD(0), dwStyle);
    ModifyStyleEx(~DWORD(0), dwExStyle);
    QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr;
    if ((dwStyle & WS_CHILD) && !parent)
        return FALSE;
    // The record of an earlier run can still be here, as DestroyWindow is followed by no delete in
    // DoModal; CreateWidget makes a new one.
    delete m_parts;
    m_parts = nullptr;
    QWidget* w = CreateWidget(parent);
    Attach(w, true);
    ModifyStyle(0, dwStyle);
    ModifyStyleEx(0, dwExStyle);
    w->setWindowTitle(tx::ui::FromCp1252(m_caption));
    if (auto* dlg = qobject_cast<QDialog*>(w))
        dlg->setModal(m_modal);
    // The holders and tabs exist before WM_CREATE, so its handlers can already reach them, while
    // m_active stays -1 until ShowPage.
    BuildPages();
    m_active = -1;
    CREATESTRUCT cs{0, 0, w->width(), w->height(), dwStyle, dwExStyle};
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // A start page past the end becomes the last one: 5 in a sheet of three pages opens page 2.
    if (!m_pages.empty())
        ShowPage(std::min<int>(int(m_initialPage), GetPageCount() - 1));
    // Comes after ShowPage because the page's OnSetActive may have chosen the buttons; the stored
    // flags carry that choice.
    if (IsWizard())
        SetWizardButtons(m_wizardButtons);
    ApplyControlColors();
    if (dwStyle & WS_VISIBLE)
        w->show();
    return TRUE;
}

// Null before the sheet is created and for tree and wizard layouts. The wrapper is attached to
// Qt's tab bar on the first request and reused while it stays attached.
CTabCtrl* CPropertySheet::GetTabControl() {
    if (!m_parts || !m_parts->tabs)
        return nullptr;
    if (!m_tabCtrl.IsWindow())
        m_tabCtrl.Attach(m_parts->tabs->tabBar(), false);
    return &m_tabCtrl;
}
