<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu of the circles that explain jumpers to set</extracomment>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>The menu of the circles that calibrate the installed card</extracomment>
        <translation>校准(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the circles that explain the board&apos;s parts and features</extracomment>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <extracomment>Inserted into &quot;You can call us %1 for any of your product questions.&quot;; %1 is the telephone number</extracomment>
        <translation>在太平洋时间上午 8 点至下午 5 点致电 %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The main window&apos;s caption</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>You can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation>如需更大的电流，可以使用随附的外部电源适配器。为此，请将跳线位置设为 VEXT，并先接通电源，再插入 USB 线缆。</translation>
    </message>
    <message>
        <source>This is only necessary if you need higher current than is provided by the USB bus. For low current operations it is recommended that you use the USB bus, and do not plug in the AC adapter.</source>
        <translation>仅当所需电流超过 USB 总线所能提供的电流时才需要这样做。小电流工作时，建议使用 USB 总线供电，不要插入电源适配器。</translation>
    </message>
    <message>
        <source>VEXT</source>
        <extracomment>The power jumper&apos;s position as printed on the board</extracomment>
        <translation>VEXT</translation>
    </message>
    <message>
        <source>VUSB</source>
        <extracomment>The power jumper&apos;s position as printed on the board</extracomment>
        <translation>VUSB</translation>
    </message>
    <message>
        <source>External Powered</source>
        <translation>外部供电</translation>
    </message>
    <message>
        <source>USB Powered</source>
        <translation>USB 供电</translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation>本板卡的 USB 接口为 USB B 型插座。</translation>
    </message>
    <message>
        <source>The LED indicates power and activity.</source>
        <translation>LED 指示灯显示电源和活动状态。</translation>
    </message>
    <message>
        <source>The isolated inputs are on this 34-pin header, and also on the screw terminals. In general, you should only connect to one or the other, since otherwise the signals will also be connected to each other.</source>
        <translation>隔离输入同时引到这个 34 针排针和螺钉式接线端子上。通常只应连接其中之一，否则信号也会经板卡彼此相连。</translation>
    </message>
    <message>
        <source>Install these jumpers to activate the filters on corresponding inputs. The filters are required for AC inputs, and optional for DC inputs.</source>
        <translation>安装这些跳线可启用相应输入上的滤波器。交流输入必须使用滤波器，直流输入则可选。</translation>
    </message>
    <message>
        <source>USB-TR16-LX board</source>
        <translation>USB-TR16-LX 板卡</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>外部电源</translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation>USB 接口(&amp;U)</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED 指示灯</translation>
    </message>
    <message>
        <source>Input Header</source>
        <translation>输入接口</translation>
    </message>
    <message>
        <source>Filter Jumpers</source>
        <translation>滤波跳线</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>如何使用本程序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>技术支持(&amp;T)</translation>
    </message>
    <message>
        <source>(800) 555-0100</source>
        <extracomment>The support telephone number, written as it is dialled from outside North America: +1 800 555 0100</extracomment>
        <translation>+1 800 555 0100</translation>
    </message>
</context>
<context>
    <name>Pollix</name>
    <message>
        <source>write error: %1</source>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>Error %1 from DIO_ReadAll.</source>
        <extracomment>%1 is the error code that the USB library&apos;s function DIO_ReadAll answered</extracomment>
        <translation>DIO_ReadAll 返回错误 %1。</translation>
    </message>
    <message>
        <source>input 15 on left</source>
        <extracomment>Above the sixteen digits of the inputs: the leftmost digit is input 15</extracomment>
        <translation>最左边为输入 15</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <extracomment>Why a line of the log was not written: %1 and %2 are numbers of bytes</extracomment>
        <translation>%2 字节中仅写入了 %1 字节</translation>
    </message>
    <message>
        <source>Shows the sixteen inputs of BREXO&apos;s USB-TR16-LX board, read ten times a second, or the USB library&apos;s error code: in a window, once, or on every change, with a CSV log.</source>
        <extracomment>The program&apos;s description in --help</extracomment>
        <translation>显示 BREXO USB-TR16-LX 板卡的 16 路输入（每秒读取十次）或 USB 库的错误代码：
在窗口中显示、只读取一次或在每次变化时输出，并可记录 CSV 日志。</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <extracomment>%1 is the log&apos;s file name, %2 what the system said went wrong</extracomment>
        <translation>无法写入日志“%1”：%2</translation>
    </message>
    <message>
        <source>Pollix: log not written (%1)</source>
        <extracomment>The window&apos;s caption once the log has failed; %1 is what the system said went wrong</extracomment>
        <translation>Pollix：日志未写入（%1）</translation>
    </message>
    <message>
        <source>Read the inputs once, print them as the window shows them and exit: 0 on a reading, 1 on an error of the USB library. Needs no display.</source>
        <translation>读取一次输入，按窗口中的格式输出后退出：读取成功时退出码为 0，USB 库出错时为 1。无需图形显示环境。</translation>
    </message>
    <message>
        <source>No window, no display needed: print a line with the time and the inputs on the first reading and on every change, until SIGINT or SIGTERM.</source>
        <translation>不显示窗口，无需图形显示环境：首次读取及每次变化时输出一行时间和输入，直到收到 SIGINT 或 SIGTERM。</translation>
    </message>
    <message>
        <source>Read every MS milliseconds, %1 to %2 (default %3).</source>
        <extracomment>MS stands for the value, as in &quot;--interval &lt;MS&gt;&quot;: the same word as the value&apos;s name; %1 and %2 are the shortest and the longest interval, %3 the one used without the option</extracomment>
        <translation>每隔“毫秒数”读取一次（单位为毫秒），范围 %1 至 %2（默认 %3）。</translation>
    </message>
    <message>
        <source>--once and --console exclude each other.</source>
        <translation>--once 与 --console 不能同时使用。</translation>
    </message>
    <message>
        <source>--once takes one reading: --log and --interval go with the window or --console.</source>
        <translation>--once 只读取一次：--log 与 --interval 仅用于窗口或 --console。</translation>
    </message>
    <message>
        <source>--log needs a file name.</source>
        <translation>--log 需要一个文件名。</translation>
    </message>
    <message>
        <source>--interval takes a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <extracomment>%1 and %2 are the shortest and the longest interval, %3 what was given</extracomment>
        <translation>--interval 需要 %1 至 %2 之间的整数毫秒数，而不是“%3”。</translation>
    </message>
    <message>
        <source>Polling sees the inputs only as they are at each reading: a change that comes
and goes between two readings is not seen, so the interval is how fine the
record is. Without --once or --console the inputs show in a window.

Example: a record of every change, read every 20 ms, until Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</source>
        <extracomment>After the options in --help. Lines of at most 79 columns (a Chinese character takes two); %1 is the command</extracomment>
        <translation>轮询只能看到每次读取那一刻的输入：在两次读取之间出现又消失的变化
无法察觉，因此读取间隔决定了记录的精细程度。未指定 --once 或
--console 时，输入显示在窗口中。

示例：每 20 ms 读取一次，记录每一次变化，直到按下 Ctrl+C：
  %1 --console --interval 20 --log bench.csv
</translation>
    </message>
    <message>
        <source>no program is reading this FIFO</source>
        <extracomment>Why a log that is a FIFO (a named pipe) is not opened</extracomment>
        <translation>没有程序在读取此 FIFO</translation>
    </message>
    <message>
        <source>the file is not a log of this program: its first line is not &apos;%1&apos;</source>
        <extracomment>Why an existing file is not appended to; %1 is the header line the log must begin with</extracomment>
        <translation>该文件不是本程序的日志：其第一行不是“%1”</translation>
    </message>
    <message>
        <source>no display to show the window on: use --console or --once to run without a window.</source>
        <extracomment>When pollix was started without --console or --once where there is no display</extracomment>
        <translation>没有可用的显示环境，无法显示窗口：请使用 --console 或 --once 以无窗口方式运行。</translation>
    </message>
    <message>
        <source>With the window or --console: append a CSV line to FILE on the first reading and on every change (time,inputs,hex,status; the header when the file is new). A line that cannot be written whole, as on a full disk, is taken back and the exit status is 1. SIGHUP opens FILE again by its name, for log rotation.</source>
        <extracomment>FILE stands for the value, as in &quot;--log &lt;FILE&gt;&quot;: the same word as the value&apos;s name; the log&apos;s columns time,inputs,hex,status are the same in every language</extracomment>
        <translation>用于窗口或 --console：首次读取及每次变化时向“文件”追加一行 CSV（time,inputs,hex,status；新文件先写入表头）。无法完整写入的行（如磁盘已满）会被撤回，退出状态为 1。收到 SIGHUP 时按名称重新打开“文件”，以便轮转日志。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of --log&apos;s value in --help, as in &quot;--log &lt;FILE&gt;&quot;</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>The name of --interval&apos;s value in --help, as in &quot;--interval &lt;MS&gt;&quot;</extracomment>
        <translation>毫秒数</translation>
    </message>
    <message>
        <source>--log needs a file name, not the option &apos;%1&apos; (for a file of that name, write ./%1).</source>
        <extracomment>%1 is what followed --log; ./%1 is how to name a file that begins with a dash</extracomment>
        <translation>--log 需要一个文件名，而不是选项“%1”（若文件确实以此命名，请写作 ./%1）。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Guided setup of BREXO&apos;s USB-TR16-LX board: a photograph of the board with rings over the parts to set or to know about.</source>
        <translation>BREXO USB-TR16-LX 板卡的引导式设置：
板卡照片上的圆圈标出了需要设置或需要了解的部件。</translation>
    </message>
    <message>
        <source>no display to show the window on.</source>
        <extracomment>When settings was started where there is no display, or none it can reach</extracomment>
        <translation>没有可用的显示环境，无法显示窗口。</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>%1 系列设置程序</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>%1 设置程序</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>未找到 %1 系列板卡</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>未找到 %1</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>An entry of the File menu; %1 is the card&apos;s name</extracomment>
        <translation>显示已安装的 %1 板卡</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>%1 %2 系列设置程序</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>%1 %2 设置程序</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>本程序帮助您配置本产品的选项跳线及相关设置。首次使用本程序时，请将产品放在手边。</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, shown in bold yellow</extracomment>
        <translation>%1处提供跳线和开关的配置说明。</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>黄色圆圈</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, shown in bold blue</extracomment>
        <translation>%1仅作说明之用，介绍本产品系列的标准功能和可选功能。</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>蓝色圆圈</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in bold red; %2 is &quot;setup circles&quot;, in yellow; %3 is &quot;calibration circles&quot;, in red</extracomment>
        <translation>%1用于校准，以及需要实际控制硬件设备的各类配置。安装好板卡后，请再次运行本设置程序：重新完成%2的步骤（使用相同的设置）以配置本程序，然后执行%3的步骤。</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>红色圆圈</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>设置圆圈</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>校准圆圈</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>%1 is &quot;setup&quot;, in yellow; %2 is &quot;features&quot;, in blue; %3 is &quot;calibration&quot;, in red</extracomment>
        <translation>将鼠标指针移到高亮圆圈上，即可查看有关%1、%2和%3的配置或说明弹出窗口。单击高亮圆圈可使其弹出窗口保持显示。您可以根据需要同时显示任意多个弹出窗口，也可以全部显示。</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot;, in large bold letters</extracomment>
        <translation>%1请务必为每个选项组设置跳线——各端口的配置选项处理方式相同；本程序只演示一次设置，但您需要为设备上的每组选项分别完成此设置。</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the %3 menu.</source>
        <extracomment>%1 is the card&apos;s name; %2 the File menu&apos;s entry that shows the installed cards; %3 the File menu&apos;s name</extracomment>
        <translation>要查看已安装的 %1 板卡列表，请单击“%3”菜单中的“%2”。</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the company&apos;s name; %2 says how and when to call, e.g. &quot;between 8 am and 5 pm Pacific Time at (800) 555-0100&quot;</extracomment>
        <translation>获取技术支持的途径有多种。最快捷的方法是先查阅手册中的相关章节。不过，有些问题需要专人协助，%1 随时准备为您提供帮助。如有任何产品问题，欢迎%2。</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name</extracomment>
        <translation>为了尽可能为您提供最好、最快的支持，致电时请您在计算机旁，并准备好 %1 产品手册和 Software Master CD 光盘。</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”后出现意外的值。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the list of the options, each separated from the next as the list separator of the catalogue&apos;s language gives</extracomment>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本信息并退出。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the command</extracomment>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help</extracomment>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are accepted too.</source>
        <extracomment>-platform, -style and -display are options as typed on the command line</extracomment>
        <translation>也接受 Qt 自身的选项，例如 -platform、-style 和 -display。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请执行“%1 --help”获取更多信息。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list, as in &quot;--bogus, --other&quot; (Chinese: &quot;、&quot;)</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pollix</source>
        <extracomment>The window&apos;s caption: the program&apos;s name</extracomment>
        <translation>Pollix</translation>
    </message>
    <message>
        <source>USB-TR16-LX inputs shown below</source>
        <extracomment>The heading above the inputs</extracomment>
        <translation>USB-TR16-LX 输入状态如下：</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>设置程序使用说明</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>如何使用本程序</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Closes the help window and opens the first circle&apos;s popup</extracomment>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-cards window&apos;s caption; %1 is the card&apos;s name</extracomment>
        <translation>已安装的 %1 板卡</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>未找到板卡</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>错误：已开始校准，但未指定 OnGetCalibString。</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>未指定 OnGetCalibString</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D 完全失效。板卡可能未安装，或安装在其他基地址上。</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>A/D 完全失效</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration memo: %1 is the channel&apos;s number, %2 its reading</extracomment>
        <translation>通道 %1	%2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The calibration button</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The calibration button</extracomment>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>技术支持</translation>
    </message>
</context>
<context>
    <name>TTimerWindow</name>
    <message>
        <source>Not enough timers available</source>
        <translation>可用的定时器不足</translation>
    </message>
</context>
</TS>
