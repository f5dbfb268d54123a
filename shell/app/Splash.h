// The splash screen of the start: a small frameless window with the program's name and version
// shown while the program starts. It closes once the main frame it is attached to has been
// shown, or earlier when the user logs in.
#pragma once

class CWnd;
class QWidget;

class ESplashObject {
public:
    // Whether the splash objects made from now on show their window.
    static void EnableSplashScreen(bool on);
    // Shows the splash window when enabled; it outlives the object as the last splash.
    explicit ESplashObject(int number = -1, CWnd* pParent = nullptr);
    ~ESplashObject() = default;
    ESplashObject(const ESplashObject&) = delete;
    ESplashObject& operator=(const ESplashObject&) = delete;

    // The last splash stays over `frame` until the event loop runs with the frame shown (or the
    // frame is activated a second time).
    static void AttachToLastSplash(CWnd* frame);
    static void HideLastSplash();
    // The last splash's window, null when none is shown.
    static QWidget* GetLastSplash();
};
