// The application object: refuses to start beside another copy, then
// creates a tank on every screen and runs the message loop. It owns what the
// tanks share: the user's music (player and playlist) and background
// slideshow, started once the first tank has started up, the music and
// background dialogs that mirror them (made when first shown), and the popup
// menu's commands, which act for the tank that was clicked.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <memory>

class CCustomBackgroundDlg;
class CCustomMusicDlg;
class MusicSession;
class SlideshowSession;
class TankSet;
class TankStepBack;
struct CommandLine;

class CAquariumApp {
public:
    CAquariumApp();
    ~CAquariumApp();

    // Start-up and the message loop; returns the process's exit code.
    int Run(int argc, char** argv);

private:
    // False to end at once without a window.
    bool InitInstance(const CommandLine& line);
    void StartSessions();
    // Shows start-up's gathered messages in one box when it is done.
    void EndStartupMessagesWhenDone();
    // What changed in the modeless dialogs is saved; the program ends.
    void SaveDialogs();

    // The popup menu at a right click on the tank of screen; the chosen
    // item arrives afterwards as a command for that screen.
    void RunMenu(QScreen* screen, QPoint globalPosition);
    void OnCommand(int id, QScreen* screen);
    // The fish and aquarium dialogs run modally, the music and background
    // dialogs are shown, each centred on the screen that was clicked.
    void RunFishSettingsDialog(QScreen* screen);
    void RunAquariumSettingsDialog(QScreen* screen);
    void ShowMusicDialog(QScreen* screen);
    void ShowBackgroundDialog(QScreen* screen);

    int argc = 0;
    char** argv = nullptr;
    std::unique_ptr<QApplication> qtApp;
    std::unique_ptr<TankSet> tanks;
    std::unique_ptr<TankStepBack> stepBack;              // the tanks make room for a browser the link opened
    std::unique_ptr<MusicSession> music;                 // started with the first tank
    std::unique_ptr<SlideshowSession> slideshow;         // started with the first tank
    std::unique_ptr<CCustomMusicDlg> musicDlg;           // made when first shown
    std::unique_ptr<CCustomBackgroundDlg> backgroundDlg; // made when first shown
};

// The one application object.
extern CAquariumApp theApp;
