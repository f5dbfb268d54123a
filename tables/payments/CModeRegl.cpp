// Payment methods.
#include "tables/payments/CModeRegl.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Societe.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>

namespace ids = tx::res::ids;

namespace {

// Indexed directly by the kind, so the order must follow the enum from kCheque to kEcart; a new
// kind needs its label at the same position.
constexpr uint32_t kLibellesModes[] = {ids::kModeCheque,         ids::kModeLettreDeChange,
                                       ids::kModePrelevement,    ids::kModeCarteBancaire,
                                       ids::kModeEspeces,        ids::kModeLettreAuPorteur,
                                       ids::kModeLettreDeCredit, ids::kModeContreRemboursement,
                                       ids::kModeVirement,       ids::kModeBilletAOrdre,
                                       ids::kModeEcart};
// Indexed by term type; entry 0 also serves the types GetLibelleTerme does not know.
constexpr uint32_t kLibellesTermes[] = {ids::kTermeNet, ids::kTermeFinDeMois,
                                        ids::kTermeFinDeDecade, ids::kTermeFinDeMoisPlusJours};

struct Mnemonique {
    const char* texte;
    uint8_t kind;
};
// Several texts may lead to one kind, as TRT and L.C.R do. The comparison is exact, including case
// and dots.
constexpr Mnemonique kMnemoniques[] = {
    {"CB", CModeRegl::kCarteBancaire},        {"CHQ", CModeRegl::kCheque},
    {"PVT", CModeRegl::kPrelevement},         {"VRT", CModeRegl::kVirement},
    {"CRB", CModeRegl::kContreRemboursement}, {"TRT", CModeRegl::kLettreDeCredit},
    {"L.C.R", CModeRegl::kLettreDeCredit},    {"LAP", CModeRegl::kLettreAuPorteur}};

// A computed text slot filled with the label and zeros after it.
void CopieLibelle(unsigned char* slot, size_t width, const Chaine& label) {
    // Clearing the slot first removes the rest of a longer earlier label. At most width - 1 bytes
    // are then copied, so the last one stays zero: a 12-byte label in a slot of 10 keeps 9. The
    // width must be at least 1.
    std::memset(slot, 0, width);
    std::memcpy(slot, label.c_str(), std::min(size_t(label.GetLength()), width - 1));
}

} // namespace

CModeRegl::CModeRegl() : GDataTable(kTable) {}

void CModeRegl::InitBuffer() {
    GDataTable::InitBuffer();
    CSociete societe;
    // Without a readable company record the method keeps the base's initial values, and no error
    // is reported.
    if (societe.ReadSociete() < 0)
        return;
    const tx::rec::Societe s = societe.Rec();
    tx::rec::ModeRegl r = Rec();
    r.SetCompteEncaissement(s.CompteDefaut10());
    r.SetCompteTiers(s.CompteBanque());
    r.SetJournalEncaissement(s.JournalEncaissementDefaut());
    r.SetJournalDecaissement(s.TexteModePaiement());
}

Chaine CModeRegl::GetLibelleType(int kind) {
    // The test also guards the array access below, so a negative kind gives an empty label as
    // well.
    if (kind < kCheque || kind > kEcart)
        return Chaine();
    return tx::core::ResourceText(kLibellesModes[kind]);
}

Chaine CModeRegl::GetLibelleTerme(int type) {
    // Types 1 to 3 pick their own label; a type of 7, for example, falls back to index 0.
    return tx::core::ResourceText(kLibellesTermes[type >= 1 && type <= 3 ? type : 0]);
}

void CModeRegl::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::ModeRegl r = Rec();
    // The label slots lie side by side in the record: instalment 2 starts two widths after the
    // first slot.
    for (int i = 0; i < tx::rec::ModeRegl::kTypeEcheanceCount; ++i)
        CopieLibelle(GetBuffer() + r.kLibelleTypeEcheanceOffset + r.kLibelleTypeEcheanceWidth * i,
                     r.kLibelleTypeEcheanceWidth, GetLibelleTerme(r.TypeEcheance(i)));
    CopieLibelle(GetBuffer() + r.kLibelleTypeOffset, r.kLibelleTypeWidth,
                 GetLibelleType(r.TypeModeRegl()));
}

bool CModeRegl::IsInFilter() {
    if (m_ecartsSeuls && GetFilterValue() == nullptr)
        return Rec().TypeModeRegl() == kEcart;
    return true;
}

bool CModeRegl::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    const bool imported = GDataTable::OnImporteFieldsInBuffer(record, aux, exists);
    tx::rec::ModeRegl r = Rec();
    // This is a view into the record's own buffer, so the search has to finish before the field is
    // cleared below.
    const std::string_view mnemonique = r.CompteEncaissement();
    for (const Mnemonique& m : kMnemoniques) {
        // A text not in the table leaves the kind as the base import set it, though the field is
        // cleared all the same.
        if (mnemonique == m.texte) {
            r.SetTypeModeRegl(m.kind);
            break;
        }
    }
    std::memset(GetBuffer() + r.kCompteEncaissementOffset, 0, r.kCompteEncaissementWidth);
    // The days are read as a signed 16-bit number: 30 sets the flag, while 0 or 65535, which reads
    // as -1, clears it.
    r.SetEcheance(int16_t(r.NbJours(0)) > 0 ? 1 : 0);
    return imported;
}

void CModeRegl::FillComboModes(ChoiceList& list, bool avecEcart, bool avecBillet, bool,
                               bool avecEspeces) {
    // Each entry carries its kind as value, so the display order can differ from the enum and a
    // choice must be read by value, not by row.
    const auto ajoute = [&list](int kind) { list.AddItem(GetLibelleType(kind), kind); };
    ajoute(kCheque);
    ajoute(kCarteBancaire);
    if (avecEspeces)
        ajoute(kEspeces);
    for (int kind : {kLettreDeChange, kPrelevement, kLettreAuPorteur, kLettreDeCredit,
                     kContreRemboursement, kVirement})
        ajoute(kind);
    if (avecBillet)
        ajoute(kBilletAOrdre);
    if (avecEcart)
        ajoute(kEcart);
}

void CModeRegl::FillComboTermes(ChoiceList& list) {
    for (int type = 0; type < 4; ++type)
        list.AddItem(GetLibelleTerme(type), type);
}

void CModeRegl::FillComboCodes(ChoiceList& list) {
    // The walk uses its own object, so no caller's position or filter is involved. The value
    // beside each code is its row from 0, not a kind.
    CModeRegl modes;
    int index = 0;
    for (int32_t pos = modes.GetFirst(); pos >= 0; pos = modes.GetNext())
        list.AddItem(Chaine(std::string(modes.Rec().CodeModeRegl()).c_str()), index++);
}

bool CModeRegl::CanDelete(CWnd* parent, bool show) {
    const std::string code(Rec().CodeModeRegl());
    GDataTable paiements(tx::rec::Paiement::kTable);
    constexpr int kCleMode = 10;
    // Only these two sides are searched, and the first payment found settles the answer.
    for (uint8_t cote : {uint8_t(0), uint8_t(2)}) {
        // The key is the side byte and the code padded with zeros to 7 bytes. Passing all 8 bytes
        // keeps the code CB from matching payments made with CB1.
        unsigned char prefix[8] = {cote};
        std::memcpy(prefix + 1, code.data(), std::min<size_t>(code.size(), 7));
        if (!tx::parties::RangeHasRecord(paiements, kCleMode, prefix, sizeof prefix))
            continue;
        // The message depends on the caller, the refusal does not: false is returned even when
        // nothing is displayed.
        if (parent != nullptr && show) {
            Chaine message;
            message.FormatRes(ids::kPaiementsDuMode, code.c_str());
            TaskMessageBox(parent, tx::core::ResourceText(ids::kSuppressionImpossible), kTaskOk,
                           &message, TaskIcon::Error, 0);
        }
        return false;
    }
    return true;
}
