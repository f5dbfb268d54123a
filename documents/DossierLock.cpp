// Lock names by document kind, and the open dossier's locks.
#include "documents/DossierLock.h"

#include "core/AppServices.h"
#include "core/FileError.h"
#include "core/ResourceText.h"
#include "documents/DocumentContext.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"

#include <cstdio>

using namespace tx::documents;

namespace {

struct LockKindName {
    int kind;
    const char* name;
};
constexpr LockKindName kLockKindNames[] = {
    {kInventaire, "Ecart"},
    {kCommandeFournisseur, "ComFrn"},
    {kReception, "BR"},
    {kFactureFournisseur, "Achat"},
    {kEntreeStock, "Entrees"},
    {kDevis, "Devis"},
    {kCommandeClient, "ComCli"},
    {kBonLivraison, "BL"},
    {kFacture, "Vente"},
    {kTicket, "Caisse"},
    {kSortieStock, "Sorties"},
    {kOrdreFabrication, "OF"},
    {kTransfert, "TransferInterDepot"},
};

void (*g_messagePump)() = nullptr;
bool g_lockFileFailed = false;

} // namespace

Chaine LockFileName(int kind, uint32_t stringId) {
    for (const LockKindName& entry : kLockKindNames)
        if (entry.kind == kind)
            return Chaine(entry.name);
    if (kind == kAucunePiece) {
        Chaine text;
        if (stringId != 0)
            text.LoadString(stringId);
        return text;
    }
    // The kinds without a name of their own (deposit invoices among them) each get one: a
    // name shared between kinds would make unrelated work wait on each other.
    char name[16];
    std::snprintf(name, sizeof name, "Kind%d", kind);
    return Chaine(name);
}

std::unique_ptr<MarkerFile> HoldLockFile(const Chaine& folder, int kind, uint32_t stringId) {
    auto lock = std::make_unique<MarkerFile>();
    const Chaine name = LockFileName(kind, stringId);
    g_lockFileFailed = false;
    if (lock->Hold(folder, name))
        return lock;
    if (lock->Fault() != 0) {
        g_lockFileFailed = true;
        Chaine why;
        why.FormatRes(tx::res::ids::kMarqueIllisible, MarkerFile::PathOf(folder, name).c_str(),
                      tx::core::FileErrorCause(lock->Fault()).c_str());
        const Chaine title = tx::core::ResourceText(tx::res::ids::kOperationImpossible);
        TaskMessageBox(nullptr, title, kTaskOk, &why, TaskIcon::Error, 0);
    }
    return nullptr;
}

bool LockFileFailed() {
    return g_lockFileFailed;
}

CLockDossier::CLockDossier(uint8_t kind, uint32_t nameId) {
    if (kind != kAucunePiece || nameId != 0)
        m_file = HoldLockFile(DocumentContext::Get().dossierFolder, kind, nameId);
    // The lock may have waited on the disk: the windows catch up before the work starts.
    if (m_file != nullptr && g_messagePump != nullptr)
        g_messagePump();
}

void CLockDossier::SetMessagePump(void (*pump)()) {
    g_messagePump = pump;
}

void (*CLockDossier::MessagePump())() {
    return g_messagePump;
}
