<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AquariumMenu</name>
    <message>
        <source>  Add/Delete Fish</source>
        <translation>  添加/删除鱼</translation>
    </message>
    <message>
        <source>  Aquarium Settings</source>
        <translation>  水族箱设置</translation>
    </message>
    <message>
        <source>  Custom Music</source>
        <translation>  自定义音乐</translation>
    </message>
    <message>
        <source>  Custom Background</source>
        <translation>  自定义背景</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  退出</translation>
    </message>
</context>
<context>
    <name>CAquariumSettingsDlg</name>
    <message>
        <source>Aquarium Settings - Vornarium 1.0</source>
        <translation>水族箱设置 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Waves Sound</source>
        <translation>海浪声</translation>
    </message>
    <message>
        <source>Bubble Count</source>
        <translation>气泡数量</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>雾</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>1 bubble</source>
        <translation>1 个气泡</translation>
    </message>
    <message>
        <source>%1 bubbles</source>
        <translation>%1 个气泡</translation>
    </message>
    <message>
        <source>Waves </source>
        <translation>海浪</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Bubble </source>
        <translation>气泡</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Color of light</source>
        <translation>光的颜色</translation>
    </message>
    <message>
        <source>views of the tank</source>
        <translation>水族箱视角</translation>
    </message>
    <message>
        <source>Choose the color of the light</source>
        <translation>选择光的颜色</translation>
    </message>
    <message>
        <source>Fix Color</source>
        <translation>固定颜色</translation>
    </message>
    <message>
        <source>Auto Gradually Color</source>
        <translation>自动渐变颜色</translation>
    </message>
    <message>
        <source>Lock the foreground colors</source>
        <translation>锁定前景颜色</translation>
    </message>
    <message>
        <source>Show Water</source>
        <translation>显示水面</translation>
    </message>
    <message>
        <source>Show Lights</source>
        <translation>显示光线</translation>
    </message>
    <message>
        <source>Show Terra</source>
        <translation>显示地面</translation>
    </message>
    <message>
        <source>Gradually Colorqj</source>
        <translation>渐变颜色</translation>
    </message>
    <message>
        <source>Gradually Color</source>
        <translation>渐变颜色</translation>
    </message>
    <message>
        <source>Lock the background colors</source>
        <translation>锁定背景颜色</translation>
    </message>
    <message>
        <source>Auto change views of the tank</source>
        <translation>自动切换视角</translation>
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
        <translation>远</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>背景图片 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>CCustomBackgroundDlg</name>
    <message>
        <source>Custom Background - Vornarium 1.0</source>
        <translation>自定义背景 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own image</source>
        <translation>使用自己的图片</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>单张循环</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>全部循环</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>随机 </translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Interval in seconds</source>
        <translation>间隔秒数</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Backgrounds Directory</source>
        <translation>背景路径</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Add Aquarium Background</source>
        <translation>添加水族箱背景</translation>
    </message>
    <message>
        <source>Remove Aquarium Background</source>
        <translation>移除水族箱背景</translation>
    </message>
    <message>
        <source>Remove All Aquarium Backgrounds</source>
        <translation>移除所有水族箱背景</translation>
    </message>
</context>
<context>
    <name>CCustomMusicDlg</name>
    <message>
        <source>Custom Music - Vornarium 1.0</source>
        <translation>自定义音乐 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Use your own music</source>
        <translation>使用自己的音乐</translation>
    </message>
    <message>
        <source>Play Modes</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>开/关</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>全部循环</translation>
    </message>
    <message>
        <source>Random </source>
        <translation>随机 </translation>
    </message>
    <message>
        <source>Add Music</source>
        <translation>添加音乐</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Music List</source>
        <translation>音乐列表</translation>
    </message>
</context>
<context>
    <name>CFileChooserDlg</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>Kinds of file</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Waiting for the folder to answer...</source>
        <translation>正在等待文件夹响应……</translation>
    </message>
    <message>
        <source>The folder cannot be read now.</source>
        <translation>现在无法读取该文件夹。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
</context>
<context>
    <name>CFishSettingsDlg</name>
    <message>
        <source>Fish Settings - Vornarium 1.0</source>
        <translation>鱼类设置 - Vornarium 1.0</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Fish</source>
        <translation>添加鱼</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Fish</source>
        <translation>删除鱼</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Random  All Fishes</source>
        <translation>随机生成所有鱼</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear All Fishes</source>
        <translation>清除所有鱼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Total:50  (Max:50)</source>
        <translation>总数：50  （最多：50）</translation>
    </message>
    <message>
        <source>Total: %1   (Max:50)</source>
        <translation>总数：%1  （最多：50）</translation>
    </message>
</context>
<context>
    <name>CHyperlinkText</name>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误（%1）。</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统的内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝
访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成此操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（不是 Win32 .EXE 或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE 事务
因请求超时而无法完成。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE 事务无法完成，
因为正在处理
其他 DDE 事务。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与此文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>The program xdg-open, which opens links in the desktop&apos;s browser,
was not found. It comes with the package xdg-utils.</source>
        <translation>未找到 xdg-open 程序（它在桌面的浏览器中打开链接）。
该程序包含在 xdg-utils 软件包中。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>无法打开超链接：</translation>
    </message>
</context>
<context>
    <name>CSaverSettingsDlg</name>
    <message>
        <source>Vornarium Screen Saver</source>
        <translation>Vornarium 屏幕保护程序</translation>
    </message>
    <message>
        <source>Start the aquarium</source>
        <translation>启动水族箱</translation>
    </message>
    <message>
        <source>After the session has been idle for</source>
        <translation>会话空闲时长达到</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Minutes of idle time</source>
        <translation>空闲分钟数</translation>
    </message>
    <message>
        <source>Start with my session</source>
        <translation>随会话启动</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The time could not be saved (see the messages on standard error).</source>
        <translation>无法保存时间（请查看标准错误输出中的消息）。</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: </source>
        <translation>无法写入自动启动项：</translation>
    </message>
    <message>
        <source>Cannot remove the autostart entry: </source>
        <translation>无法删除自动启动项：</translation>
    </message>
    <message>
        <source>No preview is available here.</source>
        <translation>此处无法预览。</translation>
    </message>
    <message>
        <source>The preview could not be shown.</source>
        <translation>无法显示预览。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(try --help)</source>
        <translation>（请尝试 --help）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a window id</source>
        <translation>选项 &apos;%1&apos; 需要一个窗口 ID</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a window id</source>
        <translation>&apos;%1&apos; 不是窗口 ID</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a delay in microseconds</source>
        <translation>选项 &apos;%1&apos; 需要以微秒为单位的延迟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a delay in microseconds (0 to %2)</source>
        <translation>&apos;%1&apos; 不是以微秒为单位的延迟（0 到 %2）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a number</source>
        <translation>选项 &apos;%1&apos; 需要一个数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a seed (0 to 4294967295)</source>
        <translation>&apos;%1&apos; 不是种子值（0 到 4294967295）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs an idle time in seconds</source>
        <translation>选项 &apos;%1&apos; 需要以秒为单位的空闲时间</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an idle time in seconds (1 to %2)</source>
        <translation>&apos;%1&apos; 不是以秒为单位的空闲时间（1 到 %2）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --wallpaper</source>
        <translation>--saver 不能与 --wallpaper 同时使用</translation>
    </message>
    <message>
        <source>--saver cannot be combined with --root or --window-id</source>
        <translation>--saver 不能与 --root 或 --window-id 同时使用</translation>
    </message>
    <message>
        <source>--saver-after goes with --saver</source>
        <translation>--saver-after 需与 --saver 一起使用</translation>
    </message>
    <message>
        <source>&apos;--wallpaper&apos; cannot be combined with &apos;%1&apos;</source>
        <translation>&apos;--wallpaper&apos; 不能与 &apos;%1&apos; 同时使用</translation>
    </message>
    <message>
        <source>XSCREENSAVER_WINDOW &apos;%1&apos; is not a window id</source>
        <translation>XSCREENSAVER_WINDOW&apos;%1&apos; 不是窗口 ID</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; is for the screen-saver modes</source>
        <translation>选项 &apos;--seed&apos; 仅用于屏幕保护模式</translation>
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
        <translation>用法：vornarium [选项]
全屏 3D 动画水族箱。不带选项时铺满整个屏幕；
按 Esc 退出，单击右键打开菜单，按 F1 显示或隐藏标题。

屏幕保护模式（在已有窗口中绘制，不显示菜单，不保存任何内容）：
  --root              在根窗口中绘制
  --window-id ID      在 X 窗口 ID 中绘制（十进制或 0x 十六进制）；
                      环境变量 XSCREENSAVER_WINDOW 的作用相同
  --seed N            以 N（0 到 4294967295）作为鱼的起点，而不是
                      时间和显示器：N 相同，画面也相同

空闲监视（在会话后台运行；会话空闲后在每个屏幕上显示水族箱，
按下任意键或移动鼠标即隐藏）：
  --saver             监视空闲；桌面的锁屏仍照常工作
  --saver-after SECONDS
                      本次运行的空闲时间（1 到 86400；默认为已保存的
                      设置，或 10 分钟）

屏幕保护设置：
  --saver-preview     立即显示屏幕保护的水族箱，直到下一次输入
  --saver-settings    屏幕保护的设置窗口

壁纸模式（每个显示器一个水族箱，位于所有窗口之后，静音，不保存任何内容）：
  --wallpaper         作为桌面背景（X11，或支持 wlr-layer-shell 协议的
                      Wayland：sway、Hyprland、KDE Plasma）

所有模式：
  --fps               在角落显示帧率和 CPU 占用
  --delay MICROSECONDS
                      两帧之间的时间（0 到 1000000；默认 20000，
                      壁纸为 40000，除非其设置另有规定）

  -h, --help          显示此帮助并退出
      --version       显示版本并退出

设置保存在 $XDG_CONFIG_HOME/vornarium/ 中（参见 vornarium(6)）。
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a music file to add</source>
        <translation>选择要添加的音乐文件</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>音乐文件</translation>
    </message>
    <message>
        <source>Choose a picture to add</source>
        <translation>选择要添加的图片</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>FishSheet</name>
    <message>
        <source>Click a fish to choose its kind, then:</source>
        <translation>单击一条鱼选择种类，然后：</translation>
    </message>
    <message>
        <source>Add:  the Add button, a double click or the key A</source>
        <translation>添加：“添加”按钮、双击或按 A 键</translation>
    </message>
    <message>
        <source>Delete:  the Delete button, a right double click or the key D</source>
        <translation>删除：“删除”按钮、右键双击或按 D 键</translation>
    </message>
    <message>
        <source>Random:  the Random button or the key R</source>
        <translation>随机：“随机”按钮或按 R 键</translation>
    </message>
    <message>
        <source>Clear:  the Clear button or the key C</source>
        <translation>清空：“清空”按钮或按 C 键</translation>
    </message>
    <message>
        <source>At most 50 fish swim in the aquarium.</source>
        <translation>水族箱中最多有 50 条鱼。</translation>
    </message>
</context>
<context>
    <name>FishSheetList</name>
    <message>
        <source>Sunset clown</source>
        <translation>落日小丑鱼</translation>
    </message>
    <message>
        <source>Royal tang</source>
        <translation>皇家倒吊</translation>
    </message>
    <message>
        <source>Neon stripe</source>
        <translation>霓虹条纹</translation>
    </message>
    <message>
        <source>Leopard</source>
        <translation>豹纹鱼</translation>
    </message>
    <message>
        <source>Fire gradient</source>
        <translation>火焰渐变</translation>
    </message>
    <message>
        <source>Silver mirror</source>
        <translation>银镜</translation>
    </message>
    <message>
        <source>Striped angel</source>
        <translation>条纹神仙鱼</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>迷幻鱼</translation>
    </message>
    <message>
        <source>Spotted puffer</source>
        <translation>斑点河豚</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>蝴蝶鱼</translation>
    </message>
    <message>
        <source>Emerald barb</source>
        <translation>翡翠鲃</translation>
    </message>
    <message>
        <source>Royal bicolor</source>
        <translation>皇家双色鱼</translation>
    </message>
    <message>
        <source>Koi</source>
        <translation>锦鲤</translation>
    </message>
    <message>
        <source>Blue lined</source>
        <translation>蓝纹鱼</translation>
    </message>
    <message>
        <source>Glass ghost</source>
        <translation>玻璃幽灵</translation>
    </message>
    <message>
        <source>1 fish</source>
        <translation>1 条鱼</translation>
    </message>
    <message>
        <source>%1 fish</source>
        <translation>%1 条鱼</translation>
    </message>
    <message>
        <source>Fish kinds</source>
        <translation>鱼的种类</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>Idle time from GNOME&apos;s idle monitor (org.gnome.Mutter.IdleMonitor).</source>
        <translation>空闲时间来自 GNOME 的空闲监视器（org.gnome.Mutter.IdleMonitor）。</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (ext-idle-notify-v1).</source>
        <translation>空闲时间来自 Wayland 合成器（ext-idle-notify-v1）。</translation>
    </message>
    <message>
        <source>Idle time from the Wayland compositor (org_kde_kwin_idle).</source>
        <translation>空闲时间来自 Wayland 合成器（org_kde_kwin_idle）。</translation>
    </message>
    <message>
        <source>Idle time from the X server (MIT-SCREEN-SAVER).</source>
        <translation>空闲时间来自 X 服务器（MIT-SCREEN-SAVER）。</translation>
    </message>
    <message>
        <source>No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, and GNOME&apos;s idle monitor is not running.</source>
        <translation>没有空闲时间来源：合成器既不支持 ext-idle-notify-v1 也不支持 org_kde_kwin_idle，GNOME 的空闲监视器也未运行。</translation>
    </message>
    <message>
        <source>No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.</source>
        <translation>没有空闲时间来源：WAYLAND_DISPLAY 处没有 Wayland 合成器响应。</translation>
    </message>
    <message>
        <source>No idle source: the X server lacks the MIT-SCREEN-SAVER extension.</source>
        <translation>没有空闲时间来源：X 服务器缺少 MIT-SCREEN-SAVER 扩展。</translation>
    </message>
    <message>
        <source>No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>没有空闲时间来源：此会话没有显示器（WAYLAND_DISPLAY 和 DISPLAY 均未设置）。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Find TempPath.</source>
        <translation>找不到临时文件夹。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>ChoosePixelFormat failed</source>
        <translation>选择像素格式失败</translation>
    </message>
    <message>
        <source>SetPixelFormat failed</source>
        <translation>设置像素格式失败</translation>
    </message>
    <message>
        <source>MAP SIZE ERROR</source>
        <translation>地图大小错误</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>(%1)
This name holds a line break, which the music list cannot keep.</source>
        <translation>（%1）
此名称含有换行符，音乐列表无法保存。</translation>
    </message>
    <message>
        <source>Please select an item from the music list!</source>
        <translation>请从音乐列表中选择一项！</translation>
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
        <translation>[右键单击]：弹出工具栏</translation>
    </message>
    <message>
        <source>[ESC]: Exit</source>
        <translation>[ESC]：退出</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>(%1)image loading error.</source>
        <translation>（%1）图片加载错误。</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>……以及另外 %1 个。</translation>
    </message>
    <message>
        <source>The maximum number of background is: %1</source>
        <translation>背景数量上限为：%1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Vornarium cannot save its settings in %1 (%2).
The aquarium goes on with the settings it has; changes made now last until it ends.</source>
        <translation>Vornarium 无法将设置保存到 %1（%2）。
水族箱将继续使用现有设置；现在所做的更改在程序结束前有效。</translation>
    </message>
</context>
</TS>
