<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  Aggiungi/togli pesci</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  Impostazioni acquario</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  Musica propria</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  Sfondo proprio</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Esci</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>Impostazioni acquario - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>Suono delle onde</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>Numero di bolle</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 bolla</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>%1 bolle</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>onde</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>bolle</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>Colore della luce</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>viste dell&apos;acquario</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>Scegli il colore della luce</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>Colore fisso</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>Colore sfumato</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>Blocca i colori in primo piano</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>Mostra l&apos;acqua</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>Mostra le luci</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>Mostra il fondale</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>Blocca i colori di sfondo</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>Cambia vista da sé</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sin.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Des.</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lontano</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Vicino</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Immagine di sfondo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>Sfondo proprio - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>Mie immagini</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Una sola</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Togli tutte</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>Intervallo in secondi</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Sfondi</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>Percorso degli sfondi</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>Aggiungi uno sfondo dell&apos;acquario</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>Togli lo sfondo dell&apos;acquario</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>Togli tutti gli sfondi dell&apos;acquario</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>Musica propria - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>Mia musica</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Sì/No</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Ripeti uno</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Ripeti tutti</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Togli tutti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>Elenco musica</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>In attesa che la cartella risponda...</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>La cartella non può essere letta ora.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>Impostazioni pesci - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Metti</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>Aggiungi un pesce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>Togli un pesce</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>Tutti i pesci a caso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>Togli tutti i pesci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>Totale:50  (Max:50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>Totale: %1   (Max:50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Il sistema operativo ha esaurito
la memoria o le risorse.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Il file indicato non è stato trovato.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Il percorso indicato non è stato trovato.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Il sistema operativo ha negato
l&apos;accesso al file indicato.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La memoria non è bastata per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido
(.EXE non Win32 o errore nell&apos;immagine .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Si è verificata una violazione di condivisione. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associazione del nome di file è
incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transazione DDE non è stata
completata perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transazione DDE non è stata
completata perché altre transazioni DDE
erano in corso.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
all&apos;estensione di file indicata.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La libreria dinamica indicata non è stata trovata.</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>Il programma xdg-open, che apre i collegamenti nel browser del desktop,
non è stato trovato. Fa parte del pacchetto xdg-utils.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Impossibile aprire il collegamento:</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Salvaschermo Vornarium</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>Avvia l&apos;acquario</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>Dopo un&apos;inattività della sessione di</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>Minuti di inattività</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>Avvia con la mia sessione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>Impossibile salvare il tempo (vedere i messaggi sullo standard error).</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>Impossibile scrivere la voce di avvio automatico: </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>Impossibile togliere la voce di avvio automatico: </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>Qui non è disponibile un&apos;anteprima.</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>Impossibile mostrare l&apos;anteprima.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(provare --help)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un identificativo di finestra</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; non è un identificativo di finestra</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede una pausa in microsecondi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; non è una pausa in microsecondi (da 0 a %2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un numero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; non è un seme (da 0 a 4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un tempo di inattività in secondi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; non è un tempo di inattività in secondi (da 1 a %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver non si può combinare con --wallpaper</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver non si può combinare con --root o --window-id</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after va con --saver</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; non si può combinare con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; non è un identificativo di finestra</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>l&apos;opzione &apos;--seed&apos; è per le modalità salvaschermo</translation>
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
        <translation>Uso: vornarium [OPZIONE]
Un acquario 3D animato a schermo intero. Senza opzioni copre lo schermo;
Esc lo chiude, un clic destro apre il suo menu, F1 mostra o nasconde i titoli.

Modalità salvaschermo (disegna in una finestra esistente, senza menu, non salva
nulla):
  --root              disegnare nella finestra radice
  --window-id ID      disegnare nella finestra X ID (decimale o 0x-esadecimale);
                      XSCREENSAVER_WINDOW nell&apos;ambiente significa lo stesso
  --seed N            far partire i pesci da N (da 0 a 4294967295) invece che
                      dall&apos;ora e dal monitor: stesso N, stesse immagini

Sorveglianza dell&apos;inattività (in sottofondo in una sessione; mostra l&apos;acquario
su ogni schermo quando la sessione è inattiva e lo nasconde al primo tasto o
movimento):
  --saver             attendere l&apos;inattività; la schermata di blocco del desktop
                      resta al comando
  --saver-after SECONDI
                      il tempo di inattività per questa esecuzione (da 1 a
                      86400; altrimenti l&apos;impostazione salvata o 10 minuti)

Impostazioni del salvaschermo:
  --saver-preview     gli acquari del salvaschermo subito, fino alla prossima
                      azione
  --saver-settings    la finestra delle impostazioni del salvaschermo

Modalità sfondo (un acquario per monitor dietro tutte le finestre, in silenzio,
non salva nulla):
  --wallpaper         lo sfondo del desktop (X11, o Wayland con il protocollo
                      wlr-layer-shell: sway, Hyprland, KDE Plasma)

Tutte le modalità:
  --fps               mostrare la frequenza dei fotogrammi e il carico della CPU
                      in un angolo
  --delay MICROSECONDI
                      il tempo tra due fotogrammi (da 0 a 1000000; 20000, o
                      40000 per lo sfondo se la sua impostazione non dice
                      altro)

  -h, --help          mostrare questo aiuto e uscire
      --version       mostrare la versione e uscire

Le impostazioni sono in $XDG_CONFIG_HOME/vornarium/ (vedere vornarium(6)).
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>Scegli un file musicale da aggiungere</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>File musicali</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>Scegli un&apos;immagine da aggiungere</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>Fai clic su un pesce per sceglierne la specie, poi:</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>Metti:  il pulsante Metti, un doppio clic o il tasto A</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>Togli:  il pulsante Togli, un doppio clic destro o il tasto D</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>Caso:  il pulsante Caso o il tasto R</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>Svuota:  il pulsante Svuota o il tasto C</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>Nell&apos;acquario nuotano al massimo 50 pesci.</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>Pagliaccio tramonto</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>Chirurgo reale</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>Striscia neon</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>Leopardo</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>Sfumatura di fuoco</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>Specchio d&apos;argento</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>Angelo striato</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psichedelico</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>Pesce palla maculato</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Farfalla</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>Barbo smeraldo</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>Bicolore reale</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>Koi</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>Righe blu</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>Fantasma di vetro</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 pesce</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 pesci</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>Specie di pesci</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>Inattività dal monitor di inattività di GNOME (org.gnome.Mutter.IdleMonitor).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>Inattività dal compositor Wayland (ext-idle-notify-v1).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>Inattività dal compositor Wayland (org_kde_kwin_idle).</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>Inattività dal server X (MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>Nessuna fonte di inattività: il compositor non ha né ext-idle-notify-v1 né org_kde_kwin_idle, e il monitor di inattività di GNOME non è in esecuzione.</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>Nessuna fonte di inattività: nessun compositor Wayland risponde a WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>Nessuna fonte di inattività: al server X manca l&apos;estensione MIT-SCREEN-SAVER.</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Nessuna fonte di inattività: questa sessione non ha uno schermo (né WAYLAND_DISPLAY né DISPLAY è impostato).</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>Cartella temporanea non trovata.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>La scelta del formato dei pixel non è riuscita</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>L&apos;impostazione del formato dei pixel non è riuscita</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>ERRORE NELLA DIMENSIONE DELLA GRIGLIA</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
Questo nome contiene un a capo, che l&apos;elenco musica non può conservare.</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>Scegli una voce dall&apos;elenco musica!</translation>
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
        <translation>[Clic destro]: menu</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]: esci</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)errore nel caricamento dell&apos;immagine.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e altri %1.</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>Il numero massimo di sfondi è: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium non può salvare le impostazioni in %1 (%2).
L’acquario continua con le impostazioni attuali; le modifiche fatte ora durano fino alla chiusura.</translation>
    </message>
</context>
</TS>
