<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChatLineFramer</name>
    <message>
        <source>[line too long, rest dropped]</source>
        <extracomment>Shown in the log after an ellipsis, after the part kept of a chat line that was too long.</extracomment>
        <translation>[ligne trop longue, la suite est perdue]</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>%1: the option as it was typed, quoted.</extracomment>
        <translation>Option inconnue : %1.</translation>
    </message>
    <message>
        <source>Unknown options %1.</source>
        <extracomment>%1: the options as they were typed, each quoted, with commas between them.</extracomment>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Krellum: two players take turns placing X and O on a board with obstacles; a line wins.
The New game dialog opens first; the options preset its start values.</source>
        <extracomment>The first lines of --help. &quot;New game&quot; names the dialog.</extracomment>
        <translation>Krellum : deux joueurs placent tour à tour des X et des O sur un plateau semé d&apos;obstacles ; un alignement gagne.
La boîte de dialogue Nouvelle partie s&apos;ouvre d&apos;abord ; les options fixent ses valeurs de départ.</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Affiche les options et quitte.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Preset the board&apos;s size, %1.</source>
        <extracomment>%1: the sizes the board may have, such as &quot;1 to 48 squares a side&quot;.</extracomment>
        <translation>Fixe d&apos;avance la taille du plateau, %1.</translation>
    </message>
    <message>
        <source>squares</source>
        <extracomment>The value after --size, as --help shows it: --size &lt;squares&gt;.</extracomment>
        <translation>cases</translation>
    </message>
    <message>
        <source>Preset how many marks in a row win.</source>
        <translation>Fixe d&apos;avance le nombre de marques alignées qui gagnent.</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>The value after an option, as --help shows it: --obstacles &lt;count&gt;.</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Preset how many squares obstacles block.</source>
        <translation>Fixe d&apos;avance le nombre de cases bloquées par des obstacles.</translation>
    </message>
    <message>
        <source>Preset the style: Default or the name of a style folder.</source>
        <extracomment>&quot;Default&quot; is the built-in style&apos;s name, which --style takes as it is.</extracomment>
        <translation>Fixe d&apos;avance le style : Default ou le nom d&apos;un dossier de style.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value after an option, as --help shows it: --style &lt;name&gt;.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>Preset &quot;Play sounds&quot; on.</source>
        <extracomment>&quot;Play sounds&quot; names the New game dialog&apos;s check box.</extracomment>
        <translation>Coche d&apos;avance « Jouer les sons ».</translation>
    </message>
    <message>
        <source>Preset &quot;Play sounds&quot; off.</source>
        <translation>Décoche d&apos;avance « Jouer les sons ».</translation>
    </message>
    <message>
        <source>Preset the first player&apos;s name; the first player plays X and moves first.</source>
        <translation>Fixe d&apos;avance le nom du premier joueur ; il joue les X et commence.</translation>
    </message>
    <message>
        <source>Preset the second player&apos;s name.</source>
        <translation>Fixe d&apos;avance le nom du second joueur.</translation>
    </message>
    <message>
        <source>Open the dialog on its Remote tab with Server chosen.</source>
        <translation>Ouvre la boîte de dialogue sur l&apos;onglet Réseau, avec Serveur choisi.</translation>
    </message>
    <message>
        <source>Open the dialog on its Remote tab with Client chosen.</source>
        <translation>Ouvre la boîte de dialogue sur l&apos;onglet Réseau, avec Client choisi.</translation>
    </message>
    <message>
        <source>Preset both port boxes, the server&apos;s and the client&apos;s.</source>
        <translation>Fixe d&apos;avance les deux champs de port, celui du serveur et celui du client.</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value after --port, as --help shows it: --port &lt;port&gt;.</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>Preset the server&apos;s address, for a client.</source>
        <translation>Fixe d&apos;avance l&apos;adresse du serveur, pour un client.</translation>
    </message>
    <message>
        <source>host</source>
        <extracomment>The value after --address, as --help shows it: --address &lt;host&gt;.</extracomment>
        <translation>hôte</translation>
    </message>
    <message>
        <source>Preset &quot;Your name&quot;, shown before your chat lines.</source>
        <extracomment>&quot;Your name&quot; names the New game dialog&apos;s box.</extracomment>
        <translation>Fixe d&apos;avance « Votre nom », affiché devant vos messages.</translation>
    </message>
    <message>
        <source>Check a style without opening a window: an installed style&apos;s name, as --style takes it, or a style folder&apos;s path. One line for each of its files says whether the game uses it as it is, pads it, crops it, or leaves it and why; a summary follows. Exits with 0 when every file is used, 1 otherwise.</source>
        <extracomment>&quot;--style&quot; stays as it is.</extracomment>
        <translation>Vérifie un style sans ouvrir de fenêtre : le nom d&apos;un style installé, tel que --style le prend, ou le chemin d&apos;un dossier de style. Une ligne par fichier indique si le jeu l&apos;utilise tel quel, le complète, le rogne ou l&apos;écarte, et pourquoi ; un résumé suit. Quitte avec 0 si chaque fichier est utilisé, 1 sinon.</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>The value after --check-style, as --help shows it: --check-style &lt;style&gt;.</extracomment>
        <translation>style</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>%1: the argument, quoted.</extracomment>
        <translation>Argument inattendu : %1.</translation>
    </message>
    <message>
        <source>a finite number</source>
        <extracomment>Completes &quot;The value of --size is not %2&quot;.</extracomment>
        <translation>un nombre fini</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>The value of --%1 is not %2: %3.</source>
        <extracomment>%1: the option&apos;s name; %2: &quot;a number&quot; or &quot;a finite number&quot;, as translated; %3: the value, quoted.</extracomment>
        <translation>La valeur de --%1 n&apos;est pas %2 : %3.</translation>
    </message>
    <message>
        <source>--sounds and --mute contradict each other.</source>
        <translation>--sounds et --mute se contredisent.</translation>
    </message>
    <message>
        <source>--server and --client contradict each other.</source>
        <translation>--server et --client se contredisent.</translation>
    </message>
</context>
<context>
    <name>NetConnection</name>
    <message>
        <source>The port is outside %1</source>
        <extracomment>Completes &quot;** Connecting failed: %1.&quot;; %1: the ports that may be given, such as &quot;0 to 65535&quot;.</extracomment>
        <translation>Le port est hors de la plage %1</translation>
    </message>
    <message>
        <source>** Net module initialised.</source>
        <translation>** Module réseau initialisé.</translation>
    </message>
    <message>
        <source>** Accepted incoming connection.</source>
        <translation>** Connexion entrante acceptée.</translation>
    </message>
    <message>
        <source>** Waiting cancelled: no connection was made.</source>
        <translation>** Attente annulée : aucune connexion n&apos;a été établie.</translation>
    </message>
    <message>
        <source>** Listening for incoming connection at port %1...</source>
        <translation>** En attente d&apos;une connexion entrante sur le port %1...</translation>
    </message>
    <message>
        <source>** Listening failed: %1.</source>
        <extracomment>%1: why, as the system or Qt tells it.</extracomment>
        <translation>** Échec de l&apos;écoute : %1.</translation>
    </message>
    <message>
        <source>** Connecting to %1:%2...</source>
        <extracomment>%1: the port; %2: the server&apos;s address, as typed. The order is the game&apos;s own.</extracomment>
        <translation>** Connexion à %1:%2...</translation>
    </message>
    <message>
        <source>** Connecting failed: %1.</source>
        <translation>** Échec de la connexion : %1.</translation>
    </message>
    <message>
        <source>** Closed the connection of the earlier game.</source>
        <translation>** Connexion de la partie précédente fermée.</translation>
    </message>
    <message>
        <source>** Connection established.</source>
        <translation>** Connexion établie.</translation>
    </message>
    <message>
        <source>The remote host closed the connection</source>
        <extracomment>Completes &quot;** Connection ended: %1.&quot;.</extracomment>
        <translation>L&apos;hôte distant a fermé la connexion</translation>
    </message>
    <message>
        <source>The peer has not read the last %1 KiB of chat sent to it</source>
        <extracomment>Completes &quot;** Connection ended: %1.&quot;; %1: a number of kibibytes.</extracomment>
        <translation>Le correspondant n&apos;a pas lu les derniers %1 Kio de discussion qui lui ont été envoyés</translation>
    </message>
    <message>
        <source>** Message not sent: no connection is open.</source>
        <translation>** Message non envoyé : aucune connexion n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>** Connection ended: %1.</source>
        <extracomment>%1: why, such as &quot;The remote host closed the connection&quot;.</extracomment>
        <translation>** Connexion terminée : %1.</translation>
    </message>
</context>
<context>
    <name>WaitCancelButton</name>
    <message>
        <source>Cancel waiting (Esc)</source>
        <extracomment>Shown on the board while the game waits for a connection; Esc is the key that presses it.</extracomment>
        <translation>Annuler l&apos;attente (Échap)</translation>
    </message>
</context>
<context>
    <name>boardAccessible</name>
    <message>
        <source>empty</source>
        <extracomment>What a square holds, as a screen reader tells it.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>obstacle</source>
        <extracomment>What a square holds, as a screen reader tells it.</extracomment>
        <translation>obstacle</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <extracomment>A square, as a screen reader names it; %3: what it holds, such as &quot;empty&quot;.</extracomment>
        <translation>colonne %1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name for a screen reader.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
</context>
<context>
    <name>fileFormat</name>
    <message>
        <source>a PNG image</source>
        <translation>une image PNG</translation>
    </message>
    <message>
        <source>a JPEG image</source>
        <translation>une image JPEG</translation>
    </message>
    <message>
        <source>a GIF image</source>
        <translation>une image GIF</translation>
    </message>
    <message>
        <source>a WebP image</source>
        <translation>une image WebP</translation>
    </message>
    <message>
        <source>a WAVE sound</source>
        <translation>un son WAVE</translation>
    </message>
    <message>
        <source>a BMP image</source>
        <translation>une image BMP</translation>
    </message>
    <message>
        <source>an MP3 sound</source>
        <translation>un son MP3</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>un fichier Ogg</translation>
    </message>
    <message>
        <source>a FLAC sound</source>
        <translation>un son FLAC</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Completes &quot;not a BMP file: it is %2&quot;: the file holds nothing.</extracomment>
        <translation>un fichier vide</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Log</source>
        <extracomment>The log box&apos;s name for a screen reader.</extracomment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name for a screen reader.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Message\command</source>
        <extracomment>The caption of the line where chat messages and commands are typed.</extracomment>
        <translation>Message\commande</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The status panel&apos;s name for a screen reader.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Debug row checking</source>
        <extracomment>A switch that shows, square by square, how the game looks for a winning line.</extracomment>
        <translation>Déboguer les alignements</translation>
    </message>
    <message>
        <source>Current player</source>
        <extracomment>Caption of the name of the player whose turn it is.</extracomment>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Current turn</source>
        <extracomment>Caption of the number of the turn being played.</extracomment>
        <translation>Tour actuel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menu&apos;s title; the letter after &amp; is unique in the menu bar.</extracomment>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Game &gt; New: starts a new game. The letters after &amp; are unique in the menu.</extracomment>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>Game &gt; End: the item for ending the game being played.</extracomment>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game &gt; Exit: closes the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>Krellum - New game</source>
        <translation>Krellum - Nouvelle partie</translation>
    </message>
    <message>
        <source>Local</source>
        <extracomment>The tab of a game of two players at this computer.</extracomment>
        <translation>Local</translation>
    </message>
    <message>
        <source>Remote</source>
        <extracomment>The tab of a game linked over the network to another computer.</extracomment>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Game mode</source>
        <extracomment>The tab strip&apos;s name for a screen reader.</extracomment>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The board&apos;s size, in squares a side.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Cells to win</source>
        <extracomment>How many marks in a row win.</extracomment>
        <translation>Cases à aligner</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <extracomment>How many squares obstacles block.</extracomment>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The look of the board: the built-in style or a style folder.</extracomment>
        <translation>Style</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Beside a player&apos;s name: the computer plays for this player.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name shown before the chat lines sent from this computer.</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>This computer waits for the other to connect.</extracomment>
        <translation>Serveur</translation>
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
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The letters after &amp; are unique in the dialog.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <extracomment>Starts the game with these settings.</extracomment>
        <translation>A&amp;ccepter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;krellum --help&apos; for the options.</source>
        <extracomment>Printed after the reason why the command line was refused; the command stays as it is.</extracomment>
        <translation>Essayez « krellum --help » pour voir les options.</translation>
    </message>
</context>
<context>
    <name>messageBoxes</name>
    <message>
        <source>Are you sure you want to end the current game?</source>
        <translation>Voulez-vous vraiment terminer la partie en cours ?</translation>
    </message>
</context>
<context>
    <name>modDefs</name>
    <message>
        <source>Version %1.%2 Build %3</source>
        <extracomment>In the main window&apos;s title after &quot;Krellum&quot;, and printed by --version; %1.%2: the version, %3: the build.</extracomment>
        <translation>Version %1.%2 build %3</translation>
    </message>
</context>
<context>
    <name>modGame</name>
    <message>
        <source>%1 has won the game!</source>
        <extracomment>A line of the log; %1: the winner&apos;s name.</extracomment>
        <translation>%1 a gagné la partie !</translation>
    </message>
    <message>
        <source>%1 won the game!</source>
        <extracomment>The message box at the end of a game; %1: the winner&apos;s name.</extracomment>
        <translation>%1 remporte la partie !</translation>
    </message>
    <message>
        <source>The game ended in a tie.</source>
        <translation>La partie s&apos;achève sur un match nul.</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <extracomment>The message box at the end of a game that nobody won.</extracomment>
        <translation>Match nul !</translation>
    </message>
    <message>
        <source>** Game is now active.</source>
        <translation>** La partie est lancée.</translation>
    </message>
    <message>
        <source>** Starting new game...</source>
        <translation>** Nouvelle partie en préparation...</translation>
    </message>
    <message>
        <source>%1 clicked cell (%2, %3)</source>
        <extracomment>A line of the log; %1: the player&apos;s name; %2, %3: the square&apos;s column and row.</extracomment>
        <translation>%1 a joué la case (%2, %3)</translation>
    </message>
</context>
<context>
    <name>modLog</name>
    <message>
        <source>** Log module initialised.</source>
        <translation>** Module du journal initialisé.</translation>
    </message>
</context>
<context>
    <name>settingBounds</name>
    <message>
        <source>%1 to %2 squares a side</source>
        <extracomment>The sizes the board may have, as --help tells them; %1: the smallest, %2: the largest.</extracomment>
        <translation>de %1 à %2 cases de côté</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The port numbers that may be given; %1: the lowest, %2: the highest.</extracomment>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>styleCheck</name>
    <message>
        <source>en</source>
        <comment>locale of the numbers</comment>
        <extracomment>The language whose digit grouping the report&apos;s byte counts follow, as a locale name (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>a bitmap may have at most %1 × %1 pixels and %2 bytes</source>
        <translation>une image bitmap peut avoir au plus %1 × %1 pixels et %2 octets</translation>
    </message>
    <message>
        <source>a sound may have at most %1 bytes</source>
        <translation>un son peut avoir au plus %1 octets</translation>
    </message>
    <message>
        <source>more than %1</source>
        <extracomment>Completes &quot;too large: %1 bytes&quot;; %1: a number.</extracomment>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>too large: %1 bytes; %2</source>
        <extracomment>%1: a number, or &quot;more than&quot; one; %2: the limits, such as &quot;a sound may have at most 4,194,304 bytes&quot;.</extracomment>
        <translation>trop grand : %1 octets ; %2</translation>
    </message>
    <message>
        <source>not %1</source>
        <extracomment>%1: &quot;a BMP file&quot; or &quot;a RIFF WAVE file&quot;, as translated.</extracomment>
        <translation>pas %1</translation>
    </message>
    <message>
        <source>not %1: it is %2</source>
        <extracomment>%1: &quot;a BMP file&quot; or &quot;a RIFF WAVE file&quot;; %2: such as &quot;a PNG image&quot;, as translated.</extracomment>
        <translation>pas %1, mais %2</translation>
    </message>
    <message>
        <source>a %1 (a header of %2 bytes), a kind of header that Qt&apos;s reader does not take</source>
        <extracomment>%1: the header&apos;s name, which stays as it is.</extracomment>
        <translation>un %1 (un en-tête de %2 octets), un type d&apos;en-tête que le lecteur de Qt ne prend pas en charge</translation>
    </message>
    <message>
        <source>a BMP file</source>
        <extracomment>Completes &quot;not %1&quot;.</extracomment>
        <translation>un fichier BMP</translation>
    </message>
    <message>
        <source>unreadable header</source>
        <translation>en-tête illisible</translation>
    </message>
    <message>
        <source>bad bit count: %1 bits a pixel, where a BMP has 1, 4, 8, 16, 24 or 32</source>
        <translation>nombre de bits invalide : %1 bits par pixel, alors qu&apos;un BMP en a 1, 4, 8, 16, 24 ou 32</translation>
    </message>
    <message>
        <source>too large: %1 pixels; %2</source>
        <translation>trop grand : %1 pixels ; %2</translation>
    </message>
    <message>
        <source>truncated: the file is shorter than its header says</source>
        <translation>tronqué : le fichier est plus court que ne l&apos;indique son en-tête</translation>
    </message>
    <message>
        <source>bad RLE: its compressed rows do not set every pixel</source>
        <translation>RLE invalide : ses lignes compressées ne définissent pas tous les pixels</translation>
    </message>
    <message>
        <source>a kind of BMP that Qt&apos;s reader does not take</source>
        <translation>un type de BMP que le lecteur de Qt ne prend pas en charge</translation>
    </message>
    <message>
        <source>used as it is (%1)</source>
        <translation>utilisé tel quel (%1)</translation>
    </message>
    <message>
        <source>white, which leaves the square as it is</source>
        <extracomment>Completes &quot;the rest of the square shows %3&quot;.</extracomment>
        <translation>du blanc, qui laisse la case telle quelle</translation>
    </message>
    <message>
        <source>the board&apos;s background</source>
        <translation>le fond du plateau</translation>
    </message>
    <message>
        <source>cropped: %1, of which the top-left %2 is used</source>
        <translation>rogné : %1, dont seul le coin supérieur gauche de %2 est utilisé</translation>
    </message>
    <message>
        <source>padded: %1 is smaller than %2; the rest of the square shows %3</source>
        <extracomment>%1: the bitmap&apos;s size; %2: the square&apos;s, such as &quot;140 × 140&quot;; %3: what shows, as translated.</extracomment>
        <translation>complété : %1 est plus petit que %2 ; le reste de la case montre %3</translation>
    </message>
    <message>
        <source>1 bit a pixel</source>
        <extracomment>Completes &quot;of which %2 can show only the first %3&quot;.</extracomment>
        <translation>1 bit par pixel</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <extracomment>Completes &quot;of which %2 can show only the first %3&quot;; %1: 2 or more.</extracomment>
        <translation>%1 bits par pixel</translation>
    </message>
    <message>
        <source>1 channel</source>
        <extracomment>Completes a wave&apos;s format, &quot;%1, %2-bit, %3 Hz&quot;.</extracomment>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <extracomment>Completes a wave&apos;s format, &quot;%1, %2-bit, %3 Hz&quot;.</extracomment>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>; its palette lists %1 colours, of which %2 can show only the first %3</source>
        <extracomment>After what the report says of a bitmap that is used; %1: the colours listed; %2: such as &quot;4 bits a pixel&quot;; %3: how many of them show.</extracomment>
        <translation> ; sa palette compte %1 couleurs, dont seules les %3 premières peuvent s&apos;afficher à %2</translation>
    </message>
    <message>
        <source>%1: not used, drawn as the built-in style draws it: %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: why, such as &quot;missing&quot;.</extracomment>
        <translation>%1 : non utilisé, dessiné comme dans le style intégré : %2</translation>
    </message>
    <message>
        <source>%1, %2-bit, %3 Hz</source>
        <extracomment>A wave&apos;s format; %1: such as &quot;2 channels&quot;; %2: bits a sample; %3: samples a second.</extracomment>
        <translation>%1, %2 bits, %3 Hz</translation>
    </message>
    <message>
        <source>a RIFF WAVE file</source>
        <extracomment>Completes &quot;not %1&quot;.</extracomment>
        <translation>un fichier RIFF WAVE</translation>
    </message>
    <message>
        <source>not PCM: compressed or floating-point samples</source>
        <translation>pas du PCM : échantillons compressés ou à virgule flottante</translation>
    </message>
    <message>
        <source>%1, which the player does not take (it takes 8, 16 or 32 bits, 1 to 8 channels, 8 to 192 kHz)</source>
        <extracomment>%1: the wave&apos;s format, such as &quot;2 channels, 24-bit, 44100 Hz&quot;.</extracomment>
        <translation>%1, que le lecteur ne prend pas en charge (il accepte 8, 16 ou 32 bits, 1 à 8 canaux, 8 à 192 kHz)</translation>
    </message>
    <message>
        <source>truncated: the file holds less than its header says, or no samples</source>
        <translation>tronqué : le fichier contient moins que ne l&apos;indique son en-tête, ou aucun échantillon</translation>
    </message>
    <message>
        <source>%1: played: PCM, %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: its format, such as &quot;1 channel, 16-bit, 22050 Hz&quot;.</extracomment>
        <translation>%1 : joué : PCM, %2</translation>
    </message>
    <message>
        <source>%1: not played, silent: %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: why, such as &quot;missing&quot;.</extracomment>
        <translation>%1 : non joué, silencieux : %2</translation>
    </message>
    <message>
        <source>%1 of %2 files used</source>
        <translation>%1 fichiers utilisés sur %2</translation>
    </message>
    <message>
        <source>; %1 drawn or played as in the built-in style</source>
        <extracomment>After &quot;7 of 9 files used&quot;.</extracomment>
        <translation> ; %1 dessinés ou joués comme dans le style intégré</translation>
    </message>
    <message>
        <source>a picture as a %1 × %1 BMP, 24 bits</source>
        <translation>une image en BMP de %1 × %1, 24 bits</translation>
    </message>
    <message>
        <source>a sound as a PCM WAV, 16 bits</source>
        <translation>un son en WAV PCM, 16 bits</translation>
    </message>
    <message>
        <source>To make a file that is used, save %1</source>
        <extracomment>The report&apos;s last line; %1: one or two ways, such as &quot;a sound as a PCM WAV, 16 bits&quot;.</extracomment>
        <translation>Pour qu&apos;un fichier soit utilisé, enregistrez %1</translation>
    </message>
    <message>
        <source>, and </source>
        <extracomment>Between the two ways of the report&apos;s last line.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>Why a style file, or a folder, cannot be used.</extracomment>
        <translation>absent</translation>
    </message>
    <message>
        <source>cannot be read (permission denied)</source>
        <translation>illisible (permission refusée)</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>chemin trop long</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a FIFO, a device, or a link to one)</source>
        <translation>pas un fichier ordinaire (un dossier, une FIFO, un périphérique ou un lien vers l&apos;un d&apos;eux)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the report; %1: the file&apos;s name; %2: how it is used, such as &quot;used as it is (140 × 140)&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>styleNames</name>
    <message>
        <source>The installed styles are %1.</source>
        <extracomment>%1: the styles&apos; names, with commas between them.</extracomment>
        <translation>Styles installés : %1.</translation>
    </message>
    <message>
        <source>There is no style %1 in %2. %3</source>
        <extracomment>%1: the style&apos;s name, quoted; %2: the styles folder; %3: the sentence that lists the installed styles.</extracomment>
        <translation>Il n&apos;y a pas de style %1 dans %2. %3</translation>
    </message>
    <message>
        <source>The style &apos;%1&apos; is drawn by the program and has no files to check.</source>
        <extracomment>%1: the built-in style&apos;s name, &quot;Default&quot;, which stays as it is.</extracomment>
        <translation>Le style « %1 » est dessiné par le programme et n&apos;a aucun fichier à vérifier.</translation>
    </message>
    <message>
        <source>There is no style or folder %1. %2</source>
        <extracomment>%1: the name, quoted; %2: the sentence that lists the installed styles.</extracomment>
        <translation>Il n&apos;y a ni style ni dossier %1. %2</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Il n&apos;y a pas de dossier %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <extracomment>%1: a path, quoted.</extracomment>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Cannot check the folder %1: %2.</source>
        <extracomment>%1: the folder&apos;s path, quoted; %2: why, such as &quot;cannot be read (permission denied)&quot;.</extracomment>
        <translation>Impossible de vérifier le dossier %1 : %2.</translation>
    </message>
</context>
<context>
    <name>windowSystemStart</name>
    <message>
        <source>set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)</source>
        <extracomment>The variable names stay as they are.</extracomment>
        <translation>définissez DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland)</translation>
    </message>
    <message>
        <source>There is no display to show the game on; %1.</source>
        <extracomment>%1: what to set, as translated above.</extracomment>
        <translation>Aucun affichage ne peut montrer le jeu ; %1.</translation>
    </message>
    <message>
        <source>The display could not be opened (%1); %2 to one that is running.</source>
        <extracomment>%1: the display variables that are set, with their values; %2: what to set, as translated above.</extracomment>
        <translation>Impossible d&apos;ouvrir l&apos;affichage (%1) ; %2 sur un affichage actif.</translation>
    </message>
</context>
</TS>
