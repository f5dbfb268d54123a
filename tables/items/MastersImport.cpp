// Import hooks of the smaller master tables of the item side: item families (codes within their
// ranges), master items (code lengths), and the eco-participation codes and scales (new records
// take the body chosen for the import).
#include "fields/EAuxImport.h"
#include "fields/ImportValue.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CFamille.h"
#include "tables/items/EcoMobilier.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

using tx::fields::ImportedByte;
using tx::fields::ImportedText;
using tx::imports::HasImported;

namespace {

// Each imported column of the list holds a value up to `most`.
bool InRange(const ErFieldComposite& record, const char* const* names, int count, int most) {
    // A column the import does not supply is skipped, so a partial set of columns passes. The
    // limit itself is allowed: with `most` at 9, a 9 is accepted and a 10 refuses the record.
    for (int i = 0; i < count; ++i)
        if (HasImported(record, names[i]) && ImportedByte(record, names[i]) > most)
            return false;
    return true;
}

const char* const kCodesTva[] = {"CodeTVA0", "CodeTVA1", "CodeTVA2",
                                 "CodeTVA3", "CodeTVA4", "CodeTPF"};
const char* const kOperateurs[] = {"Operateur0", "Operateur1", "Operateur2",
                                   "Operateur3", "Operateur4", "Operateur5"};

// The pointer form of the cast gives null when `aux` is another kind of import options, and the
// body is then 0.
uint8_t OrganismeOf(const EAuxImport& aux) {
    const auto* options = dynamic_cast<const EEcoMobilierAuxImport*>(&aux);
    return options != nullptr ? options->OrganismeEco : 0;
}

} // namespace

// Refuses an imported family whose code is still empty in the buffer.
bool CFamille::OnVerifyImporte() {
    return !Rec().CodeFam().empty();
}

bool CFamille::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    // Both checks come before the base hook, so a refused record never reaches it. VAT codes may
    // run from 0 to 9 and operators from 0 to 3; the 6 is the length of both name lists and must
    // follow them if they change.
    if (!InRange(record, kCodesTva, 6, 9) || !InRange(record, kOperateurs, 6, 3))
        return false;
    return GDataTable::OnImporteFieldsInBuffer(record, aux, exists);
}

bool CArtMaster::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    const ArticleSociete& societe = ArticleSociete::Get();
    // The widths of the ranges, three at most, are taken off the 17 characters a master code may
    // share with them. With two ranges of widths 3 and 4, `largeurs` is 7: a code of 10 characters
    // passes and one of 11 is refused. An empty code is refused only when the column is imported.
    int largeurs = 0;
    for (int r = 0; r < societe.nbGammes && r < 3; ++r)
        largeurs += societe.largeurGamme[static_cast<size_t>(r)];
    if (HasImported(record, "CodeMaster")) {
        const int longueur = ImportedText(record, "CodeMaster").GetLength();
        if (longueur == 0 || longueur > 17 - largeurs)
            return false;
    }
    return GDataTable::OnImporteFieldsInBuffer(record, aux, exists);
}

bool CEcoMobilier::InitImporte(ErFieldComposite& fields, EAuxImport& aux) {
    const bool ok = GDataTable::InitImporte(fields, aux);
    aux.SetSeekKey(1, 13); // the body byte and the 12-byte code
    return ok;
}

bool CEcoMobilier::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    if (!GDataTable::OnImporteFieldsInBuffer(record, aux, exists))
        return false;
    // Only a new record takes the body; an existing one keeps its own. Setting it after the base
    // hook makes it replace whatever body the buffer held by then.
    if (!exists)
        Rec().SetOrganisme(OrganismeOf(aux));
    return true;
}

bool CBaremeEcoMobilier::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux,
                                                 bool exists) {
    if (!GDataTable::OnImporteFieldsInBuffer(record, aux, exists))
        return false;
    if (!exists) {
        const uint8_t organisme = OrganismeOf(aux);
        Rec().SetOrganisme(organisme);
        // The by-weight flag follows the body: body 0 gives 1, any other body gives 0.
        Rec().SetbBaremeAuPoids(organisme == 0 ? 1 : 0);
    }
    return true;
}
