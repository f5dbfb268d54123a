/*
 * Merges one document with a model in two passes and writes the result. Render positions the
 * documents table, computes the amounts, then reads and splits the model; RenderLines repeats the
 * line and component blocks, and the last pass merges the variables of the whole text. Values
 * travel through the current records: the variable set reads the tables registered by the
 * constructor, so a table must be positioned and computed before a block that shows it is
 * rendered.
 */
#include "crm/letters/PieceRendering.h"

#include "crm/letters/ModelText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/MontantEnLettres.h"
#include "documents/TableauxReglements.h"
#include "env/RemplEngine.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CDescArt.h"
#include "tables/reference/CMemos.h"

#include <cstring>
#include <string>

using tx::documents::IsCoteClient;

namespace tx::crm {

namespace {

constexpr const char* kLinesStart = "-Debut-";
constexpr const char* kLinesEnd = "-Fin-";
constexpr const char* kComponentsStart = "-DebutLC-";
constexpr const char* kComponentsEnd = "-FinLC-";
constexpr int kItemMemoKind = 4;
constexpr int kPieceKeyLength = 9;
constexpr int kItemCodeLength = 17;
constexpr int kItemSupplierKeyLength = 28;

// The text after the first `marker`, empty when there is none.
Chaine AfterMarker(const Chaine& text, const char* marker) {
    const int at = text.Find(marker);
    return at < 0 ? Chaine() : text.Mid(at + int(std::strlen(marker)));
}

// A fixed-width key field: the text up to its first NUL, padded with NULs or cut to `width`. "AB"
// on 17 gives 2 letters and 15 NULs, so fields put one after another keep their offsets.
std::string FixedText(std::string_view text, size_t width) {
    std::string key(text.substr(0, text.find('\0')));
    key.resize(width, '\0');
    return key;
}

} // namespace

const char* PieceFormatExtension(PieceFormat format) {
    switch (format) {
    case PieceFormat::Html:
        return ".htm";
    case PieceFormat::Rtf:
        return ".rtf";
    default:
        return ".txt";
    }
}

bool PieceModelParts::WalksLines() const {
    return hasLines && !header.IsEmpty() && !lines.IsEmpty() && !footer.IsEmpty();
}

PieceModelParts SplitPieceModel(const Chaine& model) {
    PieceModelParts parts;
    // A model made of "H", a marked line block and "F" gives the header "H" and the footer "F".
    // "-Fin-" does not occur inside "-FinLC-", nor "-Debut-" inside "-DebutLC-", so each marker is
    // searched for on its own.
    const int start = model.Find(kLinesStart);
    parts.header = start < 0 ? model : model.Left(start);
    parts.footer = AfterMarker(model, kComponentsEnd);
    // Provisional: text after the component end marker is taken as the footer, since that block
    // comes after the line block. The flag becomes final below, once the component block itself is
    // found.
    parts.hasComponents = !parts.footer.IsEmpty();
    if (!parts.hasComponents)
        parts.footer = AfterMarker(model, kLinesEnd);
    parts.hasLines = BlockBetween(model, kLinesStart, kLinesEnd, parts.lines);
    parts.hasComponents = parts.hasComponents &&
                          BlockBetween(model, kComponentsStart, kComponentsEnd, parts.components);
    return parts;
}

PieceRendering::PieceRendering() : m_pieces(std::make_unique<CPiece>()) {
    // The set refers to these tables and reads their current records, so moving a table later
    // changes the values without registering it again.
    m_variables.AddTable(*m_pieces, true);
    m_variables.AddTable(*m_pieces->Lignes(), true);
    m_variables.AddTable(*m_pieces->LignesComp(), true);
    m_supplierItems = Own<CArtFourn>();
    m_variables.AddTable(*m_supplierItems, true);
    m_memos = Own<CMemos>();
    m_variables.AddTable(*m_memos, false);
    m_descriptions = Own<CDescArt>();
    m_variables.AddTable(*m_descriptions, false);
    m_variables.AddDossierRecords(false);
}

PieceRendering::~PieceRendering() = default;

void PieceRendering::ReadItemRecords(bool sales) {
    CLigne& lines = *m_pieces->Lignes();
    const std::string item(lines.Rec().CodeArticle());
    m_memos->GetEqualMemo(kItemMemoKind, Chaine(item.c_str()));
    m_descriptions->GetEqualDesc(0, item);
    std::string key = FixedText(item, kItemCodeLength);
    bool found;
    // Sales look for the 17-byte item code followed by byte 1 on key 2, and fall back on the
    // item's first record in key 0. Otherwise the exact pair is needed on key 0: 17 bytes of item
    // and 11 of supplier, 28 in all.
    if (sales) {
        key.push_back('\1');
        found = m_supplierItems->GetEqual(2, key.data(), int(key.size())) >= 0;
        if (!found) {
            m_supplierItems->SetCurKey(0);
            m_supplierItems->SetKeyRange(0, key.data(), kItemCodeLength, nullptr, 0);
            found = m_supplierItems->GetFirst() >= 0;
            // Lifts the range, which would otherwise confine later reads of this table to the
            // present item.
            m_supplierItems->SetKeyRange(0, nullptr, 0, nullptr, 0);
        }
    } else {
        key += FixedText(lines.Rec().CodeFournisseur(), kItemSupplierKeyLength - kItemCodeLength);
        found = m_supplierItems->GetEqual(0, key.data(), kItemSupplierKeyLength) >= 0;
    }
    // Otherwise the line would be merged with the record left by an earlier item.
    if (!found)
        m_supplierItems->InitBuffer();
}

Chaine PieceRendering::RenderLines(const PieceModelParts& parts, PieceFormat format, bool euro) {
    const tx::rec::Piece document = m_pieces->Rec();
    double vat[10], tax[10];
    for (int i = 0; i < 10; ++i) {
        vat[i] = document.TauxTVA(i);
        tax[i] = document.TauxTPF(i);
    }
    RemplEngine lineEngine, componentEngine;
    m_variables.Parse(lineEngine, parts.lines, format);
    if (parts.hasComponents)
        m_variables.Parse(componentEngine, parts.components, format);
    CLigne& lines = *m_pieces->Lignes();
    CLigneComp& components = *m_pieces->LignesComp();
    lines.SetHeader(m_pieces->GetBuffer());
    components.SetHeader(m_pieces->GetBuffer());
    lines.SetCurKey(0);
    // The first 9 bytes of the document's record are its key, and bound the walk to its own lines.
    lines.SetKeyRange(0, m_pieces->GetBuffer(), kPieceKeyLength, nullptr, 0);
    // Header and footer go out unmerged; the last pass in Render fills them.
    Chaine out = parts.header;
    Chaine merged;
    for (int32_t at = lines.GetFirst(); at >= 0; at = lines.GetNext()) {
        if (lines.Rec().TypeLigne() == CLigne::kArticle)
            ReadItemRecords(IsCoteClient(document.TypePiece()));
        lines.CalcMontants(vat, tax, document.TauxDevise(), euro);
        out += lineEngine.Render(merged, nullptr);
        if (!parts.hasComponents)
            continue;
        for (int32_t c = components.GetFirstForLigne(lines.GetBuffer()); c >= 0;
             c = components.GetNext()) {
            components.CalcComposant(vat, tax, document.TauxDevise(), true);
            out += componentEngine.Render(merged, nullptr);
        }
    }
    return out + parts.footer;
}

bool PieceRendering::Render(int32_t position, PieceFormat format, bool euro, const Chaine& model,
                            const Chaine& output) {
    if (m_pieces->RePos(position) < 0)
        return false;
    m_pieces->GetTitre(false);
    m_pieces->CalcTotaux(euro);
    tx::documents::LoadEcheances(*m_pieces, euro);
    tx::documents::LoadReglements(*m_pieces, euro);
    m_pieces->CalcReglements(nullptr, euro);
    m_pieces->Totaux().CalcNetAPayer();
    tx::documents::EcritMontantEnLettres(*m_pieces, euro,
                                         DocumentContext::Get().dossierCurrency.c_str());
    m_variables.SetClock();
    Chaine text = ReadModel(model);
    const PieceModelParts parts = SplitPieceModel(text);
    // Without all three parts the model stays whole and goes through the last pass alone.
    if (parts.WalksLines())
        text = RenderLines(parts, format, euro);
    RemplEngine document;
    m_variables.Parse(document, text, format);
    Chaine rendered;
    document.Render(rendered, nullptr);
    if (format == PieceFormat::Html)
        rendered = DeclareWindows1252(rendered);
    return rendered.WriteToFile(output);
}

} // namespace tx::crm
