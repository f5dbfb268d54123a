// The platform library's progress in a web-shop progress dialog: the dialog shown, the bar's
// range and position when the library gives them, and the text of the step on its second line.
#pragma once

#include <cstdint>

class CProgressClientIcon;

namespace tx::webshop {

void ShowLibraryProgress(CProgressClientIcon& progress, int step, uint32_t done, uint32_t total);

} // namespace tx::webshop
