<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Quillet</name>
    <message>
        <source>Quillet</source>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>You win!
Try again?</source>
        <translation>Vyhráváš!
Zkusit znovu?</translation>
    </message>
    <message>
        <source>congratulations</source>
        <translation>gratulujeme</translation>
    </message>
    <message>
        <source>You lose.
Try again?</source>
        <translation>Prohráváš.
Zkusit znovu?</translation>
    </message>
    <message>
        <source>.. nothing but a man</source>
        <translation>.. jen člověk</translation>
    </message>
    <message>
        <source>You go first</source>
        <translation>Začínáš ty</translation>
    </message>
    <message>
        <source>I go first</source>
        <translation>Začínám já</translation>
    </message>
    <message>
        <source>Restart the game?</source>
        <translation>Začít hru znovu?</translation>
    </message>
    <message>
        <source>Unable to connect to specified address</source>
        <translation>Nelze se připojit k zadané adrese</translation>
    </message>
    <message>
        <source>Connection to the partner was lost</source>
        <translation>Spojení s partnerem bylo ztraceno</translation>
    </message>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation>
            <numerusform>Tvůj tah: zbývá %n krok</numerusform>
            <numerusform>Tvůj tah: zbývají %n kroky</numerusform>
            <numerusform>Tvůj tah: zbývá %n kroků</numerusform>
        </translation>
    </message>
    <message>
        <source>Penalty kick! Click a point six steps away</source>
        <translation>Pokutový kop! Klikni na bod vzdálený šest kroků</translation>
    </message>
    <message>
        <source>The computer is thinking…</source>
        <translation>Počítač přemýšlí…</translation>
    </message>
    <message>
        <source>The computer moves</source>
        <translation>Počítač táhne</translation>
    </message>
    <message>
        <source>The computer takes a penalty kick</source>
        <translation>Počítač kope pokutový kop</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn (%1)</source>
        <translation>Na tahu je tvůj partner (%1)</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn</source>
        <translation>Na tahu je tvůj partner</translation>
    </message>
    <message>
        <source>Your partner takes a penalty kick</source>
        <translation>Tvůj partner kope pokutový kop</translation>
    </message>
    <message>
        <source>You scored!</source>
        <translation>Gól pro tebe!</translation>
    </message>
    <message>
        <source>The computer scored</source>
        <translation>Gól pro počítač</translation>
    </message>
    <message>
        <source>Your partner scored</source>
        <translation>Gól pro partnera</translation>
    </message>
    <message>
        <source>Self-play: waiting for the other copy</source>
        <translation>Automatická hra: čeká se na druhou kopii</translation>
    </message>
    <message>
        <source>Self-play: this copy&apos;s computer moves</source>
        <translation>Automatická hra: táhne počítač této kopie</translation>
    </message>
    <message>
        <source>Self-play: the other copy moves</source>
        <translation>Automatická hra: táhne druhá kopie</translation>
    </message>
    <message>
        <source>Self-play: this copy scored</source>
        <translation>Automatická hra: gól pro tuto kopii</translation>
    </message>
    <message>
        <source>Self-play: the other copy scored</source>
        <translation>Automatická hra: gól pro druhou kopii</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Úroveň: %1</translation>
    </message>
    <message>
        <source>You %1 : %2 %3</source>
        <translation>Ty %1 : %2 %3</translation>
    </message>
    <message>
        <source>This copy %1 : %2 other copy</source>
        <translation>Tato kopie %1 : %2 druhá kopie</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silný</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistr</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Velmistr</translation>
    </message>
    <message>
        <source>The partner&apos;s computer name was not found.</source>
        <translation>Jméno počítače partnera nebylo nalezeno.</translation>
    </message>
    <message>
        <source>The partner&apos;s computer refused the call: the game is not running there, or a firewall blocks it.</source>
        <translation>Počítač partnera spojení odmítl: hra tam neběží, nebo ji blokuje firewall.</translation>
    </message>
    <message>
        <source>There is no route to that address from this computer.</source>
        <translation>Z tohoto počítače nevede k té adrese žádná cesta.</translation>
    </message>
    <message>
        <source>Port 6881 is used by another program on this computer.</source>
        <translation>Port 6881 na tomto počítači používá jiný program.</translation>
    </message>
    <message>
        <source>Calling again until the partner answers.</source>
        <translation>Volám znovu, dokud partner neodpoví.</translation>
    </message>
    <message>
        <source>Partners on the network cannot be listed (no Avahi daemon).</source>
        <translation>Partnery v síti nelze vypsat (chybí démon Avahi).</translation>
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
        <translation>Použití: quillet [-s | -c | --help | --version]
Fotbal na papíře: tři kroky za tah, proti počítači nebo partnerovi.

Bez volby začne hra proti počítači; k partnerovi na jiném počítači se připojíte
přes Hra &gt; Připojit k ..., na portu TCP 6881.

  -s         server automatické hry: čeká na portu TCP 6881 na kopii spuštěnou
             s -c; oba počítače pak hrají proti sobě, hru za hrou
  -c         klient automatické hry: připojí se ke kopii spuštěné s -s na tomto
             počítači (127.0.0.1, port TCP 6881)
  --help     vypíše tuto nápovědu a skončí
  --version  vypíše verzi a skončí

Jakýkoli jiný příkazový řádek spustí hru jako bez volby.
</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Play with PC  (Ctrl-P)</source>
        <translation>&amp;Hrát s počítačem  (Ctrl-P)</translation>
    </message>
    <message>
        <source>&amp;Connect to ...  (Ctrl-C)</source>
        <translation>&amp;Připojit k ...  (Ctrl-C)</translation>
    </message>
    <message>
        <source>&amp;Undo turn  (Ctrl-Z)</source>
        <translation>&amp;Vrátit tah  (Ctrl-Z)</translation>
    </message>
    <message>
        <source>&amp;Redo turn  (Ctrl-Shift-Z)</source>
        <translation>&amp;Opakovat tah  (Ctrl-Shift-Z)</translation>
    </message>
    <message>
        <source>&amp;Hint  (H)</source>
        <translation>&amp;Rada  (H)</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Síla</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Začátečník</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasický</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Silný</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Mistr</translation>
    </message>
    <message>
        <source>&amp;Grandmaster</source>
        <translation>&amp;Velmistr</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;How to play  (F1)</source>
        <translation>&amp;Jak hrát  (F1)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;O programu ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Quillet ver.1.0.0.0

© 2026 the Quillet developers
GNU GPL version 3 or later</source>
        <translation>Quillet ver.1.0.0.0

© 2026 vývojáři Quillet
GNU GPL verze 3 nebo novější</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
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
        <translation>Pravidla
Míč se pohybuje z bodu na sousední bod, v kterémkoli z osmi směrů, a kreslí čáru. Každá strana udělá tři kroky za tah. Žádný bod se nenavštíví dvakrát: okraj se počítá jako navštívený, kromě ústí branek, a dvě úhlopříčky se nikdy nekříží. Míč se neodráží.
Strana, která už nemá žádný tah ze tří kroků, je zablokovaná a její soupeř kope pokutový kop: přímou střelu o šest bodů, nebo kratší do ústí branky, přes všechno. Pokutový kop, který dopadne na navštívený bod, se opakuje.
Hraješ nahoru: míč v horní brance vyhrává, v dolní prohrává.

Ovládání
Klikni na sousední bod a míč tam přejde; kliknutí pravým tlačítkem na míč vrátí krok tohoto tahu. Při pokutovém kopu ukaž na cíl a klikni.
Klávesy 7 8 9 / 4 6 / 1 2 3 numerické klávesnice nebo Q W E / A D / Z X C táhnou ve svém směru; Backspace vrátí krok. Při pokutovém kopu jimi míříš a Enter nebo mezerník kope.

Ctrl+P: hrát s počítačem
Ctrl+C: připojit se k partnerovi
Ctrl+Z: vrátit tah, Ctrl+Shift+Z: opakovat tah
H: rada, tah, který by za tebe zahrál počítač
F1: tato nápověda, F11: celá obrazovka, Ctrl+Q: konec</translation>
    </message>
    <message>
        <source>Connect to partner</source>
        <translation>Připojit k partnerovi</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Připojit</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Partners on the ne&amp;twork:</source>
        <translation>Partneři v &amp;síti:</translation>
    </message>
    <message>
        <source>Your IP addresses:</source>
        <translation>Tvé IP adresy:</translation>
    </message>
    <message>
        <source>Your computer name:</source>
        <translation>Název tvého počítače:</translation>
    </message>
    <message>
        <source>Partner&apos;s computer &amp;name
or IP address:</source>
        <translation>&amp;Název počítače partnera
nebo IP adresa:</translation>
    </message>
    <message>
        <source>Football on Paper</source>
        <translation>Fotbal na papíře</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner over the network</source>
        <translation>Fotbal na papíře proti počítači nebo partnerovi po síti</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner</source>
        <translation>Fotbal na papíře proti počítači nebo partnerovi</translation>
    </message>
    <message>
        <source>Two turns of three steps, a line for each step: no point is entered twice</source>
        <translation>Dva tahy po třech krocích, čára za každý krok: žádný bod se nenavštíví dvakrát</translation>
    </message>
    <message>
        <source>A penalty kick being aimed from the ball: six points in a straight line, over everything</source>
        <translation>Pokutový kop mířený od míče: šest bodů v přímé čáře, přes všechno</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Chyba sítě</translation>
    </message>
    <message>
        <source>Cannot connect to peer: </source>
        <translation>Nelze se spojit s druhou kopií: </translation>
    </message>
    <message>
        <source>Wrong answer format: </source>
        <translation>Chybný formát odpovědi: </translation>
    </message>
    <message>
        <source>Unknown exception in OnAutoNetReceive</source>
        <translation>Neznámá výjimka v OnAutoNetReceive</translation>
    </message>
    <message>
        <source>On the internet: %1 — your router forwards port 6881</source>
        <translation>Na internetu: %1 — váš směrovač přesměrovává port 6881</translation>
    </message>
    <message>
        <source>No router that forwards on request was found.</source>
        <translation>Nebyl nalezen žádný směrovač, který přesměrovává na požádání.</translation>
    </message>
    <message>
        <source>The router refused to forward port 6881.</source>
        <translation>Směrovač odmítl přesměrovat port 6881.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a provider&apos;s shared address.</source>
        <translation>Vlastní adresa směrovače není na internetu: je to sdílená adresa poskytovatele.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a private one, a second router stands in front of it.</source>
        <translation>Vlastní adresa směrovače není na internetu: je soukromá, před ním stojí druhý směrovač.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet.</source>
        <translation>Vlastní adresa směrovače není na internetu.</translation>
    </message>
    <message>
        <source>Port 6881 is forwarded to another computer already.</source>
        <translation>Port 6881 je už přesměrován na jiný počítač.</translation>
    </message>
    <message>
        <source>Asking the router to forward port 6881 …</source>
        <translation>Žádost o přesměrování portu 6881 na routeru …</translation>
    </message>
    <message>
        <source>That address is this computer&apos;s own: it is not called again, and the partner&apos;s call is awaited.</source>
        <translation>Tato adresa patří tomuto počítači: znovu se nevolá a čeká se na volání partnera.</translation>
    </message>
    <message>
        <source>What became of the call</source>
        <translation>Co se stalo s voláním</translation>
    </message>
    <message>
        <source>Whether the router forwards the game&apos;s port</source>
        <translation>Zda router přesměrovává port hry</translation>
    </message>
    <message>
        <source>Looking for the partner</source>
        <translation>Hledání partnera</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Dva hráči si přihrávají míč</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Hřiště</translation>
    </message>
    <message numerus="yes">
        <source>Ball at column %1, row %2, %n steps from the goal you attack.</source>
        <translation>
            <numerusform>Míč ve sloupci %1, řadě %2, %n krok od branky, na kterou útočíte.</numerusform>
            <numerusform>Míč ve sloupci %1, řadě %2, %n kroky od branky, na kterou útočíte.</numerusform>
            <numerusform>Míč ve sloupci %1, řadě %2, %n kroků od branky, na kterou útočíte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Volno: %1.</translation>
    </message>
    <message>
        <source>No step is open.</source>
        <translation>Žádný krok není volný.</translation>
    </message>
    <message>
        <source>Kick targets: %1.</source>
        <translation>Cíle kopu: %1.</translation>
    </message>
    <message>
        <source>Aimed at column %1, row %2.</source>
        <translation>Zamířeno na sloupec %1, řadu %2.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Nápověda: %1.</translation>
    </message>
    <message>
        <source>The computer played: %1.</source>
        <translation>Počítač zahrál: %1.</translation>
    </message>
    <message>
        <source>Your partner played: %1.</source>
        <translation>Váš partner zahrál: %1.</translation>
    </message>
    <message>
        <source>kick %1 to column %2, row %3</source>
        <translation>kop %1 na sloupec %2, řadu %3</translation>
    </message>
    <message>
        <source>The other side is blocked.</source>
        <translation>Druhá strana je zablokovaná.</translation>
    </message>
    <message>
        <source>You are blocked.</source>
        <translation>Jste zablokováni.</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>nahoru vlevo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nahoru</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>nahoru vpravo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>dolů vlevo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dolů</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>dolů vpravo</translation>
    </message>
    <message>
        <source>Quillet&apos;s icon: a ball on a green grid</source>
        <translation>Ikona Quilletu: míč na zelené mřížce</translation>
    </message>
    <message>
        <source>The field with two turns drawn and a penalty kick being aimed</source>
        <translation>Hřiště se dvěma nakreslenými tahy a mířeným pokutovým kopem</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Dva hráči si přihrávají míč</translation>
    </message>
    <message>
        <source>A ball rolling while the partner is looked for</source>
        <translation>Kutálející se míč, dokud se hledá partner</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>nelze otevřít okno: %1</translation>
    </message>
    <message>
        <source>That point is not next to the ball</source>
        <translation>Tento bod neleží vedle míče</translation>
    </message>
    <message>
        <source>The ball has been on that point already</source>
        <translation>Míč už na tomto bodě byl</translation>
    </message>
    <message>
        <source>The ball may not go onto the border</source>
        <translation>Míč nesmí na okraj hřiště</translation>
    </message>
    <message>
        <source>That step would cross a diagonal line</source>
        <translation>Tento krok by zkřížil úhlopříčku</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>Nejsi na tahu</translation>
    </message>
    <message>
        <source>Please wait: the computer is thinking</source>
        <translation>Počkej: počítač přemýšlí</translation>
    </message>
    <message>
        <source>Dead end! Step back: Backspace, or right-click the ball</source>
        <translation>Slepá ulička! Zpět: Backspace nebo pravý klik na míč</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>This copy</source>
        <translation>Tato kopie</translation>
    </message>
    <message>
        <source>Other copy</source>
        <translation>Druhá kopie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Mark the next steps  (M)</source>
        <translation>&amp;Označovat možné kroky  (M)</translation>
    </message>
</context>
</TS>
