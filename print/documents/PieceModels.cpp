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

const char* KindWord(int kind) {
    switch (kind) {
    case 9:
        return "Inventaires";
    case 10:
        return "Commande ";
    case 11:
        return "Bons de r\xE9"
               "ception ";
    case 12:
        return "Facture ";
    case 13:
        return "Entr\xE9"
               "es";
    case 19:
        return "Facture d'acompte";
    case 20:
        return "Devis ";
    case 21:
        return "Commande ";
    case 22:
        return "BL ";
    case 23:
        return "Facture ";
    case 24:
        return "Ticket de caisse";
    case 25:
        return "Sorties";
    case 26:
        return "Ordres de fabrication";
    case 27:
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
    if (!ini.IsEmpty() && ini.PathExists())
        job.Model = tx::os::ReadIniValue(ini, job.ReportName.c_str(), "Modele");
    else
        job.Model = ERegValue(ERegKey(kRegAppUser, job.ReportName), "Modele").Get("");
    if (ensureExists && library != nullptr) {
        if (const auto names = library->GetListeModele(job.ReportName)) {
            bool found = false;
            for (const Chaine& name : *names)
                found = found || (!job.Model.IsEmpty() && name.CompareNoCase(job.Model) == 0);
            if (!found)
                job.Model = names->front();
        }
    }
    return result;
}

} // namespace tx::print
