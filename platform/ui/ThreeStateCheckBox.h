// An automatic three-state check box: a click goes from clear to ticked, to indeterminate, to
// clear again (Qt's own order puts the indeterminate state second).
#pragma once

#include <QCheckBox>

namespace tx::ui {

class ThreeStateCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                      : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
    }
};

} // namespace tx::ui
