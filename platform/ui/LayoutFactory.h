// The resizing layout of a form: the form's children are registered with the edges they keep
// to, and follow the form's size. A child tied to the left and right edges stretches with the
// width; to the right edge alone it moves with it; to the left alone it stays; the same for top
// and bottom. An alignment node registers several children at once with the same edges.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CLayoutFactory {
public:
    enum Edges : unsigned {
        kLeft = 0x1,
        kTop = 0x2,
        kRight = 0x4,
        kBottom = 0x8,
        kAll = kLeft | kTop | kRight | kBottom,
    };

    // The form's present client size becomes the size the children's places refer to; the
    // children registered so far are forgotten.
    void Attach(CWnd& form);
    // Registers `child` (a child of the form) at its present place, kept to `edges`.
    void Add(CWnd& child, unsigned edges);
    // An alignment node: every child in `children` kept to `edges`, in the order given.
    void AddAlignNode(const std::vector<CWnd*>& children, unsigned edges);
    // Places the children for a client size of cx by cy (the form's WM_SIZE).
    void Resize(int cx, int cy);
    bool IsAttached() const { return m_form != nullptr; }

private:
    struct Node {
        CWnd* child;
        CRect place; // in the form's client coordinates, at the reference size
        unsigned edges;
    };
    CWnd* m_form = nullptr;
    CSize m_reference;
    std::vector<Node> m_nodes;
};
