<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quillet</name>
    <message>
        <source>Quillet</source>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>You win!
Try again?</source>
        <translation>Vous avez gagné&#xa0;!
Encore une partie&#xa0;?</translation>
    </message>
    <message>
        <source>congratulations</source>
        <translation>félicitations</translation>
    </message>
    <message>
        <source>You lose.
Try again?</source>
        <translation>Vous avez perdu.
Encore une partie&#xa0;?</translation>
    </message>
    <message>
        <source>.. nothing but a man</source>
        <translation>.. rien qu&apos;un humain</translation>
    </message>
    <message>
        <source>You go first</source>
        <translation>Vous commencez</translation>
    </message>
    <message>
        <source>I go first</source>
        <translation>Je commence</translation>
    </message>
    <message>
        <source>Restart the game?</source>
        <translation>Recommencer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to connect to specified address</source>
        <translation>Impossible de se connecter à l&apos;adresse indiquée</translation>
    </message>
    <message>
        <source>Connection to the partner was lost</source>
        <translation>La connexion avec le partenaire a été perdue</translation>
    </message>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation>
            <numerusform>À vous&#xa0;: encore %n pas</numerusform>
            <numerusform>À vous&#xa0;: encore %n pas</numerusform>
        </translation>
    </message>
    <message>
        <source>Penalty kick! Click a point six steps away</source>
        <translation>Penalty&#xa0;! Cliquez sur un point à six pas</translation>
    </message>
    <message>
        <source>The computer is thinking…</source>
        <translation>L&apos;ordinateur réfléchit…</translation>
    </message>
    <message>
        <source>The computer moves</source>
        <translation>L&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>The computer takes a penalty kick</source>
        <translation>L&apos;ordinateur tire un penalty</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn (%1)</source>
        <translation>Au tour de votre partenaire (%1)</translation>
    </message>
    <message>
        <source>Your partner&apos;s turn</source>
        <translation>Au tour de votre partenaire</translation>
    </message>
    <message>
        <source>Your partner takes a penalty kick</source>
        <translation>Votre partenaire tire un penalty</translation>
    </message>
    <message>
        <source>You scored!</source>
        <translation>Vous avez marqué&#xa0;!</translation>
    </message>
    <message>
        <source>The computer scored</source>
        <translation>L&apos;ordinateur a marqué</translation>
    </message>
    <message>
        <source>Your partner scored</source>
        <translation>Votre partenaire a marqué</translation>
    </message>
    <message>
        <source>Self-play: waiting for the other copy</source>
        <translation>Partie automatique&#xa0;: en attente de l&apos;autre copie</translation>
    </message>
    <message>
        <source>Self-play: this copy&apos;s computer moves</source>
        <translation>Partie automatique&#xa0;: l&apos;ordinateur de cette copie joue</translation>
    </message>
    <message>
        <source>Self-play: the other copy moves</source>
        <translation>Partie automatique&#xa0;: l&apos;autre copie joue</translation>
    </message>
    <message>
        <source>Self-play: this copy scored</source>
        <translation>Partie automatique&#xa0;: cette copie a marqué</translation>
    </message>
    <message>
        <source>Self-play: the other copy scored</source>
        <translation>Partie automatique&#xa0;: l&apos;autre copie a marqué</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>You %1 : %2 %3</source>
        <translation>Vous %1 : %2 %3</translation>
    </message>
    <message>
        <source>This copy %1 : %2 other copy</source>
        <translation>Cette copie %1 : %2 autre copie</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>The partner&apos;s computer name was not found.</source>
        <translation>Le nom de l&apos;ordinateur du partenaire est introuvable.</translation>
    </message>
    <message>
        <source>The partner&apos;s computer refused the call: the game is not running there, or a firewall blocks it.</source>
        <translation>L&apos;ordinateur du partenaire a refusé l&apos;appel&#xa0;: le jeu n&apos;y est pas lancé, ou un pare-feu le bloque.</translation>
    </message>
    <message>
        <source>There is no route to that address from this computer.</source>
        <translation>Aucune route ne mène à cette adresse depuis cet ordinateur.</translation>
    </message>
    <message>
        <source>Port 6881 is used by another program on this computer.</source>
        <translation>Le port 6881 est utilisé par un autre programme sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Calling again until the partner answers.</source>
        <translation>Nouvel appel jusqu&apos;à ce que le partenaire réponde.</translation>
    </message>
    <message>
        <source>Partners on the network cannot be listed (no Avahi daemon).</source>
        <translation>Impossible de lister les partenaires (pas de démon Avahi).</translation>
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
        <translation>Utilisation : quillet [-s | -c | --help | --version]
Football sur papier : trois pas par tour, contre l&apos;ordinateur ou un partenaire.

Sans option, la partie commence contre l&apos;ordinateur ; un partenaire sur une
autre machine se joint par Jeu &gt; Se connecter à ..., sur le port TCP 6881.

  -s         serveur de partie automatique : attend sur le port TCP 6881
             une copie lancée avec -c ; les deux ordinateurs jouent alors
             l&apos;un contre l&apos;autre, partie après partie
  -c         client de partie automatique : se connecte à la copie lancée
             avec -s sur cette machine (127.0.0.1, port TCP 6881)
  --help     affiche cette aide et quitte
  --version  affiche la version et quitte

Toute autre ligne de commande lance la partie comme sans option.
</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Play with PC  (Ctrl-P)</source>
        <translation>Jouer contre l&apos;&amp;ordinateur  (Ctrl-P)</translation>
    </message>
    <message>
        <source>&amp;Connect to ...  (Ctrl-C)</source>
        <translation>Se &amp;connecter à ...  (Ctrl-C)</translation>
    </message>
    <message>
        <source>&amp;Undo turn  (Ctrl-Z)</source>
        <translation>&amp;Annuler le tour  (Ctrl-Z)</translation>
    </message>
    <message>
        <source>&amp;Redo turn  (Ctrl-Shift-Z)</source>
        <translation>&amp;Rétablir le tour  (Ctrl-Maj-Z)</translation>
    </message>
    <message>
        <source>&amp;Hint  (H)</source>
        <translation>&amp;Indice  (H)</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Fort</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maître</translation>
    </message>
    <message>
        <source>&amp;Grandmaster</source>
        <translation>&amp;Grand maître</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to play  (F1)</source>
        <translation>&amp;Comment jouer  (F1)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>À &amp;propos ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quillet ver.1.0.0.0

© 2026 the Quillet developers
GNU GPL version 3 or later</source>
        <translation>Quillet ver.1.0.0.0

© 2026 les développeurs de Quillet
GNU GPL version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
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
        <translation>Les règles
La balle va d&apos;un point à un point voisin, dans l&apos;une des huit directions, et trace un trait. Chaque camp fait trois pas par tour. Aucun point n&apos;est visité deux fois&#xa0;: le bord compte comme visité, sauf les entrées des buts, et deux diagonales ne se croisent jamais. Il n&apos;y a pas de rebond.
Un camp qui n&apos;a plus de tour de trois pas est bloqué, et son adversaire tire un penalty&#xa0;: un tir en ligne droite de six points, ou de moins dans l&apos;entrée d&apos;un but, par-dessus tout. Un penalty qui tombe sur un point visité est retiré.
Vous jouez vers le haut&#xa0;: la balle dans le but du haut gagne, dans celui du bas perd.

Les commandes
Cliquez sur un point voisin pour y aller&#xa0;; un clic droit sur la balle reprend un pas de ce tour. Pendant un penalty, visez la cible avec la souris et cliquez.
Les touches 7 8 9 / 4 6 / 1 2 3 du pavé numérique, ou Q W E / A D / Z X C, vont dans leur direction&#xa0;; Retour arrière reprend un pas. Pendant un penalty, elles visent, et Entrée ou Espace tire.

Ctrl+P&#xa0;: jouer contre l&apos;ordinateur
Ctrl+C&#xa0;: se connecter à un partenaire
Ctrl+Z&#xa0;: annuler le tour, Ctrl+Maj+Z&#xa0;: rétablir le tour
H&#xa0;: indice, le tour que l&apos;ordinateur jouerait pour vous
F1&#xa0;: cette aide, F11&#xa0;: plein écran, Ctrl+Q&#xa0;: quitter</translation>
    </message>
    <message>
        <source>Connect to partner</source>
        <translation>Se connecter à un partenaire</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Partners on the ne&amp;twork:</source>
        <translation>Partenaires sur le &amp;réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Your IP addresses:</source>
        <translation>Vos adresses IP&#xa0;:</translation>
    </message>
    <message>
        <source>Your computer name:</source>
        <translation>Nom de votre ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Partner&apos;s computer &amp;name
or IP address:</source>
        <translation>&amp;Nom de l&apos;ordinateur du
partenaire ou adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Football on Paper</source>
        <translation>Football sur papier</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner over the network</source>
        <translation>Football sur papier contre l&apos;ordinateur ou un partenaire en réseau</translation>
    </message>
    <message>
        <source>Football on paper against the computer or a partner</source>
        <translation>Football sur papier contre l&apos;ordinateur ou un partenaire</translation>
    </message>
    <message>
        <source>Two turns of three steps, a line for each step: no point is entered twice</source>
        <translation>Deux tours de trois pas, un trait pour chaque pas&#xa0;: aucun point n&apos;est visité deux fois</translation>
    </message>
    <message>
        <source>A penalty kick being aimed from the ball: six points in a straight line, over everything</source>
        <translation>Un penalty visé depuis la balle&#xa0;: six points en ligne droite, par-dessus tout</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Cannot connect to peer: </source>
        <translation>Impossible de se connecter à l&apos;autre copie : </translation>
    </message>
    <message>
        <source>Wrong answer format: </source>
        <translation>Format de réponse incorrect : </translation>
    </message>
    <message>
        <source>Unknown exception in OnAutoNetReceive</source>
        <translation>Exception inconnue dans OnAutoNetReceive</translation>
    </message>
    <message>
        <source>On the internet: %1 — your router forwards port 6881</source>
        <translation>Sur Internet : %1 — votre routeur redirige le port 6881</translation>
    </message>
    <message>
        <source>No router that forwards on request was found.</source>
        <translation>Aucun routeur qui redirige sur demande n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The router refused to forward port 6881.</source>
        <translation>Le routeur a refusé de rediriger le port 6881.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a provider&apos;s shared address.</source>
        <translation>L&apos;adresse du routeur lui-même n&apos;est pas sur Internet : c&apos;est une adresse partagée du fournisseur.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet: it is a private one, a second router stands in front of it.</source>
        <translation>L&apos;adresse du routeur lui-même n&apos;est pas sur Internet : c&apos;est une adresse privée, un second routeur se trouve devant lui.</translation>
    </message>
    <message>
        <source>The router&apos;s own address is not on the internet.</source>
        <translation>L&apos;adresse du routeur lui-même n&apos;est pas sur Internet.</translation>
    </message>
    <message>
        <source>Port 6881 is forwarded to another computer already.</source>
        <translation>Le port 6881 est déjà redirigé vers un autre ordinateur.</translation>
    </message>
    <message>
        <source>Asking the router to forward port 6881 …</source>
        <translation>Demande au routeur de rediriger le port 6881 …</translation>
    </message>
    <message>
        <source>That address is this computer&apos;s own: it is not called again, and the partner&apos;s call is awaited.</source>
        <translation>Cette adresse est celle de cet ordinateur : elle n&apos;est plus appelée, et l&apos;appel du partenaire est attendu.</translation>
    </message>
    <message>
        <source>What became of the call</source>
        <translation>Ce qu&apos;il est advenu de l&apos;appel</translation>
    </message>
    <message>
        <source>Whether the router forwards the game&apos;s port</source>
        <translation>Si le routeur redirige le port du jeu</translation>
    </message>
    <message>
        <source>Looking for the partner</source>
        <translation>Recherche du partenaire</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Deux joueurs qui se passent un ballon</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Terrain</translation>
    </message>
    <message numerus="yes">
        <source>Ball at column %1, row %2, %n steps from the goal you attack.</source>
        <translation>
            <numerusform>Ballon en colonne %1, rangée %2, à %n pas du but que vous attaquez.</numerusform>
            <numerusform>Ballon en colonne %1, rangée %2, à %n pas du but que vous attaquez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Libre : %1.</translation>
    </message>
    <message>
        <source>No step is open.</source>
        <translation>Aucun pas n&apos;est libre.</translation>
    </message>
    <message>
        <source>Kick targets: %1.</source>
        <translation>Cibles du tir : %1.</translation>
    </message>
    <message>
        <source>Aimed at column %1, row %2.</source>
        <translation>Visée sur la colonne %1, rangée %2.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Conseil : %1.</translation>
    </message>
    <message>
        <source>The computer played: %1.</source>
        <translation>L&apos;ordinateur a joué : %1.</translation>
    </message>
    <message>
        <source>Your partner played: %1.</source>
        <translation>Votre partenaire a joué : %1.</translation>
    </message>
    <message>
        <source>kick %1 to column %2, row %3</source>
        <translation>tir %1 vers la colonne %2, rangée %3</translation>
    </message>
    <message>
        <source>The other side is blocked.</source>
        <translation>L&apos;autre camp est bloqué.</translation>
    </message>
    <message>
        <source>You are blocked.</source>
        <translation>Vous êtes bloqué.</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>haut gauche</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>haut droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>bas gauche</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>bas droite</translation>
    </message>
    <message>
        <source>Quillet&apos;s icon: a ball on a green grid</source>
        <translation>L&apos;icône de Quillet : un ballon sur une grille verte</translation>
    </message>
    <message>
        <source>The field with two turns drawn and a penalty kick being aimed</source>
        <translation>Le terrain avec deux tours tracés et un penalty en train d&apos;être visé</translation>
    </message>
    <message>
        <source>Two players passing a ball</source>
        <translation>Deux joueurs se passent un ballon</translation>
    </message>
    <message>
        <source>A ball rolling while the partner is looked for</source>
        <translation>Un ballon qui roule pendant la recherche du partenaire</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>impossible d'ouvrir une fenêtre : %1</translation>
    </message>
    <message>
        <source>That point is not next to the ball</source>
        <translation>Ce point n’est pas à côté du ballon</translation>
    </message>
    <message>
        <source>The ball has been on that point already</source>
        <translation>Le ballon est déjà passé par ce point</translation>
    </message>
    <message>
        <source>The ball may not go onto the border</source>
        <translation>Le ballon ne peut pas aller sur le bord</translation>
    </message>
    <message>
        <source>That step would cross a diagonal line</source>
        <translation>Ce pas croiserait une diagonale</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>Ce n’est pas votre tour</translation>
    </message>
    <message>
        <source>Please wait: the computer is thinking</source>
        <translation>Patientez&#xa0;: l’ordinateur réfléchit</translation>
    </message>
    <message>
        <source>Dead end! Step back: Backspace, or right-click the ball</source>
        <translation>Impasse&#xa0;! Reculez&#xa0;: Retour arrière ou clic droit sur le ballon</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>This copy</source>
        <translation>Cette copie</translation>
    </message>
    <message>
        <source>Other copy</source>
        <translation>Autre copie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Mark the next steps  (M)</source>
        <translation>&amp;Marquer les pas possibles  (M)</translation>
    </message>
</context>
</TS>
