<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Quillet</name>
    <message>
        <source>Quillet</source>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>You win!
Try again?</source>
        <translation>¡Has ganado!
¿Otra vez?</translation>
    </message>
    <message>
        <source>congratulations</source>
        <translation>enhorabuena</translation>
    </message>
    <message>
        <source>You lose.
Try again?</source>
        <translation>Has perdido.
¿Otra vez?</translation>
    </message>
    <message>
        <source>.. nothing but a man</source>
        <translation>.. solo un humano</translation>
    </message>
    <message>
        <source>You go first</source>
        <translation>Empiezas tú</translation>
    </message>
    <message>
        <source>I go first</source>
        <translation>Empiezo yo</translation>
    </message>
    <message>
        <source>Restart the game?</source>
        <translation>¿Reiniciar la partida?</translation>
    </message>
    <message>
        <source>Unable to connect to specified address</source>
        <translation>No se puede conectar con la dirección indicada</translation>
    </message>
    <message>
        <source>Connection to the partner was lost</source>
        <translation>Se ha perdido la conexión con el compañero</translation>
    </message>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation>
            <numerusform>Tu turno: queda %n paso</numerusform>
            <numerusform>Tu turno: quedan %n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Penalty kick! Click a point six steps away</source>
        <translation>¡Penalti! Haz clic en un punto a seis pasos</translation>
    </message>
    <message>
        <source>The computer is thinking…</source>
        <translation>El ordenador está pensando…</translation>
    </message>
    <message>
        <source>The computer moves</source>
        <translation>El ordenador mueve</translation>
    </message>
    <message>
        <source>The computer takes a penalty kick</source>
        <translation>El ordenador lanza un penalti</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn (%1)</source>
        <translation>Turno de tu compañero (%1)</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn</source>
        <translation>Turno de tu compañero</translation>
    </message>
    <message>
        <source>Your partner takes a penalty kick</source>
        <translation>Tu compañero lanza un penalti</translation>
    </message>
    <message>
        <source>You scored!</source>
        <translation>¡Has marcado!</translation>
    </message>
    <message>
        <source>The computer scored</source>
        <translation>El ordenador ha marcado</translation>
    </message>
    <message>
        <source>Your partner scored</source>
        <translation>Tu compañero ha marcado</translation>
    </message>
    <message>
        <source>Self-play: waiting for the other copy</source>
        <translation>Juego automático: esperando a la otra copia</translation>
    </message>
    <message>
        <source>Self-play: this copy&apos;s computer moves</source>
        <translation>Juego automático: mueve el ordenador de esta copia</translation>
    </message>
    <message>
        <source>Self-play: the other copy moves</source>
        <translation>Juego automático: mueve la otra copia</translation>
    </message>
    <message>
        <source>Self-play: this copy scored</source>
        <translation>Juego automático: esta copia ha marcado</translation>
    </message>
    <message>
        <source>Self-play: the other copy scored</source>
        <translation>Juego automático: la otra copia ha marcado</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>You %1 : %2 %3</source>
        <translation>Tú %1 : %2 %3</translation>
    </message>
    <message>
        <source>This copy %1 : %2 other copy</source>
        <translation>Esta copia %1 : %2 otra copia</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Compañero</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>The partner&apos;s computer name was not found.</source>
        <translation>No se ha encontrado el nombre del ordenador del compañero.</translation>
    </message>
    <message>
        <source>The partner&apos;s computer refused the call: the game is not running there, or a firewall blocks it.</source>
        <translation>El ordenador del compañero ha rechazado la llamada: el juego no está abierto allí, o un cortafuegos lo bloquea.</translation>
    </message>
    <message>
        <source>There is no route to that address from this computer.</source>
        <translation>No hay ninguna ruta a esa dirección desde este ordenador.</translation>
    </message>
    <message>
        <source>Port 6881 is used by another program on this computer.</source>
        <translation>Otro programa de este ordenador está usando el puerto 6881.</translation>
    </message>
    <message>
        <source>Calling again until the partner answers.</source>
        <translation>Volviendo a llamar hasta que el compañero responda.</translation>
    </message>
    <message>
        <source>Partners on the network cannot be listed (no Avahi daemon).</source>
        <translation>Sin lista de compañeros en la red (no hay demonio Avahi).</translation>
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
        <translation>Uso: quillet [-s | -c | --help | --version]
Fútbol en papel: tres pasos por turno, contra el ordenador o un compañero.

Sin opciones, la partida empieza contra el ordenador; a un compañero en otra
máquina se llega desde Juego &gt; Conectar con ..., por el puerto TCP 6881.

  -s         servidor de juego automático: espera en el puerto TCP 6881 a una
             copia iniciada con -c; los dos ordenadores juegan entonces
             entre sí, partida tras partida
  -c         cliente de juego automático: se conecta a la copia iniciada con -s
             en esta máquina (127.0.0.1, puerto TCP 6881)
  --help     muestra esta ayuda y termina
  --version  muestra la versión y termina

Cualquier otra línea de órdenes inicia la partida como sin opciones.
</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Play with PC  (Ctrl-P)</source>
        <translation>Jugar contra el &amp;ordenador  (Ctrl-P)</translation>
    </message>
    <message>
        <source>&amp;Connect to ...  (Ctrl-C)</source>
        <translation>&amp;Conectar con ...  (Ctrl-C)</translation>
    </message>
    <message>
        <source>&amp;Undo turn  (Ctrl-Z)</source>
        <translation>&amp;Deshacer turno  (Ctrl-Z)</translation>
    </message>
    <message>
        <source>&amp;Redo turn  (Ctrl-Shift-Z)</source>
        <translation>&amp;Rehacer turno  (Ctrl-Mayús-Z)</translation>
    </message>
    <message>
        <source>&amp;Hint  (H)</source>
        <translation>&amp;Pista  (H)</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Fuerte</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maestro</translation>
    </message>
    <message>
        <source>&amp;Grandmaster</source>
        <translation>&amp;Gran maestro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to play  (F1)</source>
        <translation>&amp;Cómo jugar  (F1)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Acerca de ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quillet ver.1.0.0.0

© 2026 the Quillet developers
GNU GPL version 3 or later</source>
        <translation>Quillet ver.1.0.0.0

© 2026 los desarrolladores de Quillet
GNU GPL versión 3 o posterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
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
        <translation>Las reglas
La pelota va de un punto a un punto vecino, en cualquiera de las ocho direcciones, y traza una línea. Cada bando da tres pasos por turno. Ningún punto se pisa dos veces: el borde cuenta como pisado, salvo las bocas de las porterías, y dos diagonales nunca se cruzan. No hay rebotes.
Un bando que ya no tiene ningún turno de tres pasos queda bloqueado, y su rival lanza un penalti: un tiro recto de seis puntos, o de menos hacia la boca de una portería, por encima de todo. Un penalti que cae en un punto pisado se repite.
Juegas hacia arriba: la pelota en la portería de arriba gana, en la de abajo pierde.

Los controles
Haz clic en un punto vecino para ir allí; un clic derecho en la pelota deshace un paso de este turno. Durante un penalti, apunta al objetivo y haz clic.
Las teclas 7 8 9 / 4 6 / 1 2 3 del teclado numérico, o Q W E / A D / Z X C, van en su dirección; Retroceso deshace un paso. Durante un penalti apuntan, e Intro o Espacio chuta.

Ctrl+P: jugar contra el ordenador
Ctrl+C: conectar con un compañero
Ctrl+Z: deshacer turno, Ctrl+Mayús+Z: rehacer turno
H: pista, el turno que el ordenador jugaría por ti
F1: esta ayuda, F11: pantalla completa, Ctrl+Q: salir</translation>
    </message>
    <message>
        <source>Connect to partner</source>
        <translation>Conectar con un compañero</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Partners on the ne&amp;twork:</source>
        <translation>Compañeros en la &amp;red:</translation>
    </message>
    <message>
        <source>Your IP addresses:</source>
        <translation>Tus direcciones IP:</translation>
    </message>
    <message>
        <source>Your computer name:</source>
        <translation>Nombre de tu ordenador:</translation>
    </message>
    <message>
        <source>Partner&apos;s computer &amp;name
or IP address:</source>
        <translation>&amp;Nombre del ordenador del
compañero o dirección IP:</translation>
    </message>
    <message>
        <source>Football on Paper</source>
        <translation>Fútbol en papel</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner over the network</source>
        <translation>Fútbol en papel contra el ordenador o un compañero por la red</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner</source>
        <translation>Fútbol en papel contra el ordenador o un compañero</translation>
    </message>
    <message>
        <source>Two turns of three steps, a line for each step: no point is entered twice</source>
        <translation>Dos turnos de tres pasos, una línea por cada paso: ningún punto se pisa dos veces</translation>
    </message>
    <message>
        <source>A penalty kick being aimed from the ball: six points in a straight line, over everything</source>
        <translation>Un penalti apuntado desde la pelota: seis puntos en línea recta, por encima de todo</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Cannot connect to peer: </source>
        <translation>No se puede conectar con la otra copia: </translation>
    </message>
    <message>
        <source>Wrong answer format: </source>
        <translation>Formato de respuesta incorrecto: </translation>
    </message>
    <message>
        <source>Unknown exception in OnAutoNetReceive</source>
        <translation>Excepción desconocida en OnAutoNetReceive</translation>
    </message>
    <message>
        <source>On the internet: %1 — your router forwards port 6881</source>
        <translation>En internet: %1 — su router redirige el puerto 6881</translation>
    </message>
    <message>
        <source>No router that forwards on request was found.</source>
        <translation>No se encontró ningún router que redirija a petición.</translation>
    </message>
    <message>
        <source>The router refused to forward port 6881.</source>
        <translation>El router se negó a redirigir el puerto 6881.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a provider&apos;s shared address.</source>
        <translation>La dirección propia del router no está en internet: es una dirección compartida del proveedor.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a private one, a second router stands in front of it.</source>
        <translation>La dirección propia del router no está en internet: es una privada, hay un segundo router delante.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet.</source>
        <translation>La dirección propia del router no está en internet.</translation>
    </message>
    <message>
        <source>Port 6881 is forwarded to another computer already.</source>
        <translation>El puerto 6881 ya está redirigido a otro ordenador.</translation>
    </message>
    <message>
        <source>Asking the router to forward port 6881 …</source>
        <translation>Pidiendo al router que reenvíe el puerto 6881 …</translation>
    </message>
    <message>
        <source>That address is this computer&apos;s own: it is not called again, and the partner&apos;s call is awaited.</source>
        <translation>Esa dirección es la de este ordenador: no se vuelve a llamar, y se espera la llamada del compañero.</translation>
    </message>
    <message>
        <source>What became of the call</source>
        <translation>Qué fue de la llamada</translation>
    </message>
    <message>
        <source>Whether the router forwards the game&apos;s port</source>
        <translation>Si el router reenvía el puerto del juego</translation>
    </message>
    <message>
        <source>Looking for the partner</source>
        <translation>Buscando al compañero</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Dos jugadores pasándose un balón</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message numerus="yes">
        <source>Ball at column %1, row %2, %n steps from the goal you attack.</source>
        <translation>
            <numerusform>Balón en la columna %1, fila %2, a %n paso de la portería que atacas.</numerusform>
            <numerusform>Balón en la columna %1, fila %2, a %n pasos de la portería que atacas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Libre: %1.</translation>
    </message>
    <message>
        <source>No step is open.</source>
        <translation>Ningún paso está libre.</translation>
    </message>
    <message>
        <source>Kick targets: %1.</source>
        <translation>Objetivos del tiro: %1.</translation>
    </message>
    <message>
        <source>Aimed at column %1, row %2.</source>
        <translation>Apuntado a la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Pista: %1.</translation>
    </message>
    <message>
        <source>The computer played: %1.</source>
        <translation>El ordenador jugó: %1.</translation>
    </message>
    <message>
        <source>Your partner played: %1.</source>
        <translation>Tu compañero jugó: %1.</translation>
    </message>
    <message>
        <source>kick %1 to column %2, row %3</source>
        <translation>tiro %1 a la columna %2, fila %3</translation>
    </message>
    <message>
        <source>The other side is blocked.</source>
        <translation>El otro lado está bloqueado.</translation>
    </message>
    <message>
        <source>You are blocked.</source>
        <translation>Estás bloqueado.</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>Quillet&apos;s icon: a ball on a green grid</source>
        <translation>El icono de Quillet: un balón sobre una cuadrícula verde</translation>
    </message>
    <message>
        <source>The field with two turns drawn and a penalty kick being aimed</source>
        <translation>El campo con dos turnos dibujados y un penalti apuntándose</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Dos jugadores pasándose un balón</translation>
    </message>
    <message>
        <source>A ball rolling while the partner is looked for</source>
        <translation>Un balón rodando mientras se busca al compañero</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>That point is not next to the ball</source>
        <translation>Ese punto no está junto al balón</translation>
    </message>
    <message>
        <source>The ball has been on that point already</source>
        <translation>El balón ya ha pasado por ese punto</translation>
    </message>
    <message>
        <source>The ball may not go onto the border</source>
        <translation>El balón no puede ir al borde</translation>
    </message>
    <message>
        <source>That step would cross a diagonal line</source>
        <translation>Ese paso cruzaría una diagonal</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>No es tu turno</translation>
    </message>
    <message>
        <source>Please wait: the computer is thinking</source>
        <translation>Espera: el ordenador está pensando</translation>
    </message>
    <message>
        <source>Dead end! Step back: Backspace, or right-click the ball</source>
        <translation>¡Callejón sin salida! Retrocede: Retroceso o clic derecho en el balón</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>This copy</source>
        <translation>Esta copia</translation>
    </message>
    <message>
        <source>Other copy</source>
        <translation>Otra copia</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Mark the next steps  (M)</source>
        <translation>&amp;Marcar los pasos posibles  (M)</translation>
    </message>
</context>
</TS>
