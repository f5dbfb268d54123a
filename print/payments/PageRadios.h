// The radios of an option page that make one choice exclude one another, whatever else the
// page holds beside them.
#pragma once

#include <initializer_list>

class CWnd;

namespace tx::print {

void GroupPageRadios(CWnd& page, std::initializer_list<int> ids);

} // namespace tx::print
