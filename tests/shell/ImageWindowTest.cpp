// The picture window of the cards, through the item card's information page: the picture laid
// out at its size or fitted, aligned as the user chose from the window's menu, the choice shared
// by every picture window and kept per user; the picture's information dialog.
#include "cards/items/CArtInfos.h"
#include "cards/items/CArticleView.h"
#include "cards/items/ItemPageSheet.h"
#include "dictionary/rec/Article.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/controls/CWndImage.h"
#include "windows/frames/CInfoImage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using tx::cards::items::CArtInfos;
using tx::ui::ModalScript;
using tx::windows::CardPicture;
using tx::windows::CWndImage;
using tx::windows::ImageDestination;

constexpr unsigned kImageItemsList = 5596;
constexpr UINT kImagePlaceholder = 7650;

TEST(ImageDestinationTest, FittedKeepsProportionsAndActualSizeCutsAtTheEdges) {
    const struct {
        QSize client, source;
        int mode, horizontal;
        QRect expected;
    } cases[] = {
        {{100, 100}, {200, 100}, CWndImage::kFitted, CWndImage::kAlignLeft, {0, 0, 100, 50}},
        {{100, 100}, {200, 100}, CWndImage::kFitted, CWndImage::kAlignCentre, {0, 0, 100, 50}},
        {{100, 100}, {100, 200}, CWndImage::kFitted, CWndImage::kAlignCentre, {25, 0, 50, 100}},
        {{100, 100}, {100, 200}, CWndImage::kFitted, CWndImage::kAlignRight, {50, 0, 50, 100}},
        {{100, 100}, {30, 45}, CWndImage::kFitted, CWndImage::kAlignLeft, {0, 0, 66, 100}},
        {{100, 100}, {300, 200}, CWndImage::kActualSize, CWndImage::kAlignLeft, {0, 0, 300, 200}},
        {{100, 100}, {40, 20}, CWndImage::kActualSize, CWndImage::kAlignRight, {60, 0, 40, 20}},
        {{100, 100}, {40, 20}, CWndImage::kActualSize, CWndImage::kAlignCentre, {30, 0, 40, 20}},
        {{0, 100}, {40, 20}, CWndImage::kFitted, CWndImage::kAlignLeft, {}},
        {{100, 100}, {0, 0}, CWndImage::kActualSize, CWndImage::kAlignLeft, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageDestination(c.client, c.source, c.mode, c.horizontal), c.expected)
            << c.source.width() << "x" << c.source.height() << " mode " << c.mode << " align "
            << c.horizontal;
}

TEST(ImageDestinationTest, TheColoursAreTwoToTheColourBits) {
    const struct {
        QImage::Format format;
        const char* colours;
    } cases[] = {{QImage::Format_Mono, "2"},
                 {QImage::Format_Indexed8, "256"},
                 {QImage::Format_RGB16, "65536"},
                 {QImage::Format_RGB32, "16777216"},
                 {QImage::Format_ARGB32, "4294967296"}};
    for (const auto& c : cases)
        EXPECT_EQ(tx::windows::ImageColoursText(QImage(3, 2, c.format)), c.colours) << c.format;
    EXPECT_EQ(tx::windows::ImageDimensionsText(QImage(640, 480, QImage::Format_RGB32)),
              "640 x 480 points");
}

class ImageWindowTest : public tx::test::ProgramListsTest {
protected:
    // The information page of item QUINC002's card, showing a `width` x `height` picture
    // chosen from a file.
    CArtInfos* PageWithPicture(int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const std::string path = m_dir.filePath("vis.bmp").toStdString();
        if (!picture.save(QString::fromStdString(path), "BMP"))
            return nullptr;
        auto* card = StoredCard<CArticleView>(kImageItemsList, tx::rec::Article::kTable, "QUINC002",
                                              tx::rec::Article::kCodeWidth);
        if (card == nullptr)
            return nullptr;
        CArtInfos& page = card->InfosPage();
        card->Sheet()->SetActivePage(&page);
        ModalScript script;
        script.ExpectDialog(CFileDialog::kTemplateId, [&path](CWnd& dialog) {
            dynamic_cast<CFileDialog&>(dialog).SetPathName(path);
            return int(IDOK);
        });
        page.SendMessage(WM_COMMAND, CardPicture::kChoose);
        return script.Verify().empty() ? &page : nullptr;
    }
    // Chooses `command` from the picture window's menu; the script's problems, empty when none.
    static std::string Choose(CWndImage& window, UINT command) {
        ModalScript script;
        script.ExpectMenu(command);
        window.SendMessage(WM_RBUTTONDOWN, 0, tx::ui::PointToLParam({4, 4}));
        return script.Verify();
    }
    // The user's choice of fitting undone, the display at actual size (a place-holder's picture
    // may have fitted it without the user's choice).
    static bool BackToActualSize(CWndImage& window) {
        for (int tries = 0; tries < 2 && CWndImage::DisplayMode() == CWndImage::kFitted; ++tries)
            if (!Choose(window, CWndImage::kFit).empty())
                return false;
        return CWndImage::DisplayMode() == CWndImage::kActualSize;
    }
    static ERegValue ImagesSetting(const char* name) {
        return ERegValue(ERegKey(kRegAppUser, "Images"), name);
    }
    QTemporaryDir m_dir;
};

// The window's menu fits the picture (every picture window follows) and aligns it; both choices
// are kept for the user. The owner's commands reach the page: removing the picture empties the
// window, after which its removal is greyed.
TEST_F(ImageWindowTest, TheMenuFitsAndAlignsThePictureForEveryWindowAndKeepsTheChoice) {
    CArtInfos* page = PageWithPicture(200, 100);
    ASSERT_NE(page, nullptr);
    CWndImage& window = page->Picture();
    ASSERT_TRUE(window.HasBitmap());
    ASSERT_FALSE(window.GetWidget()->isHidden()) << "shown while there is a picture";
    window.MoveWindow(0, 0, 100, 100);
    QApplication::processEvents();

    ASSERT_TRUE(BackToActualSize(window));
    ASSERT_EQ(Choose(window, CWndImage::kLeft), "");
    EXPECT_EQ(window.Destination(), QRect(0, 0, 200, 100)) << "cut at the right edge";

    ASSERT_EQ(Choose(window, CWndImage::kFit), "");
    EXPECT_EQ(CWndImage::DisplayMode(), CWndImage::kFitted);
    EXPECT_TRUE(ImagesSetting("Streched").GetBool(false));
    // The window keeps the place its page's layout gives it.
    const QSize fitted = QSize(200, 100).scaled(window.GetWidget()->size(), Qt::KeepAspectRatio);
    EXPECT_EQ(window.Destination(), QRect(QPoint(0, 0), fitted));

    ASSERT_EQ(Choose(window, CWndImage::kRight), "");
    EXPECT_EQ(ImagesSetting("Align").Get(0), CWndImage::kAlignRight);
    EXPECT_EQ(CWndImage::HorizontalAlignment(), CWndImage::kAlignRight);

    // Another picture window lays out with the shared choice.
    CWnd holder;
    ASSERT_TRUE(holder.Create(nullptr, "", WS_CHILD, CRect(0, 0, 100, 100), page, 0));
    CStatic placeholder;
    ASSERT_TRUE(placeholder.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                                   &holder, kImagePlaceholder));
    CWndImage other;
    ASSERT_TRUE(other.CreateFromControl(&placeholder));
    EXPECT_EQ(other.GetDlgCtrlID(), int(kImagePlaceholder));
    other.SetBitmap(QPixmap(100, 200));
    EXPECT_EQ(other.Destination(), QRect(50, 0, 50, 100)) << "fitted, on the right";
    EXPECT_FALSE(CWndImage().CreateFromControl(nullptr));

    ASSERT_EQ(Choose(window, CWndImage::kDelete), "") << "sent on to the page";
    EXPECT_FALSE(page->HasImage());
    EXPECT_FALSE(window.HasBitmap());
    EXPECT_NE(Choose(window, CWndImage::kDelete).find("cannot answer"), std::string::npos)
        << "greyed without a picture";
}

// A place-holder that shows a picture hands it over and makes the display fitted, whatever the
// user's choice.
TEST_F(ImageWindowTest, APlaceholdersPictureIsTakenOverAndFitted) {
    CArtInfos* page = PageWithPicture(20, 10);
    ASSERT_NE(page, nullptr);
    CWndImage& window = page->Picture();
    ASSERT_TRUE(BackToActualSize(window));

    CStatic placeholder;
    ASSERT_TRUE(placeholder.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 60), page,
                                   kImagePlaceholder));
    QPixmap shown(30, 15);
    shown.fill(Qt::red);
    qobject_cast<QLabel*>(placeholder.GetWidget())->setPixmap(shown);
    CWndImage taker;
    ASSERT_TRUE(taker.CreateFromControl(&placeholder));
    EXPECT_TRUE(taker.HasBitmap());
    EXPECT_EQ(taker.Bitmap().size(), QSize(30, 15));
    EXPECT_EQ(CWndImage::DisplayMode(), CWndImage::kFitted);
    EXPECT_EQ(taker.Destination().size(), QSize(60, 30));
}

// The page's image information shows the stored picture's size and colours.
TEST_F(ImageWindowTest, TheImageInformationShowsTheSizeAndColoursOfThePicture) {
    CArtInfos* page = PageWithPicture(200, 100);
    ASSERT_NE(page, nullptr);
    std::string dimensions, colours;
    ModalScript script;
    script.ExpectDialog(tx::windows::CInfoImage::kTemplate, [&](CWnd& dialog) {
        dimensions = Text(dialog.GetDlgItem(int(tx::windows::CInfoImage::kDimensions)));
        colours = Text(dialog.GetDlgItem(int(tx::windows::CInfoImage::kColours)));
        return int(IDOK);
    });
    page->SendMessage(WM_COMMAND, CardPicture::kInfo);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(dimensions, "200 x 100 points");
    EXPECT_EQ(colours, "16777216") << "a 24-bit file";
}

} // namespace
