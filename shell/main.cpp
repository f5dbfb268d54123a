// Entry of tarlenix: the application object runs the program; without a display it runs
// off-screen once and writes a picture of its main window ($TARLENIX_PICTURE, else
// "tarlenix.png").
#include "shell/app/OffScreenRun.h"
#include "shell/app/TarlenApp.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    CTarlenApp app;
    if (!tx::shell::PrepareOffScreen())
        return AfxWinMain(argc, argv);
    QApplication qt(argc, argv);
    app.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    const char* picture = std::getenv("TARLENIX_PICTURE");
    return tx::shell::RunOffScreen(app, picture ? picture : "tarlenix.png");
}
