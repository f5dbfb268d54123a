// Desktop sizes from the style and the icon provider.
#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyle>

int GetSystemMetrics(int index) {
    const QStyle* style = QApplication::style();
    if (style == nullptr)
        return 0;
    switch (index) {
    case SM_CXVSCROLL:
        return style->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CXICON:
    case SM_CYICON:
        return style->pixelMetric(QStyle::PM_LargeIconSize);
    case SM_CXEDGE:
    case SM_CYEDGE:
        return style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return style->pixelMetric(QStyle::PM_SmallIconSize);
    default:
        return 0;
    }
}

namespace tx::ui {

QSize ShellIconSize(ShellIconScale scale) {
    const bool small = scale == ShellIconScale::Small;
    const QSize metric(GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                       GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON));
    const QString program = QApplication::applicationFilePath();
    if (program.isEmpty())
        return metric;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(program));
    // A theme icon drawn at any size answers the metric itself; a fixed-size one its own
    // nearest size at most the metric.
    const QSize actual = icon.isNull() ? QSize() : icon.actualSize(metric);
    return actual.isValid() && !actual.isEmpty() ? actual : metric;
}

} // namespace tx::ui
