// The picture of a card page (the information pages of items, customers and suppliers, the web
// main pages of items, families and master items): read once per record shown, shown in the
// page's picture window, or, without one, the icon and the link that insert one; chosen from a
// file or removed by the user, and written back by the card's save (an empty picture removes
// the stored one).
#pragma once

#include "tables/reference/CImages.h"
#include "windows/controls/CWndImage.h"

#include <string_view>

class CWnd;

namespace tx::windows {

class CardPicture {
public:
    enum : UINT { kNoImageIcon = 26847, kInsert = 26313 };
    enum : UINT { kMenu = 4467, kChoose = 20012, kDelete = 20011, kInfo = 20013 };

    // `kind` is the owner kind of the picture in the pictures table.
    explicit CardPicture(int kind) : m_kind(kind) {}

    // Makes the picture window in place of the page's hidden control `placeholder`.
    void Create(CWnd& page, UINT placeholder);
    // Reads the picture of `code` unless it was read for the record shown (none for a new one).
    void Read(std::string_view code, bool newRecord);
    // The record shown changed: the picture is read again.
    void Forget() { m_read = false; }
    bool IsRead() const { return m_read; }
    bool HasImage() const { return m_read && m_images.HasImage(); }
    // The picture, or the icon and the link, on `page`.
    void Show(CWnd& page);
    // The user chooses a file; true when a picture was loaded from it for `code`.
    bool Choose(CWnd* parent, std::string_view code);
    void Clear();
    // Writes the picture of `code` when it was read for the record.
    void Store(std::string_view code);
    // The picture's size and colours, in a dialog over `parent`.
    void ShowInfo(CWnd* parent);
    // The page's menu of the picture at `point` (client coordinates of `page`).
    void TrackMenu(CWnd& page, CPoint point);
    const CImages& Images() const { return m_images; }
    CWndImage& Picture() { return m_picture; }

private:
    int m_kind;
    CImages m_images;
    CWndImage m_picture;
    bool m_read = false;
};

} // namespace tx::windows
