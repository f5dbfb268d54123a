// The document print of the entry window. The print part of the program installs its printer
// at start; until it does, the print, fax and label commands say that they wait for it and a
// save-and-new prints nothing.
#pragma once

class CFactureDoc;
class CStockDoc;

namespace tx::entry {

// Preview: straight to the preview window with the kind's model, no dialog.
enum class PrintMode { Print = 0, Fax = 1, Preview = 2 };

class PiecePrinter {
public:
    virtual ~PiecePrinter() = default;
    // Prints (or faxes) the document of `source` from its working copy (record, lines,
    // payments and due dates); true when it was printed.
    virtual bool Print(CFactureDoc& source, PrintMode mode) = 0;
    // Prints the item labels of the working copy's lines.
    virtual bool PrintLabels(CFactureDoc& source) = 0;
    // Prints the stock document of `source` through its print dialog, a new one saved once the
    // print is confirmed; true when printed.
    virtual bool PrintStock(CStockDoc& source) = 0;
    // Prints the item labels of the stock document's lines, the document saved first.
    virtual bool PrintStockLabels(CStockDoc& source) = 0;
    // Whether the print settings of the kind's document model ask for a print after each
    // save-and-new ("Print Fact").
    virtual bool PrintAfterSave(int kind, bool includingTax) const = 0;
};

// Installs the printer (null takes it back).
void SetPiecePrinter(PiecePrinter* printer);
PiecePrinter* GetPiecePrinter();

} // namespace tx::entry
