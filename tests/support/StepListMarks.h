// What a long run's progress window shows in its step list (control 25715), followed from the
// moment the window is first seen: each step's label and mark as they last changed.
#pragma once

#include "platform/ui/Wnd.h"
#include "windows/controls/EStepCtrl.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace tx::test {

class StepListMarks {
public:
    // Follows the first visible window whose title starts with `title`.
    explicit StepListMarks(QString title) : m_title(std::move(title)) {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Look(); });
        m_watch.start(0);
    }

    bool Followed() const { return m_followed; }
    const std::vector<std::pair<std::string, EStepCtrl::State>>& Marks() const { return m_marks; }

private:
    void Look() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            CWnd* dialog = CWnd::FromHandlePermanent(window);
            if (m_followed || dialog == nullptr || !window->isVisible() ||
                !window->windowTitle().startsWith(m_title))
                continue;
            auto* steps = dynamic_cast<EStepCtrl*>(dialog->GetDlgItem(25715));
            ASSERT_NE(steps, nullptr);
            const auto read = [this, steps] {
                m_marks.clear();
                for (int i = 0; i < steps->GetCount(); ++i)
                    m_marks.emplace_back(steps->GetText(i), steps->GetState(i));
            };
            read();
            QObject::connect(steps->GetWidget()->findChild<QAbstractItemModel*>(),
                             &QAbstractItemModel::dataChanged, steps->GetWidget(), read);
            m_followed = true;
        }
    }

    QString m_title;
    QTimer m_watch;
    bool m_followed = false;
    std::vector<std::pair<std::string, EStepCtrl::State>> m_marks;
};

} // namespace tx::test
