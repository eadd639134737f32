<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu of the circles that explain jumpers to set</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>The menu of the circles that calibrate the installed card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the circles that explain the board&apos;s parts and features</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <extracomment>Inserted into &quot;You can call us %1 for any of your product questions.&quot;; %1 is the telephone number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The main window&apos;s caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is only necessary if you need higher current than is provided by the USB bus. For low current operations it is recommended that you use the USB bus, and do not plug in the AC adapter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEXT</source>
        <extracomment>The power jumper&apos;s position as printed on the board</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VUSB</source>
        <extracomment>The power jumper&apos;s position as printed on the board</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Powered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Powered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LED indicates power and activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The isolated inputs are on this 34-pin header, and also on the screw terminals. In general, you should only connect to one or the other, since otherwise the signals will also be connected to each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install these jumpers to activate the filters on corresponding inputs. The filters are required for AC inputs, and optional for DC inputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-TR16-LX board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Jumpers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pollix</name>
    <message>
        <source>write error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 from DIO_ReadAll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input 15 on left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the sixteen inputs of BREXO&apos;s USB-TR16-LX board, read ten times a second, or the USB library&apos;s error code: in a window, once, or on every change, with a CSV log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollix: log not written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the inputs once, print them as the window shows them and exit: 0 on a reading, 1 on an error of the USB library. Needs no display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No window, no display needed: print a line with the time and the inputs on the first reading and on every change, until SIGINT or SIGTERM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the window or --console: append a CSV line to FILE on the first reading and on every change (time,inputs,hex,status; the header when the file is new).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read every MS milliseconds, %1 to %2 (default %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--once and --console exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--once takes one reading: --log and --interval go with the window or --console.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--log needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--interval takes a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling sees the inputs only as they are at each reading: a change that comes
and goes between two readings is not seen, so the interval is how fine the
record is. Without --once or --console the inputs show in a window.

Example: a record of every change, read every 20 ms, until Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>An entry of the File menu; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, shown in bold yellow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, shown in bold blue</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in bold red; %2 is &quot;setup circles&quot;, in yellow; %3 is &quot;calibration circles&quot;, in red</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>%1 is &quot;setup&quot;, in yellow; %2 is &quot;features&quot;, in blue; %3 is &quot;calibration&quot;, in red</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot;, in large bold letters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the %3 menu.</source>
        <extracomment>%1 is the card&apos;s name; %2 the File menu&apos;s entry that shows the installed cards; %3 the File menu&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the company&apos;s name; %2 says how and when to call, e.g. &quot;between 8 am and 5 pm Pacific Time at (800) 555-0100&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Closes the help window and opens the first circle&apos;s popup</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-cards window&apos;s caption; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration memo: %1 is the channel&apos;s number, %2 its reading</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The calibration button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The calibration button</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
