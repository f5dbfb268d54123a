// Opening a list in the main window: the list becomes the view of a new child window of the
// MDI frame, with a document of the list template, so that closing the dossier or "close all"
// closes the lists with the other windows.
#pragma once

class CBrowseViewTarlen;
class CDocTemplate;
class CMDIChildWnd;
class CMDIFrameWnd;

// The master-file template (4590) that lists and cards share: each list is a document of it
// over its table, the cards opened from it too; a table's list it opens itself (for a lookup
// edit) is a CBrowseViewTarlen. To be handed to the application's document manager.
CDocTemplate* NewListTemplate();

// Shows `view` (not created yet; taken over whatever happens) in a new child of `frame`, its
// document one of `listTemplate`'s; null, with nothing left open, when the list is not ready or
// its window could not be created.
CMDIChildWnd* OpenListWindow(CDocTemplate& listTemplate, CMDIFrameWnd* frame,
                             CBrowseViewTarlen* view);
