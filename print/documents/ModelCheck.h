// The check of the document print models that the companion product runs before it reads the
// documents as PDF files: every family of sales and purchase models in use (a kind with at least
// one document) must name in the dossier's "Modeles.ini" a model the library has. Nothing is
// repaired; the families in fault are written to "LogModeleErrors.txt" beside it.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tx::print {

// The document kinds of the companion export, in the order they are handled: deposit invoice,
// quote, customer order, delivery note, invoice, then supplier order, reception, supplier
// invoice.
inline constexpr std::array<uint8_t, 8> kCompanionKinds = {19, 20, 21, 22, 23, 10, 11, 12};

// Whether `kind` is handled: the command line gave no kind flag, or gave the kind's (`flags`
// holds the kind number of each flag given, 0 for the others).
bool IsCompanionKindChosen(const std::array<uint8_t, 8>& flags, uint8_t kind);

// The dossier's "Modeles.ini", where each family's section names its model ("Modele"); empty
// without a dossier.
Chaine DossierModelsIni();

// The model `family` prints with: the one `ini` names, when the library lists no model for the
// family or lists that one. With `repair`, a family naming none the library has gets the
// library's first model written in `ini`. Empty when the family has none it can print with.
Chaine UsableFamilyModel(const Chaine& ini, const Chaine& family, bool repair);

// The families in fault, as the log names them ("Facture HT", "Devis TTC", "Facture
// d'acompte"), in the order of the check.
std::vector<Chaine> FindModelFaults(const std::array<uint8_t, 8>& flags);

// The check of the open dossier: the older log removed, the new one written when a family is in
// fault. The exit code of the run: 2 without fault, 4 with.
int CheckPieceModels(const std::array<uint8_t, 8>& flags);

} // namespace tx::print
