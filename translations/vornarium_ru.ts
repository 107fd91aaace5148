<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  Добавить/удалить рыб</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  Настройки аквариума</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  Своя музыка</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  Свой фон</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Выход</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>Настройки аквариума - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>Шум волн</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>Количество пузырей</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 пузырёк</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>Пузырьков: %1</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>Шум </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>волн</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>Число </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>пузырей</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>Цвет света</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>виды аквариума</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>Выберите цвет света</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>Один цвет</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>Смена цвета</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>Закрепить текущий цвет</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>Показывать воду</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>Показывать лучи</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>Показывать дно</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>Плавный цвет</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>Плавный цвет</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>Закрепить цвета фона</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>Менять вид автоматически</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Право</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Даль</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Ближе</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Фоновое изображение %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>Свой фон - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>Свои картинки</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Одна</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Случайно </translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>S</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>Интервал в секундах</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Фоны</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>Путь к фону</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>Добавить фон аквариума</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>Удалить фон аквариума</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>Удалить все фоны аквариума</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>Своя музыка - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>Своя музыка</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Один трек</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Все треки</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>Наугад </translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>Список композиций</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>Ожидание ответа папки…</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>Папку сейчас невозможно прочитать.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>Настройки рыб - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>Добавить рыбу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>Удалить рыбу</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Наугад</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>Случайный набор рыб</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>Убрать всех рыб</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>Всего: 50  (макс. 50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>Всего: %1   (макс. 50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Произошла неизвестная ошибка (%1).</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операционной системе не хватает
памяти или ресурсов.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указанный файл не найден.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указанный путь не найден.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операционная система запретила
доступ к указанному файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Недостаточно памяти для завершения операции.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Недопустимый файл .EXE
(не Win32 .EXE или ошибка в образе .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Произошло нарушение совместного доступа. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Сопоставление имени файла
неполно или недопустимо.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не удалось завершить
транзакцию DDE: истекло время ожидания запроса.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Сбой транзакции DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не удалось завершить
транзакцию DDE, так как обрабатывались
другие транзакции DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Нет приложения, сопоставленного
с указанным расширением имени файла.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указанная динамическая библиотека не найдена.</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>Программа xdg-open, которая открывает ссылки в браузере рабочего стола,
не найдена. Она входит в пакет xdg-utils.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Не удалось открыть ссылку:</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Заставка Vornarium</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>Запускать аквариум</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>После простоя сеанса в течение</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>Минуты простоя</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>Запускать вместе с сеансом</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>Не удалось сохранить время (см. сообщения в стандартном потоке ошибок).</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>Не удалось записать элемент автозапуска: </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>Не удалось удалить элемент автозапуска: </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>Предварительный просмотр здесь недоступен.</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>Не удалось показать предварительный просмотр.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(см. --help)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>параметру &apos;%1&apos; нужен идентификатор окна</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; — не идентификатор окна</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>параметру &apos;%1&apos; нужна задержка в микросекундах</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; — не задержка в микросекундах (от 0 до %2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>параметру &apos;%1&apos; нужно число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; — не начальное число (от 0 до 4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>параметру &apos;%1&apos; нужно время простоя в секундах</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; — не время простоя в секундах (от 1 до %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver нельзя сочетать с --wallpaper</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver нельзя сочетать с --root или --window-id</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after используется вместе с --saver</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; нельзя сочетать с &apos;%1&apos;</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; — не идентификатор окна</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>параметр &apos;--seed&apos; — только для режимов заставки</translation>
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
        <translation>Использование: vornarium [ПАРАМЕТР]
Анимированный трёхмерный аквариум во весь экран. Без параметров занимает весь
экран; Escape завершает его, правый щелчок открывает меню, F1 показывает или
скрывает надписи.

Режим заставки (рисует в готовом окне, без меню, ничего не сохраняет):
  --root              рисовать в корневом окне
  --window-id ID      рисовать в окне X с номером ID (десятичным или 0x-hex);
                      XSCREENSAVER_WINDOW в окружении означает то же самое
  --seed N            начинать рыб с N (от 0 до 4294967295), а не от времени
                      и монитора: одно и то же N — одни и те же картины

Ожидание простоя (в фоне сеанса; показывает аквариум на всех экранах, когда
сеанс простаивает, и прячет его при первом нажатии клавиши или движении):
  --saver             ждать простоя; экраном блокировки по-прежнему
                      управляет рабочий стол
  --saver-after SECONDS
                      время простоя для этого запуска (от 1 до 86400; иначе
                      сохранённая настройка или 10 минут)

Настройки заставки:
  --saver-preview     сразу показать аквариумы заставки до следующего ввода
  --saver-settings    окно настроек заставки

Режим обоев (аквариум на каждом мониторе позади всех окон, без звука, ничего
не сохраняет):
  --wallpaper         фон рабочего стола (X11 или Wayland с протоколом
                      wlr-layer-shell: sway, Hyprland, KDE Plasma)

Все режимы:
  --fps               показывать частоту кадров и загрузку процессора в углу
  --delay MICROSECONDS
                      время между двумя кадрами (от 0 до 1000000; 20000,
                      для обоев 40000, если в их настройке не указано иное)

  -h, --help          показать эту справку и выйти
      --version       показать версию и выйти

Настройки хранятся в $XDG_CONFIG_HOME/vornarium/ (см. vornarium(6)).
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>Выберите музыкальный файл</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Музыкальные файлы</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>Щёлкните рыбу, чтобы выбрать вид, затем:</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>Добавить:  кнопка «Ещё», двойной щелчок или A</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>Удалить:  кнопка «Удалить», правый двойной щелчок или D</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>Случайный набор:  кнопка «Наугад» или R</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>Очистить:  кнопка «Сброс» или C</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>В аквариуме плавает не больше 50 рыб.</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>Закатный клоун</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>Королевский хирург</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>Неоновая полоска</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>Леопард</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>Огненный градиент</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>Серебряное зеркало</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>Полосатый ангел</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Психоделик</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>Пятнистый фугу</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Бабочка</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>Изумрудный барбус</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>Королевский двухцветный</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>Кои</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>Синеполосый</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>Стеклянный призрак</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 рыба</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>Рыб: %1</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>Виды рыб</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>Время простоя от монитора простоя GNOME (org.gnome.Mutter.IdleMonitor).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>Время простоя от композитора Wayland (ext-idle-notify-v1).</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>Время простоя от композитора Wayland (org_kde_kwin_idle).</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>Время простоя от X-сервера (MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>Нет источника простоя: у композитора нет ни ext-idle-notify-v1, ни org_kde_kwin_idle, а монитор простоя GNOME не запущен.</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>Нет источника простоя: по WAYLAND_DISPLAY не отвечает ни один композитор Wayland.</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>Нет источника простоя: у X-сервера нет расширения MIT-SCREEN-SAVER.</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Нет источника простоя: у этого сеанса нет дисплея (не заданы ни WAYLAND_DISPLAY, ни DISPLAY).</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>Не найдена папка для временных файлов.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>Не удалось выбрать формат пикселей</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>Не удалось установить формат пикселей</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>ОШИБКА РАЗМЕРА КАРТЫ</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
В этом имени есть перевод строки, который список музыки не может сохранить.</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>Выберите композицию в списке!</translation>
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
        <translation>[Правый щелчок]: меню</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]: выход</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)ошибка загрузки изображения.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... и ещё %1.</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>Максимальное число фонов: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium не может сохранить настройки в %1 (%2).
Аквариум работает с текущими настройками; изменения, сделанные сейчас, действуют до его закрытия.</translation>
    </message>
</context>
</TS>
