<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Quillet</name>
    <message>
        <source>Quillet</source>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>You win!
Try again?</source>
        <translation>Wygrywasz!
Jeszcze raz?</translation>
    </message>
    <message>
        <source>congratulations</source>
        <translation>gratulacje</translation>
    </message>
    <message>
        <source>You lose.
Try again?</source>
        <translation>Przegrywasz.
Jeszcze raz?</translation>
    </message>
    <message>
        <source>.. nothing but a man</source>
        <translation>.. tylko człowiek</translation>
    </message>
    <message>
        <source>You go first</source>
        <translation>Zaczynasz</translation>
    </message>
    <message>
        <source>I go first</source>
        <translation>Ja zaczynam</translation>
    </message>
    <message>
        <source>Restart the game?</source>
        <translation>Zacząć grę od nowa?</translation>
    </message>
    <message>
        <source>Unable to connect to specified address</source>
        <translation>Nie można połączyć się z podanym adresem</translation>
    </message>
    <message>
        <source>Connection to the partner was lost</source>
        <translation>Utracono połączenie z partnerem</translation>
    </message>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation>
            <numerusform>Twój ruch: został %n krok</numerusform>
            <numerusform>Twój ruch: zostały %n kroki</numerusform>
            <numerusform>Twój ruch: zostało %n kroków</numerusform>
        </translation>
    </message>
    <message>
        <source>Penalty kick! Click a point six steps away</source>
        <translation>Rzut karny! Kliknij punkt oddalony o sześć kroków</translation>
    </message>
    <message>
        <source>The computer is thinking…</source>
        <translation>Komputer myśli…</translation>
    </message>
    <message>
        <source>The computer moves</source>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>The computer takes a penalty kick</source>
        <translation>Komputer wykonuje rzut karny</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn (%1)</source>
        <translation>Ruch partnera (%1)</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn</source>
        <translation>Ruch partnera</translation>
    </message>
    <message>
        <source>Your partner takes a penalty kick</source>
        <translation>Partner wykonuje rzut karny</translation>
    </message>
    <message>
        <source>You scored!</source>
        <translation>Gol dla ciebie!</translation>
    </message>
    <message>
        <source>The computer scored</source>
        <translation>Gol dla komputera</translation>
    </message>
    <message>
        <source>Your partner scored</source>
        <translation>Gol dla partnera</translation>
    </message>
    <message>
        <source>Self-play: waiting for the other copy</source>
        <translation>Gra automatyczna: oczekiwanie na drugą kopię</translation>
    </message>
    <message>
        <source>Self-play: this copy&apos;s computer moves</source>
        <translation>Gra automatyczna: ruch komputera tej kopii</translation>
    </message>
    <message>
        <source>Self-play: the other copy moves</source>
        <translation>Gra automatyczna: ruch drugiej kopii</translation>
    </message>
    <message>
        <source>Self-play: this copy scored</source>
        <translation>Gra automatyczna: gol dla tej kopii</translation>
    </message>
    <message>
        <source>Self-play: the other copy scored</source>
        <translation>Gra automatyczna: gol dla drugiej kopii</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>You %1 : %2 %3</source>
        <translation>Ty %1 : %2 %3</translation>
    </message>
    <message>
        <source>This copy %1 : %2 other copy</source>
        <translation>Ta kopia %1 : %2 druga kopia</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silny</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistrz</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Arcymistrz</translation>
    </message>
    <message>
        <source>The partner&apos;s computer name was not found.</source>
        <translation>Nie znaleziono nazwy komputera partnera.</translation>
    </message>
    <message>
        <source>The partner&apos;s computer refused the call: the game is not running there, or a firewall blocks it.</source>
        <translation>Komputer partnera odrzucił połączenie: gra nie jest tam uruchomiona albo blokuje ją zapora sieciowa.</translation>
    </message>
    <message>
        <source>There is no route to that address from this computer.</source>
        <translation>Z tego komputera nie ma trasy do tego adresu.</translation>
    </message>
    <message>
        <source>Port 6881 is used by another program on this computer.</source>
        <translation>Port 6881 jest zajęty przez inny program na tym komputerze.</translation>
    </message>
    <message>
        <source>Calling again until the partner answers.</source>
        <translation>Ponawiam połączenie, dopóki partner nie odpowie.</translation>
    </message>
    <message>
        <source>Partners on the network cannot be listed (no Avahi daemon).</source>
        <translation>Nie można wyświetlić partnerów w sieci (brak demona Avahi).</translation>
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
        <translation>Użycie: quillet [-s | -c | --help | --version]
Piłkarzyki na papierze: trzy kroki na ruch, z komputerem albo z partnerem.

Bez opcji gra zaczyna się przeciwko komputerowi; partnera na innym komputerze
można połączyć przez Gra &gt; Połącz z ..., przez port TCP 6881.

  -s         serwer gry automatycznej: czeka na porcie TCP 6881 na kopię
             uruchomioną z -c; oba komputery grają wtedy ze sobą, gra za grą
  -c         klient gry automatycznej: łączy się z kopią uruchomioną z -s na tym
             komputerze (127.0.0.1, port TCP 6881)
  --help     wyświetla tę pomoc i kończy działanie
  --version  wyświetla wersję i kończy działanie

Każdy inny wiersz poleceń uruchamia grę tak jak bez opcji.
</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Play with PC  (Ctrl-P)</source>
        <translation>Graj z &amp;komputerem  (Ctrl-P)</translation>
    </message>
    <message>
        <source>&amp;Connect to ...  (Ctrl-C)</source>
        <translation>&amp;Połącz z ...  (Ctrl-C)</translation>
    </message>
    <message>
        <source>&amp;Undo turn  (Ctrl-Z)</source>
        <translation>&amp;Cofnij ruch  (Ctrl-Z)</translation>
    </message>
    <message>
        <source>&amp;Redo turn  (Ctrl-Shift-Z)</source>
        <translation>Ponó&amp;w ruch  (Ctrl-Shift-Z)</translation>
    </message>
    <message>
        <source>&amp;Hint  (H)</source>
        <translation>P&amp;odpowiedź  (H)</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Siła gry</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Początkujący</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasyczny</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Silny</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Mistrz</translation>
    </message>
    <message>
        <source>&amp;Grandmaster</source>
        <translation>&amp;Arcymistrz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to play  (F1)</source>
        <translation>&amp;Jak grać  (F1)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;O programie ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quillet ver.1.0.0.0

© 2026 the Quillet developers
GNU GPL version 3 or later</source>
        <translation>Quillet ver.1.0.0.0

© 2026 twórcy Quillet
GNU GPL w wersji 3 lub późniejszej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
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
        <translation>Zasady
Piłka przechodzi z punktu do sąsiedniego punktu, w jednym z ośmiu kierunków, i rysuje linię. Każda strona wykonuje trzy kroki na ruch. Żaden punkt nie może być odwiedzony dwa razy: brzeg liczy się jako odwiedzony, z wyjątkiem wejść do bramek, a dwie przekątne nigdy się nie przecinają. Piłka się nie odbija.
Strona, która nie ma już ruchu z trzech kroków, jest zablokowana, a jej przeciwnik wykonuje rzut karny: prosty strzał na sześć punktów, albo krótszy do wejścia bramki, ponad wszystkim. Rzut karny, który trafi w odwiedzony punkt, jest powtarzany.
Grasz w górę: piłka w górnej bramce wygrywa, w dolnej przegrywa.

Sterowanie
Kliknij sąsiedni punkt, aby tam przejść; kliknięcie piłki prawym przyciskiem cofa krok tego ruchu. Przy rzucie karnym wskaż cel i kliknij.
Klawisze 7 8 9 / 4 6 / 1 2 3 klawiatury numerycznej albo Q W E / A D / Z X C idą w swoim kierunku; Backspace cofa krok. Przy rzucie karnym celują, a Enter lub spacja strzela.

Ctrl+P: graj z komputerem
Ctrl+C: połącz z partnerem
Ctrl+Z: cofnij ruch, Ctrl+Shift+Z: ponów ruch
H: podpowiedź, ruch, który komputer zagrałby za ciebie
F1: ta pomoc, F11: pełny ekran, Ctrl+Q: zakończ</translation>
    </message>
    <message>
        <source>Connect to partner</source>
        <translation>Połącz z partnerem</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Partners on the ne&amp;twork:</source>
        <translation>Partnerzy w &amp;sieci:</translation>
    </message>
    <message>
        <source>Your IP addresses:</source>
        <translation>Twoje adresy IP:</translation>
    </message>
    <message>
        <source>Your computer name:</source>
        <translation>Nazwa twojego komputera:</translation>
    </message>
    <message>
        <source>Partner&apos;s computer &amp;name
or IP address:</source>
        <translation>&amp;Nazwa komputera partnera
lub adres IP:</translation>
    </message>
    <message>
        <source>Football on Paper</source>
        <translation>Piłkarzyki na papierze</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner over the network</source>
        <translation>Piłkarzyki na papierze z komputerem albo z partnerem przez sieć</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner</source>
        <translation>Piłkarzyki na papierze z komputerem albo z partnerem</translation>
    </message>
    <message>
        <source>Two turns of three steps, a line for each step: no point is entered twice</source>
        <translation>Dwa ruchy po trzy kroki, linia za każdy krok: żaden punkt nie jest odwiedzany dwa razy</translation>
    </message>
    <message>
        <source>A penalty kick being aimed from the ball: six points in a straight line, over everything</source>
        <translation>Rzut karny celowany od piłki: sześć punktów w linii prostej, ponad wszystkim</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Cannot connect to peer: </source>
        <translation>Nie można połączyć się z drugą kopią: </translation>
    </message>
    <message>
        <source>Wrong answer format: </source>
        <translation>Nieprawidłowy format odpowiedzi: </translation>
    </message>
    <message>
        <source>Unknown exception in OnAutoNetReceive</source>
        <translation>Nieznany wyjątek w OnAutoNetReceive</translation>
    </message>
    <message>
        <source>On the internet: %1 — your router forwards port 6881</source>
        <translation>W internecie: %1 — router przekierowuje port 6881</translation>
    </message>
    <message>
        <source>No router that forwards on request was found.</source>
        <translation>Nie znaleziono routera, który przekierowuje na żądanie.</translation>
    </message>
    <message>
        <source>The router refused to forward port 6881.</source>
        <translation>Router odmówił przekierowania portu 6881.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a provider&apos;s shared address.</source>
        <translation>Własny adres routera nie jest w internecie: to adres współdzielony dostawcy.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a private one, a second router stands in front of it.</source>
        <translation>Własny adres routera nie jest w internecie: to adres prywatny, przed nim stoi drugi router.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet.</source>
        <translation>Własny adres routera nie jest w internecie.</translation>
    </message>
    <message>
        <source>Port 6881 is forwarded to another computer already.</source>
        <translation>Port 6881 jest już przekierowany na inny komputer.</translation>
    </message>
    <message>
        <source>Asking the router to forward port 6881 …</source>
        <translation>Proszenie routera o przekierowanie portu 6881 …</translation>
    </message>
    <message>
        <source>That address is this computer&apos;s own: it is not called again, and the partner&apos;s call is awaited.</source>
        <translation>Ten adres należy do tego komputera: nie będzie ponownie wywoływany, oczekiwanie na połączenie od partnera.</translation>
    </message>
    <message>
        <source>What became of the call</source>
        <translation>Co stało się z połączeniem</translation>
    </message>
    <message>
        <source>Whether the router forwards the game&apos;s port</source>
        <translation>Czy router przekierowuje port gry</translation>
    </message>
    <message>
        <source>Looking for the partner</source>
        <translation>Szukanie partnera</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Dwóch graczy podających sobie piłkę</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Boisko</translation>
    </message>
    <message numerus="yes">
        <source>Ball at column %1, row %2, %n steps from the goal you attack.</source>
        <translation>
            <numerusform>Piłka w kolumnie %1, rzędzie %2, %n krok od bramki, którą atakujesz.</numerusform>
            <numerusform>Piłka w kolumnie %1, rzędzie %2, %n kroki od bramki, którą atakujesz.</numerusform>
            <numerusform>Piłka w kolumnie %1, rzędzie %2, %n kroków od bramki, którą atakujesz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Wolne: %1.</translation>
    </message>
    <message>
        <source>No step is open.</source>
        <translation>Żaden krok nie jest wolny.</translation>
    </message>
    <message>
        <source>Kick targets: %1.</source>
        <translation>Cele strzału: %1.</translation>
    </message>
    <message>
        <source>Aimed at column %1, row %2.</source>
        <translation>Cel: kolumna %1, rząd %2.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Podpowiedź: %1.</translation>
    </message>
    <message>
        <source>The computer played: %1.</source>
        <translation>Komputer zagrał: %1.</translation>
    </message>
    <message>
        <source>Your partner played: %1.</source>
        <translation>Twój partner zagrał: %1.</translation>
    </message>
    <message>
        <source>kick %1 to column %2, row %3</source>
        <translation>strzał %1 na kolumnę %2, rząd %3</translation>
    </message>
    <message>
        <source>The other side is blocked.</source>
        <translation>Druga strona jest zablokowana.</translation>
    </message>
    <message>
        <source>You are blocked.</source>
        <translation>Jesteś zablokowany.</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>w górę w lewo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>w górę w prawo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>w dół w lewo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>w dół w prawo</translation>
    </message>
    <message>
        <source>Quillet&apos;s icon: a ball on a green grid</source>
        <translation>Ikona Quilleta: piłka na zielonej siatce</translation>
    </message>
    <message>
        <source>The field with two turns drawn and a penalty kick being aimed</source>
        <translation>Boisko z dwoma narysowanymi ruchami i celowanym rzutem karnym</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Dwóch graczy podaje sobie piłkę</translation>
    </message>
    <message>
        <source>A ball rolling while the partner is looked for</source>
        <translation>Toczy się piłka, dopóki trwa szukanie partnera</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>nie można otworzyć okna: %1</translation>
    </message>
    <message>
        <source>That point is not next to the ball</source>
        <translation>Ten punkt nie leży obok piłki</translation>
    </message>
    <message>
        <source>The ball has been on that point already</source>
        <translation>Piłka była już w tym punkcie</translation>
    </message>
    <message>
        <source>The ball may not go onto the border</source>
        <translation>Piłka nie może wejść na bandę</translation>
    </message>
    <message>
        <source>That step would cross a diagonal line</source>
        <translation>Ten krok przeciąłby ukośną linię</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>To nie twój ruch</translation>
    </message>
    <message>
        <source>Please wait: the computer is thinking</source>
        <translation>Proszę czekać: komputer myśli</translation>
    </message>
    <message>
        <source>Dead end! Step back: Backspace, or right-click the ball</source>
        <translation>Ślepy zaułek! Cofnij: Backspace lub prawy klik na piłce</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>This copy</source>
        <translation>Ta kopia</translation>
    </message>
    <message>
        <source>Other copy</source>
        <translation>Druga kopia</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Mark the next steps  (M)</source>
        <translation>&amp;Zaznaczaj możliwe kroki  (M)</translation>
    </message>
</context>
</TS>
