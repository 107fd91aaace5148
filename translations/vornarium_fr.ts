<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  Gérer les poissons</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  Réglages de l&apos;aquarium</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  Musique personnelle</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  Fond personnel</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Quitter</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>Réglages de l&apos;aquarium - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>Bruit des vagues</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>Nombre de bulles</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Brume</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 bulle</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>%1 bulles</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>Bruit des</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>vagues</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>de bulles</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>vues de l&apos;aquarium</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>Choisir la couleur de la lumière</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>Couleur fixe</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>Couleur changeante</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>Bloquer le premier plan</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>Montrer l&apos;eau</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>Montrer les lumières</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>Montrer le sol</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>Couleur en fondu</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>Couleur en fondu</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>Bloquer le fond</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>Changer de vue tout seul</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Loin</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Près</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Image de fond %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>Fond personnel - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>Mes images</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Une seule</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>Délai en secondes</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>Emplacement des fonds</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>Ajouter un fond d&apos;aquarium</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>Retirer le fond d&apos;aquarium</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>Retirer tous les fonds d&apos;aquarium</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>Musique personnelle - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>Ma musique</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Marche/Arrêt</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Un seul titre</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Tous les titres</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>Liste de musique</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>Types de fichier</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>En attente de la réponse du dossier…</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>Le dossier ne peut pas être lu pour l’instant.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>Réglages des poissons - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>Ajouter un poisson</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Enlever</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>Enlever un poisson</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>Tous les poissons au hasard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>Enlever tous les poissons</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>Total : 50  (max. 50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>Total : %1   (max. 50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s&apos;est produite.</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé
l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire n&apos;a pas suffi pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide
(.EXE non Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s&apos;est produite. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir car la demande a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir car d&apos;autres transactions DDE
étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée
à l&apos;extension de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque dynamique indiquée est introuvable.</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>Le programme xdg-open, qui ouvre les liens dans le navigateur du bureau,
est introuvable. Il fait partie du paquet xdg-utils.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Impossible d&apos;ouvrir le lien :</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Économiseur d&apos;écran Vornarium</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>Lancer l&apos;aquarium</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>Après une inactivité de la session de</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>Minutes d&apos;inactivité</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>Démarrer avec ma session</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>Le délai n&apos;a pas pu être enregistré (voir les messages sur la sortie d&apos;erreur).</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>Impossible d&apos;écrire l&apos;entrée de démarrage automatique : </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>Impossible de supprimer l&apos;entrée de démarrage automatique : </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>Aucun aperçu n&apos;est possible ici.</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>L&apos;aperçu n&apos;a pas pu être affiché.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(voir --help)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>l&apos;option &apos;%1&apos; demande un identifiant de fenêtre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; n&apos;est pas un identifiant de fenêtre</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>l&apos;option &apos;%1&apos; demande un délai en microsecondes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; n&apos;est pas un délai en microsecondes (0 à %2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>l&apos;option &apos;%1&apos; demande un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; n&apos;est pas une graine (0 à 4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>l&apos;option &apos;%1&apos; demande un délai d&apos;inactivité en secondes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; n&apos;est pas un délai d&apos;inactivité en secondes (1 à %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver ne peut pas aller avec --wallpaper</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver ne peut pas aller avec --root ni --window-id</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after va avec --saver</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; ne peut pas aller avec &apos;%1&apos;</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; n&apos;est pas un identifiant de fenêtre</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>l&apos;option &apos;--seed&apos; est réservée aux modes économiseur d&apos;écran</translation>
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
        <translation>Utilisation : vornarium [OPTION]
Un aquarium 3D animé en plein écran. Sans option, il couvre l&apos;écran ;
Échap le ferme, un clic droit ouvre son menu, F1 affiche ou masque les titres.

Mode économiseur d&apos;écran (dessine dans une fenêtre existante, sans menu,
n&apos;enregistre rien) :
  --root              dessiner dans la fenêtre racine
  --window-id ID      dessiner dans la fenêtre X ID (décimal ou 0x-hexa) ;
                      XSCREENSAVER_WINDOW dans l&apos;environnement fait de même
  --seed N            lancer les poissons à partir de N (0 à 4294967295) au
                      lieu de l&apos;heure et de l&apos;écran : même N, mêmes images

Veille (en arrière-plan d&apos;une session ; montre l&apos;aquarium sur chaque écran dès
que la session est inactive, le cache à la première touche ou au premier
mouvement) :
  --saver             attendre l&apos;inactivité ; l&apos;écran de verrouillage du bureau
                      reste maître
  --saver-after SECONDES
                      le délai d&apos;inactivité pour cette session (1 à 86400 ;
                      sinon le réglage enregistré, ou 10 minutes)

Réglages de l&apos;économiseur d&apos;écran :
  --saver-preview     les aquariums de l&apos;économiseur tout de suite, jusqu&apos;à la
                      prochaine action
  --saver-settings    la fenêtre des réglages de l&apos;économiseur d&apos;écran

Mode fond d&apos;écran (un aquarium par écran derrière toutes les fenêtres,
silencieux, n&apos;enregistre rien) :
  --wallpaper         le fond du bureau (X11, ou Wayland avec le protocole
                      wlr-layer-shell : sway, Hyprland, KDE Plasma)

Tous les modes :
  --fps               afficher la fréquence d&apos;images et la charge du processeur
                      dans un coin
  --delay MICROSECONDES
                      le temps entre deux images (0 à 1000000 ; 20000, ou
                      40000 pour le fond d&apos;écran sauf si son réglage dit autre
                      chose)

  -h, --help          afficher cette aide et quitter
      --version       afficher la version et quitter

Les réglages sont dans $XDG_CONFIG_HOME/vornarium/ (voir vornarium(6)).
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>Choisir un fichier de musique à ajouter</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Fichiers de musique</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>Choisir une image à ajouter</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>Cliquez sur un poisson pour choisir son espèce, puis :</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>Ajouter :  le bouton Ajouter, un double clic ou la touche A</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>Enlever :  le bouton Enlever, un double clic droit ou la touche D</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>Hasard :  le bouton Hasard ou la touche R</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>Vider :  le bouton Vider ou la touche C</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>50 poissons au plus nagent dans l&apos;aquarium.</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>Clown couchant</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>Chirurgien bleu</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>Rayure néon</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>Léopard</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>Dégradé de feu</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>Miroir d&apos;argent</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>Ange rayé</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>Poisson-globe tacheté</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Papillon</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>Barbu émeraude</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>Bicolore royal</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>Koï</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>Ligné de bleu</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>Fantôme de verre</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 poisson</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 poissons</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>Espèces de poissons</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>Inactivité fournie par le moniteur d&apos;inactivité de GNOME (org.gnome.Mutter.IdleMonitor).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>Inactivité fournie par le compositeur Wayland (ext-idle-notify-v1).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>Inactivité fournie par le compositeur Wayland (org_kde_kwin_idle).</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>Inactivité fournie par le serveur X (MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>Aucune source d&apos;inactivité : le compositeur n&apos;a ni ext-idle-notify-v1 ni org_kde_kwin_idle, et le moniteur d&apos;inactivité de GNOME ne tourne pas.</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>Aucune source d&apos;inactivité : aucun compositeur Wayland ne répond à WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>Aucune source d&apos;inactivité : le serveur X n&apos;a pas l&apos;extension MIT-SCREEN-SAVER.</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Aucune source d&apos;inactivité : cette session n&apos;a pas d&apos;affichage (ni WAYLAND_DISPLAY ni DISPLAY n&apos;est défini).</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>Dossier temporaire introuvable.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>Le choix du format de pixel a échoué</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>La définition du format de pixel a échoué</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>ERREUR DE TAILLE DE LA GRILLE</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
Ce nom contient un saut de ligne, que la liste de musique ne peut pas garder.</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>Veuillez choisir un élément de la liste de musique !</translation>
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
        <translation>[Clic droit] : menu</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[Échap] : quitter</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)erreur de chargement de l&apos;image.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>Le nombre maximal de fonds est : %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium ne peut pas enregistrer ses réglages dans %1 (%2).
L’aquarium continue avec les réglages qu’il a ; les changements faits maintenant durent jusqu’à sa fermeture.</translation>
    </message>
</context>
</TS>
