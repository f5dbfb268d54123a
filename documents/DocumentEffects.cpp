/*
 * Gives the program one set of document effects: the installed object, else the library's own. The
 * installed pointer is not owned, so its object must stay alive until another is installed. The
 * base steps here just succeed.
 */
#include "documents/DocumentEffects.h"

#include "documents/EffetsDossier.h"

namespace {
DocumentEffects* g_installed = nullptr;
} // namespace

bool DocumentEffects::CalcTotalEcheances(CPiece&, bool) {
    return true;
}
bool DocumentEffects::CopieEcheances(CPiece&, CPiece&) {
    return true;
}
bool DocumentEffects::MajStockLignes(CPiece&, IProgressDlg*, int) {
    return true;
}
bool DocumentEffects::ApresEcriture(CPiece&, bool) {
    return true;
}

DocumentEffects& DocumentEffects::Get() {
    return g_installed != nullptr ? *g_installed : tx::documents::EffetsDossier::Instance();
}

DocumentEffects* DocumentEffects::Install(DocumentEffects* effects) {
    DocumentEffects* previous = g_installed;
    g_installed = effects;
    return previous;
}
