// The trace reader: a trace file turned into a tree of threads, calls and comments.
#include "trace/TraceReaderDlg.h"

#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "platform/ui/CustomizeSheet.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuBarEntries.h"
#include "platform/ui/MessageString.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowShortcuts.h"
#include "resources/StringIds.h"
#include "trace/TraceFile.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

namespace {

// Shows a trace file as a tree and keeps the window's layout between uses. OnInitDialog builds the
// widgets first, then loads the saved bar layout into m_bars, applies it, and loads the trace if
// that is wanted. LoadTrace reads records one after another and uses thread and depth to find the
// tree item each belongs to. A timer refreshes the key indicators and the menu commands while the
// window lives. Customising changes m_bars and applies it at once, but it is written to the
// registry only in OnDestroy, together with the placement.
enum : UINT {
    kReaderDialog = 3900,
    kMenu = 3901,
    kAccelerators = 3902,
    kCommentImage = 3903,
    kCallImage = 3904,
    kThreadImage = 3905,
    kFileOpen = 3907,
    kFileQuit = 3908,
    kTree = 3909,
    kBarsMenu = 9194,
    kCustomize = 35001,
};
// Positions in the image list that OnInitDialog passes to the tree; the two orders must stay the
// same.
enum : int { kThreadIcon = 0, kCallIcon = 1, kCommentIcon = 2 };
// The status bar's key indicators (their names are the strings of these ids) and how often the
// keys' state is read again.
constexpr UINT kReaderKeyIndicators[] = {0xE701, 0xE702, 0xE703};
// A tick every 250 ms means a key change shows after a quarter of a second at most while the event
// loop is free.
constexpr int kReaderKeyPeriodMs = 250;

// Where the window's place on the screen is kept between uses.
ERegValue PlacementValue() {
    return ERegValue(ERegKey(kRegAppUser, "Vestrel\\Placement"), "Placement");
}

// Where the shortcuts and options of the bars are kept between uses.
ERegKey CommandBarsKey() {
    return ERegKey(kRegAppUser, "Vestrel\\CommandBars\\CommandBars");
}

} // namespace

BEGIN_MESSAGE_MAP(CTraceReaderDlg, CDialog)
ON_COMMAND(kFileOpen, OnFileOpen)
ON_COMMAND(kFileQuit, OnFileQuit)
ON_COMMAND(kCustomize, OnCustomize)
ON_WM_DESTROY()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_POPMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

CTraceReaderDlg::CTraceReaderDlg(const Chaine& tracePath, bool traceEnabled)
    : CDialog(kReaderDialog), m_tracePath(tracePath), m_traceEnabled(traceEnabled) {}

BOOL CTraceReaderDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    QWidget* window = GetWidget();
    // Attaching comes first because the layout below takes the tree's widget from m_tree.
    m_tree.Attach(kTree, this);

    // Menu bar, tree and status bar stacked; the tree takes what the window grows by.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(window);
    layout->setMenuBar(m_menuBar);
    // A right click on the bar offers its customisation.
    m_menuBar->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(m_menuBar, &QWidget::customContextMenuRequested, m_menuBar,
                     [this](const QPoint& at) { ShowBarsMenu(at); });
    layout->addWidget(m_tree.GetWidget());
    m_statusBar = new QStatusBar(window);
    layout->addWidget(m_statusBar);
    // The loop variable is a reference to the pointer, so each new label is stored in
    // m_keyIndicators. The status bar owns the labels.
    for (QLabel*& indicator : m_keyIndicators) {
        indicator = new QLabel(m_statusBar);
        m_statusBar->addPermanentWidget(indicator);
    }
    // Read once now, so that the indicators are right before the first tick.
    UpdateKeyIndicators(tx::os::ReadKeyLocks());
    // The window is the timer's parent, so the timer ends with it and its callback does not
    // outlive the widgets it uses.
    auto* keyTimer = new QTimer(window);
    QObject::connect(keyTimer, &QTimer::timeout, [this] {
        UpdateKeyIndicators(tx::os::ReadKeyLocks());
        tx::ui::UpdateMenuBarCommands(m_menuBar, this);
    });
    keyTimer->start(kReaderKeyPeriodMs);
    // Has to come before the next two calls, which both read m_bars. The menu bar is filled before
    // the shortcuts because their key texts are then written into its menus.
    m_bars = tx::ui::LoadLayout(CommandBarsKey());
    ApplyMenuBar();
    ApplyShortcuts();
    RestorePlacement();

    // Kept before any trace is loaded, because LoadTrace builds each title from this text and
    // would otherwise add to the previous one.
    GetWindowText(m_baseTitle);
    m_tree.RecalcLayout();
    m_tree.SetImageList({tx::ui::ImageResource(kThreadImage), tx::ui::ImageResource(kCallImage),
                         tx::ui::ImageResource(kCommentImage)});
    // The literals are split after \xE9 because a hex escape takes in every hex digit that
    // follows: the "b" of "but" and the "c" of "coul" would become part of the character.
    const char* headings[] = {"Fonction",
                              "Heure D\xE9"
                              "but",
                              "Heure Fin",
                              "Temps \xE9"
                              "coul\xE9 (ms)"};
    for (int i = 0; i < 4; ++i)
        m_tree.InsertColumn(i, headings[i], LVCFMT_LEFT, 200);
    // While tracing runs, the file is still being written: the user opens it when wanted.
    if (!m_tracePath.IsEmpty() && !m_traceEnabled)
        LoadTrace(m_tracePath);
    return TRUE;
}

void CTraceReaderDlg::UpdateKeyIndicators(const tx::os::KeyLocks& locks) {
    // The order must match kReaderKeyIndicators, which is read with the same index: with only Num
    // Lock on, index 1 loads string 0xE702 and the other two labels are blank.
    const bool locked[] = {locks.caps, locks.num, locks.scroll};
    for (size_t i = 0; i < m_keyIndicators.size(); ++i) {
        // The pointers are null until OnInitDialog has created the labels, so an earlier call does
        // nothing.
        if (m_keyIndicators[i] == nullptr)
            continue;
        // Stays empty for a key that is not locked, which clears its label.
        Chaine name;
        if (locked[i])
            name.LoadString(kReaderKeyIndicators[i]);
        m_keyIndicators[i]->setText(tx::ui::FromCp1252(name.c_str()));
    }
}

std::string CTraceReaderDlg::KeyIndicatorText(size_t i) const {
    // An index past the last indicator, or a label not yet created, gives an empty string.
    return i < m_keyIndicators.size() && m_keyIndicators[i] != nullptr
               ? tx::ui::ToCp1252(m_keyIndicators[i]->text())
               : std::string();
}

void CTraceReaderDlg::ApplyShortcuts() {
    tx::ui::SetWindowShortcuts(this, m_bars.keys.value_or(tx::ui::AcceleratorKeys(kAccelerators)));
    tx::ui::ShowShortcutsInMenus(m_menuBar, this);
}

std::vector<tx::ui::ToolbarEntry> CTraceReaderDlg::MenuBarEntries() const {
    // An arrangement exists only once the user has confirmed the customisation sheet or a saved
    // layout held one.
    const auto arranged = m_bars.bars.find(kMenu);
    return arranged != m_bars.bars.end() ? arranged->second : tx::ui::MenuBarDefaults(kMenu);
}

void CTraceReaderDlg::ApplyMenuBar() {
    tx::ui::FillMenuBar(m_menuBar, MenuBarEntries(), kMenu, this);
}

void CTraceReaderDlg::ShowBarsMenu(const QPoint& at) {
    CMenu menu;
    if (!menu.LoadMenu(kBarsMenu))
        return;
    // The click position is relative to the menu bar, while the popup menu is placed in screen
    // coordinates.
    const QPoint global = m_menuBar->mapToGlobal(at);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, global.x(), global.y(),
                                       this);
}

void CTraceReaderDlg::OnCustomize() {
    // The sheet works on this model and not on m_bars, so cancelling leaves the reader unchanged.
    tx::ui::CustomizeModel model;
    model.defaultKeys = tx::ui::AcceleratorKeys(kAccelerators);
    model.keys = m_bars.keys.value_or(model.defaultKeys);
    model.options = m_bars.options;
    // The reader's one bar is its menu bar: the commands page arranges it.
    tx::ui::CustomizeBar menuBar;
    menuBar.resource = kMenu;
    menuBar.title.LoadString(tx::res::ids::kReaderMenuBar);
    menuBar.shown = true;
    menuBar.entries = MenuBarEntries();
    menuBar.defaults = tx::ui::MenuBarDefaults(kMenu);
    model.bars.push_back(std::move(menuBar));
    GCustomizeSheet sheet(std::move(model), kMenu, this,
                          {tx::ui::CustomizePage::Keyboard, tx::ui::CustomizePage::Options,
                           tx::ui::CustomizePage::Commands});
    if (sheet.DoModal() != IDOK)
        return;
    const tx::ui::CustomizeModel& chosen = sheet.GetModel();
    // Keys equal to the defaults are stored as no choice at all, so the reader goes on following
    // the accelerator table instead of a frozen copy of it.
    if (chosen.keys == chosen.defaultKeys)
        m_bars.keys.reset();
    else
        m_bars.keys = chosen.keys;
    m_bars.options = chosen.options;
    // The front bar is the single one pushed above. Its entries are stored even when they equal
    // the defaults.
    m_bars.bars[kMenu] = chosen.bars.front().entries;
    // The order matters here too: refilling the bar comes first, then the shortcuts are shown in
    // the new menus.
    ApplyMenuBar();
    ApplyShortcuts();
}

void CTraceReaderDlg::RestorePlacement() {
    Chaine placement;
    // When no placement can be read, as on first use, the window keeps the geometry it was created
    // with.
    if (PlacementValue().GetBinary(placement))
        GetWidget()->restoreGeometry(QByteArray(placement.c_str(), placement.GetLength()));
}

void CTraceReaderDlg::OnDestroy() {
    // Taken before the base class handles the destruction, while the widget can still report its
    // geometry.
    const QByteArray placement = GetWidget()->saveGeometry();
    PlacementValue().SetBinary(placement.constData(), int(placement.size()));
    tx::ui::SaveLayout(CommandBarsKey(), m_bars);
    CWnd::OnDestroy();
}

LRESULT CTraceReaderDlg::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    const std::string text = tx::ui::MessageStringText(wParam, lParam);
    // A prompt can arrive before OnInitDialog has created the status bar; it is then dropped.
    if (m_statusBar != nullptr)
        m_statusBar->showMessage(tx::ui::FromCp1252(text.c_str()));
    return 0;
}

void CTraceReaderDlg::OnFileOpen() {
    tx::ui::ModalRequest request;
    request.text = "Ouvrir";
    QString chosen;
    // The lambda runs the file dialog and leaves the path in chosen, so the result of RunModal is
    // not needed afterwards.
    tx::ui::RunModal(request, [&] {
        chosen = QFileDialog::getOpenFileName(GetWidget(), QString(), QString(), "*.*");
        return chosen.isEmpty() ? IDCANCEL : IDOK;
    });
    // A cancelled choice leaves the tree as it is.
    if (!chosen.isEmpty())
        LoadTrace(tx::core::NativeToProgramPath(chosen.toStdString()));
}

void CTraceReaderDlg::LoadTrace(const Chaine& path) {
    using namespace tx::trace;
    // A long run's trace is a large file.
    const CWaitCursor wait;
    // Nothing is opened yet: the first ReadRecord does that.
    TraceFile file(path);
    // The tree and title are reset before reading, so nothing of an earlier trace remains even if
    // the new file yields no record.
    m_tree.DeleteAllItems();
    SetWindowText(m_baseTitle.c_str());
    // Per thread, the last item inserted at each depth; depth 0 is the thread's own node.
    std::map<int32_t, std::map<int16_t, HTREEITEM>> levels;
    const auto itemAt = [&levels](int32_t thread, int16_t depth) -> HTREEITEM {
        std::map<int16_t, HTREEITEM>& items = levels[thread];
        const auto it = items.find(depth);
        return it == items.end() ? nullptr : it->second;
    };
    // Reading stops at the first null, which is the end, a read error or a line that is no record.
    // Items inserted until then stay in the tree.
    while (const std::unique_ptr<TraceBase> record = file.ReadRecord()) {
        switch (record->m_kind) {
        case kTraceHeader:
            // Built from the base title each time, so with several headers in a file the last one
            // determines the title.
            SetWindowText((m_baseTitle + " - " + record->m_text + " " +
                           FormatSystemTime(record->m_time, kDateTimePattern))
                              .c_str());
            break;
        case kTraceBegin: {
            const auto& begin = static_cast<const TraceBegin&>(*record);
            // The thread's node is stored at depth 0, so a call at depth 1 finds it as its parent
            // by the ordinary depth - 1 lookup.
            if (levels.count(begin.m_threadId) == 0)
                levels[begin.m_threadId][0] = m_tree.InsertItem(
                    Chaine().SetLong(begin.m_threadId).c_str(), kThreadIcon, kThreadIcon);
            // A call whose caller is unknown (a gap in the depths) goes under its thread's
            // node, or at the top when the thread has none.
            HTREEITEM parent = itemAt(begin.m_threadId, int16_t(begin.m_depth - 1));
            // If a thread has items at depths 0 to 2 and a call at depth 4 arrives, the lookup of
            // depth 3 finds nothing and the call goes under depth 0.
            if (parent == nullptr)
                parent = itemAt(begin.m_threadId, 0);
            HTREEITEM item = m_tree.InsertItem(begin.m_text.c_str(), kCallIcon, kCallIcon, parent);
            m_tree.SetItemText(item, 1, FormatSystemTime(begin.m_time, kTimePattern).c_str());
            // Replaces the previous call at this depth. After begin 2, end 2, begin 2, the next
            // end at depth 2 therefore completes the second call and leaves the first one's times
            // alone.
            levels[begin.m_threadId][begin.m_depth] = item;
            break;
        }
        case kTraceEnd: {
            const auto& end = static_cast<const TraceEnd&>(*record);
            // An end carries no link to its begin: thread and depth identify the call. With no
            // item there, the record is skipped.
            if (HTREEITEM item = itemAt(end.m_threadId, end.m_depth)) {
                m_tree.SetItemText(item, 2, FormatSystemTime(end.m_time, kTimePattern).c_str());
                m_tree.SetItemText(item, 3, Chaine().SetLong(end.m_elapsed).c_str());
            }
            break;
        }
        case kTraceComment: {
            const auto& comment = static_cast<const TraceComment&>(*record);
            // The comment becomes a child of the latest call at its own depth, not one level up as
            // for a begin. Without such an item it is left out.
            if (HTREEITEM item = itemAt(comment.m_threadId, comment.m_depth))
                m_tree.InsertItem(comment.m_text.c_str(), kCommentIcon, kCommentIcon, item);
            break;
        }
        }
    }
    // Separates a failed read from an ordinary end, since ReadRecord returns null for both. The
    // part read so far stays visible beside the message.
    if (file.HasReadError()) {
        Chaine message;
        message.LoadString(tx::res::ids::kTraceReadError);
        m_statusBar->showMessage(tx::ui::FromCp1252(message.c_str()));
    }
}
