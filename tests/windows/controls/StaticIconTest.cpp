// The small-image static: an image chosen from a file (16 x 16 at most, its top-left colour
// transparent, its folder remembered), a larger one refused, a cancelled choice, removing the
// image and the context menu that follows it.
#include "windows/controls/StaticIcon.h"

#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

constexpr int kIconId = 25770;

class IconHost : public CWnd {
public:
    std::vector<UINT> notices;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && (wParam & 0xFFFF) == kIconId)
            notices.push_back(UINT(wParam >> 16));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

ERegValue ImagesFolder() {
    return ERegValue(ERegKey(kRegAppUser, "R\xE9pertoire"), "Images");
}

class StaticIconTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ImagesFolder().Delete();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(host.Create(nullptr, "", WS_CHILD, CRect(0, 0, 100, 100), main, 1));
        ASSERT_TRUE(icon.Create(nullptr, "", WS_CHILD, CRect(0, 0, 16, 16), &host, kIconId));
    }
    void TearDown() override {
        ImagesFolder().Delete();
        host.DestroyWindow();
        ControlsTest::TearDown();
    }
    // A picture of w x h pixels, white with a red top-left pixel, saved as a bitmap file.
    std::string Picture(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        const QString path = dir.filePath(QString("p%1x%2.bmp").arg(w).arg(h));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path.toStdString();
    }
    // Runs "Choose an image" answering the file dialog with `path` (empty: cancelled).
    void Choose(const std::string& path) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CFileDialog::kTemplateId, [&](CWnd& w) {
            auto& dialog = dynamic_cast<CFileDialog&>(w);
            EXPECT_TRUE(dialog.IsOpenDialog());
            EXPECT_EQ(dialog.m_title, "Choisir une image");
            EXPECT_EQ(tx::ui::FileDialogNameFilters(dialog.GetFilter()).size(), 3);
            EXPECT_EQ(dialog.m_initialDir, ImagesFolder().Get("").c_str());
            if (path.empty())
                return int(IDCANCEL);
            dialog.SetPathName(path);
            return int(IDOK);
        });
        icon.SendMessage(WM_COMMAND, CStaticIcon::ID_CHOOSE_IMAGE);
        EXPECT_EQ(script.Verify(), "") << path;
    }
    QTemporaryDir dir;
    IconHost host;
    CStaticIcon icon;
};

TEST_F(StaticIconTest, ImageSizeLimit) {
    const struct {
        int w, h;
        bool accepted;
    } cases[] = {{16, 16, true}, {17, 16, false}, {16, 17, false}, {8, 4, true}};
    for (const auto& c : cases) {
        icon.SetIcon(nullptr, false);
        host.notices.clear();
        boxes.shown.clear();
        const std::string path = Picture(c.w, c.h);
        Choose(path);
        EXPECT_EQ(boxes.shown,
                  c.accepted ? std::vector<std::string>{}
                             : std::vector<std::string>{"L'image doit faire au maximum 16*16"})
            << c.w << "x" << c.h;
        if (!c.accepted) {
            EXPECT_EQ(boxes.lastIcon, TaskIcon::Error);
            EXPECT_EQ(boxes.lastButtons, unsigned(kTaskOk));
        }
        EXPECT_EQ(icon.GetImageIcon() != nullptr, c.accepted) << c.w << "x" << c.h;
        EXPECT_EQ(icon.GetFileName().c_str(), c.accepted ? path : std::string()) << c.w;
        EXPECT_EQ(host.notices,
                  c.accepted ? std::vector<UINT>{CStaticIcon::kNotifyChosen} : std::vector<UINT>{})
            << c.w << "x" << c.h;
    }
}

TEST_F(StaticIconTest, ChosenImageRemovedAndMenuFollows) {
    Choose(Picture(16, 16));
    ASSERT_NE(icon.GetImageIcon(), nullptr);
    EXPECT_EQ(icon.GetShownIcon(), icon.GetImageIcon());
    EXPECT_EQ(icon.GetImageBitmap().size(), QSize(16, 16));
    // The top-left colour is transparent, the rest kept.
    const QImage shown = icon.GetImageIcon()->icon.pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 255);
    // The next choice starts in the chosen file's folder.
    EXPECT_EQ(std::string(ImagesFolder().Get("").c_str()),
              QDir(dir.path()).path().toStdString() + "/");

    // With an image both commands are offered; removing it shows the default icon.
    {
        tx::ui::ModalScript script;
        script.ExpectMenu(CStaticIcon::ID_REMOVE_IMAGE);
        icon.SendMessage(WM_RBUTTONDOWN, 0, 0);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(icon.GetImageIcon(), nullptr);
    EXPECT_TRUE(icon.GetImageBitmap().isNull());
    EXPECT_NE(icon.GetShownIcon(), nullptr);
    EXPECT_TRUE(icon.GetFileName().IsEmpty());
    EXPECT_EQ(host.notices,
              (std::vector<UINT>{CStaticIcon::kNotifyChosen, CStaticIcon::kNotifyRemoved}));
    // Without an image "Remove" cannot be chosen.
    tx::ui::ModalScript script;
    script.ExpectMenu(CStaticIcon::ID_REMOVE_IMAGE);
    icon.SendMessage(WM_RBUTTONDOWN, 0, 0);
    EXPECT_NE(script.Verify().find("cannot answer"), std::string::npos);
}

TEST_F(StaticIconTest, CancelledChoiceChangesNothing) {
    Choose(Picture(16, 16));
    const HICON before = icon.GetImageIcon();
    host.notices.clear();
    Choose("");
    EXPECT_EQ(icon.GetImageIcon(), before);
    EXPECT_TRUE(host.notices.empty());
}

} // namespace
