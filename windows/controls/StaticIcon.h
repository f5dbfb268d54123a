// CStaticIcon: a static showing a small image (16 x 16 at most) that the user chooses from a
// picture file or removes through its context menu; without an image it shows the default
// icon. The parent hears of a chosen image (2378) and of a removed one (2377) as a
// WM_COMMAND from the control.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <QImage>

class CStaticIcon : public CStatic {
    DECLARE_DYNAMIC(CStaticIcon)
public:
    static constexpr UINT kContextMenu = 7068;
    static constexpr UINT ID_CHOOSE_IMAGE = 20451;
    static constexpr UINT ID_REMOVE_IMAGE = 20452;
    static constexpr UINT kDefaultIcon = 4007;
    static constexpr UINT kNotifyRemoved = 2377;
    static constexpr UINT kNotifyChosen = 2378;
    static constexpr int kMaxSide = 16;

    CStaticIcon();
    ~CStaticIcon() override;
    CStaticIcon(const CStaticIcon&) = delete;
    CStaticIcon& operator=(const CStaticIcon&) = delete;

    // Shows `icon` (the control takes it; none: the default icon) and forgets the file name;
    // the image picture is dropped unless `keepBitmap`.
    void SetIcon(HICON icon, bool keepBitmap);
    HICON GetImageIcon() const { return m_imageIcon; }
    HICON GetShownIcon() const { return m_imageIcon ? m_imageIcon : m_defaultIcon; }
    const QImage& GetImageBitmap() const { return m_bitmap; }
    const Chaine& GetFileName() const { return m_fileName; }

    // The user's commands of the context menu.
    void OnChooseImage();
    void OnRemoveImage();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void NotifyParent(UINT code);

    QImage m_bitmap;
    HICON m_imageIcon = nullptr;
    HICON m_defaultIcon = nullptr;
    Chaine m_fileName;
};
