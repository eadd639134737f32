<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu of the circles that explain jumpers to set</extracomment>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>The menu of the circles that calibrate the installed card</extracomment>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the circles that explain the board&apos;s parts and features</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <extracomment>Inserted into &quot;You can call us %1 for any of your product questions.&quot;; %1 is the telephone number</extracomment>
        <translation>de 8&#xa0;h à 17&#xa0;h (heure du Pacifique) au %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The main window&apos;s caption</extracomment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>You can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation>Pour disposer d’un courant plus élevé, utilisez le bloc secteur externe fourni. Placez pour cela le cavalier sur VEXT et branchez l’alimentation avant le câble USB.</translation>
    </message>
    <message>
        <source>This is only necessary if you need higher current than is provided by the USB bus. For low current operations it is recommended that you use the USB bus, and do not plug in the AC adapter.</source>
        <translation>Ce n’est nécessaire que si le courant requis dépasse ce que fournit le bus USB. Pour les faibles courants, il est recommandé d’alimenter la carte par le bus USB, sans brancher le bloc secteur.</translation>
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
        <translation>Alim. externe</translation>
    </message>
    <message>
        <source>USB Powered</source>
        <translation>Alim. par USB</translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation>Le connecteur USB de cette carte est une embase USB de type B.</translation>
    </message>
    <message>
        <source>The LED indicates power and activity.</source>
        <translation>La LED signale la présence de l’alimentation et l’activité.</translation>
    </message>
    <message>
        <source>The isolated inputs are on this 34-pin header, and also on the screw terminals. In general, you should only connect to one or the other, since otherwise the signals will also be connected to each other.</source>
        <translation>Les entrées isolées sont disponibles sur ce connecteur à 34&#xa0;broches ainsi que sur les borniers à vis. En règle générale, ne raccordez vos signaux qu’à l’un ou à l’autre&#xa0;: sinon, ils seraient aussi reliés entre eux.</translation>
    </message>
    <message>
        <source>Install these jumpers to activate the filters on corresponding inputs. The filters are required for AC inputs, and optional for DC inputs.</source>
        <translation>Mettez ces cavaliers en place pour activer les filtres des entrées correspondantes. Les filtres sont indispensables pour les entrées en alternatif et facultatifs pour les entrées en continu.</translation>
    </message>
    <message>
        <source>USB-TR16-LX board</source>
        <translation>Carte USB-TR16-LX</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>Alimentation externe</translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation>Prise &amp;USB</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Input Header</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Filter Jumpers</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Utilisation du programme</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistance technique</translation>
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
        <translation>erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error %1 from DIO_ReadAll.</source>
        <extracomment>%1 is the error code that the USB library&apos;s function DIO_ReadAll answered</extracomment>
        <translation>Erreur %1 renvoyée par DIO_ReadAll.</translation>
    </message>
    <message>
        <source>input 15 on left</source>
        <extracomment>Above the sixteen digits of the inputs: the leftmost digit is input 15</extracomment>
        <translation>entrée 15 tout à gauche</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <extracomment>Why a line of the log was not written: %1 and %2 are numbers of bytes</extracomment>
        <translation>%1 octets écrits sur %2 seulement</translation>
    </message>
    <message>
        <source>Shows the sixteen inputs of BREXO&apos;s USB-TR16-LX board, read ten times a second, or the USB library&apos;s error code: in a window, once, or on every change, with a CSV log.</source>
        <extracomment>The program&apos;s description in --help</extracomment>
        <translation>Affiche les seize entrées de la carte USB-TR16-LX de BREXO, lues dix fois par seconde, ou le code d’erreur de la bibliothèque USB&#xa0;: dans une fenêtre, une seule fois ou à chaque changement, avec un journal CSV.</translation>
    </message>
    <message>
        <source>Read the inputs once, print them as the window shows them and exit: 0 on a reading, 1 on an error of the USB library. Needs no display.</source>
        <translation>Lire les entrées une fois, les afficher comme la fenêtre et quitter&#x202f;; code de retour 0 après une lecture, 1 sur une erreur de la bibliothèque USB. Aucun affichage graphique requis.</translation>
    </message>
    <message>
        <source>No window, no display needed: print a line with the time and the inputs on the first reading and on every change, until SIGINT or SIGTERM.</source>
        <translation>Sans fenêtre ni affichage graphique&#xa0;: afficher une ligne avec l’heure et les entrées à la première lecture et à chaque changement, jusqu’à SIGINT ou SIGTERM.</translation>
    </message>
    <message>
        <source>Read every MS milliseconds, %1 to %2 (default %3).</source>
        <extracomment>MS stands for the value, as in &quot;--interval &lt;MS&gt;&quot;: the same word as the value&apos;s name; %1 and %2 are the shortest and the longest interval, %3 the one used without the option</extracomment>
        <translation>Lire toutes les MS millisecondes, de %1 à %2 (%3 par défaut).</translation>
    </message>
    <message>
        <source>--once and --console exclude each other.</source>
        <translation>--once et --console s’excluent mutuellement.</translation>
    </message>
    <message>
        <source>--once takes one reading: --log and --interval go with the window or --console.</source>
        <translation>--once ne fait qu’une lecture&#xa0;: --log et --interval vont avec la fenêtre ou --console.</translation>
    </message>
    <message>
        <source>--log needs a file name.</source>
        <translation>--log demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--interval takes a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <extracomment>%1 and %2 are the shortest and the longest interval, %3 what was given</extracomment>
        <translation>--interval attend un nombre entier de millisecondes de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Polling sees the inputs only as they are at each reading: a change that comes
and goes between two readings is not seen, so the interval is how fine the
record is. Without --once or --console the inputs show in a window.

Example: a record of every change, read every 20 ms, until Ctrl+C:
  %1 --console --interval 20 --log bench.csv
</source>
        <extracomment>After the options in --help. Lines of at most 79 columns (a Chinese character takes two); %1 is the command</extracomment>
        <translation>La scrutation ne voit les entrées qu’à chaque lecture&#xa0;: un changement qui va et
vient entre deux lectures passe inaperçu&#x202f;; l’intervalle fixe donc la finesse de
l’enregistrement. Sans --once ni --console, les entrées s’affichent en fenêtre.

Exemple&#xa0;: enregistrer chaque changement, lu toutes les 20&#xa0;ms, jusqu’à Ctrl+C&#xa0;:
  %1 --console --interval 20 --log bench.csv
</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <extracomment>%1 is the log&apos;s file name, %2 what the system said went wrong</extracomment>
        <translation>impossible d’écrire le journal «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pollix: log not written (%1)</source>
        <extracomment>The window&apos;s caption once the log has failed; %1 is what the system said went wrong</extracomment>
        <translation>Pollix&#xa0;: journal non écrit (%1)</translation>
    </message>
    <message>
        <source>no program is reading this FIFO</source>
        <extracomment>Why a log that is a FIFO (a named pipe) is not opened</extracomment>
        <translation>aucun programme ne lit ce tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>the file is not a log of this program: its first line is not &apos;%1&apos;</source>
        <extracomment>Why an existing file is not appended to; %1 is the header line the log must begin with</extracomment>
        <translation>le fichier n’est pas un journal de ce programme&#xa0;: sa première ligne n’est pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no display to show the window on: use --console or --once to run without a window.</source>
        <extracomment>When pollix was started without --console or --once where there is no display</extracomment>
        <translation>aucun affichage graphique pour montrer la fenêtre&#xa0;: utiliser --console ou --once pour fonctionner sans fenêtre.</translation>
    </message>
    <message>
        <source>With the window or --console: append a CSV line to FILE on the first reading and on every change (time,inputs,hex,status; the header when the file is new). A line that cannot be written whole, as on a full disk, is taken back and the exit status is 1. SIGHUP opens FILE again by its name, for log rotation.</source>
        <extracomment>FILE stands for the value, as in &quot;--log &lt;FILE&gt;&quot;: the same word as the value&apos;s name; the log&apos;s columns time,inputs,hex,status are the same in every language</extracomment>
        <translation>Avec la fenêtre ou --console&#xa0;: ajouter une ligne CSV à FICHIER à la première lecture et à chaque changement (time,inputs,hex,status&#x202f;; d’abord l’en-tête si le fichier est nouveau). Une ligne qui ne peut pas être écrite en entier, par exemple sur un disque plein, est retirée et le code de sortie est 1. SIGHUP rouvre FICHIER par son nom, pour la rotation des journaux.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of --log&apos;s value in --help, as in &quot;--log &lt;FILE&gt;&quot;</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>The name of --interval&apos;s value in --help, as in &quot;--interval &lt;MS&gt;&quot;</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>--log needs a file name, not the option &apos;%1&apos; (for a file of that name, write ./%1).</source>
        <extracomment>%1 is what followed --log; ./%1 is how to name a file that begins with a dash</extracomment>
        <translation>--log attend un nom de fichier, pas l’option «&#xa0;%1&#xa0;» (pour un fichier de ce nom, écrire ./%1).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Guided setup of BREXO&apos;s USB-TR16-LX board: a photograph of the board with rings over the parts to set or to know about.</source>
        <translation>Configuration guidée de la carte USB-TR16-LX de BREXO&#xa0;: une photo de la carte avec des cercles sur les composants à régler ou à connaître.</translation>
    </message>
    <message>
        <source>no display to show the window on.</source>
        <extracomment>When settings was started where there is no display, or none it can reach</extracomment>
        <translation>aucun affichage graphique pour montrer la fenêtre.</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>Programme de configuration de la série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>The heading of the main window; %1 is the card&apos;s name</extracomment>
        <translation>Programme de configuration de la carte %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The heading of the main window when no card is installed; %1 is the card&apos;s name</extracomment>
        <translation>Carte %1 introuvable</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>An entry of the File menu; %1 is the card&apos;s name</extracomment>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>Programme de configuration %1 de la série %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help text&apos;s heading; %1 is the company&apos;s name, %2 the card&apos;s</extracomment>
        <translation>Programme de configuration %1 de la carte %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à configurer les cavaliers d’option et les réglages de ce produit. Ayez le produit sous la main lors de la première utilisation de ce programme.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, shown in bold yellow</extracomment>
        <translation>Les %1 indiquent comment régler les cavaliers et les commutateurs.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>cercles jaunes</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, shown in bold blue</extracomment>
        <translation>Les %1 sont purement informatifs. Ils présentent les fonctions standard et optionnelles de la famille de produits.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>cercles bleus</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in bold red; %2 is &quot;setup circles&quot;, in yellow; %3 is &quot;calibration circles&quot;, in red</extracomment>
        <translation>Les %1 servent à l’étalonnage et aux réglages qui exigent de piloter réellement le matériel. Relancez ce programme de configuration une fois la carte installée. Reprenez les %2 (avec les mêmes réglages) pour configurer ce programme, puis passez aux %3.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>cercles rouges</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>cercles de configuration</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>cercles d’étalonnage</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>%1 is &quot;setup&quot;, in yellow; %2 is &quot;features&quot;, in blue; %3 is &quot;calibration&quot;, in red</extracomment>
        <translation>Placez le pointeur de la souris sur les cercles en surbrillance pour afficher leurs fenêtres de réglage ou d’information (%1, %2 et %3). Cliquez sur un cercle pour que sa fenêtre reste affichée. Vous pouvez afficher à la fois autant de ces fenêtres que vous le souhaitez, voire toutes.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>features</source>
        <translation>fonctions</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>étalonnage</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot;, in large bold letters</extracomment>
        <translation>%1 Placez les cavaliers de chaque groupe d’options&#xa0;– les options de configuration sont les mêmes pour chaque port&#x202f;; ce programme ne montre la configuration qu’une fois, mais vous devez l’effectuer pour chaque groupe d’options de votre appareil.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the %3 menu.</source>
        <extracomment>%1 is the card&apos;s name; %2 the File menu&apos;s entry that shows the installed cards; %3 the File menu&apos;s name</extracomment>
        <translation>Pour afficher la liste des cartes %1 installées, cliquez sur «&#xa0;%2&#xa0;» dans le menu «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the company&apos;s name; %2 says how and when to call, e.g. &quot;between 8 am and 5 pm Pacific Time at (800) 555-0100&quot;</extracomment>
        <translation>Il existe plusieurs moyens d’obtenir une assistance technique. Le plus rapide est de consulter d’abord les sections concernées du manuel. Certaines questions demandent toutefois une aide personnalisée, que %1 se tient prêt à vous apporter. Pour toute question sur votre produit, vous pouvez nous appeler %2.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name</extracomment>
        <translation>Pour que nous puissions vous aider au mieux et au plus vite, nous vous demandons d’être devant votre ordinateur lorsque vous appelez et d’avoir sous la main le manuel du produit %1 et le CD Software Master.</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the list of the options, each separated from the next as the list separator of the catalogue&apos;s language gives</extracomment>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the command</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are accepted too.</source>
        <extracomment>-platform, -style and -display are options as typed on the command line</extracomment>
        <translation>Les options propres à Qt, comme -platform, -style et -display, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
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
        <translation>Entrées de la carte USB-TR16-LX&#xa0;:</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Aide de la configuration</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Utilisation du programme</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Closes the help window and opens the first circle&apos;s popup</extracomment>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-cards window&apos;s caption; %1 is the card&apos;s name</extracomment>
        <translation>Cartes %1 installées</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Erreur&#xa0;: étalonnage commencé, mais OnGetCalibString n’est pas affecté.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Défaillance totale du convertisseur A/N. La carte n’est peut-être pas installée, ou elle l’est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Défaillance totale du convertisseur A/N</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration memo: %1 is the channel&apos;s number, %2 its reading</extracomment>
        <translation>Voie %1	%2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The calibration button</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The calibration button</extracomment>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
</context>
<context>
    <name>TTimerWindow</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
</context>
</TS>
