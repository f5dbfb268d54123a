// GGammeDataTreeCtrl: the tree that shows and edits the variant-range combinations of one record
// (a master item, a distribution tree). Level k lists the values of one range, in the order the
// user set; masked ranges are hidden. The user adds combinations through the combination wizard
// (installed by the stock windows), deletes a node with everything under it, imports the
// combinations of a distribution tree into an empty tree, moves a level up or down, and chooses
// codes or labels, sorted by code or label. Changes are held until the owner saves its record.
#pragma once

#include "platform/ui/Wnd.h"
#include "windows/controls/GammeCombinations.h"
#include "windows/controls/GammeLevels.h"

#include <QIcon>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class CMenu;
class EDataTable;
class EFieldSet;
class QTreeWidget;
class QTreeWidgetItem;

class GGammeDataTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(GGammeDataTreeCtrl)
public:
    enum Action { kAdd = 1, kDelete, kMoveDown, kMoveUp, kImport };
    enum : UINT {
        kMsgModified = 2125,
        // Posted to the parent when another node is selected.
        kMsgSelectionChanged = 1570,
        kNotifySortChanged = 2376,
        // Context-menu commands and their command-bar twins.
        ID_ADD = 20428,
        ID_DELETE,
        ID_MOVE_UP,
        ID_MOVE_DOWN,
        ID_IMPORT = 20434,
        ID_SHOW_CODE = 20438,
        ID_SHOW_LABEL,
        ID_SORT_CODE,
        ID_SORT_LABEL,
        ID_BAR_ADD = 20442,
        ID_BAR_DELETE,
        ID_BAR_MOVE_UP,
        ID_BAR_MOVE_DOWN = 20446,
        ID_BAR_SHOW_CODE = 20447,
        ID_BAR_SHOW_LABEL,
        ID_BAR_SORT_CODE,
        ID_BAR_SORT_LABEL,
        ID_BAR_IMPORT = 20454,
    };
    enum Display { kShowCode = 0, kShowLabel = 1 };
    enum CompareSource { kByLabel = 0, kByCode = 1 };
    static constexpr uint32_t kEmptiedMask = 0xFFFF;

    // The combination wizard: given the ranges to combine and their mask, and whether the
    // combinations add to existing ones; true when it ended with Finish (having called
    // AppendCombinations).
    using Wizard = std::function<bool(GGammeDataTreeCtrl& tree, const std::vector<int>& ranges,
                                      uint32_t mask, bool adding)>;
    // The lookup of distribution trees: false when cancelled, else the chosen record's
    // position (-1 for none).
    using TreePicker = std::function<bool(int32_t& position)>;
    static Wizard SetWizard(Wizard wizard);
    static TreePicker SetTreePicker(TreePicker picker);

    explicit GGammeDataTreeCtrl(int rangeCount = -1);
    ~GGammeDataTreeCtrl() override;

    // Binds the listed table (not owned); false for none.
    virtual bool InitGammeTree(EDataTable* table);
    void SetReadOnly(bool on) { m_readOnly = on; }
    void SetImportAllowed(bool on) { m_importAllowed = on; }
    void SetPrefix(const Chaine& field, const Chaine& value);
    // Reads the combinations again and shows them.
    void Refill();
    bool IsEmpty() const;
    virtual bool SaveChanges();
    // The combinations shown, null before InitGammeTree.
    GammeCombinations* GetCombinations() const { return m_cache.get(); }

    // The levels: order text, mask, texts (see GammeLevels).
    GammeLevels& Levels() { return m_levels; }
    const GammeLevels& Levels() const { return m_levels; }
    void SetGammeOrder(const Chaine& text, bool redraw);
    Chaine GetGammeOrder() const { return m_levels.GetGammeOrder(); }
    uint32_t GetGammeMask() const { return m_levels.GetGammeMask(); }
    void SetGammeMask(uint32_t mask) { m_levels.SetGammeMask(mask); }
    void ApplyHideFlags(bool redraw);

    // The user's "RemplissageArbreGammes" (Settings, default 0): how the tree is filled. An
    // initialised tree without held changes reads its combinations again.
    void ReadFillMode();
    int GetFillMode() const { return m_fillMode; }
    // The icon a value's node shows: the value's picture, else its range's.
    QIcon ValueIcon(int range, const Chaine& code);

    void SetDisplay(int mode, bool redraw);
    int GetDisplay() const { return m_display; }
    void SetCompareSource(int source, bool redraw);
    int GetCompareSource() const { return m_compareSource; }

    // Selects the node of these codes of the shown levels from the top; the root when empty.
    bool SelectPath(const GammeCombinations::Codes& codes);
    // Moves the selection to the first node under the selected one; false when it has none.
    bool SelectFirstChild();
    int GetSelectedDepth() const;
    // The ranges of the levels shown, from the top.
    std::vector<int> ShownRanges() const;
    // The selected node knows all the shown levels but one at least: the combinations under it
    // are final items.
    bool IsFinalLevelSelected() const {
        return GetSelectedDepth() + 1 >= int(ShownRanges().size());
    }
    // The ranges and codes of the selected node's levels.
    void SelectedPath(std::vector<int>& ranges, GammeCombinations::Codes& codes) const;
    // The texts of the nodes below the root, depth first ("code" or "label" per display),
    // indented by two blanks a level.
    std::vector<std::string> Outline() const;

    virtual bool CanDoAction(int action) const;
    virtual bool AddCombinations();
    virtual bool DeleteSelection();
    virtual bool DeleteNode(const std::vector<int>& ranges, const GammeCombinations::Codes& path);
    virtual bool ImportCombinations();
    virtual bool RunCombinationWizard();
    bool AppendCombinations(GammeBatch& batch, IProgressDlg* progress);
    bool MoveSelectedLevel(bool up);

    // The commands of the context menu and of the owner's command bar.
    bool OnTreeCommand(UINT id);
    bool IsTreeCommandEnabled(UINT id) const;
    // The context menu (the first popup of menu 7045) at (x, y), screen coordinates; the
    // chosen command runs on the tree.
    void ShowContextMenu(int x, int y);
    // Makes `popup` what the context menu shows: the import only when allowed, each command
    // enabled as the tree allows it, the add command named after the ranges it adds, the
    // display and the order checked.
    void PrepareContextMenu(CMenu& popup) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void OnCombinationAppended(EFieldSet&) {}
    // Insert adds, Delete deletes; a read-only tree swallows both.
    virtual bool OnKeyDown(int key);

private:
    QTreeWidget* Tree() const;
    Chaine Label(int range, const Chaine& code);
    void Rebuild();
    void Notify(UINT message);
    void NotifySortChanged();

    int m_rangeCount;
    GammeLevels m_levels;
    std::unique_ptr<GammeCombinations> m_cache;
    bool m_readOnly = false;
    bool m_importAllowed = false;
    int m_display = kShowCode;
    int m_compareSource = kByCode;
    std::map<std::pair<int, std::string>, Chaine> m_labels;
    std::map<std::pair<int, std::string>, QIcon> m_icons;
    int m_fillMode = 0;
};
