// Fuzz input of the exchanged documents file reader: any bytes read as a received file. The
// element objects are built over every document, and every record they hold is read into a
// buffer of its table's length followed by guard bytes. Besides crashes and sanitizer reports,
// it stops on a broken promise: a file is either read or refused with a reason, and no field
// is written past its record.
#include "exchange/intercompany/EToEElement.h"
#include "exchange/intercompany/EToEFields.h"
#include "platform/dictionary/DDico.h"
#include "platform/xml/XmlTree.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tx::fuzz::exchange {

namespace {

constexpr unsigned char kGuard = 0xA5;
constexpr size_t kGuardBytes = 64;

void ReadGuarded(const DDico& dico, uint32_t table, const tx::xml::XmlNode& element) {
    const DRubricTable* rubric = dico.GetTable(table);
    if (rubric == nullptr)
        std::abort();
    std::vector<unsigned char> record(rubric->GetBufferLength() + kGuardBytes, kGuard);
    tx::exchange::ReadFieldsFromXml(element, record.data(), *rubric, nullptr);
    for (size_t i = rubric->GetBufferLength(); i < record.size(); ++i)
        if (record[i] != kGuard)
            std::abort();
}

} // namespace

int TestOneInput(const uint8_t* data, size_t size) {
    static const DDico dico(tx::dico::CompiledDictionary());
    std::string error;
    const auto document = tx::xml::XmlDocument::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (document == nullptr) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const auto root = tx::xml::XmlNode::FromElement(document->Root());
    const tx::xml::XmlNode* pieces = root->FindChild(tx::exchange::kPieces);
    if (pieces == nullptr)
        return 0;
    for (const auto& piece : pieces->Children()) {
        EtoESaisie saisie;
        saisie.Attach(*piece);
        ReadGuarded(dico, 2005, *piece);
        for (uint32_t i = 0; i < saisie.GetLigneCount(); ++i) {
            EToEElement& line = *saisie.GetLigne(i);
            ReadGuarded(dico, 1818, *line.Element());
            for (uint32_t j = 0; j < line.GetSubLineCount(); ++j)
                ReadGuarded(dico, 10628, *line.GetSubLine(j)->Element());
        }
        for (uint32_t i = 0; i < saisie.GetPaiementCount(); ++i)
            ReadGuarded(dico, 1938, *saisie.GetPaiement(i)->Element());
    }
    return 0;
}

} // namespace tx::fuzz::exchange
