<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  Añadir/quitar peces</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  Ajustes del acuario</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  Música propia</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  Fondo propio</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Salir</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>Ajustes del acuario - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>Sonido de olas</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>Cantidad de burbujas</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 burbuja</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>%1 burbujas</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>de olas</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>Número de</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>burbujas</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>Color de la luz</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>vistas del acuario</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>Elegir el color de la luz</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>Color fijo</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>Color cambiante</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>Bloquear colores del frente</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>Mostrar el agua</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>Mostrar las luces</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>Mostrar el suelo</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>Color gradual</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>Color gradual</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>Bloquear colores del fondo</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>Cambiar de vista solo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lejos</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Imagen de fondo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>Fondo propio - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>Mis imágenes</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Repetir una</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todas</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>Intervalo en segundos</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>Ubicación de los fondos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>Añadir un fondo de acuario</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>Quitar el fondo de acuario</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>Quitar todos los fondos de acuario</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>Música propia - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>Mi música</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Sí/No</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Repetir una</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Repetir todas</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>Lista de música</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>Esperando a que la carpeta responda...</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>La carpeta no se puede leer ahora.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>Ajustes de los peces - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>Añadir un pez</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>Quitar un pez</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>Todos los peces al azar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>Quitar todos los peces</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>Total:50  (Máx.:50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>Total: %1   (Máx.:50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo se ha quedado
sin memoria o sin recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó
el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No hubo memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(.EXE no Win32 o error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo
es incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transacción DDE no se pudo
completar porque la solicitud caducó.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transacción DDE no se pudo
completar porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a la extensión de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca dinámica indicada.</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>No se encontró el programa xdg-open, que abre los enlaces en el navegador
del escritorio. Viene en el paquete xdg-utils.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>No se puede abrir el enlace:</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Salvapantallas Vornarium</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>Iniciar el acuario</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>Tras una inactividad de la sesión de</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>Minutos de inactividad</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>Iniciar con mi sesión</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>No se pudo guardar el tiempo (véanse los mensajes en la salida de error).</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>No se puede escribir la entrada de inicio automático: </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>No se puede quitar la entrada de inicio automático: </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>Aquí no hay vista previa disponible.</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>No se pudo mostrar la vista previa.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(pruebe --help)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>la opción &apos;%1&apos; necesita un identificador de ventana</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; no es un identificador de ventana</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>la opción &apos;%1&apos; necesita una pausa en microsegundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; no es una pausa en microsegundos (0 a %2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>la opción &apos;%1&apos; necesita un número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; no es una semilla (0 a 4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>la opción &apos;%1&apos; necesita un tiempo de inactividad en segundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; no es un tiempo de inactividad en segundos (1 a %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver no se puede combinar con --wallpaper</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver no se puede combinar con --root ni con --window-id</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after va con --saver</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; no se puede combinar con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; no es un identificador de ventana</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>la opción &apos;--seed&apos; es para los modos salvapantallas</translation>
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
        <translation>Uso: vornarium [OPCIÓN]
Un acuario 3D animado a pantalla completa. Sin opciones cubre la pantalla;
Escape lo cierra, un clic derecho abre su menú, F1 muestra u oculta los títulos.

Modo salvapantallas (dibuja en una ventana existente, sin menú, no guarda nada):
  --root              dibujar en la ventana raíz
  --window-id ID      dibujar en la ventana X ID (decimal o 0x-hex);
                      XSCREENSAVER_WINDOW en el entorno significa lo mismo
  --seed N            empezar los peces desde N (0 a 4294967295) en lugar de
                      la hora y el monitor: el mismo N, las mismas imágenes

Vigilante de inactividad (en segundo plano de una sesión; muestra el acuario en
cada pantalla cuando la sesión está inactiva y lo oculta con la primera tecla o
movimiento):
  --saver             esperar a la inactividad; la pantalla de bloqueo del
                      escritorio sigue al mando
  --saver-after SEGUNDOS
                      el tiempo de inactividad para esta ejecución (1 a 86400;
                      si no, el ajuste guardado o 10 minutos)

Ajustes del salvapantallas:
  --saver-preview     los acuarios del salvapantallas al momento, hasta la
                      siguiente acción
  --saver-settings    la ventana de ajustes del salvapantallas

Modo fondo de escritorio (un acuario por monitor detrás de todas las ventanas,
en silencio, no guarda nada):
  --wallpaper         el fondo del escritorio (X11, o Wayland con el protocolo
                      wlr-layer-shell: sway, Hyprland, KDE Plasma)

Todos los modos:
  --fps               mostrar la frecuencia de imágenes y la carga de la CPU en
                      una esquina
  --delay MICROSEGUNDOS
                      el tiempo entre dos imágenes (0 a 1000000; 20000, o 40000
                      para el fondo salvo que su ajuste diga otra cosa)

  -h, --help          mostrar esta ayuda y salir
      --version       mostrar la versión y salir

Los ajustes se guardan en $XDG_CONFIG_HOME/vornarium/ (véase vornarium(6)).
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>Elija un archivo de música para añadir</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Archivos de música</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>Elija una imagen para añadir</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>Haga clic en un pez para elegir su especie y luego:</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>Añadir:  el botón Añadir, un doble clic o la tecla A</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>Quitar:  el botón Quitar, un doble clic derecho o la tecla D</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>Azar:  el botón Azar o la tecla R</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>Vaciar:  el botón Vaciar o la tecla C</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>En el acuario nadan como mucho 50 peces.</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>Payaso ocaso</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>Cirujano real</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>Raya de neón</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>Leopardo</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>Degradado de fuego</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>Espejo de plata</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>Ángel rayado</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psicodélico</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>Pez globo moteado</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Mariposa</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>Barbo esmeralda</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>Bicolor real</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>Koi</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>Rayas azules</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>Fantasma de cristal</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 pez</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 peces</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>Especies de peces</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>Inactividad según el monitor de inactividad de GNOME (org.gnome.Mutter.IdleMonitor).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>Inactividad según el compositor Wayland (ext-idle-notify-v1).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>Inactividad según el compositor Wayland (org_kde_kwin_idle).</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>Inactividad según el servidor X (MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>Sin fuente de inactividad: el compositor no tiene ext-idle-notify-v1 ni org_kde_kwin_idle, y el monitor de inactividad de GNOME no está en marcha.</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>Sin fuente de inactividad: ningún compositor Wayland responde en WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>Sin fuente de inactividad: el servidor X no tiene la extensión MIT-SCREEN-SAVER.</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Sin fuente de inactividad: esta sesión no tiene pantalla (no están definidos ni WAYLAND_DISPLAY ni DISPLAY).</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>No se encontró la carpeta temporal.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>Falló la elección del formato de píxel</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>Falló el ajuste del formato de píxel</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>ERROR DE TAMAÑO DE LA CUADRÍCULA</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
Este nombre contiene un salto de línea, que la lista de música no puede guardar.</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>¡Elija un elemento de la lista de música!</translation>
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
        <translation>[Clic derecho]: menú</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]: salir</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)error al cargar la imagen.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>El número máximo de fondos es: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium no puede guardar su configuración en %1 (%2).
El acuario sigue con la configuración que tiene; los cambios hechos ahora duran hasta que se cierre.</translation>
    </message>
</context>
</TS>
