// The printer the print part of the program installs for the entry window.
#include "entry/PiecePrint.h"

namespace tx::entry {

namespace {
PiecePrinter* thePrinter = nullptr;
} // namespace

void SetPiecePrinter(PiecePrinter* printer) {
    thePrinter = printer;
}

PiecePrinter* GetPiecePrinter() {
    return thePrinter;
}

} // namespace tx::entry
