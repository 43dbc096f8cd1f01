<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Quillet</name>
    <message>
        <source>Quillet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win!
Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>congratulations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lose.
Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.. nothing but a man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You go first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I go first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to specified address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to the partner was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Penalty kick! Click a point six steps away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer is thinking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer takes a penalty kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your partner&apos;s turn (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your partner&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your partner takes a penalty kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You scored!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your partner scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-play: waiting for the other copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-play: this copy&apos;s computer moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-play: the other copy moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-play: this copy scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-play: the other copy scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You %1 : %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy %1 : %2 other copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s computer name was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s computer refused the call: the game is not running there, or a firewall blocks it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no route to that address from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 6881 is used by another program on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling again until the partner answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partners on the network cannot be listed (no Avahi daemon).</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play with PC  (Ctrl-P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect to ...  (Ctrl-C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo turn  (Ctrl-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo turn  (Ctrl-Shift-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint  (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grandmaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to play  (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet ver.1.0.0.0

© 2026 the Quillet developers
GNU GPL version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partners on the ne&amp;twork:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your IP addresses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner&apos;s computer &amp;name
or IP address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
