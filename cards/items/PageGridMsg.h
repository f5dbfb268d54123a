// The handler of a grid whose page answers its questions itself: whether a cell may be typed,
// what a typed value does, each row's title and the grid's menu, and, when the page has them,
// its own columns and the lists its cells are picked in.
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

    // Pages with columns of their own, or picked in lists, answer for them.
    bool IsTextCol(uint32_t column, Chaine& title) override {
        if constexpr (requires { m_page.IsSideColumn(column, title); })
            return m_page.IsSideColumn(column, title);
        return false;
    }
    Chaine GetColText(uint32_t column, bool) override {
        if constexpr (requires { m_page.SideColumnText(column); })
            return m_page.SideColumnText(column);
        return Chaine();
    }
    bool SetColText(uint32_t column, const Chaine& text) override {
        if constexpr (requires { m_page.TakeSideColumnText(column, text); })
            return m_page.TakeSideColumnText(column, text);
        return false;
    }
    bool HasLookup(uint32_t column) override {
        if constexpr (requires { m_page.HasCellLookup(column); })
            return m_page.HasCellLookup(column);
        return false;
    }
    void OnOpenList(uint32_t column, const Chaine& text) override {
        if constexpr (requires { m_page.OpenCellList(column, text); })
            m_page.OpenCellList(column, text);
    }

private:
    Page& m_page;
};

} // namespace tx::cards::items
