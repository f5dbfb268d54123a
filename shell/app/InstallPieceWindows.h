// The document windows of the program, as the document commands open them: each sales or
// purchase document in a document window of the entry template, one window per document. The
// entry windows take the application's kinds, flags, rights and card windows through the host
// the application gives them. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

// Makes the document commands of `app` open the document windows; the template of the
// document windows goes to the application's document manager.
void InstallPieceWindows(CTarlenApp& app);
// Takes the document windows back (the application that had them is going).
void UninstallProgramPieceWindows();

} // namespace tx::shell
