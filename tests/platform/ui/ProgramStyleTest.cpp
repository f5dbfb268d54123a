// The program's style: a scroll bar's thumb is drawn darker than its track, so that the thumb
// is seen at the end the bar's value gives, even when it fills most of the bar.
#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace {

class ProgramStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_name = QApplication::style()->name();
        tx::ui::InstallProgramStyle();
    }
    // The other tests of the program keep the style they had.
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(m_name)); }

private:
    QString m_name;
};

TEST_F(ProgramStyleTest, TheThumbIsDarkerThanTheTrackAtEitherEnd) {
    // 27 rows shown out of 32: the thumb takes most of the bar.
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 5);
    bar.setPageStep(27);
    bar.resize(17, 400);
    const struct {
        int value;
        double thumbAt, trackAt; // heights, as parts of the bar
    } cases[] = {
        {0, 0.3, 0.92}, // the first row: the thumb at the top
        {5, 0.7, 0.08}, // the last row: the thumb at the bottom
    };
    for (const auto& c : cases) {
        bar.setValue(c.value);
        const QImage picture = bar.grab().toImage();
        const auto lightness = [&](double at) {
            return picture.pixelColor(picture.width() / 2, int(picture.height() * at)).lightness();
        };
        EXPECT_LT(lightness(c.thumbAt), lightness(c.trackAt)) << "value " << c.value;
    }
}

} // namespace
