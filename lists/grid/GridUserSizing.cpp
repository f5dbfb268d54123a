// The heading sizes the user drags: kept between one pixel and the grid's client area less a
// margin.
#include "lists/grid/GridCtrl.h"

namespace {

// Brings `size` between 1 and `limit`; true when it already was.
bool KeepWithin(int& size, int limit) {
    if (size <= 0) {
        size = 1;
        return false;
    }
    if (size > limit) {
        size = limit;
        return false;
    }
    return true;
}

constexpr int kClientMargin = 20;

} // namespace

bool CGridCtrl::OnTopHdgSizing(int& height) {
    CRect client;
    GetClientRect(&client);
    return KeepWithin(height, client.Height() - kClientMargin);
}

bool CGridCtrl::OnSideHdgSizing(int& width) {
    CRect client;
    GetClientRect(&client);
    return KeepWithin(width, client.Width() - kClientMargin);
}
