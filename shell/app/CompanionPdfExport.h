// The documents step of the companion export: the recent sales and purchase documents of the
// chosen kinds, with every document tied to them through payments, each printed once as a PDF
// file into one folder. Before printing, each document family in use must have a model the
// library can print with in the dossier's "Modeles.ini", which the step repairs for its own
// time and gives back as it was afterwards.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tx::shell {

// `kinds` as the command line gives them (see tx::print::IsCompanionKindChosen); the
// documents dated from `from` up to the last document of their kind. `missingModel` is told
// the family that has no model, after which nothing is printed and the step answers false.
bool ExportPiecesPDF(const Chaine& folder, const EDate& from, const std::array<uint8_t, 8>& kinds,
                     const std::function<void(const Chaine& family)>& missingModel);

// The pause after each printed document, in milliseconds: the digits of the dossier's
// "Sleep.zqexport" without their blanks; 0 when it is missing or unreadable.
unsigned CompanionPdfPause(const Chaine& dossierFolder);

} // namespace tx::shell
