<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu of the circles that explain jumpers to set</extracomment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>The menu of the circles that calibrate the installed card</extracomment>
        <translation>Ca&amp;libración</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the circles that explain the board&apos;s parts and features</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <extracomment>Inserted into &quot;You can call us %1 for any of your product questions.&quot;; %1 is the telephone number</extracomment>
        <translation>de 8:00 a 17:00 (hora del Pacífico) al %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The main window&apos;s caption</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>You can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation>Para disponer de más corriente, puede usar la fuente de alimentación externa suministrada. Para ello, coloque el puente en la posición VEXT y conecte la alimentación antes de conectar el cable USB.</translation>
    </message>
    <message>
        <source>This is only necessary if you need higher current than is provided by the USB bus. For low current operations it is recommended that you use the USB bus, and do not plug in the AC adapter.</source>
        <translation>Solo es necesario si requiere más corriente de la que suministra el bus USB. Para consumos bajos se recomienda alimentar la placa por el bus USB y no conectar el adaptador de corriente.</translation>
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
        <translation>Alim. externa</translation>
    </message>
    <message>
        <source>USB Powered</source>
        <translation>Alim. por USB</translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation>El puerto USB de esta placa es un conector hembra USB de tipo B.</translation>
    </message>
    <message>
        <source>The LED indicates power and activity.</source>
        <translation>El LED indica alimentación y actividad.</translation>
    </message>
    <message>
        <source>The isolated inputs are on this 34-pin header, and also on the screw terminals. In general, you should only connect to one or the other, since otherwise the signals will also be connected to each other.</source>
        <translation>Las entradas aisladas están en esta tira de 34 pines y también en los bornes de tornillo. Por lo general, conecte sus señales solo a uno de los dos, ya que de lo contrario también quedarían conectadas entre sí.</translation>
    </message>
    <message>
        <source>Install these jumpers to activate the filters on corresponding inputs. The filters are required for AC inputs, and optional for DC inputs.</source>
        <translation>Coloque estos puentes para activar los filtros de las entradas correspondientes. Los filtros son obligatorios para las entradas de CA y opcionales para las de CC.</translation>
    </message>
    <message>
        <source>USB-TR16-LX board</source>
        <translation>Placa USB-TR16-LX</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>Alimentación externa</translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation>Puerto &amp;USB</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Input Header</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Filter Jumpers</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Cómo usar este programa</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Soporte &amp;técnico</translation>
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
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>Error %1 from DIO_ReadAll.</source>
        <extracomment>%1 is the error code that the USB library&apos;s function DIO_ReadAll answered</extracomment>
        <translation>DIO_ReadAll devolvió el error %1.</translation>
    </message>
    <message>
        <source>input 15 on left</source>
        <extracomment>Above the sixteen digits of the inputs: the leftmost digit is input 15</extracomment>
        <translation>entrada 15 a la izquierda del todo</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <extracomment>Why a line of the log was not written: %1 and %2 are numbers of bytes</extracomment>
        <translation>solo se escribieron %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Shows the sixteen inputs of BREXO&apos;s USB-TR16-LX board, read ten times a second, or the USB library&apos;s error code: in a window, once, or on every change, with a CSV log.</source>
        <extracomment>The program&apos;s description in --help</extracomment>
        <translation>Muestra las dieciséis entradas de la placa USB-TR16-LX de BREXO, leídas diez veces por segundo, o el código de error de la biblioteca USB: en una ventana, una sola vez o en cada cambio, con un registro CSV.</translation>
    </message>
    <message>
        <source>Read the inputs once, print them as the window shows them and exit: 0 on a reading, 1 on an error of the USB library. Needs no display.</source>
        <translation>Leer las entradas una vez, mostrarlas como lo hace la ventana y salir; estado de salida 0 tras una lectura, 1 ante un error de la biblioteca USB. No necesita entorno gráfico.</translation>
    </message>
    <message>
        <source>No window, no display needed: print a line with the time and the inputs on the first reading and on every change, until SIGINT or SIGTERM.</source>
        <translation>Sin ventana ni entorno gráfico: mostrar una línea con la hora y las entradas en la primera lectura y en cada cambio, hasta SIGINT o SIGTERM.</translation>
    </message>
    <message>
        <source>Read every MS milliseconds, %1 to %2 (default %3).</source>
        <extracomment>MS stands for the value, as in &quot;--interval &lt;MS&gt;&quot;: the same word as the value&apos;s name; %1 and %2 are the shortest and the longest interval, %3 the one used without the option</extracomment>
        <translation>Leer cada MS milisegundos, de %1 a %2 (por defecto, %3).</translation>
    </message>
    <message>
        <source>--once and --console exclude each other.</source>
        <translation>--once y --console se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--once takes one reading: --log and --interval go with the window or --console.</source>
        <translation>--once hace una sola lectura: --interval y --log solo sirven con la ventana o --console.</translation>
    </message>
    <message>
        <source>--log needs a file name.</source>
        <translation>--log necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>--interval takes a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <extracomment>%1 and %2 are the shortest and the longest interval, %3 what was given</extracomment>
        <translation>--interval admite un número entero de milisegundos de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>Polling sees the inputs only as they are at each reading: a change that comes
and goes between two readings is not seen, so the interval is how fine the
record is. Without --once or --console the inputs show in a window.

Example: a record of every change, read every 20 ms, until Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</source>
        <extracomment>After the options in --help. Lines of at most 79 columns (a Chinese character takes two); %1 is the command</extracomment>
        <translation>El sondeo solo ve las entradas tal como están en cada lectura: un cambio que
aparece y desaparece entre dos lecturas no se ve, así que el intervalo fija la
resolución del registro. Sin --once ni --console, se muestran en una ventana.

Ejemplo: registrar cada cambio, con una lectura cada 20 ms, hasta Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <extracomment>%1 is the log&apos;s file name, %2 what the system said went wrong</extracomment>
        <translation>no se puede escribir el registro «%1»: %2</translation>
    </message>
    <message>
        <source>Pollix: log not written (%1)</source>
        <extracomment>The window&apos;s caption once the log has failed; %1 is what the system said went wrong</extracomment>
        <translation>Pollix: registro no escrito (%1)</translation>
    </message>
    <message>
        <source>no program is reading this FIFO</source>
        <extracomment>Why a log that is a FIFO (a named pipe) is not opened</extracomment>
        <translation>ningún programa está leyendo esta tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>the file is not a log of this program: its first line is not &apos;%1&apos;</source>
        <extracomment>Why an existing file is not appended to; %1 is the header line the log must begin with</extracomment>
        <translation>el archivo no es un registro de este programa: su primera línea no es «%1»</translation>
    </message>
    <message>
        <source>no display to show the window on: use --console or --once to run without a window.</source>
        <extracomment>When pollix was started without --console or --once where there is no display</extracomment>
        <translation>no hay pantalla en la que mostrar la ventana: use --console o --once para ejecutar sin ventana.</translation>
    </message>
    <message>
        <source>With the window or --console: append a CSV line to FILE on the first reading and on every change (time,inputs,hex,status; the header when the file is new). A line that cannot be written whole, as on a full disk, is taken back and the exit status is 1. SIGHUP opens FILE again by its name, for log rotation.</source>
        <extracomment>FILE stands for the value, as in &quot;--log &lt;FILE&gt;&quot;: the same word as the value&apos;s name; the log&apos;s columns time,inputs,hex,status are the same in every language</extracomment>
        <translation>Con la ventana o --console: añadir una línea CSV a ARCHIVO en la primera lectura y en cada cambio (time,inputs,hex,status; antes la cabecera si el archivo es nuevo). Una línea que no se puede escribir entera, por ejemplo con el disco lleno, se retira y el estado de salida es 1. SIGHUP vuelve a abrir ARCHIVO por su nombre, para la rotación de registros.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of --log&apos;s value in --help, as in &quot;--log &lt;FILE&gt;&quot;</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>The name of --interval&apos;s value in --help, as in &quot;--interval &lt;MS&gt;&quot;</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>--log needs a file name, not the option &apos;%1&apos; (for a file of that name, write ./%1).</source>
        <extracomment>%1 is what followed --log; ./%1 is how to name a file that begins with a dash</extracomment>
        <translation>--log necesita un nombre de archivo, no la opción «%1» (para un archivo con ese nombre, escriba ./%1).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Guided setup of BREXO&apos;s USB-TR16-LX board: a photograph of the board with rings over the parts to set or to know about.</source>
        <translation>Configuración guiada de la placa USB-TR16-LX de BREXO: una fotografía de la placa con círculos sobre los componentes que hay que ajustar o conocer.</translation>
    </message>
    <message>
        <source>no display to show the window on.</source>
        <extracomment>When settings was started where there is no display, or none it can reach</extracomment>
        <translation>no hay pantalla en la que mostrar la ventana.</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>Programa de configuración de la serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>Programa de configuración de la tarjeta %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>No se ha encontrado ninguna tarjeta de la serie %1</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>No se ha encontrado la tarjeta %1</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>An entry of the File menu; %1 is the card&apos;s name</extracomment>
        <translation>Mostrar las tarjetas %1 instaladas</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>Programa de configuración de %1 para la serie %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>Programa de configuración de %1 para la tarjeta %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Este programa le ayudará a configurar los puentes de opciones y los ajustes de este producto. Tenga el producto a mano la primera vez que utilice este programa.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, shown in bold yellow</extracomment>
        <translation>Los %1 explican cómo configurar puentes e interruptores.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>círculos amarillos</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, shown in bold blue</extracomment>
        <translation>Los %1 son solo informativos. Describen las funciones estándar y opcionales de la familia de productos.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>círculos azules</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in bold red; %2 is &quot;setup circles&quot;, in yellow; %3 is &quot;calibration circles&quot;, in red</extracomment>
        <translation>Los %1 sirven para la calibración y los ajustes que requieren controlar realmente el dispositivo. Vuelva a ejecutar este programa de configuración una vez instalada la tarjeta. Repita los %2 (con los mismos ajustes) para configurar este programa y, a continuación, realice los %3.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>círculos rojos</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>círculos de configuración</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>círculos de calibración</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>%1 is &quot;setup&quot;, in yellow; %2 is &quot;features&quot;, in blue; %3 is &quot;calibration&quot;, in red</extracomment>
        <translation>Pase el puntero del ratón sobre los círculos resaltados para ver sus ventanas de ajustes o de información (%1, %2 y %3). Haga clic en un círculo para que su ventana permanezca en pantalla. Puede tener a la vez en pantalla tantas de estas ventanas como desee, o todas.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>features</source>
        <translation>funciones</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>calibración</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot;, in large bold letters</extracomment>
        <translation>%1 Asegúrese de colocar los puentes de cada grupo de opciones: las opciones de configuración son las mismas para cada puerto; este programa muestra la configuración una sola vez, pero debe realizarla para cada grupo de opciones de su dispositivo.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the %3 menu.</source>
        <extracomment>%1 is the card&apos;s name; %2 the File menu&apos;s entry that shows the installed cards; %3 the File menu&apos;s name</extracomment>
        <translation>Para ver la lista de tarjetas %1 instaladas, haga clic en «%2» en el menú «%3».</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the company&apos;s name; %2 says how and when to call, e.g. &quot;between 8 am and 5 pm Pacific Time at (800) 555-0100&quot;</extracomment>
        <translation>Hay varias formas de obtener soporte técnico. La más rápida es consultar primero los apartados correspondientes del manual. No obstante, algunas consultas requieren atención personal, y %1 está a su disposición para prestársela. Puede llamarnos %2 para cualquier consulta sobre su producto.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name</extracomment>
        <translation>Para poder atenderle lo mejor y lo más rápido posible, le rogamos que al llamar esté delante de su ordenador y tenga a mano el manual del producto de %1 y el CD Software Master.</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the list of the options, each separated from the next as the list separator of the catalogue&apos;s language gives</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the command</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are accepted too.</source>
        <extracomment>-platform, -style and -display are options as typed on the command line</extracomment>
        <translation>También se aceptan las opciones propias de Qt, como -platform, -style y -display.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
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
        <translation>Entradas de la placa USB-TR16-LX:</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Ayuda de la configuración</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Cómo usar este programa</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Closes the help window and opens the first circle&apos;s popup</extracomment>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-cards window&apos;s caption; %1 is the card&apos;s name</extracomment>
        <translation>Tarjetas %1 instaladas</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>No se ha encontrado ninguna tarjeta</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Error: se ha iniciado la calibración, pero OnGetCalibString no está asignado.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString no asignado</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Fallo total del convertidor A/D. Puede que la tarjeta no esté instalada o que lo esté en otra dirección base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Fallo total del convertidor A/D</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration memo: %1 is the channel&apos;s number, %2 its reading</extracomment>
        <translation>Canal %1	%2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The calibration button</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The calibration button</extracomment>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
</context>
<context>
    <name>TTimerWindow</name>
    <message>
        <source>Not enough timers available</source>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
</context>
</TS>
