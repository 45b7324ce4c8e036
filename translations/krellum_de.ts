<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChatLineFramer</name>
    <message>
        <source>[line too long, rest dropped]</source>
        <extracomment>Shown in the log after an ellipsis, after the part kept of a chat line that was too long.</extracomment>
        <translation>[Zeile zu lang, Rest verworfen]</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>%1: the option as it was typed, quoted.</extracomment>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Unknown options %1.</source>
        <extracomment>%1: the options as they were typed, each quoted, with commas between them.</extracomment>
        <translation>Unbekannte Optionen %1.</translation>
    </message>
    <message>
        <source>Krellum: two players take turns placing X and O on a board with obstacles; a line wins.
The New game dialog opens first; the options preset its start values.</source>
        <extracomment>The first lines of --help. &quot;New game&quot; names the dialog.</extracomment>
        <translation>Krellum: Zwei Spieler setzen abwechselnd X und O auf ein Brett mit Hindernissen; eine Reihe gewinnt.
Zuerst öffnet sich der Dialog „Neues Spiel“; die Optionen geben seine Startwerte vor.</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Zeigt die Optionen und endet.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Gibt die Version aus und endet.</translation>
    </message>
    <message>
        <source>Preset the board&apos;s size, %1.</source>
        <extracomment>%1: the sizes the board may have, such as &quot;1 to 48 squares a side&quot;.</extracomment>
        <translation>Gibt die Größe des Bretts vor, %1.</translation>
    </message>
    <message>
        <source>squares</source>
        <extracomment>The value after --size, as --help shows it: --size &lt;squares&gt;.</extracomment>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Preset how many marks in a row win.</source>
        <translation>Gibt vor, wie viele Zeichen in einer Reihe gewinnen.</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>The value after an option, as --help shows it: --obstacles &lt;count&gt;.</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Preset how many squares obstacles block.</source>
        <translation>Gibt vor, wie viele Felder Hindernisse sperren.</translation>
    </message>
    <message>
        <source>Preset the style: Default or the name of a style folder.</source>
        <extracomment>&quot;Default&quot; is the built-in style&apos;s name, which --style takes as it is.</extracomment>
        <translation>Gibt den Stil vor: Default oder den Namen eines Stilordners.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value after an option, as --help shows it: --style &lt;name&gt;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Preset &quot;Play sounds&quot; on.</source>
        <extracomment>&quot;Play sounds&quot; names the New game dialog&apos;s check box.</extracomment>
        <translation>Schaltet „Töne abspielen“ vorab ein.</translation>
    </message>
    <message>
        <source>Preset &quot;Play sounds&quot; off.</source>
        <translation>Schaltet „Töne abspielen“ vorab aus.</translation>
    </message>
    <message>
        <source>Preset the first player&apos;s name; the first player plays X and moves first.</source>
        <translation>Gibt den Namen des ersten Spielers vor; er spielt X und beginnt.</translation>
    </message>
    <message>
        <source>Preset the second player&apos;s name.</source>
        <translation>Gibt den Namen des zweiten Spielers vor.</translation>
    </message>
    <message>
        <source>Open the dialog on its Remote tab with Server chosen.</source>
        <translation>Öffnet den Dialog auf dem Reiter „Netzwerk“, mit „Server“ gewählt.</translation>
    </message>
    <message>
        <source>Open the dialog on its Remote tab with Client chosen.</source>
        <translation>Öffnet den Dialog auf dem Reiter „Netzwerk“, mit „Client“ gewählt.</translation>
    </message>
    <message>
        <source>Preset both port boxes, the server&apos;s and the client&apos;s.</source>
        <translation>Gibt beide Portfelder vor, das des Servers und das des Clients.</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value after --port, as --help shows it: --port &lt;port&gt;.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Preset the server&apos;s address, for a client.</source>
        <translation>Gibt die Adresse des Servers vor, für einen Client.</translation>
    </message>
    <message>
        <source>host</source>
        <extracomment>The value after --address, as --help shows it: --address &lt;host&gt;.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Preset &quot;Your name&quot;, shown before your chat lines.</source>
        <extracomment>&quot;Your name&quot; names the New game dialog&apos;s box.</extracomment>
        <translation>Gibt „Dein Name“ vor, der vor deinen Chatzeilen steht.</translation>
    </message>
    <message>
        <source>Check a style without opening a window: an installed style&apos;s name, as --style takes it, or a style folder&apos;s path. One line for each of its files says whether the game uses it as it is, pads it, crops it, or leaves it and why; a summary follows. Exits with 0 when every file is used, 1 otherwise.</source>
        <extracomment>&quot;--style&quot; stays as it is.</extracomment>
        <translation>Prüft einen Stil, ohne ein Fenster zu öffnen: den Namen eines installierten Stils, wie --style ihn nimmt, oder den Pfad eines Stilordners. Je eine Zeile für jede seiner Dateien sagt, ob das Spiel sie so nimmt, wie sie ist, auffüllt, beschneidet oder liegen lässt, und warum; danach folgt eine Zusammenfassung. Endet mit 0, wenn jede Datei genutzt wird, sonst mit 1.</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>The value after --check-style, as --help shows it: --check-style &lt;style&gt;.</extracomment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>%1: the argument, quoted.</extracomment>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <source>a finite number</source>
        <extracomment>Completes &quot;The value of --size is not %2&quot;.</extracomment>
        <translation>endliche Zahl</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>The value of --%1 is not %2: %3.</source>
        <extracomment>%1: the option&apos;s name; %2: &quot;a number&quot; or &quot;a finite number&quot;, as translated; %3: the value, quoted.</extracomment>
        <translation>Der Wert von --%1 ist keine %2: %3.</translation>
    </message>
    <message>
        <source>--sounds and --mute contradict each other.</source>
        <translation>--sounds und --mute widersprechen sich.</translation>
    </message>
    <message>
        <source>--server and --client contradict each other.</source>
        <translation>--server und --client widersprechen sich.</translation>
    </message>
</context>
<context>
    <name>NetConnection</name>
    <message>
        <source>The port is outside %1</source>
        <extracomment>Completes &quot;** Connecting failed: %1.&quot;; %1: the ports that may be given, such as &quot;0 to 65535&quot;.</extracomment>
        <translation>Der Port liegt nicht im Bereich %1</translation>
    </message>
    <message>
        <source>** Net module initialised.</source>
        <translation>** Netzwerkmodul bereit.</translation>
    </message>
    <message>
        <source>** Accepted incoming connection.</source>
        <translation>** Eingehende Verbindung angenommen.</translation>
    </message>
    <message>
        <source>** Waiting cancelled: no connection was made.</source>
        <translation>** Warten abgebrochen: Es kam keine Verbindung zustande.</translation>
    </message>
    <message>
        <source>** Listening for incoming connection at port %1...</source>
        <translation>** Warte an Port %1 auf eine eingehende Verbindung...</translation>
    </message>
    <message>
        <source>** Listening failed: %1.</source>
        <extracomment>%1: why, as the system or Qt tells it.</extracomment>
        <translation>** Warten auf Verbindungen fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>** Connecting to %1:%2...</source>
        <extracomment>%1: the port; %2: the server&apos;s address, as typed. The order is the game&apos;s own.</extracomment>
        <translation>** Verbinde mit %1:%2...</translation>
    </message>
    <message>
        <source>** Connecting failed: %1.</source>
        <translation>** Verbinden fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>** Closed the connection of the earlier game.</source>
        <translation>** Verbindung des vorigen Spiels geschlossen.</translation>
    </message>
    <message>
        <source>** Connection established.</source>
        <translation>** Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>The remote host closed the connection</source>
        <extracomment>Completes &quot;** Connection ended: %1.&quot;.</extracomment>
        <translation>Die Gegenstelle hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The peer has not read the last %1 KiB of chat sent to it</source>
        <extracomment>Completes &quot;** Connection ended: %1.&quot;; %1: a number of kibibytes.</extracomment>
        <translation>Die Gegenstelle hat die letzten %1 KiB Chat nicht gelesen</translation>
    </message>
    <message>
        <source>** Message not sent: no connection is open.</source>
        <translation>** Nachricht nicht gesendet: Keine Verbindung ist offen.</translation>
    </message>
    <message>
        <source>** Connection ended: %1.</source>
        <extracomment>%1: why, such as &quot;The remote host closed the connection&quot;.</extracomment>
        <translation>** Verbindung beendet: %1.</translation>
    </message>
</context>
<context>
    <name>WaitCancelButton</name>
    <message>
        <source>Cancel waiting (Esc)</source>
        <extracomment>Shown on the board while the game waits for a connection; Esc is the key that presses it.</extracomment>
        <translation>Warten abbrechen (Esc)</translation>
    </message>
</context>
<context>
    <name>boardAccessible</name>
    <message>
        <source>empty</source>
        <extracomment>What a square holds, as a screen reader tells it.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>obstacle</source>
        <extracomment>What a square holds, as a screen reader tells it.</extracomment>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <extracomment>A square, as a screen reader names it; %3: what it holds, such as &quot;empty&quot;.</extracomment>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name for a screen reader.</extracomment>
        <translation>Brett</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
</context>
<context>
    <name>fileFormat</name>
    <message>
        <source>a PNG image</source>
        <translation>ein PNG-Bild</translation>
    </message>
    <message>
        <source>a JPEG image</source>
        <translation>ein JPEG-Bild</translation>
    </message>
    <message>
        <source>a GIF image</source>
        <translation>ein GIF-Bild</translation>
    </message>
    <message>
        <source>a WebP image</source>
        <translation>ein WebP-Bild</translation>
    </message>
    <message>
        <source>a WAVE sound</source>
        <translation>ein WAVE-Ton</translation>
    </message>
    <message>
        <source>a BMP image</source>
        <translation>ein BMP-Bild</translation>
    </message>
    <message>
        <source>an MP3 sound</source>
        <translation>ein MP3-Ton</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>eine Ogg-Datei</translation>
    </message>
    <message>
        <source>a FLAC sound</source>
        <translation>ein FLAC-Ton</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Completes &quot;not a BMP file: it is %2&quot;: the file holds nothing.</extracomment>
        <translation>eine leere Datei</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Log</source>
        <extracomment>The log box&apos;s name for a screen reader.</extracomment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name for a screen reader.</extracomment>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Message\command</source>
        <extracomment>The caption of the line where chat messages and commands are typed.</extracomment>
        <translation>Nachricht\Befehl</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The status panel&apos;s name for a screen reader.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Debug row checking</source>
        <extracomment>A switch that shows, square by square, how the game looks for a winning line.</extracomment>
        <translation>Reihenprüfung (Debug)</translation>
    </message>
    <message>
        <source>Current player</source>
        <extracomment>Caption of the name of the player whose turn it is.</extracomment>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Current turn</source>
        <extracomment>Caption of the number of the turn being played.</extracomment>
        <translation>Zug Nr.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menu&apos;s title; the letter after &amp; is unique in the menu bar.</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Game &gt; New: starts a new game. The letters after &amp; are unique in the menu.</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>Game &gt; End: the item for ending the game being played.</extracomment>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game &gt; Exit: closes the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>Krellum - New game</source>
        <translation>Krellum - Neues Spiel</translation>
    </message>
    <message>
        <source>Local</source>
        <extracomment>The tab of a game of two players at this computer.</extracomment>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Remote</source>
        <extracomment>The tab of a game linked over the network to another computer.</extracomment>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Game mode</source>
        <extracomment>The tab strip&apos;s name for a screen reader.</extracomment>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The board&apos;s size, in squares a side.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Cells to win</source>
        <extracomment>How many marks in a row win.</extracomment>
        <translation>Reihenlänge</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <extracomment>How many squares obstacles block.</extracomment>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The look of the board: the built-in style or a style folder.</extracomment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Beside a player&apos;s name: the computer plays for this player.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name shown before the chat lines sent from this computer.</extracomment>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>This computer waits for the other to connect.</extracomment>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>A TCP port number.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Client</source>
        <extracomment>This computer connects to the other.</extracomment>
        <translation>Client</translation>
    </message>
    <message>
        <source>IP adress</source>
        <extracomment>The server&apos;s address (sic: the English text is spelt so).</extracomment>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The letters after &amp; are unique in the dialog.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <extracomment>Starts the game with these settings.</extracomment>
        <translation>Ü&amp;bernehmen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;krellum --help&apos; for the options.</source>
        <extracomment>Printed after the reason why the command line was refused; the command stays as it is.</extracomment>
        <translation>Die Optionen zeigt dir &apos;krellum --help&apos;.</translation>
    </message>
</context>
<context>
    <name>messageBoxes</name>
    <message>
        <source>Are you sure you want to end the current game?</source>
        <translation>Willst du das laufende Spiel wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>modDefs</name>
    <message>
        <source>Version %1.%2 Build %3</source>
        <extracomment>In the main window&apos;s title after &quot;Krellum&quot;, and printed by --version; %1.%2: the version, %3: the build.</extracomment>
        <translation>Version %1.%2 Build %3</translation>
    </message>
</context>
<context>
    <name>modGame</name>
    <message>
        <source>%1 has won the game!</source>
        <extracomment>A line of the log; %1: the winner&apos;s name.</extracomment>
        <translation>%1 hat das Spiel gewonnen!</translation>
    </message>
    <message>
        <source>%1 won the game!</source>
        <extracomment>The message box at the end of a game; %1: the winner&apos;s name.</extracomment>
        <translation>%1 gewinnt das Spiel!</translation>
    </message>
    <message>
        <source>The game ended in a tie.</source>
        <translation>Das Spiel endet unentschieden.</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <extracomment>The message box at the end of a game that nobody won.</extracomment>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>** Game is now active.</source>
        <translation>** Das Spiel läuft.</translation>
    </message>
    <message>
        <source>** Starting new game...</source>
        <translation>** Neues Spiel beginnt...</translation>
    </message>
    <message>
        <source>%1 clicked cell (%2, %3)</source>
        <extracomment>A line of the log; %1: the player&apos;s name; %2, %3: the square&apos;s column and row.</extracomment>
        <translation>%1 wählt Feld (%2, %3)</translation>
    </message>
</context>
<context>
    <name>modLog</name>
    <message>
        <source>** Log module initialised.</source>
        <translation>** Protokollmodul bereit.</translation>
    </message>
</context>
<context>
    <name>settingBounds</name>
    <message>
        <source>%1 to %2 squares a side</source>
        <extracomment>The sizes the board may have, as --help tells them; %1: the smallest, %2: the largest.</extracomment>
        <translation>%1 bis %2 Felder je Seite</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The port numbers that may be given; %1: the lowest, %2: the highest.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>styleCheck</name>
    <message>
        <source>en</source>
        <comment>locale of the numbers</comment>
        <extracomment>The language whose digit grouping the report&apos;s byte counts follow, as a locale name (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>a bitmap may have at most %1 × %1 pixels and %2 bytes</source>
        <translation>eine Bitmap darf höchstens %1 × %1 Pixel und %2 Bytes haben</translation>
    </message>
    <message>
        <source>a sound may have at most %1 bytes</source>
        <translation>eine Tondatei darf höchstens %1 Bytes haben</translation>
    </message>
    <message>
        <source>more than %1</source>
        <extracomment>Completes &quot;too large: %1 bytes&quot;; %1: a number.</extracomment>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>too large: %1 bytes; %2</source>
        <extracomment>%1: a number, or &quot;more than&quot; one; %2: the limits, such as &quot;a sound may have at most 4,194,304 bytes&quot;.</extracomment>
        <translation>zu groß: %1 Bytes; %2</translation>
    </message>
    <message>
        <source>not %1</source>
        <extracomment>%1: &quot;a BMP file&quot; or &quot;a RIFF WAVE file&quot;, as translated.</extracomment>
        <translation>keine %1</translation>
    </message>
    <message>
        <source>not %1: it is %2</source>
        <extracomment>%1: &quot;a BMP file&quot; or &quot;a RIFF WAVE file&quot;; %2: such as &quot;a PNG image&quot;, as translated.</extracomment>
        <translation>keine %1, sondern %2</translation>
    </message>
    <message>
        <source>a %1 (a header of %2 bytes), a kind of header that Qt&apos;s reader does not take</source>
        <extracomment>%1: the header&apos;s name, which stays as it is.</extracomment>
        <translation>ein %1 (ein Header von %2 Bytes), eine Header-Art, die Qt nicht lesen kann</translation>
    </message>
    <message>
        <source>a BMP file</source>
        <extracomment>Completes &quot;not %1&quot;.</extracomment>
        <translation>BMP-Datei</translation>
    </message>
    <message>
        <source>unreadable header</source>
        <translation>unlesbarer Header</translation>
    </message>
    <message>
        <source>bad bit count: %1 bits a pixel, where a BMP has 1, 4, 8, 16, 24 or 32</source>
        <translation>falsche Bittiefe: %1 Bit je Pixel, wo ein BMP 1, 4, 8, 16, 24 oder 32 hat</translation>
    </message>
    <message>
        <source>too large: %1 pixels; %2</source>
        <translation>zu groß: %1 Pixel; %2</translation>
    </message>
    <message>
        <source>truncated: the file is shorter than its header says</source>
        <translation>abgeschnitten: Die Datei ist kürzer, als ihr Header angibt</translation>
    </message>
    <message>
        <source>bad RLE: its compressed rows do not set every pixel</source>
        <translation>fehlerhaftes RLE: Die komprimierten Zeilen setzen nicht jedes Pixel</translation>
    </message>
    <message>
        <source>a kind of BMP that Qt&apos;s reader does not take</source>
        <translation>eine BMP-Art, die Qt nicht lesen kann</translation>
    </message>
    <message>
        <source>used as it is (%1)</source>
        <translation>unverändert genutzt (%1)</translation>
    </message>
    <message>
        <source>white, which leaves the square as it is</source>
        <extracomment>Completes &quot;the rest of the square shows %3&quot;.</extracomment>
        <translation>Weiß, das das Feld unverändert lässt</translation>
    </message>
    <message>
        <source>the board&apos;s background</source>
        <translation>den Hintergrund des Bretts</translation>
    </message>
    <message>
        <source>cropped: %1, of which the top-left %2 is used</source>
        <translation>beschnitten: %1, davon wird das Stück von %2 oben links genutzt</translation>
    </message>
    <message>
        <source>padded: %1 is smaller than %2; the rest of the square shows %3</source>
        <extracomment>%1: the bitmap&apos;s size; %2: the square&apos;s, such as &quot;140 × 140&quot;; %3: what shows, as translated.</extracomment>
        <translation>aufgefüllt: %1 ist kleiner als %2; der Rest des Feldes zeigt %3</translation>
    </message>
    <message>
        <source>1 bit a pixel</source>
        <extracomment>Completes &quot;of which %2 can show only the first %3&quot;.</extracomment>
        <translation>1 Bit je Pixel</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <extracomment>Completes &quot;of which %2 can show only the first %3&quot;; %1: 2 or more.</extracomment>
        <translation>%1 Bit je Pixel</translation>
    </message>
    <message>
        <source>1 channel</source>
        <extracomment>Completes a wave&apos;s format, &quot;%1, %2-bit, %3 Hz&quot;.</extracomment>
        <translation>1 Kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <extracomment>Completes a wave&apos;s format, &quot;%1, %2-bit, %3 Hz&quot;.</extracomment>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>; its palette lists %1 colours, of which %2 can show only the first %3</source>
        <extracomment>After what the report says of a bitmap that is used; %1: the colours listed; %2: such as &quot;4 bits a pixel&quot;; %3: how many of them show.</extracomment>
        <translation>; ihre Palette nennt %1 Farben, von denen bei %2 nur die ersten %3 erscheinen</translation>
    </message>
    <message>
        <source>%1: not used, drawn as the built-in style draws it: %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: why, such as &quot;missing&quot;.</extracomment>
        <translation>%1: nicht genutzt, wie im eingebauten Stil gezeichnet: %2</translation>
    </message>
    <message>
        <source>%1, %2-bit, %3 Hz</source>
        <extracomment>A wave&apos;s format; %1: such as &quot;2 channels&quot;; %2: bits a sample; %3: samples a second.</extracomment>
        <translation>%1, %2 Bit, %3 Hz</translation>
    </message>
    <message>
        <source>a RIFF WAVE file</source>
        <extracomment>Completes &quot;not %1&quot;.</extracomment>
        <translation>RIFF-WAVE-Datei</translation>
    </message>
    <message>
        <source>not PCM: compressed or floating-point samples</source>
        <translation>kein PCM: komprimierte oder Gleitkomma-Samples</translation>
    </message>
    <message>
        <source>%1, which the player does not take (it takes 8, 16 or 32 bits, 1 to 8 channels, 8 to 192 kHz)</source>
        <extracomment>%1: the wave&apos;s format, such as &quot;2 channels, 24-bit, 44100 Hz&quot;.</extracomment>
        <translation>%1, was der Player nicht abspielt (er nimmt 8, 16 oder 32 Bit, 1 bis 8 Kanäle, 8 bis 192 kHz)</translation>
    </message>
    <message>
        <source>truncated: the file holds less than its header says, or no samples</source>
        <translation>abgeschnitten: Die Datei enthält weniger, als ihr Header angibt, oder keine Samples</translation>
    </message>
    <message>
        <source>%1: played: PCM, %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: its format, such as &quot;1 channel, 16-bit, 22050 Hz&quot;.</extracomment>
        <translation>%1: abgespielt: PCM, %2</translation>
    </message>
    <message>
        <source>%1: not played, silent: %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: why, such as &quot;missing&quot;.</extracomment>
        <translation>%1: nicht abgespielt, stumm: %2</translation>
    </message>
    <message>
        <source>%1 of %2 files used</source>
        <translation>%1 von %2 Dateien genutzt</translation>
    </message>
    <message>
        <source>; %1 drawn or played as in the built-in style</source>
        <extracomment>After &quot;7 of 9 files used&quot;.</extracomment>
        <translation>; %1 wie im eingebauten Stil gezeichnet oder gespielt</translation>
    </message>
    <message>
        <source>a picture as a %1 × %1 BMP, 24 bits</source>
        <translation>ein Bild als BMP mit %1 × %1 Pixeln und 24 Bit</translation>
    </message>
    <message>
        <source>a sound as a PCM WAV, 16 bits</source>
        <translation>einen Ton als PCM-WAV mit 16 Bit</translation>
    </message>
    <message>
        <source>To make a file that is used, save %1</source>
        <extracomment>The report&apos;s last line; %1: one or two ways, such as &quot;a sound as a PCM WAV, 16 bits&quot;.</extracomment>
        <translation>Damit eine Datei genutzt wird, speichere %1</translation>
    </message>
    <message>
        <source>, and </source>
        <extracomment>Between the two ways of the report&apos;s last line.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>Why a style file, or a folder, cannot be used.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>cannot be read (permission denied)</source>
        <translation>nicht lesbar (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>Pfad zu lang</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a FIFO, a device, or a link to one)</source>
        <translation>keine reguläre Datei (ein Ordner, ein FIFO, ein Gerät oder ein Link darauf)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: how it is used, such as &quot;used as it is (140 × 140)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>styleNames</name>
    <message>
        <source>The installed styles are %1.</source>
        <extracomment>%1: the styles&apos; names, with commas between them.</extracomment>
        <translation>Installierte Stile: %1.</translation>
    </message>
    <message>
        <source>There is no style %1 in %2. %3</source>
        <extracomment>%1: the style&apos;s name, quoted; %2: the styles folder; %3: the sentence that lists the installed styles.</extracomment>
        <translation>In %2 gibt es keinen Stil %1. %3</translation>
    </message>
    <message>
        <source>The style &apos;%1&apos; is drawn by the program and has no files to check.</source>
        <extracomment>%1: the built-in style&apos;s name, &quot;Default&quot;, which stays as it is.</extracomment>
        <translation>Den Stil „%1“ zeichnet das Programm selbst; er hat keine Dateien zum Prüfen.</translation>
    </message>
    <message>
        <source>There is no style or folder %1. %2</source>
        <extracomment>%1: the name, quoted; %2: the sentence that lists the installed styles.</extracomment>
        <translation>Es gibt weder einen Stil noch einen Ordner %1. %2</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Es gibt keinen Ordner %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <extracomment>%1: a path, quoted.</extracomment>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot check the folder %1: %2.</source>
        <extracomment>%1: the folder&apos;s path, quoted; %2: why, such as &quot;cannot be read (permission denied)&quot;.</extracomment>
        <translation>Der Ordner %1 lässt sich nicht prüfen: %2.</translation>
    </message>
</context>
<context>
    <name>windowSystemStart</name>
    <message>
        <source>set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)</source>
        <extracomment>The variable names stay as they are.</extracomment>
        <translation>setze DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland)</translation>
    </message>
    <message>
        <source>There is no display to show the game on; %1.</source>
        <extracomment>%1: what to set, as translated above.</extracomment>
        <translation>Es gibt keine Anzeige, auf der das Spiel erscheinen kann; %1.</translation>
    </message>
    <message>
        <source>The display could not be opened (%1); %2 to one that is running.</source>
        <extracomment>%1: the display variables that are set, with their values; %2: what to set, as translated above.</extracomment>
        <translation>Die Anzeige ließ sich nicht öffnen (%1); %2 auf eine, die läuft.</translation>
    </message>
</context>
</TS>
