// Item labels of the item lines of commercial and stock documents: one label per unit ordered,
// per package, or per unit of the line's second quantity, into the label models of the items.
// Printed from a document window (the document, saved first) or from a list of documents (its
// selection, gathered into one output). A print marks the documents printed.
#pragma once

#include "documents/CPiece.h"
#include "print/framework/PrintJob.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tx::print {

class PieceSource;

class SPrintEtiquettesMvt : public SPrintOption {
public:
    SPrintEtiquettesMvt();
    ~SPrintEtiquettesMvt() override;

    std::unique_ptr<CPiece> Pieces;
    int16_t NbExemplaires = 1;
    int32_t NumRecord = -1;
    bool ParColisage = false;
};

// The run over a selection of documents: its composite output goes with it.
class SPreparePrintEtiquettesMvt : public SPrintEtiquettesMvt {
public:
    ~SPreparePrintEtiquettesMvt() override;
};

// The labels of one line: by package, the number of packages; by second quantity (the item's
// family counts so), one for each whole unit of it; else the ordered quantity. Quantities round
// to the nearest whole number, a half away from zero; nothing below one label.
int LabelsOfLine(bool byPackage, bool bySecondQuantity, double ordered, float packages,
                 double secondQuantity);

// The report callback of one document's labels: 1 when a play was refused, else 0.
uint32_t PrintEtiquettesMvtReport(tx::report::SReport* context);

// The report callback of a selection run: one labels job per selected document, under the
// documents' exclusive cursor (refused: nothing is printed); 0.
uint32_t PrintEtiquettesMvtSelection(tx::report::SReport* context);

// The labels print through its dialog: of the documents at `selection` when one is given (true
// when they were printed), else of the document whose record is `record`, the document open in
// its window `source` being saved first (false).
bool PrintEtiquettesMvt(const unsigned char* record, const std::vector<int32_t>* selection,
                        PieceSource* source);

} // namespace tx::print
