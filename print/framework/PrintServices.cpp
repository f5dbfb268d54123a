/*
 * Keeps the one PrintHost the application installs and answers the prints from it, testing each
 * callback before calling it. Model lookups go from GetModelPath through GetObjLib to
 * ModelsFolder, so they follow whichever dossier is open at the time of the call.
 */
#include "print/framework/PrintServices.h"

#include "platform/engine/ESchema.h"
#include "platform/report/ModelLibrary.h"
#include "platform/ui/Menu.h"

#include <memory>

namespace tx::print {

namespace {

PrintHost& Host() {
    static PrintHost host;
    return host;
}

std::unique_ptr<tx::report::ObjLib>& Library() {
    static std::unique_ptr<tx::report::ObjLib> library;
    return library;
}

} // namespace

void InstallPrintHost(PrintHost host) {
    Host() = std::move(host);
}

// Refers to the shared host itself, so a later InstallPrintHost shows through references already
// taken.
const PrintHost& GetPrintHost() {
    return Host();
}

void ShowContextMenu(unsigned menuId, int x, int y, CWnd& owner) {
    CMenu menu;
    if (!menu.LoadMenu(menuId) || menu.GetSubMenu(0) == nullptr)
        return;
    constexpr unsigned kRightButton = 2;
    if (Host().trackPopupMenu)
        Host().trackPopupMenu(menu.GetSubMenu(0), kRightButton, x, y, &owner);
    else
        menu.GetSubMenu(0)->TrackPopupMenu(kRightButton, x, y, &owner);
}

const DDico* Dictionary() {
    const ESchema* schema = ESchema::Current();
    return schema != nullptr ? schema->GetDico() : nullptr;
}

Chaine ModelsFolder() {
    const Chaine folder = Host().dossierFolder ? Host().dossierFolder() : Chaine();
    return folder.IsEmpty() ? folder : JoinPath(folder, "Modeles");
}

// A change of folder destroys the former library, so callers should ask again instead of keeping
// the pointer across dossiers.
tx::report::ObjLib* GetObjLib() {
    const Chaine folder = ModelsFolder();
    std::unique_ptr<tx::report::ObjLib>& library = Library();
    if (folder.IsEmpty()) {
        library.reset();
    } else if (!library || library->GetFolder() != folder) {
        const auto load = [&] {
            tx::report::ObjLib::InstallShippedModels(folder);
            library = std::make_unique<tx::report::ObjLib>(folder);
        };
        // The host must run load before it returns: load captures locals by reference, and the
        // library is read just below.
        if (Host().loadingModels)
            Host().loadingModels(load);
        else
            load();
    }
    // Done on each call, with null too, so the engine's library matches the one returned.
    tx::report::SetAppObjLib(library.get());
    return library.get();
}

Chaine GetModelPath(const Chaine& family, const Chaine& model) {
    tx::report::ObjLib* library = GetObjLib();
    if (library == nullptr)
        return Chaine();
    if (!model.IsEmpty())
        return library->GetPath(family, model);
    const auto names = library->GetListeModele(family);
    return names ? library->GetPath(family, names->front()) : Chaine();
}

} // namespace tx::print
