/*
 * Names the report model family of a document kind and picks the model it prints with. A family is
 * built from a side, the kind's word and, for priced kinds, a tax suffix; GetPieceModel puts the
 * full name in the job and looks up the settings and the library's list by it. A document's own
 * model identifier is tried first, then one settings source, and last the names the library lists.
 */
#include "print/documents/PieceModels.h"

#include "dossier/PieceKinds.h"
#include "platform/engine/ESchema.h"
#include "platform/os/IniFile.h"
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/PrintBase.h"
#include "print/framework/PrintServices.h"

using namespace tx::documents;

namespace tx::print {

namespace {

// A word ending in a blank is one that a tax suffix follows ("Devis " gives "Devis HT"); the
// others are complete names.
const char* KindWord(int kind) {
    switch (kind) {
    case kInventaire:
        return "Inventaires";
    case kCommandeFournisseur:
        return "Commande ";
    case kReception:
        // The literal is cut after the accent because the next letter is a hexadecimal digit and
        // would be read as part of the escape.
        return "Bons de r\xE9"
               "ception ";
    case kFactureFournisseur:
        return "Facture ";
    case kEntreeStock:
        return "Entr\xE9"
               "es";
    case kFactureAcompte:
        return "Facture d'acompte";
    case kDevis:
        return "Devis ";
    case kCommandeClient:
        return "Commande ";
    case kBonLivraison:
        return "BL ";
    case kFacture:
        return "Facture ";
    case kTicket:
        return "Ticket de caisse";
    case kSortieStock:
        return "Sorties";
    case kOrdreFabrication:
        return "Ordres de fabrication";
    case kTransfert:
        return "Transferts";
    default:
        return "Facture ";
    }
}

} // namespace

namespace {

Chaine FamilyWithoutSuffix(int kind) {
    const char* side = IsPieceStock(kind)   ? "de stock!"
                       : IsCoteClient(kind) ? "de Vente!"
                                            : "d'achat!";
    return Chaine("Pieces ") + side + KindWord(kind);
}

} // namespace

Chaine PieceModelFamily(int kind, bool taxIncluded) {
    Chaine family = FamilyWithoutSuffix(kind);
    if (!IsPieceStock(kind) && kind != kFactureAcompte && kind != kTicket)
        family += taxIncluded ? "TTC" : "HT";
    return family;
}

Chaine GetPieceModel(int kind, bool taxIncluded, tx::report::SPrintBase& job,
                     const uint64_t* modelIds, bool ensureExists) {
    const Chaine result = FamilyWithoutSuffix(kind);
    job.ReportName = PieceModelFamily(kind, taxIncluded);
    tx::report::ObjLib* library = GetObjLib();
    if (modelIds != nullptr && kind >= kDevis && kind <= kFacture && library != nullptr) {
        // Two identifiers a kind, the one without tax first: kFacture with tax reads (23 - 20) * 2
        // + 1 = 7, the last of the eight.
        const uint64_t id = modelIds[(kind - kDevis) * 2 + (taxIncluded ? 1 : 0)];
        Chaine family, model;
        if (id != 0 && library->GetModeleInfos(id, family, model)) {
            job.ReportName = family;
            job.Model = model;
            return result;
        }
    }
    const Chaine folder = GetPrintHost().dossierFolder ? GetPrintHost().dossierFolder() : Chaine();
    const Chaine ini = folder.IsEmpty() ? folder : JoinPath(folder, "Modeles.ini");
    // When the file exists its answer is final, even an empty one; the registry is read only
    // without a dossier folder or without the file.
    if (!ini.IsEmpty() && ini.PathExists())
        job.Model = tx::os::ReadIniValue(ini, job.ReportName.c_str(), "Modele");
    else
        job.Model = ERegValue(ERegKey(kRegAppUser, job.ReportName), "Modele").Get("");
    if (ensureExists && library != nullptr) {
        if (const auto names = library->GetListeModele(job.ReportName)) {
            bool found = false;
            for (const Chaine& name : *names)
                found = found || (!job.Model.IsEmpty() && name.CompareNoCase(job.Model) == 0);
            // An empty model never counts as found, so a family without a setting gets the first
            // name listed.
            if (!found)
                job.Model = names->front();
        }
    }
    return result;
}

} // namespace tx::print
