<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu of the circles that explain jumpers to set</extracomment>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>The menu of the circles that calibrate the installed card</extracomment>
        <translation>キャリブレーション(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the circles that explain the board&apos;s parts and features</extracomment>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <extracomment>Inserted into &quot;You can call us %1 for any of your product questions.&quot;; %1 is the telephone number</extracomment>
        <translation>太平洋時間の午前8時から午後5時までの間に%1まで</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The main window&apos;s caption</extracomment>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>You can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation>より大きな電流が必要な場合は、付属の外部電源を使用できます。その場合は、ジャンパをVEXT側に設定し、USBケーブルを接続する前に電源を接続してください。</translation>
    </message>
    <message>
        <source>This is only necessary if you need higher current than is provided by the USB bus. For low current operations it is recommended that you use the USB bus, and do not plug in the AC adapter.</source>
        <translation>外部電源は、USBバスから供給できる以上の電流が必要な場合にのみ使用します。消費電流が小さい場合は、USBバスパワーで使用し、ACアダプタは接続しないことをお勧めします。</translation>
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
        <translation>外部電源</translation>
    </message>
    <message>
        <source>USB Powered</source>
        <translation>USBバスパワー</translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation>このボードのUSBコネクタは、USB Bタイプのレセプタクルです。</translation>
    </message>
    <message>
        <source>The LED indicates power and activity.</source>
        <translation>LEDは電源と動作状態を表示します。</translation>
    </message>
    <message>
        <source>The isolated inputs are on this 34-pin header, and also on the screw terminals. In general, you should only connect to one or the other, since otherwise the signals will also be connected to each other.</source>
        <translation>絶縁入力は、この34ピンのピンヘッダとネジ端子台の両方に出ています。両方に接続すると信号どうしもつながってしまうため、通常はどちらか一方にのみ接続してください。</translation>
    </message>
    <message>
        <source>Install these jumpers to activate the filters on corresponding inputs. The filters are required for AC inputs, and optional for DC inputs.</source>
        <translation>これらのジャンパを取り付けると、対応する入力のフィルタが有効になります。フィルタはAC入力では必須、DC入力では任意です。</translation>
    </message>
    <message>
        <source>USB-TR16-LX board</source>
        <translation>USB-TR16-LXボード</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>外部電源</translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation>USBコネクタ(&amp;U)</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Input Header</source>
        <translation>入力コネクタ</translation>
    </message>
    <message>
        <source>Filter Jumpers</source>
        <translation>フィルタジャンパ</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>このプログラムの使い方(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>テクニカルサポート(&amp;T)</translation>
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
        <translation>書き込みエラー：%1</translation>
    </message>
    <message>
        <source>Error %1 from DIO_ReadAll.</source>
        <extracomment>%1 is the error code that the USB library&apos;s function DIO_ReadAll answered</extracomment>
        <translation>DIO_ReadAllがエラー%1を返しました。</translation>
    </message>
    <message>
        <source>input 15 on left</source>
        <extracomment>Above the sixteen digits of the inputs: the leftmost digit is input 15</extracomment>
        <translation>左端が入力15</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <extracomment>Why a line of the log was not written: %1 and %2 are numbers of bytes</extracomment>
        <translation>%2バイト中%1バイトしか書き込めませんでした</translation>
    </message>
    <message>
        <source>Shows the sixteen inputs of BREXO&apos;s USB-TR16-LX board, read ten times a second, or the USB library&apos;s error code: in a window, once, or on every change, with a CSV log.</source>
        <extracomment>The program&apos;s description in --help</extracomment>
        <translation>BREXOのUSB-TR16-LXボードの16入力（毎秒10回読み取り）またはUSBライブラリの
エラーコードを表示します。ウィンドウ表示、1回のみ、変化ごとの出力ができ、
CSVログも記録できます。</translation>
    </message>
    <message>
        <source>Read the inputs once, print them as the window shows them and exit: 0 on a reading, 1 on an error of the USB library. Needs no display.</source>
        <translation>入力を1回読み取り、ウィンドウと同じ形式で出力して終了します。終了ステータスは、読み取れた場合は0、USBライブラリのエラーの場合は1です。ディスプレイは不要です。</translation>
    </message>
    <message>
        <source>No window, no display needed: print a line with the time and the inputs on the first reading and on every change, until SIGINT or SIGTERM.</source>
        <translation>ウィンドウを開かず、ディスプレイも不要です。最初の読み取り時と変化のたびに、時刻と入力を1行出力します。SIGINTまたはSIGTERMを受けるまで続けます。</translation>
    </message>
    <message>
        <source>Read every MS milliseconds, %1 to %2 (default %3).</source>
        <extracomment>MS stands for the value, as in &quot;--interval &lt;MS&gt;&quot;: the same word as the value&apos;s name; %1 and %2 are the shortest and the longest interval, %3 the one used without the option</extracomment>
        <translation>MSミリ秒ごとに読み取ります。範囲は%1～%2（既定値は%3）。</translation>
    </message>
    <message>
        <source>--once and --console exclude each other.</source>
        <translation>--onceと--consoleは同時に指定できません。</translation>
    </message>
    <message>
        <source>--once takes one reading: --log and --interval go with the window or --console.</source>
        <translation>--onceは1回だけ読み取ります。--logと--intervalは、ウィンドウまたは--consoleと併用してください。</translation>
    </message>
    <message>
        <source>--log needs a file name.</source>
        <translation>--logにはファイル名が必要です。</translation>
    </message>
    <message>
        <source>--interval takes a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <extracomment>%1 and %2 are the shortest and the longest interval, %3 what was given</extracomment>
        <translation>--intervalには%1～%2の整数（ミリ秒）を指定してください。「%3」は指定できません。</translation>
    </message>
    <message>
        <source>Polling sees the inputs only as they are at each reading: a change that comes
and goes between two readings is not seen, so the interval is how fine the
record is. Without --once or --console the inputs show in a window.

Example: a record of every change, read every 20 ms, until Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</source>
        <extracomment>After the options in --help. Lines of at most 79 columns (a Chinese character takes two); %1 is the command</extracomment>
        <translation>ポーリングでは、読み取った時点の入力しか分かりません。2回の読み取りの間に
現れて消えた変化は記録されないため、読み取り間隔が記録の細かさを決めます。
--onceも--consoleも指定しない場合、入力はウィンドウに表示されます。

例：20msごとに読み取り、Ctrl+Cを押すまですべての変化を記録する：
  %1 --console --interval 20 --log bench.csv
</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <extracomment>%1 is the log&apos;s file name, %2 what the system said went wrong</extracomment>
        <translation>ログ「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>Pollix: log not written (%1)</source>
        <extracomment>The window&apos;s caption once the log has failed; %1 is what the system said went wrong</extracomment>
        <translation>Pollix：ログ書き込み失敗（%1）</translation>
    </message>
    <message>
        <source>no program is reading this FIFO</source>
        <extracomment>Why a log that is a FIFO (a named pipe) is not opened</extracomment>
        <translation>このFIFOを読み取っているプログラムがありません</translation>
    </message>
    <message>
        <source>the file is not a log of this program: its first line is not &apos;%1&apos;</source>
        <extracomment>Why an existing file is not appended to; %1 is the header line the log must begin with</extracomment>
        <translation>このファイルは本プログラムのログではありません：1行目が「%1」ではありません</translation>
    </message>
    <message>
        <source>no display to show the window on: use --console or --once to run without a window.</source>
        <extracomment>When pollix was started without --console or --once where there is no display</extracomment>
        <translation>ウィンドウを表示するディスプレイがありません：ウィンドウなしで実行するには--consoleまたは--onceを使用してください。</translation>
    </message>
    <message>
        <source>With the window or --console: append a CSV line to FILE on the first reading and on every change (time,inputs,hex,status; the header when the file is new). A line that cannot be written whole, as on a full disk, is taken back and the exit status is 1. SIGHUP opens FILE again by its name, for log rotation.</source>
        <extracomment>FILE stands for the value, as in &quot;--log &lt;FILE&gt;&quot;: the same word as the value&apos;s name; the log&apos;s columns time,inputs,hex,status are the same in every language</extracomment>
        <translation>ウィンドウまたは--consoleと併用：最初の読み取り時と変化のたびに、FILEにCSVを1行追記します（time,inputs,hex,status。新しいファイルには先にヘッダー行を書き込みます）。ディスクの空き不足などで1行を完全に書き込めない場合、その行は取り消され、終了ステータスは1になります。SIGHUPを受けると、ログローテーションのためにFILEを名前で開き直します。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of --log&apos;s value in --help, as in &quot;--log &lt;FILE&gt;&quot;</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>The name of --interval&apos;s value in --help, as in &quot;--interval &lt;MS&gt;&quot;</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>--log needs a file name, not the option &apos;%1&apos; (for a file of that name, write ./%1).</source>
        <extracomment>%1 is what followed --log; ./%1 is how to name a file that begins with a dash</extracomment>
        <translation>--logにはファイル名が必要です。オプション「%1」は指定できません（その名前のファイルを指定するには./%1と書いてください）。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Guided setup of BREXO&apos;s USB-TR16-LX board: a photograph of the board with rings over the parts to set or to know about.</source>
        <translation>BREXOのUSB-TR16-LXボードのガイド付きセットアップ：
ボードの写真上で、設定する部品や知っておくべき部品を円で示します。</translation>
    </message>
    <message>
        <source>no display to show the window on.</source>
        <extracomment>When settings was started where there is no display, or none it can reach</extracomment>
        <translation>ウィンドウを表示するディスプレイがありません。</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>%1シリーズ設定プログラム</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>%1設定プログラム</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>%1シリーズのボードが見つかりません</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>%1が見つかりません</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>An entry of the File menu; %1 is the card&apos;s name</extracomment>
        <translation>取り付け済みの%1ボードを表示</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>%1 %2シリーズ設定プログラム</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>%1 %2設定プログラム</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>このプログラムは、本製品のオプションジャンパと関連する設定の構成を支援します。初めて使用するときは、製品を手元に用意してください。</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, shown in bold yellow</extracomment>
        <translation>%1は、ジャンパとスイッチの設定方法を示します。</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>黄色の円</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, shown in bold blue</extracomment>
        <translation>%1は情報提供のためのものです。製品ファミリーの標準機能とオプション機能について説明します。</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>青色の円</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in bold red; %2 is &quot;setup circles&quot;, in yellow; %3 is &quot;calibration circles&quot;, in red</extracomment>
        <translation>%1は、キャリブレーションと、実際にハードウェアを制御する必要がある設定に使用します。ボードを取り付けたら、この設定プログラムをもう一度実行してください。%2の手順を（同じ設定で）繰り返してこのプログラムを構成してから、%3の手順を実行します。</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>赤色の円</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>セットアップの円</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>キャリブレーションの円</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>%1 is &quot;setup&quot;, in yellow; %2 is &quot;features&quot;, in blue; %3 is &quot;calibration&quot;, in red</extracomment>
        <translation>強調表示された円にマウスポインタを合わせると、%1、%2、%3の設定や情報のポップアップが表示されます。円をクリックすると、そのポップアップが表示されたままになります。これらのポップアップは、必要なだけ、またはすべてを同時に表示できます。</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot;, in large bold letters</extracomment>
        <translation>%1オプショングループごとに必ずジャンパを設定してください。設定オプションはどのポートでも同じです。このプログラムでは設定を1回しか示しませんが、デバイスのオプショングループごとにこの設定を行う必要があります。</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the %3 menu.</source>
        <extracomment>%1 is the card&apos;s name; %2 the File menu&apos;s entry that shows the installed cards; %3 the File menu&apos;s name</extracomment>
        <translation>取り付け済みの%1ボードの一覧を表示するには、［%3］メニューの［%2］をクリックしてください。</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the company&apos;s name; %2 says how and when to call, e.g. &quot;between 8 am and 5 pm Pacific Time at (800) 555-0100&quot;</extracomment>
        <translation>テクニカルサポートを受ける方法はいくつかあります。最も早いのは、まずマニュアルの該当する箇所に目を通すことです。ただし、担当者による対応が必要なご質問もあり、その場合は%1がお手伝いいたします。製品に関するご質問は、%2お電話ください。</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name</extracomment>
        <translation>迅速かつ的確にサポートできるよう、お電話の際はコンピューターの前でおかけいただき、%1の製品マニュアルとSoftware Master CDをお手元にご用意ください。</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」には値を指定できません。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the list of the options, each separated from the next as the list separator of the catalogue&apos;s language gives</extracomment>
        <translation>不明なオプションです：%1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>書き込みエラー：%1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the command</extracomment>
        <translation>使い方：%1 [オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help</extracomment>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are accepted too.</source>
        <extracomment>-platform, -style and -display are options as typed on the command line</extracomment>
        <translation>-platform、-style、-displayなど、Qt自体のオプションも指定できます。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>不要な引数「%1」があります。</translation>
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
        <translation>USB-TR16-LXの入力状態：</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>設定プログラムの説明</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>このプログラムの使い方</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Closes the help window and opens the first circle&apos;s popup</extracomment>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-cards window&apos;s caption; %1 is the card&apos;s name</extracomment>
        <translation>取り付け済みの%1ボード</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>ボードが見つかりません</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>エラー：キャリブレーションを開始しましたが、OnGetCalibStringが割り当てられていません。</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibStringが未割り当て</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D変換がまったく機能しません。ボードが取り付けられていないか、別のベースアドレスに設定されている可能性があります。</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>A/D変換の全面障害</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration memo: %1 is the channel&apos;s number, %2 its reading</extracomment>
        <translation>チャンネル%1	%2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The calibration button</extracomment>
        <translation>開始</translation>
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
        <translation>テクニカルサポート</translation>
    </message>
</context>
<context>
    <name>TTimerWindow</name>
    <message>
        <source>Not enough timers available</source>
        <translation>使用できるタイマーが足りません</translation>
    </message>
</context>
</TS>
