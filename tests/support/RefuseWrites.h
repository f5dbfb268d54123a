// Makes every write of one kind ("INSERT", "UPDATE" or "DELETE") into one table of a dossier
// file fail, behind the engine's back, as a full or damaged disk would: the way to show that
// an operation which needs that write leaves nothing half done.
#pragma once

#include <string>

// False when the file could not be opened or the refusal not set up.
bool RefuseWritesIn(const std::string& file, int table, const char* operation);
