<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  魚の追加/削除</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  水槽の設定</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  カスタム音楽</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  カスタム背景</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  終了</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>水槽の設定 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>波の音</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>泡の数</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>泡 1 個</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>泡 %1 個</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>波の</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>泡の</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>光の色</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>水槽の視点</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>光の色を選択</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>固定色</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>色を自動で変える</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>前景色を固定</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>水を表示</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>光を表示</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>地面を表示</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>背景色を固定</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>視点を自動で切り替える</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>背景画像 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>カスタム背景 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>自分の画像を使う</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>1 枚のみ</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>ランダム </translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>間隔 (秒)</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>背景の場所</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>水槽の背景を追加</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>水槽の背景を削除</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>水槽の背景をすべて削除</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>カスタム音楽 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>自分の音楽を使う</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>再生モード</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>オン/オフ</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>1 曲リピート</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>全曲リピート</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>ランダム </translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>音楽を追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>音楽リスト</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>フォルダーの応答を待っています...</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>現在このフォルダーを読み込めません。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>魚の設定 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>魚を追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>魚を削除</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>すべての魚をランダムに</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>すべての魚を消去</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>合計: 50  (最大: 50)</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>合計: %1   (最大: 50)</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>不明なエラー (%1) が発生しました。</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>オペレーティング システムの
メモリまたはリソースが不足しています。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>指定されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>指定されたパスが見つかりません。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>オペレーティング システムが
指定されたファイルへのアクセスを拒否しました。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>操作を完了するのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE ファイルが無効です
(Win32 の .EXE ではないか、.EXE イメージにエラーがあります)。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>共有違反が発生しました。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>ファイル名の関連付けが
不完全か無効です。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>要求がタイムアウトしたため、
DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE トランザクションが失敗しました。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>ほかの DDE トランザクションを
処理中のため、DDE トランザクションを
完了できませんでした。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>指定されたファイル拡張子に
関連付けられたアプリケーションがありません。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>指定されたダイナミック リンク ライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>デスクトップのブラウザーでリンクを開くプログラム xdg-open が
見つかりません。xdg-utils パッケージに含まれています。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>ハイパーリンクを開けません:</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Vornarium スクリーンセーバー</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>水槽を表示する</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>操作がない状態が続いたら</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>アイドル時間 (分)</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>セッション開始時に起動</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>時間を保存できませんでした (標準エラー出力のメッセージを参照してください)。</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>自動起動エントリを書き込めません: </translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>自動起動エントリを削除できません: </translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>ここではプレビューを利用できません。</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>プレビューを表示できませんでした。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>(--help を参照)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>オプション &apos;%1&apos; にはウィンドウ ID が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; はウィンドウ ID ではありません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>オプション &apos;%1&apos; にはマイクロ秒単位の遅延が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; はマイクロ秒単位の遅延ではありません (0～%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>オプション &apos;%1&apos; には数値が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; はシード値ではありません (0～4294967295)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>オプション &apos;%1&apos; には秒単位のアイドル時間が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; は秒単位のアイドル時間ではありません (1～%2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver は --wallpaper と同時に使えません</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver は --root や --window-id と同時に使えません</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after は --saver と一緒に使います</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; は &apos;%1&apos; と同時に使えません</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW &apos;%1&apos; はウィンドウ ID ではありません</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>オプション &apos;--seed&apos; はスクリーンセーバーモード用です</translation>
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
        <translation>使い方: vornarium [オプション]
全画面で動く 3D の水槽です。オプションなしでは画面全体を覆います。
Esc で終了、右クリックでメニュー、F1 でタイトルの表示/非表示を切り替えます。

スクリーンセーバーモード (既存のウィンドウに描画、メニューなし、何も保存しない):
  --root              ルートウィンドウに描画する
  --window-id ID      X ウィンドウ ID に描画する (10 進数または 0x 付き 16 進数)
                      環境変数 XSCREENSAVER_WINDOW も同じ意味
  --seed N            時刻とモニターではなく N (0～4294967295) から魚を
                      始める: 同じ N なら同じ画面になる

アイドル監視 (セッションの裏で動作し、セッションがアイドルになると
すべての画面に水槽を表示、最初のキー入力や動きで隠す):
  --saver             アイドルを監視する (デスクトップのロック画面はそのまま)
  --saver-after SECONDS
                      今回のアイドル時間 (1～86400。省略時は保存された
                      設定、または 10 分)

スクリーンセーバーの設定:
  --saver-preview     スクリーンセーバーの水槽を次の入力まですぐに表示する
  --saver-settings    スクリーンセーバーの設定ウィンドウ

壁紙モード (モニターごとに水槽を全ウィンドウの背後に表示、無音、何も保存しない):
  --wallpaper         デスクトップの背景 (X11、または wlr-layer-shell
                      プロトコル対応の Wayland: sway、Hyprland、KDE Plasma)

すべてのモード:
  --fps               フレームレートと CPU 負荷を隅に表示する
  --delay MICROSECONDS
                      フレーム間の時間 (0～1000000。既定は 20000、壁紙は
                      その設定で指定がなければ 40000)

  -h, --help          このヘルプを表示して終了する
      --version       バージョンを表示して終了する

設定は $XDG_CONFIG_HOME/vornarium/ に保存されます (vornarium(6) を参照)。
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>追加する音楽ファイルを選択</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>音楽ファイル</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>追加する画像を選択</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>魚をクリックして種類を選び、次のように操作します:</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>追加:  [追加] ボタン、ダブルクリック、または A キー</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>削除:  [削除] ボタン、右ダブルクリック、または D キー</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>ランダム:  [ランダム] ボタン、または R キー</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>クリア:  [クリア] ボタン、または C キー</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>水槽で泳げる魚は最大 50 匹です。</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>サンセットクラウン</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>ロイヤルタン</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>ネオンストライプ</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>レオパード</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>ファイアグラデーション</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>シルバーミラー</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>ストライプエンゼル</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>サイケデリック</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>スポッテッドパファー</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>バタフライ</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>エメラルドバルブ</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>ロイヤルバイカラー</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>錦鯉</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>ブルーライン</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>グラスゴースト</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 匹</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 匹</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>魚の種類</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>アイドル時間の取得元: GNOME のアイドルモニター (org.gnome.Mutter.IdleMonitor)。</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>アイドル時間の取得元: Wayland コンポジター (ext-idle-notify-v1)。</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>アイドル時間の取得元: Wayland コンポジター (org_kde_kwin_idle)。</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>アイドル時間の取得元: X サーバー (MIT-SCREEN-SAVER)。</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>アイドル時間の取得元がありません: コンポジターは ext-idle-notify-v1 にも org_kde_kwin_idle にも対応しておらず、GNOME のアイドルモニターも動作していません。</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>アイドル時間の取得元がありません: WAYLAND_DISPLAY で応答する Wayland コンポジターがありません。</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>アイドル時間の取得元がありません: X サーバーに MIT-SCREEN-SAVER 拡張がありません。</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>アイドル時間の取得元がありません: このセッションにはディスプレイがありません (WAYLAND_DISPLAY も DISPLAY も設定されていません)。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>一時フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>ピクセル形式を選択できませんでした</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>ピクセル形式を設定できませんでした</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>マップサイズのエラー</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>(%1)
この名前には改行が含まれており、音楽リストには保存できません。</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>音楽リストから項目を選んでください。</translation>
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
        <translation>[右クリック]: ツールバーを表示</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]: 終了</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>(%1)画像の読み込みエラー。</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>...ほか %1 件。</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>背景の最大数: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium は設定を %1 に保存できません (%2)。
水槽は今の設定のまま動き続けます。今行った変更は終了するまで有効です。</translation>
    </message>
</context>
</TS>
