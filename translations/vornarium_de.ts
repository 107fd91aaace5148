<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  Fische verwalten</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  Aquarium-Einstellungen</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  Eigene Musik</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  Eigener Hintergrund</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Beenden</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>Aquarium-Einstellungen - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>Wellenrauschen</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>Anzahl der Blasen</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 Blase</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>%1 Blasen</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>Wellen-</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>rauschen</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>Blasen-</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>anzahl</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>Lichtfarbe</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>Ansichten des Beckens</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>Die Farbe des Lichts wählen</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>Feste Farbe</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>Farbe allmählich wechseln</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>Vordergrundfarben sperren</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>Wasser zeigen</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>Lichter zeigen</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>Boden zeigen</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>Hintergrundfarben sperren</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>Ansicht automatisch wechseln</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nah</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Hintergrundbild %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>Eigener Hintergrund - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>Eigene Bilder</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Ein Bild</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>Intervall in Sekunden</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>Pfad der Hintergrundbilder</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>Aquarium-Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>Aquarium-Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>Alle Aquarium-Hintergründe entfernen</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>Eigene Musik - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>Eigene Musik</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Ein Titel</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Alle Titel</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>Musikliste</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>Dateiarten</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>Warten auf Antwort des Ordners …</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>Der Ordner kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>Fisch-Einstellungen - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dazu</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>Fisch hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>Fisch löschen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>Alle Fische zufällig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>Alle Fische entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>Summe:50  (Max:50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>Summe: %1   (Max:50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Unbekannter Fehler (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlt
Speicher oder es fehlen Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der Speicher reichte nicht aus, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil andere DDE-Transaktionen
gerade verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateiendung ist
kein Programm zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene dynamische Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>Das Programm xdg-open, das Links im Browser des Desktops öffnet,
wurde nicht gefunden. Es gehört zum Paket xdg-utils.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Der Link kann nicht geöffnet werden:</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Vornarium-Bildschirmschoner</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>Das Aquarium starten</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>Wenn die Sitzung so lange ruht:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>Minuten Leerlauf</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>Mit meiner Sitzung starten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>Die Zeit konnte nicht gespeichert werden (siehe die Meldungen auf der Standardfehlerausgabe).</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>Der Autostart-Eintrag kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>Der Autostart-Eintrag kann nicht entfernt werden: </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>Hier ist keine Vorschau möglich.</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>Die Vorschau konnte nicht gezeigt werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(siehe --help)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>Option &apos;%1&apos; braucht eine Fenster-ID</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; ist keine Fenster-ID</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>Option &apos;%1&apos; braucht eine Pause in Mikrosekunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; ist keine Pause in Mikrosekunden (0 bis %2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>Option &apos;%1&apos; braucht eine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; ist kein Startwert (0 bis 4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>Option &apos;%1&apos; braucht eine Leerlaufzeit in Sekunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; ist keine Leerlaufzeit in Sekunden (1 bis %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver lässt sich nicht mit --wallpaper verbinden</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver lässt sich nicht mit --root oder --window-id verbinden</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after gehört zu --saver</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; lässt sich nicht mit &apos;%1&apos; verbinden</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; ist keine Fenster-ID</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>die Option &apos;--seed&apos; gilt nur für die Bildschirmschoner-Modi</translation>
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
        <translation>Aufruf: vornarium [OPTION]
Ein animiertes 3D-Aquarium, das den ganzen Bildschirm füllt. Ohne Optionen
bedeckt es den Bildschirm; Escape beendet es, ein Rechtsklick öffnet sein Menü,
F1 zeigt oder verbirgt die Titel.

Bildschirmschoner-Modus (zeichnet in ein vorhandenes Fenster, zeigt kein Menü,
speichert nichts):
  --root              in das Wurzelfenster zeichnen
  --window-id ID      in das X-Fenster ID zeichnen (dezimal oder 0x-hex);
                      XSCREENSAVER_WINDOW in der Umgebung bedeutet dasselbe
  --seed N            die Fische mit N (0 bis 4294967295) starten statt mit
                      der Uhrzeit und dem Monitor: gleiches N, gleiche Bilder

Leerlaufwächter (im Hintergrund einer Sitzung; zeigt das Aquarium auf jedem
Bildschirm, sobald die Sitzung ruht, und verbirgt es bei der ersten Taste oder
Bewegung):
  --saver             auf Leerlauf warten; der Sperrbildschirm des Desktops
                      bleibt zuständig
  --saver-after SEKUNDEN
                      die Leerlaufzeit für diesen Lauf (1 bis 86400; sonst die
                      gespeicherte Einstellung oder 10 Minuten)

Einstellungen des Bildschirmschoners:
  --saver-preview     die Becken des Bildschirmschoners sofort, bis zur
                      nächsten Eingabe
  --saver-settings    das Einstellungsfenster des Bildschirmschoners

Hintergrundbild-Modus (ein Becken je Monitor hinter allen Fenstern, stumm,
speichert nichts):
  --wallpaper         der Desktop-Hintergrund (X11 oder Wayland mit dem
                      Protokoll wlr-layer-shell: sway, Hyprland, KDE Plasma)

Jeder Modus:
  --fps               Bildrate und CPU-Last in einer Ecke zeigen
  --delay MIKROSEKUNDEN
                      die Zeit zwischen zwei Bildern (0 bis 1000000; 20000,
                      beim Hintergrundbild 40000, sofern seine Einstellung
                      nichts anderes sagt)

  -h, --help          diese Hilfe zeigen und beenden
      --version       die Version zeigen und beenden

Die Einstellungen liegen in $XDG_CONFIG_HOME/vornarium/ (siehe vornarium(6)).
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>Musikdatei zum Hinzufügen wählen</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Musikdateien</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>Bild zum Hinzufügen wählen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>Einen Fisch anklicken, um seine Art zu wählen, dann:</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>Dazu:  die Schaltfläche Dazu, ein Doppelklick oder die Taste A</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>Löschen:  die Schaltfläche Löschen, ein rechter Doppelklick oder D</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>Zufall:  die Schaltfläche Zufall oder die Taste R</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>Leeren:  die Schaltfläche Leeren oder die Taste C</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>Höchstens 50 Fische schwimmen im Aquarium.</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>Abendrot-Clown</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>Paletten-Doktor</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>Neonstreifen</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>Leopard</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>Feuerverlauf</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>Silberspiegel</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>Streifen-Kaiserfisch</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelisch</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>Gefleckter Kugelfisch</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Falterfisch</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>Smaragdbarbe</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>Königs-Zweifarb</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>Koi</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>Blaustreifen</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>Glasgeist</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 Fisch</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 Fische</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>Fischarten</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>Leerlaufzeit vom Leerlaufmonitor von GNOME (org.gnome.Mutter.IdleMonitor).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>Leerlaufzeit vom Wayland-Compositor (ext-idle-notify-v1).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>Leerlaufzeit vom Wayland-Compositor (org_kde_kwin_idle).</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>Leerlaufzeit vom X-Server (MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>Keine Leerlaufquelle: Der Compositor hat weder ext-idle-notify-v1 noch org_kde_kwin_idle, und der Leerlaufmonitor von GNOME läuft nicht.</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>Keine Leerlaufquelle: Unter WAYLAND_DISPLAY antwortet kein Wayland-Compositor.</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>Keine Leerlaufquelle: Dem X-Server fehlt die Erweiterung MIT-SCREEN-SAVER.</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Keine Leerlaufquelle: Diese Sitzung hat keine Anzeige (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>Der temporäre Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>Die Wahl des Pixelformats ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>Das Setzen des Pixelformats ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>FEHLER IN DER GRÖSSE DES RASTERS</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
Dieser Name enthält einen Zeilenumbruch, den die Musikliste nicht speichern kann.</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>Bitte einen Eintrag der Musikliste auswählen!</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Vornarium 1.0</source>
        <translation>Vornarium 1.0</translation>
    </message>
    <message>
        <source>[Right Click]: Toolbar popup</source>
        <translation>[Rechtsklick]: Menü</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]: Beenden</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)Fehler beim Laden des Bildes.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>Die höchste Zahl an Hintergründen ist: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium kann seine Einstellungen nicht in %1 speichern (%2).
Das Aquarium läuft mit den vorhandenen Einstellungen weiter; Änderungen gelten nur bis zum Beenden.</translation>
    </message>
</context>
</TS>
