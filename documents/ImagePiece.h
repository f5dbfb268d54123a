// What a document window keeps of the stored document it works on: its record, its lines and
// its component lines as stored, as one text that changes whenever another station (or another
// window) writes any of them. A save compares it with what is stored before writing over it.
#pragma once

#include "tables/company/PieceKey.h"

#include <string>

namespace tx::documents {

// The stored image of the document of `key` (EDataTable::ReadStoredImage of its record, then of
// each line and component line in their key order): the engine's status, kOk when read.
int ImagePieceStockee(const sPieceKey& key, std::string& image);

// The parts that differ between two images of one document, for the user: "l'en-tête", "les
// lignes", or both; empty when only the document's absence tells them apart.
enum PartiesModifiees : unsigned { kEnteteModifie = 1, kLignesModifiees = 2 };
unsigned PartiesDifferentes(const std::string& avant, const std::string& apres);

} // namespace tx::documents
