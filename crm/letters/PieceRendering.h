// One commercial document rendered into a file from a model the user keeps: plain text, RTF or
// HTML with variables "${group.field}" (the document, its lines, the components of its kit
// lines, the item's memo, description and supplier link, the dossier's information, the day
// and hour). A model may repeat a block for each line ("-Debut-" ... "-Fin-") and, after it, a
// block for each component of a line ("-DebutLC-" ... "-FinLC-"); values are escaped for the
// model's format by the merge, so a record's text never becomes markup.
#pragma once

#include "core/Chaine.h"
#include "crm/letters/MergeVariables.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArtFourn;
class CDescArt;
class CMemos;
class CPiece;
class EDataTable;

namespace tx::crm {

// ".txt", ".rtf" or ".htm".
const char* PieceFormatExtension(PieceFormat format);

// A model cut at its markers. The header and footer are merged once with the document, the
// line block once per line and the component block once per component of each line.
struct PieceModelParts {
    Chaine header;
    Chaine footer;
    Chaine lines;
    Chaine components;
    bool hasLines = false;
    bool hasComponents = false;

    // True when the model repeats its line block: header, line block and footer all there.
    bool WalksLines() const;
};
PieceModelParts SplitPieceModel(const Chaine& model);

class PieceRendering {
public:
    PieceRendering();
    ~PieceRendering();
    PieceRendering(const PieceRendering&) = delete;
    PieceRendering& operator=(const PieceRendering&) = delete;

    // The documents table the rendering reads (positioned by Render).
    CPiece& Pieces() { return *m_pieces; }

    // Renders the document at `position` through the model file into `output` (an unreadable
    // model gives an empty file); `euro` expresses the amounts in the dossier's currency. False,
    // with nothing written, when the position designates no document.
    bool Render(int32_t position, PieceFormat format, bool euro, const Chaine& model,
                const Chaine& output);

private:
    // A table of the rendering's own, kept to its end.
    template <class Table> Table* Own() {
        auto table = std::make_unique<Table>();
        Table* own = table.get();
        m_tables.push_back(std::move(table));
        return own;
    }
    // The memo, description and supplier link of the current line's item.
    void ReadItemRecords(bool sales);
    Chaine RenderLines(const PieceModelParts& parts, PieceFormat format, bool euro);

    std::unique_ptr<CPiece> m_pieces;
    std::vector<std::unique_ptr<EDataTable>> m_tables;
    CMemos* m_memos = nullptr;
    CDescArt* m_descriptions = nullptr;
    CArtFourn* m_supplierItems = nullptr;
    // Last: it unlinks the tables above before they go.
    MergeVariables m_variables;
};

} // namespace tx::crm
