// Whether the application's commands are available: the state of a menu item, toolbar button
// or navigation-panel link, worked out from the program's current state alone. The same answer
// decides whether a command runs, whatever showed it enabled.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <optional>

namespace tx::shell {

// The dictionary's names that some items take as their text: the user may have renamed these
// tables (ranges, collections, generic items).
struct ItemLabels {
    Chaine collections;            // header of the collections table
    Chaine collectionsDescription; // its description
    Chaine ranges[3];              // headers of the three range tables
    Chaine genericItems;           // header of the generic items table
    Chaine genericItemsNative;     // its header as the program names it
    Chaine rangeCombinations;      // the range-combination label of all ranges in use
};

// What the rules look at.
struct EnablingState {
    bool dossierOpen = false;
    bool loginActive = false;
    bool userNamed = false;
    // The request comes from the navigation task panel.
    bool fromPanel = false;
    // A rich-text editor is active.
    bool richText = false;
    // The HTML dashboard's window is part of this program.
    bool dashboard = false;
    // Ranges the open dossier uses (0 to 3).
    int rangeCount = 0;
    // The user's warehouse list holds more than two entries.
    bool severalWarehouses = false;
    // Hosting restrictions: usage log, backup, dossier creation/opening/restoration, updates.
    bool noUsageLog = false, noBackup = false, noDossierChange = false, noUpdates = false;
    // The web client's abilities (none here: nothing is sent anywhere).
    bool canSendLog = false, canUpdate = false;
    bool printsRunning = false;
    // The main frame holds at least one window.
    bool windowsOpen = false;
    bool onlineReports = false;
    bool demoDossier = false;
    // The environment option bits that offer the demonstration's own command.
    bool demoOptions = false;
    // Read only while a dossier is open.
    ItemLabels labels;
};

// The answer for one command: each part left empty is left as it stands.
struct CommandState {
    std::optional<bool> enabled;
    std::optional<bool> checked;
    std::optional<bool> shown;
    std::optional<Chaine> text;
};

// The rules of the application's commands; nullopt for a command they do not cover.
std::optional<CommandState> CommandStateOf(unsigned id, const EnablingState& state);
// Whether the command's item takes a text from the dictionary's names (the labels are read only
// for these).
bool TakesDictionaryText(unsigned id);

} // namespace tx::shell
