// Commission formulas and their description.
#include "tables/parties/CFormule.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/ArtMaster.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <cstring>
#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {
using FormuleRec = tx::rec::Formule;
// Describes a commission formula in words, built from its coded scope, base, bracket and
// commission type. CalcExtensions does the work each time extensions are calculated: it makes one
// text for the scope, one for the bracket and one for the commission, then joins them into the
// description. The values below are the codes stored in the record, so changing their order would
// change the meaning of existing formulas. InitBuffer starts a new formula with the first code of
// each group, and SetRangeCode limits the table to one code.
enum : uint8_t { kBaseQuantite = 1, kBaseMarge, kBaseCA, kBaseCAHT, kBaseCATTC };
enum : uint8_t { kPorteeTous = 1, kPorteeArticle, kPorteeFamille, kPorteeMaster };
enum : uint8_t { kCommissionMontant = 1, kCommissionCA, kCommissionMarge };
constexpr int kFormuleWidth = 7;
// Each of the three texts keeps within its 256-byte field.
constexpr size_t kTexteMax = 255;
// " from %f unit to %f unit ", in the records' Windows-1252.
constexpr const char* kFormatTranche = " %.*f %s \xE0 %.*f %s ";

// Cutting by bytes cannot split a character, because Windows-1252 uses one byte for each.
std::string Cut(const Chaine& text) {
    return std::string(text.c_str()).substr(0, kTexteMax);
}

Chaine TextePortee(const FormuleRec& r) {
    // The global flag comes first: when it is set, the scope type and its codes are ignored.
    if (r.bCommissionGlobale() != 0)
        return ResourceText(ids::kCommissionGlobale);
    switch (r.TypePortee()) {
    case kPorteeTous:
        return ResourceText(ids::kCommissionTousArticles);
    case kPorteeArticle:
        return Chaine().FormatRes(ids::kCommissionArticle, std::string(r.CodeArticle()).c_str());
    case kPorteeFamille:
        return Chaine().FormatRes(ids::kCommissionFamille, std::string(r.CodeFamille()).c_str());
    case kPorteeMaster: {
        // This table is opened only for its dictionary header, which names the master in the text;
        // no record is read, and without a dictionary entry the name is empty.
        GDataTable masters{int(tx::rec::ArtMaster::kTable)};
        const Chaine header =
            masters.GetRubric() != nullptr ? masters.GetRubric()->GetHeader() : Chaine();
        return Chaine().FormatRes(ids::kCommissionMaster, header.c_str(),
                                  std::string(r.CodeMaster()).c_str());
    }
    default:
        return Chaine();
    }
}

Chaine TexteBase(uint8_t base) {
    static const uint32_t kBases[] = {ids::kCommissionBaseQuantite, ids::kCommissionBaseMarge,
                                      ids::kCommissionBaseCA, ids::kCommissionBaseCAHT,
                                      ids::kCommissionBaseCATTC};
    // Codes start at 1 and the array at 0, so base 3 takes kBases[2]; a code outside 1 to 5 gives
    // an empty text.
    return base >= 1 && base <= 5 ? ResourceText(kBases[base - 1]) : Chaine();
}

Chaine LibelleDevise() {
    CSociete societe;
    return societe.GetFirst() >= 0 ? Chaine(std::string(societe.Rec().LibelleDevise()).c_str())
                                   : Chaine();
}
} // namespace

CFormule::CFormule() : GDataTable(int(FormuleRec::kTable)) {}

CFormule::CFormule(int table, const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(table, fileName, placement, openMode, flag) {}

CFormuleTemp::CFormuleTemp() : CFormule(int(FormuleRec::kTable), nullptr, -1, 0, false) {}

void CFormule::InitBuffer() {
    GDataTable::InitBuffer();
    // Zero is not a listed code for these three fields, so a formula left at zero would have no
    // text for its scope or base.
    Rec().SetTypeBase(kBaseQuantite);
    Rec().SetTypePortee(kPorteeTous);
    Rec().SetTypeCommission(kCommissionMontant);
}

void CFormule::SetRangeCode(std::string_view representant) {
    char code[kFormuleWidth] = {};
    // At most six characters are copied, so the seventh byte stays zero and the key can be
    // compared at full width.
    std::memcpy(code, representant.data(),
                std::min(representant.size(), size_t(kFormuleWidth - 1)));
    SetCurKey(0);
    SetKeyRange(0, code, kFormuleWidth, nullptr, 0);
}

void CFormule::CalcExtensions() {
    GDataTable::CalcExtensions();
    auto r = Rec();
    const Precisions& p = AppContext::Get().precisions;

    // The space separates this text from the next one and is added before the cut, so it counts
    // towards the limit.
    const std::string portee = Cut(TextePortee(r) + " ");
    r.SetTextePortee(portee);

    // Quantity brackets use the quantity precision and no unit; the other bases use the formula
    // precision and the company's currency label. With precision 0, unit "EUR" and bounds 100 and
    // 500, the bracket part reads " 100 EUR à 500 EUR ".
    const bool quantite = r.TypeBase() == kBaseQuantite;
    const int precision = quantite ? p.quantite : p.formules;
    const Chaine unite = quantite ? Chaine() : LibelleDevise();
    const std::string tranche =
        Cut(TexteBase(r.TypeBase()) + Chaine().Format(kFormatTranche, precision, r.BorneDe(),
                                                      unite.c_str(), precision, r.BorneA(),
                                                      unite.c_str()));
    r.SetTexteTranche(tranche);

    // An unlisted commission type keeps the bracket text as its commission text.
    std::string commission = tranche;
    switch (r.TypeCommission()) {
    case kCommissionMontant: {
        // The conversion changes this local value only, so the stored commission stays in its own
        // currency. Percentages in the other cases are not converted.
        double value = r.ValeurCommission();
        if (bConvertirCommission != 0)
            MultiplyRound(r.ValeurCommission(), value, TauxConversion, p.montant);
        commission =
            Cut(Chaine().FormatRes(ids::kCommissionMontant, int(p.montant), value, unite.c_str()));
        break;
    }
    case kCommissionCA:
        commission = Cut(
            Chaine().FormatRes(ids::kCommissionPourcentCA, int(p.formules), r.ValeurCommission()));
        break;
    case kCommissionMarge:
        commission = Cut(Chaine().FormatRes(ids::kCommissionPourcentMarge, int(p.formules),
                                            r.ValeurCommission()));
        break;
    default:
        break;
    }
    r.SetTexteCommission(commission);
    // No separator is added here: the scope ends with a space and the bracket format supplies its
    // own on both sides. The three parts can reach 765 characters together.
    r.SetDescription(portee + tranche + commission);
}
