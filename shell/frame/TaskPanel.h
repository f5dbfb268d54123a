// The navigation panel of the main frame: groups of command links, each group headed by a
// button that folds or unfolds it. A click on an enabled link sends its command to the frame;
// the links are enabled and shown through the frame's command route, as the frame's toolbars
// are, with the panel named as the request's window (the command rules tell the panel apart).
// The manager fills it from a menu resource (a popup a group, an item a link) and keeps which
// groups are folded under "TaskPanelv13".
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CFrameWnd;
class QAction;
class QToolButton;
class QWidget;

class CXTPTaskPanel : public CWnd {
    DECLARE_DYNAMIC(CXTPTaskPanel)
public:
    // Creates the panel as a child of `parent`, sending its commands to `frame`.
    BOOL Create(QWidget* parent, CFrameWnd* frame);
    // Empties the panel, then adds a group per popup of menu `nMenuId`; false when the menu
    // does not exist.
    BOOL LoadMenu(UINT nMenuId);
    int GetGroupCount() const { return int(m_groups.size()); }
    // The group holding command `nID`, -1 when none does.
    int FindGroupByCmd(UINT nID) const;
    void ExpandGroup(int group, bool expand);
    bool IsGroupExpanded(int group) const;
    // The link of command `nID`, null when the panel has none.
    QAction* FindLink(UINT nID) const;
    // Brings every link up to date through the frame's route.
    void UpdateLinks();
    // Runs link `nID` as a click would: sent when the route enables it.
    bool ClickLink(UINT nID);

private:
    struct Group {
        QToolButton* header = nullptr;
        QWidget* body = nullptr;
        std::vector<QAction*> links;
    };
    CFrameWnd* m_frame = nullptr;
    std::vector<Group> m_groups;
};

// Fills the frame's panel and keeps its folded groups between sessions.
class GTaskPanelManager {
public:
    explicit GTaskPanelManager(CXTPTaskPanel& panel) : m_panel(panel) {}
    // The panel's groups from menu 2742, folded as they were last saved (all unfolded at
    // first).
    void InitPanel();
    void SaveState() const;
    void LoadState();

private:
    CXTPTaskPanel& m_panel;
};
