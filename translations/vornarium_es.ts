<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vornarium [OPTION]
A full-screen animated 3D aquarium. Without options it covers the screen;
Escape ends it, a right click opens its menu, F1 shows or hides the titles.

Screen-saver mode (draws into an existing window, shows no menu, saves nothing):
  --root              draw into the root window
  --window-id ID      draw into the X window ID (decimal or 0x-hex);
                      XSCREENSAVER_WINDOW in the environment means the same
  --seed N            start the fish from N (0 to 4294967295) instead of from
                      the time and the monitor: the same N, the same pictures

Idle watcher (in the background of a session; shows the aquarium on every
screen once the session is idle, hides it at the first key or motion):
  --saver             watch for idle; the desktop&apos;s lock screen stays in charge
  --saver-after SECONDS
                      the idle time for this run (1 to 86400; the saved
                      setting, or 10 minutes)

Screen saver settings:
  --saver-preview     the screen saver&apos;s tanks at once, until the next input
  --saver-settings    the screen saver&apos;s settings window

Wallpaper mode (a tank per monitor behind every window, silent, saves nothing):
  --wallpaper         the desktop background (X11, or Wayland with the
                      wlr-layer-shell protocol: sway, Hyprland, KDE Plasma)

Every mode:
  --fps               show the frame rate and the CPU load in a corner
  --delay MICROSECONDS
                      the time between two frames (0 to 1000000; 20000,
                      the wallpaper 40000 unless its setting says otherwise)

  -h, --help          show this help and end
      --version       show the version and end

Settings are kept in $XDG_CONFIG_HOME/vornarium/ (see vornarium(6)).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Vornarium 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Right Click]: Toolbar popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
