/*
 * Answers the model combos from the report library of the open dossier. Each method fetches the
 * library anew through GetObjLib() and keeps no pointer, so a null library is met at each call
 * with a neutral answer instead of a crash.
 */
#include "print/framework/AppModelLibrary.h"

#include "platform/report/ModelLibrary.h"
#include "print/framework/PrintServices.h"

namespace tx::print {

void AppModelLibrary::Refresh() {
    if (tx::report::ObjLib* library = GetObjLib())
        library->Refresh();
}

std::vector<Chaine> AppModelLibrary::GetModelNames(const Chaine& family) {
    tx::report::ObjLib* library = GetObjLib();
    // A missing library and a null list both end as an empty vector; otherwise the caller gets its
    // own copy of the names.
    const auto names = library != nullptr ? library->GetListeModele(family) : nullptr;
    return names ? *names : std::vector<Chaine>();
}

bool AppModelLibrary::IsLabel(const Chaine& family, const Chaine& model) {
    tx::report::ObjLib* library = GetObjLib();
    return library != nullptr && library->IsEtiquette(family, model);
}

bool AppModelLibrary::IsForPreview(const Chaine& family, const Chaine& model) {
    tx::report::ObjLib* library = GetObjLib();
    return library != nullptr && library->IsForPreview(family, model);
}

uint64_t AppModelLibrary::GetModelId(const Chaine& family, const Chaine& model) {
    tx::report::ObjLib* library = GetObjLib();
    // 0 is the answer when no library is there.
    return library != nullptr ? library->GetMUID(family, model) : 0;
}

} // namespace tx::print
