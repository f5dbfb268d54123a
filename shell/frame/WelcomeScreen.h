// The welcome screen: a window over the main frame that lists the known dossiers and opens
// one, backs one up or deletes its earlier years, or hands the choice to the frame's "open"
// (57601) and "new dossier" (57600) commands. The program drives it through these static calls;
// the application gives it the dossiers to list and what it does with a chosen one.
#pragma once

#include "core/Chaine.h"

#include <functional>
#include <vector>

class CWnd;
class QWidget;

class WelcomeScreen {
public:
    using DossierList = std::function<std::vector<Chaine>()>;
    using Action = std::function<bool(const Chaine& path)>;

    // The application's side: the dossiers to list, and what it does with a chosen one (each
    // true when done).
    struct App {
        DossierList dossiers;
        Action open;
        Action backup;
        Action deleteYears;
        // Closes the dossier open behind the screen before another one opens; true when none
        // is left open.
        std::function<bool()> closeDossier;
    };
    static void Init(App app);
    // Shows the screen over `frame`. Returns the start level: 1, the program goes on with its
    // command line at once (this screen never holds the start).
    static int Create(CWnd* frame, unsigned menu, bool showAtOnce);
    static void Close();
    static bool IsShown();
    static int GetStartLevel();
    static void SetStartLevel(int level);
    // 1 once the screen was made: the program may reopen the last dossier.
    static int GetWelcomeStatus();
    // The window while it is shown (nullptr otherwise).
    static QWidget* GetWidget();
};
