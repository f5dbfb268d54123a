/*
 * Shows a table's combinations as a tree widget, one level per shown range, and lets the user add,
 * delete, import and reorder them. The combinations live in m_cache, the level order and mask in
 * m_levels; the widget is only a picture of both, which Rebuild draws afresh. InitGammeTree has to
 * create the cache first, since there is nothing to draw or change without it. Actions read the
 * selection back from the widget through SelectedPath, and adding, deleting and moving ask
 * CanDoAction before they act. The parent window learns of changes through messages.
 */
#include "windows/controls/GammeTreeCtrl.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/CombiGammes.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"
#include "windows/controls/GammeIcons.h"
#include "windows/controls/KeyFilter.h"
#include "windows/controls/ProgressDialogs.h"

#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

IMPLEMENT_DYNAMIC(GGammeDataTreeCtrl, CWnd)

namespace {

// Items carry their range and code under these roles, so the selection can be read back whatever
// text is displayed.
constexpr int kRangeRole = Qt::UserRole;
constexpr int kCodeRole = Qt::UserRole + 1;
// Width of the tree code, both at the start of a tree record and as the leading part of a
// combination record.
constexpr int kTreeCodeWidth = 5;
constexpr UINT kContextMenu = 7045;
constexpr int kTreeMaskOffset = 38;
constexpr int kValueCodeWidth = kGammeValueCodeWidth;

GGammeDataTreeCtrl::Wizard g_wizard;
GGammeDataTreeCtrl::TreePicker g_picker;

Chaine CodeOf(const QTreeWidgetItem* item) {
    // Rebuild stores the code as Unicode text; this turns it back into the code page 1252 bytes
    // that the combinations use.
    return Chaine(tx::ui::ToCp1252(item->data(0, kCodeRole).toString()).c_str());
}

} // namespace

GGammeDataTreeCtrl::Wizard GGammeDataTreeCtrl::SetWizard(Wizard wizard) {
    // After the swap the parameter holds the previous wizard, which is returned so that a caller
    // can put it back later. SetTreePicker works the same way.
    std::swap(g_wizard, wizard);
    return wizard;
}

GGammeDataTreeCtrl::TreePicker GGammeDataTreeCtrl::SetTreePicker(TreePicker picker) {
    std::swap(g_picker, picker);
    return picker;
}

GGammeDataTreeCtrl::GGammeDataTreeCtrl(int rangeCount)
    : m_rangeCount(rangeCount >= 0 ? rangeCount : NbNiveauxGammes()), m_levels(m_rangeCount) {}

GGammeDataTreeCtrl::~GGammeDataTreeCtrl() = default;

QWidget* GGammeDataTreeCtrl::CreateWidget(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QWidget::customContextMenuRequested, tree, [this, tree](QPoint at) {
        // For a scrolling widget Qt reports the menu position in viewport coordinates, so the
        // viewport, not the tree, converts it to the screen.
        const QPoint screen = tree->viewport()->mapToGlobal(at);
        ShowContextMenu(screen.x(), screen.y());
    });
    new KeyFilter(tree, QEvent::KeyPress, [this](int key) { return OnKeyDown(key); });
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [this] { Notify(kMsgSelectionChanged); });
    return tree;
}

QTreeWidget* GGammeDataTreeCtrl::Tree() const {
    // Null while there is no widget, which the callers test before they touch the tree.
    return qobject_cast<QTreeWidget*>(GetWidget());
}

bool GGammeDataTreeCtrl::InitGammeTree(EDataTable* table) {
    if (table == nullptr)
        return false;
    // The cache is only created here; reading the combinations is left to Refill. A prefix can be
    // set between the two, whereas SetPrefix before this call has no effect.
    m_cache = std::make_unique<GammeCombinations>(*table, m_rangeCount);
    ApplyHideFlags(true);
    return true;
}

void GGammeDataTreeCtrl::SetPrefix(const Chaine& field, const Chaine& value) {
    if (m_cache)
        m_cache->SetPrefix(field, value);
}

void GGammeDataTreeCtrl::ReadFillMode() {
    m_fillMode = ERegValue(ERegKey(kRegAppUser, "Settings"), "RemplissageArbreGammes").Get(0);
    // Refill loads the cache again, so it is held back while the cache has unsaved changes.
    if (m_cache && !m_cache->IsDirty())
        Refill();
}

QIcon GGammeDataTreeCtrl::ValueIcon(int range, const Chaine& code) {
    const auto key = std::make_pair(range, std::string(code.c_str()));
    auto found = m_icons.find(key);
    // The fallback is on, so a value without a picture is cached with its range's icon. Refill
    // empties this cache, which lets changed pictures show after a reload.
    if (found == m_icons.end())
        found = m_icons.emplace(key, GetIconValeurGamme(range, code, true)).first;
    return found->second;
}

void GGammeDataTreeCtrl::Refill() {
    if (!m_cache)
        return;
    m_icons.clear();
    m_cache->Load();
    // Once the combinations are read: an emptied tree shows every range again.
    if (m_cache->IsEmpty() && GetGammeMask() != kEmptiedMask)
        SetGammeMask(kEmptiedMask);
    ApplyHideFlags(true);
}

bool GGammeDataTreeCtrl::IsEmpty() const {
    return !m_cache || m_cache->IsEmpty();
}

bool GGammeDataTreeCtrl::SaveChanges() {
    // Having nothing to save counts as success; otherwise a result of 0 from Save is the success
    // case.
    return !m_cache || !m_cache->IsDirty() || m_cache->Save() == 0;
}

void GGammeDataTreeCtrl::SetGammeOrder(const Chaine& text, bool redraw) {
    m_levels.SetGammeOrder(text);
    if (m_cache)
        ApplyHideFlags(redraw);
}

void GGammeDataTreeCtrl::ApplyHideFlags(bool) {
    // The redraw flag is not used: a change of mask or order alters the nesting itself, so the
    // items are built again.
    Rebuild();
}

void GGammeDataTreeCtrl::SetDisplay(int mode, bool) {
    m_display = mode;
    Rebuild();
}

void GGammeDataTreeCtrl::SetCompareSource(int source, bool) {
    m_compareSource = source;
    Rebuild();
}

std::vector<int> GGammeDataTreeCtrl::ShownRanges() const {
    std::vector<int> shown;
    for (int range : m_levels.GetGammesInSortOrder())
        if (m_levels.IsGammeShown(range))
            shown.push_back(range);
    return shown;
}

Chaine GGammeDataTreeCtrl::Label(int range, const Chaine& code) {
    const auto key = std::make_pair(range, std::string(code.c_str()));
    auto known = m_labels.find(key);
    // A value can appear under many parents and is asked for both as sort key and as text, so its
    // label is kept after the first lookup.
    if (known != m_labels.end())
        return known->second;
    const Chaine label = GammeValueLabel(range, code);
    m_labels[key] = label;
    return label;
}

void GGammeDataTreeCtrl::Rebuild() {
    QTreeWidget* tree = Tree();
    if (!tree || !m_cache)
        return;
    std::vector<int> keepRanges;
    GammeCombinations::Codes keep;
    // The selection has to be read before clear(), which destroys the items it is read from.
    SelectedPath(keepRanges, keep);
    tree->clear();
    auto* root = new QTreeWidgetItem(
        tree, QStringList(tx::ui::FromCp1252(
                  tx::core::ResourceText(tx::res::ids::kTousLesDepots).c_str())));
    const std::vector<int> shown = ShownRanges();
    using Combos = std::vector<GammeCombinations::Codes>;
    // A std::function because the lambda calls itself for the next level. Each call splits the
    // combinations of one parent by their code in that level's range.
    std::function<void(QTreeWidgetItem*, size_t, const Combos&)> add = [&](QTreeWidgetItem* parent,
                                                                           size_t level,
                                                                           const Combos& combos) {
        if (level >= shown.size())
            return;
        const int range = shown[level];
        std::map<std::string, Combos> groups;
        // Masked ranges are never split on, so combinations that differ only there merge: with
        // only range 2 shown, (A,X) and (B,X) give a single X node.
        for (const auto& c : combos)
            groups[c[size_t(range - 1)].c_str()].push_back(c);
        std::vector<std::pair<Chaine, std::string>> order; // sort key, code
        for (const auto& g : groups) {
            const Chaine code(g.first.c_str());
            order.emplace_back(m_compareSource == kByCode ? code : Label(range, code), g.first);
        }
        // The groups arrive in ascending code order, and the stable sort keeps that order among
        // values whose labels are equal.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
        for (const auto& [sortKey, code] : order) {
            const Chaine text =
                m_display == kShowCode ? Chaine(code.c_str()) : Label(range, Chaine(code.c_str()));
            auto* item = new QTreeWidgetItem(parent, QStringList(tx::ui::FromCp1252(text.c_str())));
            item->setData(0, kRangeRole, range);
            item->setData(0, kCodeRole, tx::ui::FromCp1252(code));
            item->setIcon(0, ValueIcon(range, Chaine(code.c_str())));
            add(item, level + 1, groups[code]);
        }
    };
    add(root, 0, m_cache->Current());
    tree->expandAll();
    // The old path can be gone after a deletion or a change of order; the root is then selected,
    // so the tree has a current item. An empty path finds the root by itself.
    if (!SelectPath(keep))
        tree->setCurrentItem(root);
}

bool GGammeDataTreeCtrl::SelectPath(const GammeCombinations::Codes& codes) {
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* item = tree ? tree->topLevelItem(0) : nullptr;
    for (size_t level = 0; item && level < codes.size(); ++level) {
        QTreeWidgetItem* next = nullptr;
        // Matches one code per level from the root down. A code that is not found leaves item
        // null, which ends the walk and keeps the current selection.
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (CodeOf(item->child(i)) == codes[level])
                next = item->child(i);
        item = next;
    }
    if (!item)
        return false;
    tree->setCurrentItem(item);
    return true;
}

bool GGammeDataTreeCtrl::SelectFirstChild() {
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    if (!item || item->childCount() == 0)
        return false;
    tree->setCurrentItem(item->child(0));
    return true;
}

void GGammeDataTreeCtrl::SelectedPath(std::vector<int>& ranges,
                                      GammeCombinations::Codes& codes) const {
    ranges.clear();
    codes.clear();
    QTreeWidget* tree = Tree();
    // Climbs from the current item and inserts at the front, so both lists run from the top down.
    // The root has no parent and ends the climb, so selecting it gives empty lists and depth 0.
    for (QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr; item && item->parent();
         item = item->parent()) {
        ranges.insert(ranges.begin(), item->data(0, kRangeRole).toInt());
        codes.insert(codes.begin(), CodeOf(item));
    }
}

int GGammeDataTreeCtrl::GetSelectedDepth() const {
    std::vector<int> ranges;
    GammeCombinations::Codes codes;
    SelectedPath(ranges, codes);
    return int(ranges.size());
}

std::vector<std::string> GGammeDataTreeCtrl::Outline() const {
    std::vector<std::string> lines;
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item,
                                                                int depth) {
        for (int i = 0; i < item->childCount(); ++i) {
            lines.push_back(std::string(size_t(depth) * 2, ' ') +
                            tx::ui::ToCp1252(item->child(i)->text(0)));
            walk(item->child(i), depth + 1);
        }
    };
    QTreeWidget* tree = Tree();
    if (tree && tree->topLevelItem(0))
        walk(tree->topLevelItem(0), 0);
    return lines;
}

// ----- Actions -----

bool GGammeDataTreeCtrl::CanDoAction(int action) const {
    if (m_readOnly && (action == kAdd || action == kDelete || action == kImport))
        return false;
    const int depth = GetSelectedDepth();
    const int shown = int(ShownRanges().size());
    // Depth is the number of ranges on the selected path. With three shown ranges, adding is
    // possible at depths 0 to 2, moving down at 1 and 2, moving up at 2 and 3. Read-only mode does
    // not bar the moves, which change only the view.
    switch (action) {
    case kAdd:
        return depth != shown && depth < shown;
    case kDelete:
        return !IsEmpty();
    case kMoveDown:
        return depth != 0 && depth != shown;
    case kMoveUp:
        return depth > 1;
    case kImport:
        return m_importAllowed && IsEmpty();
    default:
        return false;
    }
}

void GGammeDataTreeCtrl::Notify(UINT message) {
    // Posted, so the parent handles it after the current operation has returned; the sort
    // notification below is sent and handled at once.
    if (CWnd* parent = GetParent())
        parent->PostMessage(message, 0, 0);
}

void GGammeDataTreeCtrl::NotifySortChanged() {
    // Laid out like a control's own WM_COMMAND: notification code in the high word, control id in
    // the low word, widget in lParam.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, WPARAM((kNotifySortChanged << 16) | UINT(GetDlgCtrlID())),
                            LPARAM(GetWidget()));
}

bool GGammeDataTreeCtrl::AddCombinations() {
    if (m_readOnly || !CanDoAction(kAdd))
        return false;
    const bool done = RunCombinationWizard();
    if (done)
        Notify(kMsgModified);
    return done;
}

bool GGammeDataTreeCtrl::RunCombinationWizard() {
    if (m_readOnly || !g_wizard)
        return false;
    std::vector<int> nodeRanges;
    GammeCombinations::Codes nodeCodes;
    SelectedPath(nodeRanges, nodeCodes);
    const std::vector<int> below = m_levels.GetGammesBelow(0);
    std::set<int> ranges;
    uint32_t mask = GetGammeMask();
    uint32_t listedShown = 0;
    // Offers the shown ranges that the selected path does not fix yet. With ranges 1 to 3 shown
    // and a node of range 2 selected, that is 1 and 3, and listedShown has bits 1 and 3 set, which
    // is 10.
    for (int range : below)
        if (std::find(nodeRanges.begin(), nodeRanges.end(), range) == nodeRanges.end() &&
            m_levels.IsGammeShown(range)) {
            ranges.insert(range);
            listedShown |= 1u << range;
        }
    // Once combinations exist the wizard gets only the open ranges as its mask; for an empty tree
    // it gets the full current mask.
    const bool adding = !IsEmpty();
    if (adding)
        mask = listedShown;
    return g_wizard(*this, std::vector<int>(ranges.begin(), ranges.end()), mask, adding);
}

bool GGammeDataTreeCtrl::AppendCombinations(GammeBatch& batch, IProgressDlg* progress) {
    if (!m_cache) {
        batch.clear();
        return true;
    }
    std::vector<int> nodeRanges;
    GammeCombinations::Codes nodeCodes;
    SelectedPath(nodeRanges, nodeCodes);
    // The new combinations go in under the selected node, whose path was read above because the
    // redraw that follows replaces the items.
    m_cache->AppendBatch(nodeRanges, nodeCodes, batch, progress,
                         [this](EFieldSet& fields) { OnCombinationAppended(fields); });
    ApplyHideFlags(true);
    return true;
}

bool GGammeDataTreeCtrl::DeleteNode(const std::vector<int>& ranges,
                                    const GammeCombinations::Codes& path) {
    // A result of 0 means that nothing was deleted, so the tree is left as it is and the caller
    // sends no notification.
    if (!m_cache || m_cache->Delete(ranges, path) == 0)
        return false;
    Rebuild();
    return true;
}

bool GGammeDataTreeCtrl::DeleteSelection() {
    if (m_readOnly || !CanDoAction(kDelete))
        return false;
    std::vector<int> ranges;
    GammeCombinations::Codes codes;
    SelectedPath(ranges, codes);
    if (!DeleteNode(ranges, codes))
        return false;
    Notify(kMsgModified);
    return true;
}

bool GGammeDataTreeCtrl::MoveSelectedLevel(bool up) {
    if (!CanDoAction(up ? kMoveUp : kMoveDown))
        return false;
    const std::vector<int> shown = ShownRanges();
    // CanDoAction has ensured a depth of at least 1, so the index is valid. Depth counts shown
    // levels only, while MoveLevel wants a position among all ranges: with order 2;1;3 and range 1
    // masked, depth 2 is range 3, at position 2.
    const int range = shown[size_t(GetSelectedDepth() - 1)];
    const std::vector<int>& order = m_levels.GetGammesInSortOrder();
    const int position = int(std::find(order.begin(), order.end(), range) - order.begin());
    if (!m_levels.MoveLevel(position, up))
        return false;
    Rebuild();
    NotifySortChanged();
    return true;
}

bool GGammeDataTreeCtrl::ImportCombinations() {
    if (!IsEmpty() || !m_cache)
        return false;
    int32_t position = -1;
    if (!g_picker || !g_picker(position) || position == -1)
        return true;
    EDataTable trees{int(tx::rec::ArbreRepartition::kTable)};
    if (!trees.IsOpen() || trees.RePos(position) == -1)
        return true;
    // The code is a fixed-width field that may fill all its bytes without a terminator, so its
    // length is bounded by the width.
    const Chaine code(
        reinterpret_cast<const char*>(trees.GetBuffer()),
        int(strnlen(reinterpret_cast<const char*>(trees.GetBuffer()), kTreeCodeWidth)));
    int32_t mask = 0;
    // Copied rather than read through a pointer cast, since offset 38 is not a multiple of 4.
    std::memcpy(&mask, trees.GetBuffer() + kTreeMaskOffset, sizeof mask);
    // Has to precede the loops below, which use the mask to decide which ranges become columns of
    // the batch.
    SetGammeMask(uint32_t(mask));

    EDataTable combinations{int(tx::rec::CombiGammes::kTable)};
    const std::vector<char> image = GammeKeyImage(code, kTreeCodeWidth);
    // The search lands on the first key not below the code, and the walk goes on in key order;
    // this test ends it at the first record of another tree.
    const auto inTree = [&] {
        return std::strncmp(reinterpret_cast<const char*>(combinations.GetBuffer()), code.c_str(),
                            kTreeCodeWidth) == 0;
    };
    int count = 0;
    // A first pass only counts the records, so that the progress bar knows its range before the
    // real pass starts.
    for (int32_t p = combinations.GetGreaterEqual(0, image.data(), kTreeCodeWidth);
         p != -1 && inTree(); p = combinations.GetNext())
        ++count;

    GammeBatch batch;
    // Creates a column for each shown range up front, so the columns exist even when the tree has
    // no records.
    for (int b = 1; b <= m_rangeCount; ++b)
        if (m_levels.IsGammeShown(b))
            batch[b];
    CProgressPrintDlg progress(this, TRUE);
    progress.Create(this);
    progress.ShowProgressBar(TRUE, count);
    progress.SetWindowText(tx::core::ResourceText(tx::res::ids::kProcessing));
    progress.SetOperationText(
        Chaine().FormatRes(tx::res::ids::kImportingCombinations, count).c_str());

    bool cancelled = false;
    for (int32_t p = combinations.GetGreaterEqual(0, image.data(), kTreeCodeWidth);
         p != -1 && inTree() && !cancelled; p = combinations.GetNext()) {
        progress.StepIt();
        for (int b = 1; b <= m_rangeCount; ++b) {
            if (!m_levels.IsGammeShown(b))
                continue;
            // The value codes follow the tree code side by side: range 1 starts at byte 5, range 2
            // one code width further. The slot depends on the range number, not on the level
            // order.
            const char* field = reinterpret_cast<const char*>(combinations.GetBuffer()) +
                                kTreeCodeWidth + kValueCodeWidth * (b - 1);
            const Chaine value(field, int(strnlen(field, kValueCodeWidth)));
            const Chaine label = value.IsEmpty() ? Chaine() : Label(b, value);
            EDataTable values(int(GetAcceleratorGamme(b)));
            const std::vector<char> key = GammeKeyImage(value, kValueCodeWidth);
            const bool found =
                values.IsOpen() && values.GetEqual(0, key.data(), kValueCodeWidth) != -1;
            // A value missing from its range's table is entered as null instead of being skipped,
            // so all columns keep one entry per record and row n is the same combination in each.
            batch[b].push_back(found ? std::make_unique<GammeValue>(GammeValue{value, label})
                                     : nullptr);
            // The record in progress is still completed; the outer loop then stops before the next
            // one.
            if (progress.IsCancelled())
                cancelled = true;
        }
    }
    // The batch is dropped here, before anything is appended, so a cancelled import adds no
    // combinations.
    if (cancelled) {
        progress.DestroyWindow();
        return false;
    }
    AppendCombinations(batch, &progress);
    progress.DestroyWindow();
    return true;
}

// ----- Keys and commands -----

bool GGammeDataTreeCtrl::OnKeyDown(int key) {
    if (key != Qt::Key_Insert && key != Qt::Key_Delete)
        return false;
    // In read-only mode Insert and Delete do nothing, yet they still return true like handled
    // keys.
    if (!m_readOnly) {
        if (key == Qt::Key_Insert)
            AddCombinations();
        else
            DeleteSelection();
    }
    return true;
}

bool GGammeDataTreeCtrl::OnTreeCommand(UINT id) {
    // Display and sort changes are allowed in read-only mode too, but are reported as a
    // modification only when the tree can be edited.
    const auto viewChange = [this](auto change) {
        change();
        if (!m_readOnly)
            Notify(kMsgModified);
        return true;
    };
    switch (id) {
    case ID_ADD:
    case ID_BAR_ADD:
        AddCombinations();
        return true;
    case ID_DELETE:
    case ID_BAR_DELETE:
        DeleteSelection();
        return true;
    case ID_MOVE_UP:
    case ID_BAR_MOVE_UP:
        MoveSelectedLevel(true);
        return true;
    case ID_MOVE_DOWN:
    case ID_BAR_MOVE_DOWN:
        MoveSelectedLevel(false);
        return true;
    case ID_IMPORT:
    case ID_BAR_IMPORT:
        if (!m_readOnly && ImportCombinations())
            Notify(kMsgModified);
        return true;
    case ID_SHOW_CODE:
    case ID_BAR_SHOW_CODE:
        return viewChange([this] { SetDisplay(kShowCode, true); });
    case ID_SHOW_LABEL:
    case ID_BAR_SHOW_LABEL:
        return viewChange([this] { SetDisplay(kShowLabel, true); });
    case ID_SORT_CODE:
    case ID_BAR_SORT_CODE:
        return viewChange([this] { SetCompareSource(kByCode, true); });
    case ID_SORT_LABEL:
    case ID_BAR_SORT_LABEL:
        return viewChange([this] { SetCompareSource(kByLabel, true); });
    default:
        return false;
    }
}

void GGammeDataTreeCtrl::PrepareContextMenu(CMenu& popup) const {
    if (!m_importAllowed)
        popup.RemoveMenu(ID_IMPORT, MF_BYCOMMAND);
    for (UINT id : {ID_ADD, ID_DELETE, ID_MOVE_UP, ID_MOVE_DOWN, ID_IMPORT})
        popup.EnableMenuItem(id, IsTreeCommandEnabled(id) ? MF_ENABLED : MF_GRAYED);
    // The entry names the shown ranges below the selected depth, so its text is renewed each time
    // the menu is prepared.
    popup.ModifyMenu(ID_ADD, MF_BYCOMMAND, ID_ADD, m_levels.GetAddText(GetSelectedDepth()).c_str());
    const auto check = [&popup](UINT on, UINT off) {
        popup.CheckMenuItem(on, MF_CHECKED);
        popup.CheckMenuItem(off, MF_UNCHECKED);
    };
    if (m_compareSource == kByCode)
        check(ID_SORT_CODE, ID_SORT_LABEL);
    else
        check(ID_SORT_LABEL, ID_SORT_CODE);
    if (m_display == kShowCode)
        check(ID_SHOW_CODE, ID_SHOW_LABEL);
    else
        check(ID_SHOW_LABEL, ID_SHOW_CODE);
}

void GGammeDataTreeCtrl::ShowContextMenu(int x, int y) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kContextMenu) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
        return;
    PrepareContextMenu(*popup);
    // With this window as owner, the chosen entry comes back as a WM_COMMAND and is handled by
    // OnCommand.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
}

BOOL GGammeDataTreeCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    // An lParam of 0 marks a menu or accelerator command rather than a control's notification.
    // Disabled commands and ids that OnTreeCommand does not know go on to the base class.
    if (lParam == 0 && IsTreeCommandEnabled(LOWORD(wParam)) && OnTreeCommand(LOWORD(wParam)))
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

bool GGammeDataTreeCtrl::IsTreeCommandEnabled(UINT id) const {
    switch (id) {
    case ID_ADD:
    case ID_BAR_ADD:
        return CanDoAction(kAdd);
    case ID_DELETE:
    case ID_BAR_DELETE:
        return CanDoAction(kDelete);
    case ID_MOVE_UP:
    case ID_BAR_MOVE_UP:
        return CanDoAction(kMoveUp);
    case ID_MOVE_DOWN:
    case ID_BAR_MOVE_DOWN:
        return CanDoAction(kMoveDown);
    case ID_IMPORT:
    case ID_BAR_IMPORT:
        return CanDoAction(kImport);
    // A toolbar view button is enabled only while the other mode is active. The menu entries for
    // the same modes reach the default and stay enabled, showing the active mode by a check mark
    // instead.
    case ID_BAR_SHOW_CODE:
        return m_display == kShowLabel;
    case ID_BAR_SHOW_LABEL:
        return m_display == kShowCode;
    case ID_BAR_SORT_CODE:
        return m_compareSource == kByLabel;
    case ID_BAR_SORT_LABEL:
        return m_compareSource == kByCode;
    default:
        return true;
    }
}
