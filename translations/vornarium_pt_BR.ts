<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  Gerenciar peixes</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  Ajustes do aquário</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  Música personalizada</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  Fundo personalizado</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Sair</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>Configurações do aquário - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>Som das ondas</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>Quantidade de bolhas</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Névoa</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 bolha</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>%1 bolhas</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>Som das </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ondas</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>Qtd. de </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>bolhas</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>Cor da luz</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>vistas do aquário</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>Escolha a cor da luz</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>Cor fixa</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>Cor automática</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>Fixar as cores da frente</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>Mostrar a água</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>Mostrar as luzes</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>Mostrar o terreno</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>Cor gradual</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>Cor gradual</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>Fixar as cores do fundo</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>Vista automática</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Longe</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Perto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Imagem de fundo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>Fundo personalizado - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>Minhas imagens</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Uma só</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Aleatório </translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>Intervalo em segundos</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fundos</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>Local dos fundos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>Adicionar fundo do aquário</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>Remover fundo do aquário</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>Remover todos os fundos do aquário</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>Música personalizada - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>Minhas músicas</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Só uma</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Acaso </translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>Lista de músicas</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>Aguardando a resposta da pasta...</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>A pasta não pode ser lida agora.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>Configurações dos peixes - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>Adicionar peixe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>Excluir peixe</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>Sortear todos os peixes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>Remover todos os peixes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>Total: 50  (Máx.: 50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>Total: %1   (Máx.: 50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operacional está sem
memória ou recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O arquivo especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operacional negou
o acesso ao arquivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido
(não é um .EXE Win32 ou há erro na imagem .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de compartilhamento. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do nome de arquivo está
incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>A transação DDE não pôde
ser concluída porque a solicitação expirou.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>A transação DDE não pôde
ser concluída porque outras transações DDE
estavam sendo processadas.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado
à extensão de arquivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico especificada não foi encontrada.</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>O programa xdg-open, que abre links no navegador da área de trabalho,
não foi encontrado. Ele vem no pacote xdg-utils.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Não foi possível abrir o link:</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Protetor de tela Vornarium</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>Iniciar o aquário</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>Depois que a sessão ficar ociosa por</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>Minutos de inatividade</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>Iniciar com a minha sessão</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>Não foi possível salvar o tempo (veja as mensagens na saída de erro padrão).</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>Não foi possível gravar a entrada de início automático: </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>Não foi possível remover a entrada de início automático: </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>Não há pré-visualização disponível aqui.</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>Não foi possível mostrar a pré-visualização.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(tente --help)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>a opção &apos;%1&apos; precisa de um id de janela</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; não é um id de janela</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>a opção &apos;%1&apos; precisa de um intervalo em microssegundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; não é um intervalo em microssegundos (0 a %2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>a opção &apos;%1&apos; precisa de um número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; não é uma semente (0 a 4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>a opção &apos;%1&apos; precisa de um tempo de inatividade em segundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; não é um tempo de inatividade em segundos (1 a %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver não pode ser combinado com --wallpaper</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver não pode ser combinado com --root ou --window-id</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after é usado com --saver</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; não pode ser combinado com &apos;%1&apos;</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; não é um id de janela</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>a opção &apos;--seed&apos; é para os modos de protetor de tela</translation>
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
        <translation>Uso: vornarium [OPÇÃO]
Um aquário 3D animado em tela cheia. Sem opções, ele cobre a tela;
Esc o encerra, o clique direito abre o menu, F1 mostra ou esconde os títulos.

Modo protetor de tela (desenha numa janela existente, sem menu, não salva nada):
  --root              desenha na janela raiz
  --window-id ID      desenha na janela X de número ID (decimal ou hex 0x);
                      XSCREENSAVER_WINDOW no ambiente tem o mesmo efeito
  --seed N            começa os peixes a partir de N (0 a 4294967295) em vez
                      da hora e do monitor: o mesmo N, as mesmas imagens

Vigia de inatividade (no fundo de uma sessão; mostra o aquário em todas as
telas quando a sessão fica ociosa e o esconde na primeira tecla ou movimento):
  --saver             vigia a inatividade; a tela de bloqueio continua no comando
  --saver-after SECONDS
                      o tempo de inatividade desta execução (1 a 86400; senão
                      a configuração salva ou 10 minutos)

Configurações do protetor de tela:
  --saver-preview     os aquários do protetor de tela já, até a próxima entrada
  --saver-settings    a janela de configurações do protetor de tela

Modo papel de parede (um aquário por monitor atrás das janelas, mudo, não salva):
  --wallpaper         o fundo da área de trabalho (X11, ou Wayland com o
                      protocolo wlr-layer-shell: sway, Hyprland, KDE Plasma)

Todos os modos:
  --fps               mostra a taxa de quadros e o uso da CPU num canto
  --delay MICROSECONDS
                      o tempo entre dois quadros (0 a 1000000; 20000, o papel
                      de parede 40000, a menos que a configuração diga outro)

  -h, --help          mostra esta ajuda e sai
      --version       mostra a versão e sai

As configurações ficam em $XDG_CONFIG_HOME/vornarium/ (veja vornarium(6)).
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>Escolha um arquivo de música para adicionar</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Arquivos de música</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>Escolha uma imagem para adicionar</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>Clique em um peixe para escolher a espécie e depois:</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>Adicionar:  o botão Mais, um clique duplo ou a tecla A</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>Excluir:  o botão Excluir, um clique duplo direito ou a tecla D</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>Aleatório:  o botão Aleatório ou a tecla R</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>Limpar:  o botão Limpar ou a tecla C</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>No máximo 50 peixes nadam no aquário.</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>Palhaço-pôr-do-sol</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>Cirurgião-real</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>Listra neon</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>Leopardo</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>Degradê de fogo</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>Espelho prateado</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>Anjo listrado</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psicodélico</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>Baiacu pintado</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Borboleta</translation>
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
        <translation>Carpa koi</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>Linhas azuis</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>Peixe-fantasma</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 peixe</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 peixes</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>Espécies de peixes</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>Tempo de inatividade do monitor de inatividade do GNOME (org.gnome.Mutter.IdleMonitor).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>Tempo de inatividade do compositor Wayland (ext-idle-notify-v1).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>Tempo de inatividade do compositor Wayland (org_kde_kwin_idle).</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>Tempo de inatividade do servidor X (MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>Nenhuma fonte de inatividade: o compositor não tem ext-idle-notify-v1 nem org_kde_kwin_idle, e o monitor de inatividade do GNOME não está em execução.</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>Nenhuma fonte de inatividade: nenhum compositor Wayland responde em WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>Nenhuma fonte de inatividade: o servidor X não tem a extensão MIT-SCREEN-SAVER.</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Nenhuma fonte de inatividade: esta sessão não tem tela (nem WAYLAND_DISPLAY nem DISPLAY estão definidos).</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>Erro ao encontrar a pasta temporária.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>Falha ao escolher o formato de pixel</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>Falha ao definir o formato de pixel</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>ERRO NO TAMANHO DO MAPA</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
Este nome contém uma quebra de linha, que a lista de músicas não consegue guardar.</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>Selecione um item da lista de músicas!</translation>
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
        <translation>[Clique direito]: menu</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]: Sair</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)erro ao carregar a imagem.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>O número máximo de fundos é: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>O Vornarium não consegue salvar as configurações em %1 (%2).
O aquário continua com as configurações que tem; as mudanças feitas agora valem até ele ser fechado.</translation>
    </message>
</context>
</TS>
