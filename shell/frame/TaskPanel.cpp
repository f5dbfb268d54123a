// The navigation panel and its manager.
#include "shell/frame/TaskPanel.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>

namespace {
constexpr UINT kPanelMenu = 2742;

ERegKey StateKey() {
    return ERegKey(kRegAppUser, "TaskPanelv13");
}

Chaine GroupValue(int group) {
    return Chaine(("Group" + std::to_string(group)).c_str());
}

// The menu text without its mnemonic marks and shortcut.
QString LinkText(const char* text) {
    QString s = tx::ui::FromCp1252(text).section('\t', 0, 0);
    return s.remove('&');
}
} // namespace

IMPLEMENT_DYNAMIC(CXTPTaskPanel, CWnd)

BOOL CXTPTaskPanel::Create(QWidget* parent, CFrameWnd* frame) {
    if (IsWindow())
        return FALSE;
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    auto* content = new QWidget(area);
    auto* layout = new QVBoxLayout(content);
    layout->addStretch(1);
    area->setWidget(content);
    m_frame = frame;
    return Attach(area, true);
}

BOOL CXTPTaskPanel::LoadMenu(UINT nMenuId) {
    const tx::ui::MenuResource* menu = tx::ui::FindMenuResource(nMenuId);
    auto* area = qobject_cast<QScrollArea*>(GetWidget());
    if (!menu || !area)
        return FALSE;
    QWidget* content = area->widget();
    auto* layout = static_cast<QVBoxLayout*>(content->layout());
    for (Group& g : m_groups) {
        delete g.header;
        delete g.body;
    }
    m_groups.clear();
    for (size_t i = 0; i < menu->count; ++i) {
        const tx::ui::MenuResourceItem& popup = menu->items[i];
        if (!popup.children)
            continue;
        Group group;
        group.header = new QToolButton(content);
        group.header->setText(LinkText(popup.text));
        group.header->setCheckable(true);
        group.header->setChecked(true);
        group.header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        group.header->setArrowType(Qt::DownArrow);
        group.body = new QWidget(content);
        auto* links = new QVBoxLayout(group.body);
        for (size_t j = 0; j < popup.count; ++j) {
            const tx::ui::MenuResourceItem& item = popup.children[j];
            if (item.id == 0 || item.children)
                continue;
            auto* action = new QAction(LinkText(item.text), group.body);
            action->setProperty("txCmdId", item.id);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, action, [this, id] { ClickLink(id); });
            auto* button = new QToolButton(group.body);
            button->setDefaultAction(action);
            button->setAutoRaise(true);
            links->addWidget(button);
            group.links.push_back(action);
        }
        QWidget* body = group.body;
        QToolButton* header = group.header;
        QObject::connect(header, &QToolButton::toggled, body, [header, body](bool on) {
            body->setVisible(on);
            header->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        });
        const int at = layout->count() - 1; // before the closing stretch
        layout->insertWidget(at, group.header);
        layout->insertWidget(at + 1, group.body);
        m_groups.push_back(group);
    }
    return TRUE;
}

int CXTPTaskPanel::FindGroupByCmd(UINT nID) const {
    for (size_t g = 0; g < m_groups.size(); ++g)
        for (QAction* link : m_groups[g].links)
            if (link->property("txCmdId").toUInt() == nID)
                return int(g);
    return -1;
}

void CXTPTaskPanel::ExpandGroup(int group, bool expand) {
    if (group >= 0 && group < GetGroupCount())
        m_groups[size_t(group)].header->setChecked(expand);
}

bool CXTPTaskPanel::IsGroupExpanded(int group) const {
    return group >= 0 && group < GetGroupCount() && m_groups[size_t(group)].header->isChecked();
}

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
            PanelCmdUI ui;
            ui.m_nID = link->property("txCmdId").toUInt();
            ui.m_pAction = link;
            ui.m_pOther = this;
            ui.DoUpdate(m_frame, TRUE);
        }
}

bool CXTPTaskPanel::ClickLink(UINT nID) {
    QAction* link = FindLink(nID);
    if (!link || !m_frame)
        return false;
    UpdateLinks();
    if (!link->isEnabled() || !link->isVisible())
        return false;
    m_frame->PostMessage(WM_COMMAND, WPARAM(nID), 0);
    return true;
}

void GTaskPanelManager::InitPanel() {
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
    for (int g = 0; g < m_panel.GetGroupCount(); ++g)
        m_panel.ExpandGroup(g, ERegValue(key, GroupValue(g)).GetBool(true));
}
