<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu of the circles that explain jumpers to set</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>The menu of the circles that calibrate the installed card</extracomment>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the circles that explain the board&apos;s parts and features</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <extracomment>Inserted into &quot;You can call us %1 for any of your product questions.&quot;; %1 is the telephone number</extracomment>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The main window&apos;s caption</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>You can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation>Für höhere Ströme können Sie das mitgelieferte externe Netzteil verwenden. Setzen Sie dazu die Steckbrücke auf VEXT und schließen Sie das Netzteil an, bevor Sie das USB-Kabel einstecken.</translation>
    </message>
    <message>
        <source>This is only necessary if you need higher current than is provided by the USB bus. For low current operations it is recommended that you use the USB bus, and do not plug in the AC adapter.</source>
        <translation>Dies ist nur nötig, wenn Sie mehr Strom benötigen, als der USB-Bus liefert. Bei geringem Strombedarf empfehlen wir die Versorgung über den USB-Bus; schließen Sie dann das Netzteil nicht an.</translation>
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
        <translation>Extern versorgt</translation>
    </message>
    <message>
        <source>USB Powered</source>
        <translation>USB-versorgt</translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation>Die USB-Buchse dieser Platine ist vom Typ B.</translation>
    </message>
    <message>
        <source>The LED indicates power and activity.</source>
        <translation>Die LED zeigt Betriebsspannung und Aktivität an.</translation>
    </message>
    <message>
        <source>The isolated inputs are on this 34-pin header, and also on the screw terminals. In general, you should only connect to one or the other, since otherwise the signals will also be connected to each other.</source>
        <translation>Die galvanisch getrennten Eingänge liegen an dieser 34-poligen Stiftleiste und zusätzlich an den Schraubklemmen. Schließen Sie Ihre Signale in der Regel nur an eines von beiden an, da sie sonst auch miteinander verbunden werden.</translation>
    </message>
    <message>
        <source>Install these jumpers to activate the filters on corresponding inputs. The filters are required for AC inputs, and optional for DC inputs.</source>
        <translation>Setzen Sie diese Steckbrücken, um die Filter der zugehörigen Eingänge einzuschalten. Für Wechselspannungseingänge sind die Filter erforderlich, für Gleichspannungseingänge optional.</translation>
    </message>
    <message>
        <source>USB-TR16-LX board</source>
        <translation>Platine USB-TR16-LX</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>Externe Versorgung</translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation>&amp;USB-Buchse</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Input Header</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Filter Jumpers</source>
        <translation>Filterbrücken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Bedienung dieses Programms</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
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
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>Error %1 from DIO_ReadAll.</source>
        <extracomment>%1 is the error code that the USB library&apos;s function DIO_ReadAll answered</extracomment>
        <translation>Fehler %1 von DIO_ReadAll.</translation>
    </message>
    <message>
        <source>input 15 on left</source>
        <extracomment>Above the sixteen digits of the inputs: the leftmost digit is input 15</extracomment>
        <translation>Eingang 15 ganz links</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <extracomment>Why a line of the log was not written: %1 and %2 are numbers of bytes</extracomment>
        <translation>nur %1 von %2 Bytes geschrieben</translation>
    </message>
    <message>
        <source>Shows the sixteen inputs of BREXO&apos;s USB-TR16-LX board, read ten times a second, or the USB library&apos;s error code: in a window, once, or on every change, with a CSV log.</source>
        <extracomment>The program&apos;s description in --help</extracomment>
        <translation>Zeigt die sechzehn Eingänge der Platine USB-TR16-LX von BREXO, zehnmal pro Sekunde gelesen, oder den Fehlercode der USB-Bibliothek: in einem Fenster, einmalig oder bei jeder Änderung, mit CSV-Protokoll.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <extracomment>%1 is the log&apos;s file name, %2 what the system said went wrong</extracomment>
        <translation>Protokoll „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Pollix: log not written (%1)</source>
        <extracomment>The window&apos;s caption once the log has failed; %1 is what the system said went wrong</extracomment>
        <translation>Pollix: Protokollfehler (%1)</translation>
    </message>
    <message>
        <source>Read the inputs once, print them as the window shows them and exit: 0 on a reading, 1 on an error of the USB library. Needs no display.</source>
        <translation>Die Eingänge einmal lesen, so ausgeben, wie das Fenster sie zeigt, und beenden; Exit-Status 0 nach erfolgreichem Lesen, 1 bei einem Fehler der USB-Bibliothek. Benötigt keine grafische Oberfläche.</translation>
    </message>
    <message>
        <source>No window, no display needed: print a line with the time and the inputs on the first reading and on every change, until SIGINT or SIGTERM.</source>
        <translation>Kein Fenster, keine grafische Oberfläche nötig: beim ersten Lesen und bei jeder Änderung eine Zeile mit Uhrzeit und Eingängen ausgeben, bis SIGINT oder SIGTERM.</translation>
    </message>
    <message>
        <source>Read every MS milliseconds, %1 to %2 (default %3).</source>
        <extracomment>MS stands for the value, as in &quot;--interval &lt;MS&gt;&quot;: the same word as the value&apos;s name; %1 and %2 are the shortest and the longest interval, %3 the one used without the option</extracomment>
        <translation>Alle MS Millisekunden lesen, %1 bis %2 (Standard: %3).</translation>
    </message>
    <message>
        <source>--once and --console exclude each other.</source>
        <translation>--once und --console schließen einander aus.</translation>
    </message>
    <message>
        <source>--once takes one reading: --log and --interval go with the window or --console.</source>
        <translation>--once liest nur einmal: --log und --interval nur mit Fenster oder --console.</translation>
    </message>
    <message>
        <source>--log needs a file name.</source>
        <translation>--log benötigt einen Dateinamen.</translation>
    </message>
    <message>
        <source>--interval takes a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <extracomment>%1 and %2 are the shortest and the longest interval, %3 what was given</extracomment>
        <translation>--interval erwartet ganze Millisekunden von %1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>Polling sees the inputs only as they are at each reading: a change that comes
and goes between two readings is not seen, so the interval is how fine the
record is. Without --once or --console the inputs show in a window.

Example: a record of every change, read every 20 ms, until Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</source>
        <extracomment>After the options in --help. Lines of at most 79 columns (a Chinese character takes two); %1 is the command</extracomment>
        <translation>Die Abfrage sieht die Eingänge nur beim Lesen: Eine Änderung, die zwischen zwei
Lesevorgängen kommt und wieder geht, bleibt unbemerkt; das Intervall bestimmt,
wie fein die Aufzeichnung ist. Ohne --once oder --console: Anzeige im Fenster.

Beispiel: alle 20 ms lesen und jede Änderung aufzeichnen, bis Strg+C:
  %1 --console --interval 20 --log bench.csv
</translation>
    </message>
    <message>
        <source>no program is reading this FIFO</source>
        <extracomment>Why a log that is a FIFO (a named pipe) is not opened</extracomment>
        <translation>kein Programm liest aus diesem FIFO</translation>
    </message>
    <message>
        <source>the file is not a log of this program: its first line is not &apos;%1&apos;</source>
        <extracomment>Why an existing file is not appended to; %1 is the header line the log must begin with</extracomment>
        <translation>die Datei ist kein Protokoll dieses Programms: ihre erste Zeile ist nicht „%1“</translation>
    </message>
    <message>
        <source>no display to show the window on: use --console or --once to run without a window.</source>
        <extracomment>When pollix was started without --console or --once where there is no display</extracomment>
        <translation>keine Anzeige für das Fenster vorhanden: mit --console oder --once läuft das Programm ohne Fenster.</translation>
    </message>
    <message>
        <source>With the window or --console: append a CSV line to FILE on the first reading and on every change (time,inputs,hex,status; the header when the file is new). A line that cannot be written whole, as on a full disk, is taken back and the exit status is 1. SIGHUP opens FILE again by its name, for log rotation.</source>
        <extracomment>FILE stands for the value, as in &quot;--log &lt;FILE&gt;&quot;: the same word as the value&apos;s name; the log&apos;s columns time,inputs,hex,status are the same in every language</extracomment>
        <translation>Mit Fenster oder --console: beim ersten Lesen und bei jeder Änderung eine CSV-Zeile an DATEI anhängen (time,inputs,hex,status; bei einer neuen Datei zuerst die Kopfzeile). Eine Zeile, die nicht vollständig geschrieben werden kann, etwa bei voller Festplatte, wird wieder entfernt; der Exit-Status ist dann 1. SIGHUP öffnet DATEI erneut unter ihrem Namen, für die Log-Rotation.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of --log&apos;s value in --help, as in &quot;--log &lt;FILE&gt;&quot;</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>The name of --interval&apos;s value in --help, as in &quot;--interval &lt;MS&gt;&quot;</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>--log needs a file name, not the option &apos;%1&apos; (for a file of that name, write ./%1).</source>
        <extracomment>%1 is what followed --log; ./%1 is how to name a file that begins with a dash</extracomment>
        <translation>--log benötigt einen Dateinamen, nicht die Option „%1“ (für eine Datei dieses Namens ./%1 schreiben).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Guided setup of BREXO&apos;s USB-TR16-LX board: a photograph of the board with rings over the parts to set or to know about.</source>
        <translation>Geführte Einrichtung der Platine USB-TR16-LX von BREXO: ein Foto der Platine mit Kreisen über den Bauteilen, die Sie einstellen oder kennen sollten.</translation>
    </message>
    <message>
        <source>no display to show the window on.</source>
        <extracomment>When settings was started where there is no display, or none it can reach</extracomment>
        <translation>keine Anzeige für das Fenster vorhanden.</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>Einstellungsprogramm für die Serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>Einstellungsprogramm für %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>An entry of the File menu; %1 is the card&apos;s name</extracomment>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>%1-Einstellungsprogramm für die Serie %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>%1-Einstellungsprogramm für %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Steckbrücken und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie das Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, shown in bold yellow</extracomment>
        <translation>%1 informieren über das Einstellen von Steckbrücken und Schaltern.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, shown in bold blue</extracomment>
        <translation>%1 dienen nur der Information. Sie informieren über Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in bold red; %2 is &quot;setup circles&quot;, in yellow; %3 is &quot;calibration circles&quot;, in red</extracomment>
        <translation>%1 dienen der Kalibrierung und den Einstellungen, für die das Gerät tatsächlich angesteuert werden muss. Starten Sie dieses Einstellungsprogramm erneut, sobald die Karte installiert ist. Gehen Sie die %2 (mit denselben Einstellungen) erneut durch, um dieses Programm zu konfigurieren, und arbeiten Sie dann die %3 ab.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>Einrichtungskreise</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>Kalibrierkreise</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>%1 is &quot;setup&quot;, in yellow; %2 is &quot;features&quot;, in blue; %3 is &quot;calibration&quot;, in red</extracomment>
        <translation>Bewegen Sie den Mauszeiger über die markierten Kreise, um Infofenster mit Einstellungen oder Informationen zu %1, %2 und %3 anzuzeigen. Klicken Sie auf einen Kreis, damit sein Infofenster geöffnet bleibt. Sie können beliebig viele dieser Infofenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot;, in large bold letters</extracomment>
        <translation>%1 Setzen Sie die Steckbrücken für jede Optionsgruppe – die Einstellmöglichkeiten sind für jeden Port gleich; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the %3 menu.</source>
        <extracomment>%1 is the card&apos;s name; %2 the File menu&apos;s entry that shows the installed cards; %3 the File menu&apos;s name</extracomment>
        <translation>Eine Liste der installierten %1-Karten erhalten Sie mit „%2“ im Menü „%3“.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the company&apos;s name; %2 says how and when to call, e.g. &quot;between 8 am and 5 pm Pacific Time at (800) 555-0100&quot;</extracomment>
        <translation>Es gibt mehrere Wege zum technischen Support. Der erste und schnellste ist, die entsprechenden Abschnitte des Handbuchs durchzusehen. Manche Fragen erfordern jedoch persönliche Unterstützung, und dabei hilft Ihnen %1 gern weiter. Bei allen Fragen zu Ihrem Produkt erreichen Sie uns telefonisch %2.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name</extracomment>
        <translation>Damit wir Ihnen so gut und so schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von %1 sowie die Software Master CD bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the list of the options, each separated from the next as the list separator of the catalogue&apos;s language gives</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the command</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are accepted too.</source>
        <extracomment>-platform, -style and -display are options as typed on the command line</extracomment>
        <translation>Auch Qt-eigene Optionen wie -platform, -style und -display sind zulässig.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list, as in &quot;--bogus, --other&quot; (Chinese: &quot;、&quot;)</extracomment>
        <translation>, </translation>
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
        <translation>Eingänge der Platine USB-TR16-LX:</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Hilfe zum Einstellungsprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Bedienung dieses Programms</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Closes the help window and opens the first circle&apos;s popup</extracomment>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-cards window&apos;s caption; %1 is the card&apos;s name</extracomment>
        <translation>Installierte %1-Karten</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Kalibrierung gestartet, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist möglicherweise nicht installiert oder unter einer anderen Basisadresse installiert.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration memo: %1 is the channel&apos;s number, %2 its reading</extracomment>
        <translation>Kanal %1	%2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The calibration button</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The calibration button</extracomment>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
</context>
<context>
    <name>TTimerWindow</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
</context>
</TS>
