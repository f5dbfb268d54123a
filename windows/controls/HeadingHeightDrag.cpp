/*
 * Lets the user drag the lower edge of a table heading to change its height. An event filter on
 * the heading's viewport starts the drag on a left press near the edge, resizes the heading on
 * each move and reports the final height once on release. Events it handles are swallowed, so the
 * heading does not also treat the drag as a click on a section.
 */
#include "windows/controls/HeadingHeightDrag.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace tx::windows {

namespace {

// How near the lower edge the press must be, and the smallest heading the drag leaves.
constexpr int kHeadingGrip = 4;
constexpr int kHeadingMinimum = 8;

class HeadingHeightFilter final : public QObject {
public:
    // The heading becomes the filter's parent and deletes it, so the reference to the heading
    // needs no other care.
    HeadingHeightFilter(QHeaderView& heading, std::function<void(int)> resized)
        : QObject(&heading), m_heading(heading), m_resized(std::move(resized)) {
        // Without tracking, Qt sends moves only while a button is down, and the cursor could not
        // change on hovering.
        heading.setMouseTracking(true);
        heading.viewport()->setMouseTracking(true);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !OnGrip(mouse->position().y()))
                return false;
            m_dragging = true;
            // Pressed at screen height 520 on a heading 24 high, this keeps 496; a move to 530
            // then gives a height of 34.
            m_dragFrom = int(mouse->globalPosition().y()) - m_heading.height();
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!m_dragging) {
                m_heading.viewport()->setCursor(OnGrip(mouse->position().y()) ? Qt::SplitVCursor
                                                                              : Qt::ArrowCursor);
                return false;
            }
            m_heading.setFixedHeight(
                std::max(kHeadingMinimum, int(mouse->globalPosition().y()) - m_dragFrom));
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!m_dragging)
                return false;
            m_dragging = false;
            // Called even when the height ended unchanged. The function must not be empty, as
            // calling an empty std::function throws.
            m_resized(m_heading.height());
            return true;
        default:
            return false;
        }
    }

private:
    bool OnGrip(double y) const { return y >= m_heading.height() - kHeadingGrip; }

    QHeaderView& m_heading;
    std::function<void(int)> m_resized;
    bool m_dragging = false;
    int m_dragFrom = 0; // the pointer's height minus the heading's, while dragging
};

} // namespace

void EnableHeadingHeightDrag(QHeaderView& heading, std::function<void(int)> resized) {
    // The filter sits on the viewport because a scroll area receives its mouse events there.
    heading.viewport()->installEventFilter(new HeadingHeightFilter(heading, std::move(resized)));
}

} // namespace tx::windows
