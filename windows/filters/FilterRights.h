// Whether the current user may manage the saved filters (command 6200 "Gestion des filtres..."):
// the main window's rights check answers the command's update request.
#pragma once

bool MayEditFilters();
