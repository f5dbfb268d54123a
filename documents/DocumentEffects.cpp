#include "documents/DocumentEffects.h"

namespace {
DocumentEffects g_default;
DocumentEffects* g_current = &g_default;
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
    return *g_current;
}

DocumentEffects* DocumentEffects::Install(DocumentEffects* effects) {
    DocumentEffects* previous = g_current == &g_default ? nullptr : g_current;
    g_current = effects != nullptr ? effects : &g_default;
    return previous;
}
