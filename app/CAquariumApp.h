// The application object: refuses to start beside another copy, then
// creates the main frame and runs the message loop.
#pragma once

#include <QApplication>
#include <memory>

class CMainFrame;
struct CommandLine;

class CAquariumApp {
public:
    CAquariumApp();
    ~CAquariumApp();

    // Start-up and the message loop; returns the process's exit code.
    int Run(int argc, char** argv);

    CMainFrame* MainWnd() { return mainWnd.get(); }

private:
    // False to end at once without a window.
    bool InitInstance(const CommandLine& line);

    int argc = 0;
    char** argv = nullptr;
    std::unique_ptr<QApplication> qtApp;
    std::unique_ptr<CMainFrame> mainWnd;
};

// The one application object.
extern CAquariumApp theApp;
