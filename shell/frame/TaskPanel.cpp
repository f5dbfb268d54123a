// The navigation panel and its manager.
#include "shell/frame/TaskPanel.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace {
constexpr UINT kPanelMenu = 2742;

// Links that show the picture of another command: {link, command whose picture it shows}.
constexpr std::pair<UINT, UINT> kIconAliases[] = {
    {20265, 57603}, {20239, 57603}, {20242, 57603}, {20173, 57603}, {20177, 57603}, {20164, 5580},
    {20160, 5580},  {20263, 5735},  {57608, 57607}, {20170, 57607}, {20169, 57607}, {20234, 57607},
    {20235, 57607}, {58116, 57607}, {20240, 57607}, {20257, 57607}, {20174, 57607}, {20178, 57607},
    {20179, 57607}, {20604, 57607}, {20605, 57607}, {20608, 57607}, {15034, 6274},  {20203, 6274},
    {20180, 6274},  {20297, 6274},  {20247, 6274},  {20607, 6274},  {20244, 5582},  {20162, 5582},
    {20249, 5582},  {20166, 5582},  {20241, 5581},  {20830, 5581},  {20161, 5581},  {20248, 5581},
    {20168, 5581},  {6438, 5581},   {20245, 6200},  {20230, 6171},  {20163, 6171},  {20159, 6171},
    {20210, 6437},  {6496, 6246},   {20165, 6246},  {20229, 6211},  {20167, 6211},  {58114, 59650},
    {58115, 59651}, {58118, 58117}, {15505, 58117}, {15507, 58117}, {15506, 58117}, {15508, 58117},
    {15509, 58117}, {20185, 6177},  {20189, 20187}, {20226, 20187}, {20294, 20187}, {20296, 20187},
    {20295, 20187}, {20299, 20258}, {20255, 5416},  {6281, 6167},   {20238, 5750},  {20176, 5750},
    {20407, 5750},  {20237, 5749},  {20175, 5749},  {20406, 5749},  {6310, 6481},   {20261, 20292},
    {20264, 20291}, {20142, 20141}, {20143, 20141}, {20498, 20141}, {20525, 20141}, {20526, 20141},
    {20398, 20397},
};

// The picture of link `id`: its own command's, or the one it borrows.
QIcon LinkIcon(UINT id, const QString& text) {
    // The first pair for the link decides: 20265 shows the picture of 57603. Only the picture is
    // borrowed; the link still sends its own command.
    for (const auto& [link, source] : kIconAliases)
        if (link == id)
            return tx::ui::CommandIcon(source, text);
    return tx::ui::CommandIcon(id, text);
}

ERegKey StateKey() {
    return ERegKey(kRegAppUser, "TaskPanelv13");
}

// Groups are remembered by position ("Group0", "Group1"), not by title, so reordering the menu's
// popups would hand one group's state to another.
Chaine GroupValue(int group) {
    return Chaine(("Group" + std::to_string(group)).c_str());
}

// The menu text without its mnemonic marks and shortcut.
QString LinkText(const char* text) {
    // Keeps what stands before the first tab, then drops each "&": "&Open\tCtrl+O" becomes "Open".
    QString s = tx::ui::FromCp1252(text).section('\t', 0, 0);
    return s.remove('&');
}
} // namespace

IMPLEMENT_DYNAMIC(CXTPTaskPanel, CWnd)

BOOL CXTPTaskPanel::Create(QWidget* parent, CFrameWnd* frame) {
    // A panel that already has its window refuses a second one.
    if (IsWindow())
        return FALSE;
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    auto* content = new QWidget(area);
    auto* layout = new QVBoxLayout(content);
    // Takes up the free height, so the groups stay at the top. LoadMenu relies on it being the
    // last item of the layout.
    layout->addStretch(1);
    area->setWidget(content);
    m_frame = frame;
    return Attach(area, true);
}

BOOL CXTPTaskPanel::LoadMenu(UINT nMenuId) {
    const tx::ui::MenuResource* menu = tx::ui::FindMenuResource(nMenuId);
    auto* area = qobject_cast<QScrollArea*>(GetWidget());
    // Checked before the old groups are removed, so a menu that is not found leaves the panel as
    // it was. It also fails when Create has not run.
    if (!menu || !area)
        return FALSE;
    QWidget* content = area->widget();
    auto* layout = static_cast<QVBoxLayout*>(content->layout());
    for (Group& g : m_groups) {
        // Deleting a widget takes it out of the layout. The body takes its buttons and actions
        // with it, so the pointers in `links` are dead until the list is cleared below.
        delete g.header;
        delete g.body;
    }
    m_groups.clear();
    for (size_t i = 0; i < menu->count; ++i) {
        const tx::ui::MenuResourceItem& popup = menu->items[i];
        // Only popups become groups; a plain item at the top level is passed over.
        if (!popup.children)
            continue;
        Group group;
        group.header = new QToolButton(content);
        group.header->setText(LinkText(popup.text));
        group.header->setCheckable(true);
        // Set before the toggled signal is connected, so the starting state, open with the arrow
        // down, is written out by hand here.
        group.header->setChecked(true);
        group.header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        group.header->setArrowType(Qt::DownArrow);
        group.body = new QWidget(content);
        auto* links = new QVBoxLayout(group.body);
        for (size_t j = 0; j < popup.count; ++j) {
            const tx::ui::MenuResourceItem& item = popup.children[j];
            // Separators, with id 0, and nested submenus give no link.
            if (item.id == 0 || item.children)
                continue;
            const QString text = LinkText(item.text);
            // Owned by the group's body, so it goes when the body is deleted.
            auto* action = new QAction(LinkIcon(item.id, text), text, group.body);
            // The lookups and the update requests find the command through this property.
            action->setProperty("txCmdId", item.id);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, action, [this, id] { ClickLink(id); });
            auto* button = new QToolButton(group.body);
            button->setDefaultAction(action);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            links->addWidget(button);
            group.links.push_back(action);
        }
        // The handler outlives this turn of the loop, so it captures the two widget pointers and
        // not the local `group`.
        QWidget* body = group.body;
        QToolButton* header = group.header;
        QObject::connect(header, &QToolButton::toggled, body, [header, body](bool on) {
            body->setVisible(on);
            header->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        });
        // An empty panel holds only the stretch: count 1, so the header goes to 0 and the body to
        // 1. The next group finds count 3 and goes to 2 and 3, with the stretch still last.
        const int at = layout->count() - 1; // before the closing stretch
        layout->insertWidget(at, group.header);
        layout->insertWidget(at + 1, group.body);
        m_groups.push_back(group);
    }
    return TRUE;
}

// Gives the first group that holds the command, or -1 when none does; a command listed in two
// groups is found in the earlier one.
int CXTPTaskPanel::FindGroupByCmd(UINT nID) const {
    for (size_t g = 0; g < m_groups.size(); ++g)
        for (QAction* link : m_groups[g].links)
            if (link->property("txCmdId").toUInt() == nID)
                return int(g);
    return -1;
}

void CXTPTaskPanel::ExpandGroup(int group, bool expand) {
    // The header's checked state is the group's only record. Changing it fires the toggled
    // handler, which shows or hides the body and turns the arrow. An index out of range, such as
    // the -1 of FindGroupByCmd, is ignored.
    if (group >= 0 && group < GetGroupCount())
        m_groups[size_t(group)].header->setChecked(expand);
}

bool CXTPTaskPanel::IsGroupExpanded(int group) const {
    return group >= 0 && group < GetGroupCount() && m_groups[size_t(group)].header->isChecked();
}

// Searches the same group FindGroupByCmd names, so both agree on which link stands for a command.
QAction* CXTPTaskPanel::FindLink(UINT nID) const {
    const int group = FindGroupByCmd(nID);
    if (group < 0)
        return nullptr;
    for (QAction* link : m_groups[size_t(group)].links)
        if (link->property("txCmdId").toUInt() == nID)
            return link;
    return nullptr;
}

void CXTPTaskPanel::UpdateLinks() {
    if (!m_frame)
        return;
    // Each link is asked with the panel as the request's window.
    class PanelCmdUI : public CCmdUI {};
    for (const Group& g : m_groups)
        for (QAction* link : g.links) {
            // Made anew for each link, so nothing one request leaves behind reaches the next.
            PanelCmdUI ui;
            ui.m_nID = link->property("txCmdId").toUInt();
            ui.m_pAction = link;
            ui.m_pOther = this;
            ui.DoUpdate(m_frame, TRUE);
        }
}

// Goes the way of a user's click: the links' own triggered signal ends here too. True means the
// command was posted, not that it has been carried out.
bool CXTPTaskPanel::ClickLink(UINT nID) {
    QAction* link = FindLink(nID);
    if (!link || !m_frame)
        return false;
    // Asks for the states again first, since they may have changed since the last update.
    UpdateLinks();
    // Looks at the action's own state, so a link in a collapsed group can still be clicked.
    if (!link->isEnabled() || !link->isVisible())
        return false;
    // Posted and not sent: the action's signal is still running, and a command that fills the
    // panel anew would delete that action under it.
    m_frame->PostMessage(WM_COMMAND, WPARAM(nID), 0);
    return true;
}

void GTaskPanelManager::InitPanel() {
    // The panel must have been created, or LoadMenu fails and the saved state is not read.
    // LoadMenu leaves the groups open, so the state comes after it.
    if (m_panel.LoadMenu(kPanelMenu))
        LoadState();
}

void GTaskPanelManager::SaveState() const {
    const ERegKey key = StateKey();
    for (int g = 0; g < m_panel.GetGroupCount(); ++g)
        ERegValue(key, GroupValue(g)).SetBool(m_panel.IsGroupExpanded(g));
}

void GTaskPanelManager::LoadState() {
    const ERegKey key = StateKey();
    // A group without a saved value opens expanded.
    for (int g = 0; g < m_panel.GetGroupCount(); ++g)
        m_panel.ExpandGroup(g, ERegValue(key, GroupValue(g)).GetBool(true));
}
