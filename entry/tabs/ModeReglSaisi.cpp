/*
 * Looks a typed payment method up by its key in the method table; an empty code counts as unknown.
 */
#include "entry/tabs/ModeReglSaisi.h"

#include "tables/base/TextesCles.h"
#include "tables/payments/CModeRegl.h"

#include <string>

namespace tx::entry {

bool ModeReglExiste(const Chaine& code) {
    CModeRegl modes;
    const std::string cle = KeyText(code.c_str(), tx::rec::ModeRegl::kCodeModeReglWidth);
    return !code.IsEmpty() && modes.GetEqual(0, cle.data(), int(cle.size())) >= 0;
}

} // namespace tx::entry
