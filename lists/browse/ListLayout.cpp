/*
 * Computes the rectangles of a list's controls from the parent's size and the controls' own sizes,
 * then moves the controls there. InstallListLayout builds an event filter that records the sizes
 * once, applies the layout at once and applies it again at each resize of the parent.
 * ComputeListLayout itself touches no window: it places the top row and the bottom buttons first,
 * and the grid or tabs get what is left between them.
 */
#include "lists/browse/ListLayout.h"

#include "platform/ui/Wnd.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGap = 5;

// A rectangle whose right or bottom never falls before its left or top: in a window too narrow,
// Span(5, 5, 2, 30) collapses to a width of 0 instead of a negative one.
CRect Span(int left, int top, int right, int bottom) {
    return {left, top, std::max(left, right), std::max(top, bottom)};
}

// Reads the input by reference, so the input must outlive it. A control without an entry in
// `sizes` counts as absent and measures 0.
class Placer {
public:
    explicit Placer(const ListLayoutInput& input) : m_in(input) {}

    bool Has(UINT id) const { return m_in.sizes.count(id) != 0; }
    int Height(UINT id) const { return Has(id) ? m_in.sizes.at(id).cy : 0; }
    int Width(UINT id) const { return Has(id) ? m_in.sizes.at(id).cx : 0; }
    // Whole pixels, rounded down: 33 percent of 500 is 165.
    int Share(int percent) const { return m_in.parent.cx * percent / 100; }

    // The top row; answers its bottom (that of the sort choice).
    int TopRow(std::map<UINT, CRect>& out) const {
        // The flag alone is not enough: the window must also have the control, else its share of
        // the row goes to the others.
        const bool filter = m_in.filter && Has(IDC_LAYOUT_FILTER);
        const bool another = m_in.another && Has(IDC_LAYOUT_ANOTHER);
        const int right = m_in.parent.cx - kGap;
        // Percentages of the width. With neither choice the sort ends at 50; with one it ends at
        // 33 and the choice starts at 66; with both, the sort ends at 25, the filter starts at 50
        // and the other at 75.
        const int sortEnd = !filter && !another ? 50 : filter && another ? 25 : 33;
        const int filterStart = another ? 50 : 66;
        const int anotherStart = filter ? 75 : 66;
        int sortRight = kGap;
        if (Has(IDC_LAYOUT_SORT)) {
            out[IDC_LAYOUT_SORT] = Span(kGap, kGap, Share(sortEnd), kGap + Height(IDC_LAYOUT_SORT));
            sortRight = Share(sortEnd);
        }
        // Start of whatever follows the search box. At a width of 800 with both choices: sort 5 to
        // 200, search 205 to 395, filter 400 to 595, another 600 to 795. With no choice, right +
        // kGap cancels the gap taken off below, so the box ends at `right`.
        const int next = filter ? Share(filterStart) : another ? Share(anotherStart) : right + kGap;
        if (m_in.searchId != 0 && Has(m_in.searchId))
            out[m_in.searchId] =
                Span(sortRight + kGap, kGap, next - kGap, kGap + Height(m_in.searchId));
        if (filter)
            out[IDC_LAYOUT_FILTER] =
                Span(Share(filterStart), kGap, another ? Share(anotherStart) - kGap : right,
                     kGap + Height(IDC_LAYOUT_FILTER));
        if (another)
            out[IDC_LAYOUT_ANOTHER] =
                Span(Share(anotherStart), kGap, right, kGap + Height(IDC_LAYOUT_ANOTHER));
        // Only the sort choice's height counts for the row; without that control the answer is
        // just the gap, 5.
        return kGap + Height(IDC_LAYOUT_SORT);
    }

    // The buttons and separator of a dialog; answers the top of what lies under the grid.
    int Bottom(std::map<UINT, CRect>& out) const {
        const int width = m_in.parent.cx;
        const int height = m_in.parent.cy;
        if (!m_in.dialog)
            return height;
        int right = width - kGap;
        int top = height;
        // Placed from the right edge inwards, so OK ends up leftmost. An absent button leaves no
        // hole, as `right` does not move. With three buttons 75 wide in a width of 400: Help 320
        // to 395, Cancel 240 to 315, OK 160 to 235.
        for (const UINT id : {UINT(IDC_LAYOUT_HELP), UINT(IDCANCEL), UINT(IDOK)}) {
            if (!Has(id))
                continue;
            const CRect button =
                Span(right - Width(id), height - 10 - Height(id), right, height - 10);
            out[id] = button;
            right = button.left - kGap;
            top = std::min(top, button.top);
        }
        if (Has(IDC_LAYOUT_SEPARATOR)) {
            // The line is set above Cancel when there is one, else above the highest button, or
            // near the window's bottom when there is no button.
            const int bottom = (Has(IDCANCEL) ? out[IDCANCEL].top : top) - kGap;
            out[IDC_LAYOUT_SEPARATOR] =
                Span(kGap, bottom - Height(IDC_LAYOUT_SEPARATOR), width - kGap, bottom);
            top = out[IDC_LAYOUT_SEPARATOR].top;
        }
        return top;
    }

private:
    const ListLayoutInput& m_in;
};

} // namespace

std::map<UINT, CRect> ComputeListLayout(const ListLayoutInput& input) {
    std::map<UINT, CRect> out;
    const Placer place(input);
    // Without the top row its controls get no rectangle, and the area below starts from 0.
    const int rowBottom = input.topRow ? place.TopRow(out) : 0;
    const int under = place.Bottom(out);
    const int width = input.parent.cx;
    // In a view the area reaches the window's bottom; in a dialog it stops above the separator
    // (or the buttons).
    const int areaBottom = under - kGap;
    CRect grid = Span(kGap, rowBottom + kGap, width - kGap, areaBottom);
    if (input.tabs && place.Has(IDC_LAYOUT_TABS)) {
        out[IDC_LAYOUT_TABS] = Span(kGap, rowBottom + kGap, width - kGap, areaBottom);
        // With tabs the tab control takes the whole area and the grid lies inside it, 15 pixels
        // from the sides and below the tab captions. With rowBottom 26 and captions 20 high, the
        // tab control starts at 31 and the grid at 61.
        grid = Span(15, rowBottom + input.tabItemHeight + 15, width - 15,
                    input.dialog ? under - 10 : under - 15);
    }
    if (place.Has(IDC_LAYOUT_GRID))
        out[IDC_LAYOUT_GRID] = grid;
    if (place.Has(IDC_LAYOUT_WARNING))
        out[IDC_LAYOUT_WARNING] =
            Span(grid.left, grid.top, grid.right, grid.top + place.Height(IDC_LAYOUT_WARNING));
    return out;
}

namespace {

int TabItemHeight(QWidget* tabs) {
    // A QTabWidget's own hint includes its pages, so the height of the captions is asked of its
    // tab bar.
    if (auto* widget = qobject_cast<QTabWidget*>(tabs))
        return widget->tabBar()->sizeHint().height();
    return tabs->sizeHint().height();
}

// Lays the controls out again whenever the parent's window changes size.
class ListLayoutFilter : public QObject {
public:
    // The parent's widget becomes the QObject parent and deletes the filter with itself. The CWnd
    // is held by reference and must live as long as the filter does.
    ListLayoutFilter(CWnd& parent, ListLayoutInput flags)
        : QObject(parent.GetWidget()), m_parent(parent), m_flags(std::move(flags)) {}

    void Apply() {
        // Works on a copy: the flags stay as given, and each run adds the window's current size
        // and the recorded sizes.
        ListLayoutInput input = m_flags;
        const QSize size = m_parent.GetWidget()->size();
        input.parent = {size.width(), size.height()};
        for (const auto& [id, wanted] : m_sizes)
            input.sizes[id] = wanted;
        for (const auto& [id, rect] : ComputeListLayout(input))
            if (CWnd* control = m_parent.GetDlgItem(int(id)))
                control->MoveWindow(rect);
    }

    // The controls' own sizes, taken once before they are moved.
    void TakeSizes(const std::initializer_list<UINT> ids) {
        for (const UINT id : ids) {
            // Id 0 stands for a list without a search box.
            CWnd* control = id != 0 ? m_parent.GetDlgItem(int(id)) : nullptr;
            QWidget* widget = control != nullptr ? control->GetWidget() : nullptr;
            if (widget == nullptr)
                continue;
            QSize size = widget->size();
            const QSize hint = widget->sizeHint();
            // A widget not yet given a size is measured by its hint.
            if (size.width() <= 0 || size.height() <= 0)
                size = hint;
            m_sizes[id] = {size.width(), size.height()};
            if (id == IDC_LAYOUT_TABS)
                m_flags.tabItemHeight = TabItemHeight(widget);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events of other objects do not lay out again. The event is passed on, so the widget
        // still handles its own resize.
        if (event->type() == QEvent::Resize && watched == m_parent.GetWidget())
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    CWnd& m_parent;
    ListLayoutInput m_flags;
    std::map<UINT, CSize> m_sizes;
};

} // namespace

QObject* InstallListLayout(CWnd& parent, ListLayoutInput flags) {
    if (parent.GetWidget() == nullptr)
        return nullptr;
    const UINT search = flags.searchId;
    const bool tabs = flags.tabs;
    auto* filter = new ListLayoutFilter(parent, std::move(flags));
    // Must come before Apply, which places only controls whose size is recorded, and before any
    // move, after which a control's size would be the layout's and no longer its own.
    filter->TakeSizes({IDC_LAYOUT_SORT, search, IDC_LAYOUT_FILTER, IDC_LAYOUT_ANOTHER,
                       IDC_LAYOUT_GRID, IDC_LAYOUT_WARNING, IDC_LAYOUT_TABS, IDC_LAYOUT_SEPARATOR,
                       UINT(IDOK), UINT(IDCANCEL), IDC_LAYOUT_HELP});
    if (tabs)
        if (CWnd* control = parent.GetDlgItem(IDC_LAYOUT_TABS))
            control->ShowWindow(SW_SHOW);
    parent.GetWidget()->installEventFilter(filter);
    // The first placing does not wait for a resize event.
    filter->Apply();
    return filter;
}
