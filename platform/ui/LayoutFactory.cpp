/*
 * Moves and stretches a form's children as the form changes size. Attach records the reference
 * client size, Add a child's rectangle in client coordinates, and Resize derives the new
 * rectangles from both. Attach must come first, since without a form Add and Resize do nothing.
 */
#include "platform/ui/LayoutFactory.h"

namespace {

// One axis: an edge kept moves with the size's change; both kept, the extent stretches.
void Follow(bool first, bool second, int delta, LONG& low, LONG& high) {
    // With a delta of 50, the extent 10 to 110 becomes 10 to 160 when both edges are kept and 60
    // to 160 with the second alone; otherwise it stays.
    if (second && first) {
        high += delta;
    } else if (second) {
        low += delta;
        high += delta;
    }
}

} // namespace

void CLayoutFactory::Attach(CWnd& form) {
    m_form = &form;
    m_nodes.clear();
    CRect client;
    form.GetClientRect(&client);
    m_reference = CSize(client.Width(), client.Height());
}

void CLayoutFactory::Add(CWnd& child, unsigned edges) {
    if (!m_form)
        return;
    CRect place;
    child.GetWindowRect(&place);
    m_form->ScreenToClient(&place);
    m_nodes.push_back({&child, place, edges});
}

void CLayoutFactory::AddAlignNode(const std::vector<CWnd*>& children, unsigned edges) {
    for (CWnd* child : children)
        if (child)
            Add(*child, edges);
}

void CLayoutFactory::Resize(int cx, int cy) {
    if (!m_form)
        return;
    for (const Node& node : m_nodes) {
        if (!node.child->GetSafeHwnd())
            continue;
        // Starting from the recorded place, not the present one, keeps repeated resizes from
        // adding up.
        CRect place = node.place;
        Follow(node.edges & kLeft, node.edges & kRight, cx - m_reference.cx, place.left,
               place.right);
        Follow(node.edges & kTop, node.edges & kBottom, cy - m_reference.cy, place.top,
               place.bottom);
        node.child->MoveWindow(place, FALSE);
    }
}
