// Whether a document may be worked on: held by another user (lock row and record lock), or
// excluded by a batch operation running on another workstation (marker files).
#include "documents/CPiece.h"
#include "tables/company/TitrePiece.h"

#include "core/AppServices.h"
#include "core/FileError.h"
#include "core/ResourceText.h"
#include "documents/DocumentContext.h"
#include "documents/MarkerFile.h"
#include "resources/StringIds.h"
#include "tables/company/CLock.h"

#include <vector>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
constexpr int kRecordInUse = 84;

void ShowRefusal(CWnd* parent, const Chaine& content) {
    const Chaine text = ResourceText(ids::kOperationImpossible);
    TaskMessageBox(parent, text, kTaskOk, &content, TaskIcon::Error, 0);
}

Chaine KindName(const std::vector<Chaine>& names, size_t index) {
    return index < names.size() ? names[index] : Chaine();
}

// The markers that exclude work on orders of one side, with the messages of the two that
// have their own.
struct OrderMarkers {
    uint32_t grouping, global, globalMessage, closing, transfer, transferMessage;
};

// Orders: grouping and global delivery or reception always; closing and transfer unless the
// caller skips them (-1) or runs one of them itself.
template <class Held>
bool CheckCommandes(const OrderMarkers& m, const Chaine& kindName, int own, const Held& held) {
    if (held(m.grouping, ids::kRegroupementEnCours, kindName) ||
        held(m.global, m.globalMessage, Chaine()))
        return false;
    if (own == -1)
        return true;
    if (own != int(m.closing) && held(m.closing, ids::kOperationTypeEnCours, kindName))
        return false;
    return own == int(m.transfer) || !held(m.transfer, m.transferMessage, Chaine());
}

// The document named in messages: its title.
Chaine Titre(const sPieceKey& key) {
    return tx::tables::TitrePiece(uint8_t(key.type), key.Prefixe(), key.numero);
}
} // namespace

bool CPiece::IsPieceLocked(CWnd* parent, int32_t pos, bool report, bool show) {
    if (RePos(pos) < 0)
        return false;
    const sPieceKey key = Key();
    const Chaine titre = Titre(key);
    Chaine message;
    message.FormatRes(ids::kPieceVerrouilleePoste, titre.c_str(), "");
    CLock locks;
    const auto refuse = [&](const Chaine& why) {
        if (show)
            ShowRefusal(parent, why);
        return true;
    };
    if (locks.GetEqualPiece(key) >= 0) {
        if (!report)
            return true;
        const Chaine code(locks.Rec().CodeUtilisateur().data(),
                          int(locks.Rec().CodeUtilisateur().size()));
        const auto userName = DocumentContext::Get().userName;
        const Chaine name = code.IsEmpty() || userName == nullptr ? Chaine() : userName(code);
        if (!name.IsEmpty())
            message.FormatRes(ids::kPieceVerrouilleePoste, titre.c_str(), name.c_str());
        else
            message.FormatRes(ids::kPieceVerrouillee, titre.c_str());
        return refuse(message);
    }
    const int32_t row = locks.LockPiece(key);
    if (row < 0 && report) {
        // Another station inserted the row first, or the lock table cannot be written: the
        // document cannot be held for this user, so it is not offered for editing.
        Chaine shortMessage;
        shortMessage.FormatRes(ids::kPieceVerrouillee, titre.c_str());
        return refuse(shortMessage);
    }
    Lock(pos, false);
    if (IsError() != kRecordInUse)
        return false;
    if (row >= 0)
        locks.DeleteOne(row);
    return report ? refuse(message) : true;
}

bool CPiece::CheckOperationsDistantes(CWnd* parent, int own) {
    using namespace tx::documents;
    const DocumentContext& context = DocumentContext::Get();
    const int kind = int8_t(GetBuffer()[0]);
    // Each probe: a held marker refuses with its message (formatted with a kind name when the
    // message has one); a marker whose file cannot be opened refuses too, as nobody can tell
    // whether the operation runs, but says what is wrong with the file.
    const auto held = [&](uint32_t marker, uint32_t content, const Chaine& kindName) {
        if (int(marker) == own)
            return false;
        const Chaine name = ResourceText(marker);
        const MarkerFile::Probe probe = MarkerFile::Test(context.dossierFolder, name);
        if (probe.free)
            return false;
        Chaine why;
        if (probe.fault != 0)
            why.FormatRes(ids::kMarqueIllisible,
                          MarkerFile::PathOf(context.dossierFolder, name).c_str(),
                          tx::core::FileErrorCause(probe.fault).c_str());
        else
            why.FormatRes(content, kindName.c_str());
        ShowRefusal(parent, why);
        Unlock();
        return true;
    };
    switch (kind) {
    case kReception:
    case kFactureFournisseur:
    case kEntreeStock:
    case kBonLivraison:
    case kFacture:
    case kSortieStock:
        if (held(ids::kMarqueValidIn, ids::kValidationInventaireEnCours, Chaine()))
            return false;
        break;
    default:
        break;
    }
    const std::vector<Chaine>& achats = context.supplierKindNames;
    const std::vector<Chaine>& ventes = context.customerKindNames;
    switch (kind) {
    case kCommandeFournisseur:
        return CheckCommandes({ids::kMarqueRegCmdF, ids::kMarqueRecuglob,
                               ids::kReceptionGlobaleEnCours, ids::kMarqueClotCmdF,
                               ids::kMarqueTransCF, ids::kTransfertCmdFournEnCours},
                              KindName(achats, 1), own, held);
    case kReception:
        return !held(ids::kMarqueRegBR, ids::kRegroupementEnCours, KindName(achats, 2));
    case kFactureFournisseur:
    case kFacture:
        return !held(ids::kMarqueTransCpt, ids::kTransfertComptaEnCours, Chaine());
    case kDevis:
        return !held(ids::kMarqueRegDEV, ids::kRegroupementEnCours, KindName(ventes, 1));
    case kCommandeClient:
        return CheckCommandes({ids::kMarqueRegCmdC, ids::kMarqueLivrglob,
                               ids::kLivraisonGlobaleEnCours, ids::kMarqueClotCmdC,
                               ids::kMarqueTransCC, ids::kTransfertCmdClientEnCours},
                              KindName(ventes, 2), own, held);
    case kBonLivraison:
        return !held(ids::kMarqueRegBL, ids::kRegroupementEnCours, KindName(ventes, 3));
    default:
        return true;
    }
}
