// The resizing layout: each child follows the form's size by the edges it keeps to.
#include "platform/ui/LayoutFactory.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(LayoutFactory, ChildrenFollowTheEdgesTheyKeepTo) {
    CWnd form;
    ASSERT_TRUE(form.Create(nullptr, "form", 0, CRect(0, 0, 300, 200), nullptr, 1));
    using L = CLayoutFactory;
    const struct {
        unsigned edges;
        CRect after; // the child's place once the form is 100 wider and 50 taller
    } cases[] = {
        {L::kLeft | L::kTop, CRect(10, 10, 60, 30)},    // stays
        {L::kLeft | L::kRight, CRect(10, 10, 160, 30)}, // stretches across
        {L::kRight, CRect(110, 10, 160, 30)},           // keeps to the right edge
        {L::kBottom, CRect(10, 60, 60, 80)},            // keeps to the bottom
        {L::kAll, CRect(10, 10, 160, 80)},              // stretches both ways
    };
    std::vector<std::unique_ptr<CWnd>> children;
    CLayoutFactory layout;
    layout.Attach(form);
    UINT id = 10;
    for (const auto& c : cases) {
        children.push_back(std::make_unique<CWnd>());
        ASSERT_TRUE(
            children.back()->Create(nullptr, "", WS_CHILD, CRect(10, 10, 60, 30), &form, ++id));
        layout.AddAlignNode({children.back().get()}, c.edges);
    }
    layout.Resize(400, 250);
    for (size_t i = 0; i < std::size(cases); ++i) {
        CRect place;
        children[i]->GetWindowRect(&place);
        form.ScreenToClient(&place);
        EXPECT_EQ(place, cases[i].after) << i;
    }
    layout.Resize(300, 200);
    CRect back;
    children[1]->GetWindowRect(&back);
    form.ScreenToClient(&back);
    EXPECT_EQ(back, CRect(10, 10, 60, 30)) << "back to the reference size";
    children.clear();
    form.DestroyWindow();
    QApplication::processEvents();
}

} // namespace
