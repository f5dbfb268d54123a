// The handler of a grid whose page answers its questions itself: whether a cell may be typed,
// what a typed value does, each row's title and the grid's menu.
#pragma once

#include "windows/controls/EGridMsg.h"

namespace tx::cards::items {

template <class Page> class PageGridMsg : public EGridMsg {
public:
    explicit PageGridMsg(Page& page) : m_page(page) {}

    bool IsEditCol(uint32_t column) override { return m_page.IsCellEditable(column); }
    bool OnModifyControl(uint32_t column, const Chaine&) override {
        return m_page.OnCellModified(column);
    }
    Chaine GetTitleLine(int row) override { return m_page.RowTitle(row); }
    void OnMenu(int, CPoint point) override { m_page.ShowGridMenu(point); }

private:
    Page& m_page;
};

} // namespace tx::cards::items
