// The import of an exchanged documents file into the open dossier: its documents taken in file
// order, those of another kind than quote, customer order, delivery note and invoice, or with an
// invalid date, rejected, received invoices dated against the dossier's invoice chronology,
// every other document imported with what it names that the dossier lacks, and the problems
// written into "ErreurImport.log".
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CImportPieces;

// What lives for a whole import run, across files and mails: the choices made for received
// customers and items, so that one choice serves every later document, and the documents made.
struct ImportEToERun {
    std::map<std::string, std::string> clients;   // received customer code to local code
    std::map<std::string, std::string> articles;  // received item code to local item code
    std::map<std::string, std::string> masters;   // received item code to its master item
    std::map<std::string, std::string> gammes[3]; // received item code to its ranges
    std::vector<int32_t> created;                 // positions of the documents made
    bool keepNumbers = false; // documents other than invoices keep the sender's numbers
};

// Imports the file at `path` with the progress window (may be null). True when the file was
// read and none of its documents was rejected.
bool ImporteFichierEToE(const Chaine& path, CImportPieces* progress, ImportEToERun& run);

// Results of the import of one document.
enum : int {
    kImportEToEOk = 0,
    kImportEToEExistante = -14,
};
