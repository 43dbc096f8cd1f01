<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Quillet</name>
    <message>
        <source>Quillet</source>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>You win!
Try again?</source>
        <translation>Du hast gewonnen!
Noch einmal?</translation>
    </message>
    <message>
        <source>congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>You lose.
Try again?</source>
        <translation>Du hast verloren.
Noch einmal?</translation>
    </message>
    <message>
        <source>.. nothing but a man</source>
        <translation>.. auch nur ein Mensch</translation>
    </message>
    <message>
        <source>You go first</source>
        <translation>Du fängst an</translation>
    </message>
    <message>
        <source>I go first</source>
        <translation>Ich fange an</translation>
    </message>
    <message>
        <source>Restart the game?</source>
        <translation>Das Spiel neu beginnen?</translation>
    </message>
    <message>
        <source>Unable to connect to specified address</source>
        <translation>Keine Verbindung zur angegebenen Adresse möglich</translation>
    </message>
    <message>
        <source>Connection to the partner was lost</source>
        <translation>Die Verbindung zum Partner ist abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation>
            <numerusform>Dein Zug: noch %n Schritt</numerusform>
            <numerusform>Dein Zug: noch %n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Penalty kick! Click a point six steps away</source>
        <translation>Strafstoß! Klicke einen Punkt sechs Schritte entfernt an</translation>
    </message>
    <message>
        <source>The computer is thinking…</source>
        <translation>Der Computer denkt nach…</translation>
    </message>
    <message>
        <source>The computer moves</source>
        <translation>Der Computer zieht</translation>
    </message>
    <message>
        <source>The computer takes a penalty kick</source>
        <translation>Der Computer schießt einen Strafstoß</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn (%1)</source>
        <translation>Dein Partner ist am Zug (%1)</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn</source>
        <translation>Dein Partner ist am Zug</translation>
    </message>
    <message>
        <source>Your partner takes a penalty kick</source>
        <translation>Dein Partner schießt einen Strafstoß</translation>
    </message>
    <message>
        <source>You scored!</source>
        <translation>Tor für dich!</translation>
    </message>
    <message>
        <source>The computer scored</source>
        <translation>Tor für den Computer</translation>
    </message>
    <message>
        <source>Your partner scored</source>
        <translation>Tor für deinen Partner</translation>
    </message>
    <message>
        <source>Self-play: waiting for the other copy</source>
        <translation>Selbstspiel: warte auf die andere Kopie</translation>
    </message>
    <message>
        <source>Self-play: this copy&apos;s computer moves</source>
        <translation>Selbstspiel: der Computer dieser Kopie zieht</translation>
    </message>
    <message>
        <source>Self-play: the other copy moves</source>
        <translation>Selbstspiel: die andere Kopie zieht</translation>
    </message>
    <message>
        <source>Self-play: this copy scored</source>
        <translation>Selbstspiel: Tor für diese Kopie</translation>
    </message>
    <message>
        <source>Self-play: the other copy scored</source>
        <translation>Selbstspiel: Tor für die andere Kopie</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>You %1 : %2 %3</source>
        <translation>Du %1 : %2 %3</translation>
    </message>
    <message>
        <source>This copy %1 : %2 other copy</source>
        <translation>Diese Kopie %1 : %2 andere Kopie</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>The partner&apos;s computer name was not found.</source>
        <translation>Der Computername des Partners wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The partner&apos;s computer refused the call: the game is not running there, or a firewall blocks it.</source>
        <translation>Der Computer des Partners hat die Verbindung abgelehnt: Das Spiel läuft dort nicht, oder eine Firewall blockiert sie.</translation>
    </message>
    <message>
        <source>There is no route to that address from this computer.</source>
        <translation>Von diesem Computer führt kein Weg zu dieser Adresse.</translation>
    </message>
    <message>
        <source>Port 6881 is used by another program on this computer.</source>
        <translation>Port 6881 ist auf diesem Computer von einem anderen Programm belegt.</translation>
    </message>
    <message>
        <source>Calling again until the partner answers.</source>
        <translation>Es wird weiter versucht, bis der Partner antwortet.</translation>
    </message>
    <message>
        <source>Partners on the network cannot be listed (no Avahi daemon).</source>
        <translation>Keine Liste der Partner im Netzwerk (kein Avahi-Daemon).</translation>
    </message>
    <message>
        <source>Usage: quillet [-s | -c | --help | --version]
Football on paper: three steps a turn, against the computer or a partner.

Without an option the game starts against the computer; a partner on another
machine is reached from Game &gt; Connect to ..., over TCP port 6881.

  -s         self-play server: wait on TCP port 6881 for a copy started with -c;
             the two computers then play each other, game after game
  -c         self-play client: connect to the copy started with -s on this
             machine (127.0.0.1, TCP port 6881)
  --help     print this help and exit
  --version  print the version and exit

Any other command line starts the game as without an option.
</source>
        <translation>Aufruf: quillet [-s | -c | --help | --version]
Fußball auf Papier: drei Schritte je Zug, gegen den Computer oder einen Partner.

Ohne Option beginnt das Spiel gegen den Computer; einen Partner auf einem
anderen Computer erreicht man über Spiel &gt; Verbinden mit ..., TCP-Port 6881.

  -s         Selbstspiel-Server: wartet auf TCP-Port 6881 auf eine Kopie, die
             mit -c gestartet wurde; die beiden Computer spielen dann
             gegeneinander, Spiel um Spiel
  -c         Selbstspiel-Client: verbindet sich mit der Kopie, die mit -s auf
             diesem Computer gestartet wurde (127.0.0.1, TCP-Port 6881)
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Jede andere Befehlszeile startet das Spiel wie ohne Option.
</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Play with PC  (Ctrl-P)</source>
        <translation>Gegen den &amp;Computer spielen  (Strg-P)</translation>
    </message>
    <message>
        <source>&amp;Connect to ...  (Ctrl-C)</source>
        <translation>&amp;Verbinden mit ...  (Strg-C)</translation>
    </message>
    <message>
        <source>&amp;Undo turn  (Ctrl-Z)</source>
        <translation>Zug &amp;rückgängig  (Strg-Z)</translation>
    </message>
    <message>
        <source>&amp;Redo turn  (Ctrl-Shift-Z)</source>
        <translation>Zug &amp;wiederholen  (Strg-Umschalt-Z)</translation>
    </message>
    <message>
        <source>&amp;Hint  (H)</source>
        <translation>&amp;Tipp  (H)</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>Spiel&amp;stärke</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Stark</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Meister</translation>
    </message>
    <message>
        <source>&amp;Grandmaster</source>
        <translation>&amp;Großmeister</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play  (F1)</source>
        <translation>&amp;Spielanleitung  (F1)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quillet ver.1.0.0.0

© 2026 the Quillet developers
GNU GPL version 3 or later</source>
        <translation>Quillet ver.1.0.0.0

© 2026 die Quillet-Entwickler
GNU GPL Version 3 oder später</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The rules
The ball moves from point to neighbouring point, in any of the eight directions, and draws a line. Each side makes three steps a turn. No point is entered twice: the border counts as entered, except the goal mouths, and two diagonals never cross. There is no bouncing.
A side that has no turn of three steps left is blocked, and its opponent takes a penalty kick: a straight shot of six points, or fewer into a goal mouth, over everything. A kick that lands on an entered point is taken again.
You play upwards: the ball in the top goal wins, in the bottom goal loses.

The controls
Click a neighbouring point to step there; right-click the ball to take back a step of this turn. During a kick, point at the target and click.
The keys 7 8 9 / 4 6 / 1 2 3 of the numeric keypad, or Q W E / A D / Z X C, step in their direction; Backspace takes a step back. During a kick they aim, and Enter or Space kicks.

Ctrl+P: play with the computer
Ctrl+C: connect to a partner
Ctrl+Z: undo turn, Ctrl+Shift+Z: redo turn
H: hint, the turn the computer would play for you
F1: this help, F11: full screen, Ctrl+Q: exit</source>
        <translation>Die Regeln
Der Ball rückt von Punkt zu Nachbarpunkt vor, in jede der acht Richtungen, und hinterlässt eine Linie. Jede Seite macht drei Schritte pro Zug. Kein Punkt wird zweimal betreten: Der Rand gilt als betreten, außer an den Toröffnungen, und zwei Diagonalen kreuzen sich nie. Es gibt kein Abprallen.
Eine Seite, die keinen Zug aus drei Schritten mehr hat, ist blockiert, und ihr Gegner schießt einen Strafstoß: einen geraden Schuss über sechs Punkte, oder weniger in eine Toröffnung, über alles hinweg. Ein Strafstoß, der auf einem betretenen Punkt landet, wird wiederholt.
Du spielst nach oben: Der Ball im oberen Tor gewinnt, im unteren Tor verliert.

Die Steuerung
Klicke einen Nachbarpunkt an, um dorthin zu gehen; ein Rechtsklick auf den Ball nimmt einen Schritt dieses Zuges zurück. Beim Strafstoß zeige auf das Ziel und klicke.
Die Tasten 7 8 9 / 4 6 / 1 2 3 des Ziffernblocks oder Q W E / A D / Z X C gehen in ihre Richtung; die Rücktaste nimmt einen Schritt zurück. Beim Strafstoß zielen sie, und die Eingabe- oder die Leertaste schießt.

Strg+P: gegen den Computer spielen
Strg+C: mit einem Partner verbinden
Strg+Z: Zug rückgängig, Strg+Umschalt+Z: Zug wiederholen
H: Tipp, der Zug, den der Computer für dich spielen würde
F1: diese Hilfe, F11: Vollbild, Strg+Q: beenden</translation>
    </message>
    <message>
        <source>Connect to partner</source>
        <translation>Mit Partner verbinden</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Partners on the ne&amp;twork:</source>
        <translation>Partner im Ne&amp;tzwerk:</translation>
    </message>
    <message>
        <source>Your IP addresses:</source>
        <translation>Deine IP-Adressen:</translation>
    </message>
    <message>
        <source>Your computer name:</source>
        <translation>Dein Computername:</translation>
    </message>
    <message>
        <source>Partner&apos;s computer &amp;name
or IP address:</source>
        <translation>Computername oder
IP-Adresse des &amp;Partners:</translation>
    </message>
    <message>
        <source>Football on Paper</source>
        <translation>Fußball auf Papier</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner over the network</source>
        <translation>Fußball auf Papier gegen den Computer oder einen Partner im Netzwerk</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner</source>
        <translation>Fußball auf Papier gegen den Computer oder einen Partner</translation>
    </message>
    <message>
        <source>Two turns of three steps, a line for each step: no point is entered twice</source>
        <translation>Zwei Züge aus drei Schritten, eine Linie für jeden Schritt: Kein Punkt wird zweimal betreten</translation>
    </message>
    <message>
        <source>A penalty kick being aimed from the ball: six points in a straight line, over everything</source>
        <translation>Ein Strafstoß wird vom Ball aus gezielt: sechs Punkte in gerader Linie, über alles hinweg</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Cannot connect to peer: </source>
        <translation>Keine Verbindung zur anderen Kopie: </translation>
    </message>
    <message>
        <source>Wrong answer format: </source>
        <translation>Falsches Antwortformat: </translation>
    </message>
    <message>
        <source>Unknown exception in OnAutoNetReceive</source>
        <translation>Unbekannter Fehler in OnAutoNetReceive</translation>
    </message>
    <message>
        <source>On the internet: %1 — your router forwards port 6881</source>
        <translation>Im Internet: %1 — Ihr Router leitet Port 6881 weiter</translation>
    </message>
    <message>
        <source>No router that forwards on request was found.</source>
        <translation>Es wurde kein Router gefunden, der auf Anfrage weiterleitet.</translation>
    </message>
    <message>
        <source>The router refused to forward port 6881.</source>
        <translation>Der Router hat die Weiterleitung von Port 6881 abgelehnt.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a provider&apos;s shared address.</source>
        <translation>Die eigene Adresse des Routers ist nicht im Internet: Es ist eine gemeinsam genutzte Adresse des Anbieters.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a private one, a second router stands in front of it.</source>
        <translation>Die eigene Adresse des Routers ist nicht im Internet: Es ist eine private, ein zweiter Router steht davor.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet.</source>
        <translation>Die eigene Adresse des Routers ist nicht im Internet.</translation>
    </message>
    <message>
        <source>Port 6881 is forwarded to another computer already.</source>
        <translation>Port 6881 wird bereits an einen anderen Computer weitergeleitet.</translation>
    </message>
    <message>
        <source>Asking the router to forward port 6881 …</source>
        <translation>Der Router wird gebeten, Port 6881 weiterzuleiten …</translation>
    </message>
    <message>
        <source>That address is this computer&apos;s own: it is not called again, and the partner&apos;s call is awaited.</source>
        <translation>Diese Adresse gehört diesem Computer selbst: Sie wird nicht mehr angerufen, und der Anruf des Partners wird erwartet.</translation>
    </message>
    <message>
        <source>What became of the call</source>
        <translation>Was aus dem Anruf wurde</translation>
    </message>
    <message>
        <source>Whether the router forwards the game&apos;s port</source>
        <translation>Ob der Router den Port des Spiels weiterleitet</translation>
    </message>
    <message>
        <source>Looking for the partner</source>
        <translation>Partner wird gesucht</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Zwei Spieler, die sich einen Ball zuspielen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message numerus="yes">
        <source>Ball at column %1, row %2, %n steps from the goal you attack.</source>
        <translation>
            <numerusform>Ball in Spalte %1, Reihe %2, %n Schritt vor dem Tor, auf das du spielst.</numerusform>
            <numerusform>Ball in Spalte %1, Reihe %2, %n Schritte vor dem Tor, auf das du spielst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Frei: %1.</translation>
    </message>
    <message>
        <source>No step is open.</source>
        <translation>Kein Schritt ist frei.</translation>
    </message>
    <message>
        <source>Kick targets: %1.</source>
        <translation>Schussziele: %1.</translation>
    </message>
    <message>
        <source>Aimed at column %1, row %2.</source>
        <translation>Gezielt auf Spalte %1, Reihe %2.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Tipp: %1.</translation>
    </message>
    <message>
        <source>The computer played: %1.</source>
        <translation>Der Computer spielte: %1.</translation>
    </message>
    <message>
        <source>Your partner played: %1.</source>
        <translation>Dein Partner spielte: %1.</translation>
    </message>
    <message>
        <source>kick %1 to column %2, row %3</source>
        <translation>Schuss %1 auf Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>The other side is blocked.</source>
        <translation>Die andere Seite ist blockiert.</translation>
    </message>
    <message>
        <source>You are blocked.</source>
        <translation>Du bist blockiert.</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>hoch links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>hoch rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>runter links</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>runter rechts</translation>
    </message>
    <message>
        <source>Quillet&apos;s icon: a ball on a green grid</source>
        <translation>Quillets Symbol: ein Ball auf grünem Gitter</translation>
    </message>
    <message>
        <source>The field with two turns drawn and a penalty kick being aimed</source>
        <translation>Das Spielfeld mit zwei gezogenen Zügen und einem Strafstoß, auf den gezielt wird</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Zwei Spieler passen sich einen Ball zu</translation>
    </message>
    <message>
        <source>A ball rolling while the partner is looked for</source>
        <translation>Ein rollender Ball, solange der Partner gesucht wird</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>kann kein Fenster öffnen: %1</translation>
    </message>
    <message>
        <source>That point is not next to the ball</source>
        <translation>Dieser Punkt liegt nicht neben dem Ball</translation>
    </message>
    <message>
        <source>The ball has been on that point already</source>
        <translation>Der Ball war schon auf diesem Punkt</translation>
    </message>
    <message>
        <source>The ball may not go onto the border</source>
        <translation>Der Ball darf nicht auf den Rand</translation>
    </message>
    <message>
        <source>That step would cross a diagonal line</source>
        <translation>Dieser Schritt würde eine Diagonale kreuzen</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>Du bist nicht am Zug</translation>
    </message>
    <message>
        <source>Please wait: the computer is thinking</source>
        <translation>Bitte warten: Der Computer denkt nach</translation>
    </message>
    <message>
        <source>Dead end! Step back: Backspace, or right-click the ball</source>
        <translation>Sackgasse! Zurück: Rücktaste oder Rechtsklick auf den Ball</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>This copy</source>
        <translation>Diese Kopie</translation>
    </message>
    <message>
        <source>Other copy</source>
        <translation>Andere Kopie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Mark the next steps  (M)</source>
        <translation>&amp;Nächste Schritte markieren  (M)</translation>
    </message>
</context>
</TS>
