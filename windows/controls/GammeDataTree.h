// GammeDataTree: the combinations of a table as a tree without a window, for the windows that
// walk them step by step: one level per range of the mask, in the level order given, each
// node a value (its code and label). The walk goes down single branches to the first choice,
// then across siblings, and tells the path so far and the range asked next.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <memory>
#include <vector>

class EDataTable;

class GammeDataTree {
public:
    struct Node {
        int range = 0; // 0 for the root
        Chaine code;
        Chaine display;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
    };

    explicit GammeDataTree(int rangeCount = -1);

    // Reads every combination `table` walks into levels of the ranges of `mask` in the order
    // of `order` ("2;1;3"; empty: ascending; ranges it leaves out follow in ascending order);
    // the current node is the root. False without a table.
    bool Build(EDataTable* table, uint32_t mask, const Chaine& order, const Chaine& rootLabel);
    const Node* Root() const { return m_root.get(); }
    const Node* Current() const { return m_current; }
    // From `node` (the root when null), down through nodes with exactly one child to a leaf or
    // a node with several children, which becomes current.
    void GoToFirstBranch(const Node* node = nullptr);
    // The current node's next sibling becomes current; false when there is none.
    bool GoToNext();
    // The root's text, then " \ " and the text of each level down to the current node; empty
    // without a tree.
    Chaine GetPathText() const;
    // The name of the range below the current node; empty at a leaf.
    Chaine GetNextLevelHeader() const;

private:
    int m_rangeCount;
    std::unique_ptr<Node> m_root;
    const Node* m_current = nullptr;
};
