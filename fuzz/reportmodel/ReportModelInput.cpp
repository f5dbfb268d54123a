// Fuzz input of the report model reader: any bytes read as a model. Besides crashes and
// sanitizer reports, it stops on a broken promise: a model is either read whole with sizes
// inside the page, or refused with a reason.
#include "platform/report/ModelReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace tx::fuzz::reportmodel {

int TestOneInput(const uint8_t* data, size_t size) {
    tx::report::ModelError error;
    const auto model =
        tx::report::ReadModel(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if ((model == nullptr) == (error.kind == tx::report::ModelError::None))
        std::abort();
    if (model == nullptr && error.detail.empty())
        std::abort();
    if (model != nullptr && (model->page.ContentWidth() <= 0 || model->family.empty()))
        std::abort();
    return 0;
}

} // namespace tx::fuzz::reportmodel
