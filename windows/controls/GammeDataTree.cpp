/*
 * Turns a table's combinations into an in-memory tree and keeps one current node that callers step
 * through it. Build replaces the whole tree and puts the current node on the root; the moves and
 * text queries then start from that node. Nodes own their children, while parent links and the
 * current node are plain pointers into the tree, so node pointers obtained earlier die with the
 * next Build.
 */
#include "windows/controls/GammeDataTree.h"

#include "tables/items/CGamme.h"
#include "windows/controls/GammeCombinations.h"
#include "windows/controls/GammeLevels.h"

#include <map>
#include <string>

GammeDataTree::GammeDataTree(int rangeCount)
    : m_rangeCount(rangeCount >= 0 ? rangeCount : NbNiveauxGammes()) {}

bool GammeDataTree::Build(EDataTable* table, uint32_t mask, const Chaine& order,
                          const Chaine& rootLabel) {
    m_root.reset();
    m_current = nullptr;
    if (!table)
        return false;
    GammeLevels levels(m_rangeCount);
    levels.SetGammeMask(mask);
    levels.SetGammeOrder(order);
    std::vector<int> ranges;
    for (int range : levels.GetGammesInSortOrder())
        if (levels.IsGammeShown(range))
            ranges.push_back(range);
    GammeCombinations combinations(*table, m_rangeCount);
    combinations.Load();

    m_root = std::make_unique<Node>();
    m_root->display = rootLabel;
    // The same value can hang under many parents, so its label is looked up once per range and
    // code.
    std::map<std::pair<int, std::string>, Chaine> labels;
    for (const GammeCombinations::Codes& codes : combinations.Current()) {
        Node* node = m_root.get();
        for (int range : ranges) {
            // Codes are stored by range number, not by tree level: range 2 reads codes[1] even
            // when it is the top level.
            const Chaine& code = codes[size_t(range - 1)];
            Node* child = nullptr;
            for (auto& existing : node->children)
                if (existing->code == code)
                    child = existing.get();
            if (!child) {
                auto made = std::make_unique<Node>();
                made->range = range;
                made->code = code;
                auto [label, fresh] = labels.try_emplace({range, std::string(code.c_str())});
                if (fresh)
                    label->second = GammeValueLabel(range, code);
                made->display = label->second.IsEmpty() ? code : label->second;
                // The plain parent pointer stays valid because nodes have their own allocations; a
                // growing children vector moves only the unique_ptrs.
                made->parent = node;
                node->children.push_back(std::move(made));
                child = node->children.back().get();
            }
            node = child;
        }
    }
    m_current = m_root.get();
    return true;
}

void GammeDataTree::GoToFirstBranch(const Node* node) {
    if (!node)
        node = m_root.get();
    while (node && node->children.size() == 1)
        node = node->children.front().get();
    m_current = node;
}

bool GammeDataTree::GoToNext() {
    if (!m_current || !m_current->parent)
        return false;
    const auto& siblings = m_current->parent->children;
    // Stops one short of the end: the last sibling has no next, so the walk answers false and
    // stays where it is.
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == m_current) {
            m_current = siblings[i + 1].get();
            return true;
        }
    return false;
}

Chaine GammeDataTree::GetPathText() const {
    if (!m_root || !m_current)
        return Chaine();
    std::vector<const Node*> path;
    for (const Node* node = m_current; node && node != m_root.get(); node = node->parent)
        path.insert(path.begin(), node);
    Chaine text = m_root->display;
    for (const Node* node : path) {
        text += " \\ ";
        text += node->display;
    }
    return text;
}

Chaine GammeDataTree::GetNextLevelHeader() const {
    if (!m_current || m_current->children.empty())
        return Chaine();
    // Siblings share one range, so the first child speaks for the whole level.
    return GetLibelleGamme(m_current->children.front()->range);
}
