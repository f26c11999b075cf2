<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Message</name>
    <message>
        <source>Usage: %1 [--json] [FOLDER]
Checks the game compilation in FOLDER (default: the current folder) as the Pelldrake
launcher reads it, and lists everything that would go wrong for the player, a line
per finding: &quot;error: WHERE: message&quot; or &quot;warning: WHERE: message&quot;, where WHERE
is the INI key or the file the finding is about. Then it shows, for every game slot
the player sees, what its Start button would run.

      --json     print the same as one JSON document, in English
  -h, --help     show this help and end
      --version  show the version and end

Exit status: 0 when there is no error (warnings allowed), 1 when there is at least
one error, 2 when the folder cannot be checked or the usage is wrong.
</source>
        <translation>Aufruf: %1 [--json] [ORDNER]
Prüft die Spielesammlung in ORDNER (Vorgabe: der aktuelle Ordner) so, wie der
Pelldrake-Launcher sie liest, und listet alles auf, was für den Spieler
schiefginge, eine Zeile je Befund: »Fehler: WO: Meldung« oder
»Warnung: WO: Meldung«, wobei WO der INI-Schlüssel oder die Datei ist, die der
Befund betrifft. Danach zeigt es für jeden Platz, den der Spieler sieht, was
seine Start-Schaltfläche ausführen würde.

      --json     dasselbe als ein JSON-Dokument ausgeben, auf Englisch
  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden

Exit-Status: 0, wenn es keinen Fehler gibt (Warnungen sind erlaubt), 1, wenn es
mindestens einen Fehler gibt, 2, wenn der Ordner nicht geprüft werden kann oder
der Aufruf falsch ist.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Weitere Informationen mit »%1 --help«.
</translation>
    </message>
    <message>
        <source>%1: cannot check %2
</source>
        <translation>%1: %2 kann nicht geprüft werden
</translation>
    </message>
    <message>
        <source>%1: cannot check %2: its path cannot be determined
</source>
        <translation>%1: %2 kann nicht geprüft werden: sein Pfad lässt sich nicht bestimmen
</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>There is no Pelldrake.ini: the player sees an empty launcher, without caption or games.</source>
        <translation>Es gibt keine Pelldrake.ini: Der Spieler sieht einen leeren Launcher, ohne Fenstertitel und ohne Spiele.</translation>
    </message>
    <message>
        <source>Put the launcher&apos;s INI file into the compilation&apos;s folder.</source>
        <translation>Legen Sie die INI-Datei des Launchers in den Ordner der Sammlung.</translation>
    </message>
    <message>
        <source>Pelldrake.ini is a folder, not a file: the player sees an empty launcher, without caption or games.</source>
        <translation>Pelldrake.ini ist ein Ordner, keine Datei: Der Spieler sieht einen leeren Launcher, ohne Fenstertitel und ohne Spiele.</translation>
    </message>
    <message>
        <source>Pelldrake.ini cannot be read, which the launcher takes for no file: the player sees an empty launcher, without caption or games.</source>
        <translation>Pelldrake.ini kann nicht gelesen werden, und der Launcher behandelt sie wie eine fehlende Datei: Der Spieler sieht einen leeren Launcher, ohne Fenstertitel und ohne Spiele.</translation>
    </message>
    <message>
        <source>There is no %1 in the compilation&apos;s folder: on Windows the player has nothing to start.</source>
        <translation>Im Ordner der Sammlung gibt es keine %1: Unter Windows hat der Spieler nichts zu starten.</translation>
    </message>
    <message>
        <source>Put the Windows launcher beside Pelldrake.ini.</source>
        <translation>Legen Sie den Windows-Launcher neben die Pelldrake.ini.</translation>
    </message>
    <message>
        <source>The file is written in UTF-16 without a byte-order mark: Windows reads it as 8-bit text and finds nothing in it, so the player sees an empty launcher. Save it as ANSI (Windows-1252).</source>
        <translation>Die Datei ist in UTF-16 ohne Byte-Order-Mark geschrieben: Windows liest sie als 8-Bit-Text und findet nichts darin, also sieht der Spieler einen leeren Launcher. Speichern Sie sie als ANSI (Windows-1252).</translation>
    </message>
    <message>
        <source>The file begins with a UTF-8 byte-order mark.</source>
        <translation>Die Datei beginnt mit einer UTF-8-Byte-Order-Mark.</translation>
    </message>
    <message>
        <source>Windows may not skip it: it then reads the mark as part of the first line, which hides the [Launcher] header there, so the player sees an empty launcher, and reads letters beyond ASCII as Windows-1252, which garbles them.</source>
        <translation>Windows überspringt sie unter Umständen nicht: Dann liest es die Markierung als Teil der ersten Zeile, was die Überschrift [Launcher] dort verdeckt, sodass der Spieler einen leeren Launcher sieht, und es liest Buchstaben jenseits von ASCII als Windows-1252, was sie verstümmelt.</translation>
    </message>
    <message>
        <source>Windows may not skip it: it then reads the mark as part of the first line, and reads letters beyond ASCII as Windows-1252, which garbles them.</source>
        <translation>Windows überspringt sie unter Umständen nicht: Dann liest es die Markierung als Teil der ersten Zeile und Buchstaben jenseits von ASCII als Windows-1252, was sie verstümmelt.</translation>
    </message>
    <message>
        <source>Save the file as ANSI (Windows-1252), without the mark.</source>
        <translation>Speichern Sie die Datei als ANSI (Windows-1252), ohne die Markierung.</translation>
    </message>
    <message>
        <source>The file has no [Launcher] section, where the launcher reads all its values: the player sees an empty launcher.</source>
        <translation>Die Datei hat keinen Abschnitt [Launcher], in dem der Launcher alle seine Werte liest: Der Spieler sieht einen leeren Launcher.</translation>
    </message>
    <message>
        <source>The sections it has are %1.</source>
        <translation>Die Datei hat die Abschnitte %1.</translation>
    </message>
    <message>
        <source>Put the header [Launcher] above the keys.</source>
        <translation>Setzen Sie die Überschrift [Launcher] über die Schlüssel.</translation>
    </message>
    <message>
        <source>A second [Launcher] section begins in line %1: the launcher reads only the first (line %2), so it never reads %3 there.</source>
        <translation>In Zeile %1 beginnt ein zweiter Abschnitt [Launcher]: Der Launcher liest nur den ersten (Zeile %2), also liest er %3 dort nie.</translation>
    </message>
    <message>
        <source>Move them into the first section.</source>
        <translation>Verschieben Sie sie in den ersten Abschnitt.</translation>
    </message>
    <message>
        <source>The key stands in line %1, before the first section header, where the launcher never reads it.</source>
        <translation>Der Schlüssel steht in Zeile %1, vor der ersten Abschnittsüberschrift, wo der Launcher ihn nie liest.</translation>
    </message>
    <message>
        <source>The key stands in line %1, in section [%2], where the launcher never reads it.</source>
        <translation>Der Schlüssel steht in Zeile %1, im Abschnitt [%2], wo der Launcher ihn nie liest.</translation>
    </message>
    <message>
        <source>Move it into the [Launcher] section.</source>
        <translation>Verschieben Sie ihn in den Abschnitt [Launcher].</translation>
    </message>
    <message>
        <source>The launcher has slots 1 to 7 only: it never reads %1, and the player never sees that game.</source>
        <translation>Der Launcher hat nur die Plätze 1 bis 7: Er liest %1 nie, und der Spieler sieht dieses Spiel nie.</translation>
    </message>
    <message>
        <source>The launcher never reads this key (line %1).</source>
        <translation>Der Launcher liest diesen Schlüssel nie (Zeile %1).</translation>
    </message>
    <message>
        <source>It is probably %1.</source>
        <translation>Gemeint ist wahrscheinlich %1.</translation>
    </message>
    <message>
        <source>It reads Name, NumButtons, GameManual and, for each slot n from 1 to 7, GamenName, GamenProg, GamenPath, GamenExe and GamenCmd.</source>
        <translation>Er liest Name, NumButtons, GameManual und für jeden Platz n von 1 bis 7 GamenName, GamenProg, GamenPath, GamenExe und GamenCmd.</translation>
    </message>
    <message>
        <source>The key is given %1 times, in lines %2: the launcher reads only the first, %3, and never %4.</source>
        <translation>Der Schlüssel kommt %1-mal vor, in den Zeilen %2: Der Launcher liest nur den ersten Wert, %3, und nie %4.</translation>
    </message>
    <message>
        <source>Remove the lines that are wrong.</source>
        <translation>Entfernen Sie die falschen Zeilen.</translation>
    </message>
    <message>
        <source>the player sees no game</source>
        <translation>der Spieler sieht kein Spiel</translation>
    </message>
    <message>
        <source>the player sees slot 1 only</source>
        <translation>der Spieler sieht nur Platz 1</translation>
    </message>
    <message>
        <source>the player sees slots 1 to %1</source>
        <translation>der Spieler sieht die Plätze 1 bis %1</translation>
    </message>
    <message>
        <source>The last slot with keys is slot %1: write NumButtons=%1.</source>
        <translation>Der letzte Platz mit Schlüsseln ist Platz %1: Schreiben Sie NumButtons=%1.</translation>
    </message>
    <message>
        <source>slot %1 has no keys, which shows an empty frame whose Start button opens the compilation&apos;s folder</source>
        <translation>Platz %1 hat keine Schlüssel, zeigt also einen leeren Rahmen, dessen Start-Schaltfläche den Ordner der Sammlung öffnet</translation>
    </message>
    <message>
        <source>slots %1 have no keys, which shows an empty frame whose Start button opens the compilation&apos;s folder</source>
        <translation>die Plätze %1 haben keine Schlüssel, zeigen also je einen leeren Rahmen, dessen Start-Schaltfläche den Ordner der Sammlung öffnet</translation>
    </message>
    <message>
        <source>The key is missing, so the launcher counts 0 slots: the player sees no game.</source>
        <translation>Der Schlüssel fehlt, also zählt der Launcher 0 Plätze: Der Spieler sieht kein Spiel.</translation>
    </message>
    <message>
        <source>NumButtons is %1, which the launcher reads as 0: the player sees no game.</source>
        <translation>NumButtons ist %1, was der Launcher als 0 liest: Der Spieler sieht kein Spiel.</translation>
    </message>
    <message>
        <source>Write the number of games in digits.</source>
        <translation>Schreiben Sie die Zahl der Spiele in Ziffern.</translation>
    </message>
    <message>
        <source>NumButtons is %1: the player sees no game.</source>
        <translation>NumButtons ist %1: Der Spieler sieht kein Spiel.</translation>
    </message>
    <message>
        <source>Fill in the empty slots.</source>
        <translation>Füllen Sie die leeren Plätze.</translation>
    </message>
    <message>
        <source>NumButtons is %1, but the launcher has seven slots</source>
        <translation>NumButtons ist %1, aber der Launcher hat sieben Plätze</translation>
    </message>
    <message>
        <source>NumButtons is %1, which the launcher reads as %2</source>
        <translation>NumButtons ist %1, was der Launcher als %2 liest</translation>
    </message>
    <message>
        <source>NumButtons is %1</source>
        <translation>NumButtons ist %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, and %3.</source>
        <translation>%1: %2, und %3.</translation>
    </message>
    <message>
        <source>A compilation holds at most seven games.</source>
        <translation>Eine Sammlung umfasst höchstens sieben Spiele.</translation>
    </message>
    <message>
        <source>Write the number alone.</source>
        <translation>Schreiben Sie nur die Zahl.</translation>
    </message>
    <message>
        <source>The value is %1 characters long, and the launcher reads only the first %2.</source>
        <translation>Der Wert ist %1 Zeichen lang, und der Launcher liest nur die ersten %2.</translation>
    </message>
    <message>
        <source>Shorten it.</source>
        <translation>Kürzen Sie ihn.</translation>
    </message>
    <message>
        <source>The value is written in UTF-8: the Windows launcher reads it as Windows-1252 and gets %1 instead of %2.</source>
        <translation>Der Wert ist in UTF-8 geschrieben: Der Windows-Launcher liest ihn als Windows-1252 und erhält %1 statt %2.</translation>
    </message>
    <message>
        <source>The value is written in UTF-8: the Windows launcher reads it as Windows-1252 and shows %1 instead of %2.</source>
        <translation>Der Wert ist in UTF-8 geschrieben: Der Windows-Launcher liest ihn als Windows-1252 und zeigt %1 statt %2.</translation>
    </message>
    <message>
        <source>Save Pelldrake.ini as ANSI (Windows-1252).</source>
        <translation>Speichern Sie die Pelldrake.ini als ANSI (Windows-1252).</translation>
    </message>
    <message>
        <source>Windows-1252 has no %1 at all: write it differently.</source>
        <translation>Windows-1252 kennt %1 überhaupt nicht: Schreiben Sie es anders.</translation>
    </message>
    <message>
        <source>Windows-1252 has no %1 at all: write them differently.</source>
        <translation>Windows-1252 kennt %1 überhaupt nicht: Schreiben Sie sie anders.</translation>
    </message>
    <message>
        <source>The value holds characters that Windows-1252 lacks: the launcher reads &quot;?&quot; in their place (%1).</source>
        <translation>Der Wert enthält Zeichen, die Windows-1252 nicht kennt: Der Launcher liest an ihrer Stelle „?“ (%1).</translation>
    </message>
    <message>
        <source>Write them differently.</source>
        <translation>Schreiben Sie sie anders.</translation>
    </message>
    <message>
        <source>The title is about %1 pixels wide in the standard Windows dialog font, and its frame has room for about %2 (an estimate from the font&apos;s average character widths, within 20 pixels): the end of the title is probably cut off.</source>
        <translation>Der Titel ist in der Standard-Dialogschrift von Windows etwa %1 Pixel breit, und sein Rahmen hat Raum für etwa %2 (geschätzt aus den mittleren Zeichenbreiten der Schrift, auf 20 Pixel genau): Das Ende des Titels wird wahrscheinlich abgeschnitten.</translation>
    </message>
    <message>
        <source>The name is empty: the launcher window has no caption, and a second launcher of the compilation is no longer refused, since the name guards against it too.</source>
        <translation>Der Name ist leer: Das Launcher-Fenster hat keinen Titel, und ein zweiter Launcher derselben Sammlung wird nicht mehr abgewiesen, denn auch davor schützt der Name.</translation>
    </message>
    <message>
        <source>Set Name to the compilation&apos;s title.</source>
        <translation>Setzen Sie Name auf den Titel der Sammlung.</translation>
    </message>
    <message>
        <source>Slot %1 has keys, but NumButtons is %2: the player never sees this game.</source>
        <translation>Platz %1 hat Schlüssel, aber NumButtons ist %2: Der Spieler sieht dieses Spiel nie.</translation>
    </message>
    <message>
        <source>Raise NumButtons or remove the slot&apos;s keys.</source>
        <translation>Erhöhen Sie NumButtons, oder entfernen Sie die Schlüssel des Platzes.</translation>
    </message>
    <message>
        <source>It is a PNG file.</source>
        <translation>Es ist eine PNG-Datei.</translation>
    </message>
    <message>
        <source>It is a JPEG file.</source>
        <translation>Es ist eine JPEG-Datei.</translation>
    </message>
    <message>
        <source>It is a GIF file.</source>
        <translation>Es ist eine GIF-Datei.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): the player sees only its top-left part; %3 pixels on the right are cut off.</source>
        <translation>Das Bild ist %1 Pixel groß und sein Rahmen im Launcher %2 (bei der Standard-Dialogschrift von Windows): Der Spieler sieht nur den Teil oben links; rechts werden %3 Pixel abgeschnitten.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): the player sees only its top-left part; %4 pixels at the bottom are cut off.</source>
        <translation>Das Bild ist %1 Pixel groß und sein Rahmen im Launcher %2 (bei der Standard-Dialogschrift von Windows): Der Spieler sieht nur den Teil oben links; unten werden %4 Pixel abgeschnitten.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): the player sees only its top-left part; %3 pixels on the right and %4 pixels at the bottom are cut off.</source>
        <translation>Das Bild ist %1 Pixel groß und sein Rahmen im Launcher %2 (bei der Standard-Dialogschrift von Windows): Der Spieler sieht nur den Teil oben links; rechts werden %3 und unten %4 Pixel abgeschnitten.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): a band of %3 pixels on the right of the frame stays without picture.</source>
        <translation>Das Bild ist %1 Pixel groß und sein Rahmen im Launcher %2 (bei der Standard-Dialogschrift von Windows): Ein Streifen von %3 Pixeln rechts im Rahmen bleibt ohne Bild.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): a band of %4 pixels at the bottom of the frame stays without picture.</source>
        <translation>Das Bild ist %1 Pixel groß und sein Rahmen im Launcher %2 (bei der Standard-Dialogschrift von Windows): Ein Streifen von %4 Pixeln unten im Rahmen bleibt ohne Bild.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): a band of %3 pixels on the right and a band of %4 pixels at the bottom of the frame stay without picture.</source>
        <translation>Das Bild ist %1 Pixel groß und sein Rahmen im Launcher %2 (bei der Standard-Dialogschrift von Windows): Ein Streifen von %3 Pixeln rechts und einer von %4 Pixeln unten im Rahmen bleiben ohne Bild.</translation>
    </message>
    <message>
        <source>There is no picture: the player sees a plain background where the picture belongs.</source>
        <translation>Es gibt kein Bild: Der Spieler sieht an der Stelle des Bildes nur einen einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>Put the compilation&apos;s picture there, %1 pixels, as a BMP file.</source>
        <translation>Legen Sie das Bild der Sammlung dort ab, %1 Pixel groß, als BMP-Datei.</translation>
    </message>
    <message>
        <source>The picture is a folder, not a file: the player sees a plain background where the picture belongs.</source>
        <translation>Das Bild ist ein Ordner, keine Datei: Der Spieler sieht an der Stelle des Bildes nur einen einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>The picture cannot be read: the player sees a plain background where the picture belongs.</source>
        <translation>Das Bild kann nicht gelesen werden: Der Spieler sieht an der Stelle des Bildes nur einen einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>The picture is larger than 64 MiB, more than the launcher loads: the player sees a plain background where the picture belongs.</source>
        <translation>Das Bild ist größer als 64 MiB, mehr als der Launcher lädt: Der Spieler sieht an der Stelle des Bildes nur einen einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>Save it in its frame&apos;s size, %1 pixels.</source>
        <translation>Speichern Sie es in der Größe seines Rahmens, %1 Pixel.</translation>
    </message>
    <message>
        <source>The picture is no BMP file the launcher can show (damaged, or another format under a .bmp name): the player sees a plain background where the picture belongs.</source>
        <translation>Das Bild ist keine BMP-Datei, die der Launcher zeigen kann (beschädigt oder ein anderes Format unter einem .bmp-Namen): Der Spieler sieht an der Stelle des Bildes nur einen einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>Save it as a BMP file.</source>
        <translation>Speichern Sie es als BMP-Datei.</translation>
    </message>
    <message>
        <source>The picture is a BMP file with a %1-byte header, a variant that Windows does not load: the player sees a plain background where the picture belongs.</source>
        <translation>Das Bild ist eine BMP-Datei mit einem Dateikopf von %1 Byte, eine Variante, die Windows nicht lädt: Der Spieler sieht an der Stelle des Bildes nur einen einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>Save it again as a plain Windows BMP file.</source>
        <translation>Speichern Sie es erneut als einfache Windows-BMP-Datei.</translation>
    </message>
    <message>
        <source>Scale or crop it to %1 pixels (in Pelldrake Studio: Import a picture..., framed to fit or to fill).</source>
        <translation>Skalieren oder beschneiden Sie es auf %1 Pixel (in Pelldrake Studio: „Bild importieren...“, mit Einpassen oder Füllen).</translation>
    </message>
    <message>
        <source>Scale it to %1 pixels (in Pelldrake Studio: Import a picture..., framed to fit or to fill).</source>
        <translation>Skalieren Sie es auf %1 Pixel (in Pelldrake Studio: „Bild importieren...“, mit Einpassen oder Füllen).</translation>
    </message>
    <message>
        <source>Windows gives no file or folder the name of a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension), a name with one of &lt; &gt; : &quot; / \ | ? *, or one that ends in a dot or a blank.</source>
        <translation>Windows gibt keiner Datei und keinem Ordner den Namen eines Geräts (CON, PRN, AUX, NUL, COM1 bis COM9, LPT1 bis LPT9, mit oder ohne Endung), keinen Namen mit einem der Zeichen &lt; &gt; : &quot; / \ | ? * und keinen, der auf einen Punkt oder ein Leerzeichen endet.</translation>
    </message>
    <message>
        <source>%1 in the game&apos;s folder %2 has a name that Windows cannot open: a player on Windows cannot copy or unpack it, and the game misses it.</source>
        <translation>%1 im Ordner %2 des Spiels hat einen Namen, den Windows nicht öffnen kann: Ein Spieler unter Windows kann diesen Eintrag nicht kopieren oder entpacken, und er fehlt dem Spiel.</translation>
    </message>
    <message>
        <source>%1 in the game&apos;s folder %2 have names that Windows cannot open: a player on Windows cannot copy or unpack them, and the game misses them.</source>
        <translation>%1 im Ordner %2 des Spiels haben Namen, die Windows nicht öffnen kann: Ein Spieler unter Windows kann diese Einträge nicht kopieren oder entpacken, und sie fehlen dem Spiel.</translation>
    </message>
    <message>
        <source>Rename it.</source>
        <translation>Benennen Sie ihn um.</translation>
    </message>
    <message>
        <source>Rename them.</source>
        <translation>Benennen Sie sie um.</translation>
    </message>
    <message>
        <source>%1 cannot name a file or folder on Windows, so the manual button fails there.</source>
        <translation>%1 kann unter Windows keine Datei und keinen Ordner benennen, also schlägt die Handbuch-Schaltfläche dort fehl.</translation>
    </message>
    <message>
        <source>Rename the manual.</source>
        <translation>Benennen Sie das Handbuch um.</translation>
    </message>
    <message>
        <source>The folder %1 (empty) is used by no game, the manual or DOSBox, yet it ships with the compilation.</source>
        <translation>Der Ordner %1 (leer) wird von keinem Spiel, nicht vom Handbuch und nicht von DOSBox benutzt, wird aber mit der Sammlung ausgeliefert.</translation>
    </message>
    <message>
        <source>The folder %1 (%2) is used by no game, the manual or DOSBox, yet it ships with the compilation.</source>
        <translation>Der Ordner %1 (%2) wird von keinem Spiel, nicht vom Handbuch und nicht von DOSBox benutzt, wird aber mit der Sammlung ausgeliefert.</translation>
    </message>
    <message>
        <source>The folder %1 (at least %2) is used by no game, the manual or DOSBox, yet it ships with the compilation.</source>
        <translation>Der Ordner %1 (mindestens %2) wird von keinem Spiel, nicht vom Handbuch und nicht von DOSBox benutzt, wird aber mit der Sammlung ausgeliefert.</translation>
    </message>
    <message>
        <source>Remove it unless the players need it.</source>
        <translation>Entfernen Sie ihn, wenn die Spieler ihn nicht brauchen.</translation>
    </message>
    <message>
        <source>%1 has no extension, so Windows does not know what to open it with: a player without one is asked which program to use.</source>
        <translation>%1 hat keine Endung, also weiß Windows nicht, womit es die Datei öffnen soll: Ein Spieler ohne passendes Programm wird gefragt, welches Programm er verwenden will.</translation>
    </message>
    <message>
        <source>Not every Windows has a program for &quot;%1&quot; files, as for %2: a player without one is asked which program to use.</source>
        <translation>Nicht jedes Windows hat ein Programm für „%1“-Dateien wie %2: Ein Spieler ohne ein solches Programm wird gefragt, welches Programm er verwenden will.</translation>
    </message>
    <message>
        <source>Use a program or a common kind of document (a web page, a text, a picture).</source>
        <translation>Verwenden Sie ein Programm oder eine gängige Art von Dokument (eine Webseite, einen Text, ein Bild).</translation>
    </message>
    <message>
        <source>%1 does not exist: Start fails (Windows shows an error).</source>
        <translation>%1 existiert nicht: Die Start-Schaltfläche schlägt fehl (Windows meldet einen Fehler).</translation>
    </message>
    <message>
        <source>Add the game there or correct the name.</source>
        <translation>Legen Sie das Spiel dort ab, oder berichtigen Sie den Namen.</translation>
    </message>
    <message>
        <source>%1 does not exist: the manual button fails (Windows shows an error).</source>
        <translation>%1 existiert nicht: Die Handbuch-Schaltfläche schlägt fehl (Windows meldet einen Fehler).</translation>
    </message>
    <message>
        <source>Add the manual there or correct the name.</source>
        <translation>Legen Sie das Handbuch dort ab, oder berichtigen Sie den Namen.</translation>
    </message>
    <message>
        <source>%1 is a folder: Start opens it in Explorer instead of the game.</source>
        <translation>%1 ist ein Ordner: Die Start-Schaltfläche öffnet ihn im Explorer, statt das Spiel zu starten.</translation>
    </message>
    <message>
        <source>%1 is a folder: the manual button opens it in Explorer instead of the manual.</source>
        <translation>%1 ist ein Ordner: Die Handbuch-Schaltfläche öffnet ihn im Explorer statt des Handbuchs.</translation>
    </message>
    <message>
        <source>%1 is a DOS program, which 64-bit Windows cannot run: Start fails for most players.</source>
        <translation>%1 ist ein DOS-Programm, das 64-Bit-Windows nicht ausführen kann: Bei den meisten Spielern schlägt die Start-Schaltfläche fehl.</translation>
    </message>
    <message>
        <source>Start it in DOSBox: %1=dosbox.</source>
        <translation>Starten Sie es in DOSBox: %1=dosbox.</translation>
    </message>
    <message>
        <source>%1 is a 16-bit Windows program, which 64-bit Windows cannot run: Start fails for most players.</source>
        <translation>%1 ist ein 16-Bit-Windows-Programm, das 64-Bit-Windows nicht ausführen kann: Bei den meisten Spielern schlägt die Start-Schaltfläche fehl.</translation>
    </message>
    <message>
        <source>%1 is no program (it lacks a program&apos;s header): Windows refuses to start it.</source>
        <translation>%1 ist kein Programm (ihm fehlt der Kopf eines Programms): Windows verweigert den Start.</translation>
    </message>
    <message>
        <source>Start fails (Windows shows an error)</source>
        <translation>die Start-Schaltfläche schlägt fehl (Windows meldet einen Fehler)</translation>
    </message>
    <message>
        <source>Start opens DOSBox, which cannot enter the folder and closes again at once</source>
        <translation>die Start-Schaltfläche öffnet DOSBox, das nicht in den Ordner wechseln kann und sich sofort wieder schließt</translation>
    </message>
    <message>
        <source>%1 is a file, not the game&apos;s folder: %2.</source>
        <translation>%1 ist eine Datei, nicht der Ordner des Spiels: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s folder %1 does not exist: %2.</source>
        <translation>Der Ordner %1 des Spiels existiert nicht: %2.</translation>
    </message>
    <message>
        <source>Correct the folder&apos;s name or add the folder.</source>
        <translation>Berichtigen Sie den Namen des Ordners, oder legen Sie den Ordner an.</translation>
    </message>
    <message>
        <source>The value is empty: Start opens the game&apos;s folder in Explorer instead of starting the game.</source>
        <translation>Der Wert ist leer: Die Start-Schaltfläche öffnet den Ordner des Spiels im Explorer, statt das Spiel zu starten.</translation>
    </message>
    <message>
        <source>Name the program.</source>
        <translation>Geben Sie das Programm an.</translation>
    </message>
    <message>
        <source>The value holds a double quote, which ends the quoted command the launcher hands DOSBox on Windows: DOSBox gets a broken command line.</source>
        <translation>Der Wert enthält ein doppeltes Anführungszeichen, das unter Windows den in Anführungszeichen gesetzten Befehl beendet, den der Launcher DOSBox übergibt: DOSBox erhält eine fehlerhafte Befehlszeile.</translation>
    </message>
    <message>
        <source>Remove the quote.</source>
        <translation>Entfernen Sie das Anführungszeichen.</translation>
    </message>
    <message>
        <source>The value holds &quot;%&quot;: on Windows DOSBox reads %...% in its commands as a variable and replaces it, so the game gets another command.</source>
        <translation>Der Wert enthält „%“: Unter Windows liest DOSBox %...% in seinen Befehlen als Variable und ersetzt sie, sodass das Spiel einen anderen Befehl erhält.</translation>
    </message>
    <message>
        <source>Avoid the percent sign.</source>
        <translation>Vermeiden Sie das Prozentzeichen.</translation>
    </message>
    <message>
        <source>%1 is not a DOS name (up to eight letters or digits without blanks, and an extension of up to three): on Windows the launcher hands the folder to DOSBox&apos;s cd as it is, cd fails, and the game never starts.</source>
        <translation>%1 ist kein DOS-Name (bis zu acht Buchstaben oder Ziffern ohne Leerzeichen und eine Endung aus bis zu drei): Unter Windows übergibt der Launcher den Ordner unverändert an den Befehl cd von DOSBox, cd schlägt fehl, und das Spiel startet nie.</translation>
    </message>
    <message>
        <source>%1 are not DOS names (up to eight letters or digits without blanks, and an extension of up to three): on Windows the launcher hands the folder to DOSBox&apos;s cd as it is, cd fails, and the game never starts.</source>
        <translation>%1 sind keine DOS-Namen (bis zu acht Buchstaben oder Ziffern ohne Leerzeichen und eine Endung aus bis zu drei): Unter Windows übergibt der Launcher den Ordner unverändert an den Befehl cd von DOSBox, cd schlägt fehl, und das Spiel startet nie.</translation>
    </message>
    <message>
        <source>Rename the folder to a DOS name.</source>
        <translation>Geben Sie dem Ordner einen DOS-Namen.</translation>
    </message>
    <message>
        <source>The value is empty: DOSBox has no game to run and ends at once.</source>
        <translation>Der Wert ist leer: DOSBox hat kein Spiel auszuführen und endet sofort.</translation>
    </message>
    <message>
        <source>Name the game&apos;s program.</source>
        <translation>Geben Sie das Programm des Spiels an.</translation>
    </message>
    <message>
        <source>%1 is no program DOSBox can run: DOS runs only .COM, .EXE and .BAT files, and the game never starts.</source>
        <translation>%1 ist kein Programm, das DOSBox ausführen kann: DOS führt nur .COM-, .EXE- und .BAT-Dateien aus, und das Spiel startet nie.</translation>
    </message>
    <message>
        <source>%1 is not a DOS name (up to eight letters or digits, and an extension of up to three): DOSBox does not find the program, and the game never starts.</source>
        <translation>%1 ist kein DOS-Name (bis zu acht Buchstaben oder Ziffern und eine Endung aus bis zu drei): DOSBox findet das Programm nicht, und das Spiel startet nie.</translation>
    </message>
    <message>
        <source>Rename it to a DOS name.</source>
        <translation>Geben Sie ihm einen DOS-Namen.</translation>
    </message>
    <message>
        <source>%1 is not in the folder %2: DOSBox finds nothing to run, and the game never starts.</source>
        <translation>%1 liegt nicht im Ordner %2: DOSBox findet nichts auszuführen, und das Spiel startet nie.</translation>
    </message>
    <message>
        <source>None of %1 is in the folder %2: DOSBox finds nothing to run, and the game never starts.</source>
        <translation>Keine der Dateien %1 liegt im Ordner %2: DOSBox findet nichts auszuführen, und das Spiel startet nie.</translation>
    </message>
    <message>
        <source>The command DOSBox runs (Exe, a blank and Cmd) is %1 characters long, and DOS takes at most %2: the game gets its parameters cut.</source>
        <translation>Der Befehl, den DOSBox ausführt (Exe, ein Leerzeichen und Cmd), ist %1 Zeichen lang, und DOS nimmt höchstens %2: Die Parameter des Spiels werden abgeschnitten.</translation>
    </message>
    <message>
        <source>Shorten them.</source>
        <translation>Kürzen Sie sie.</translation>
    </message>
    <message>
        <source>The slot has no title: the player sees an empty frame above its Start button.</source>
        <translation>Der Platz hat keinen Titel: Der Spieler sieht einen leeren Rahmen über seiner Start-Schaltfläche.</translation>
    </message>
    <message>
        <source>Give the game&apos;s title.</source>
        <translation>Geben Sie den Titel des Spiels an.</translation>
    </message>
    <message>
        <source>Prog is %1, and only &quot;dosbox&quot; exactly, in small letters, starts a game in DOSBox: the launcher starts %2 directly, not in DOSBox.</source>
        <translation>Prog ist %1, und nur genau „dosbox“, in Kleinbuchstaben, startet ein Spiel in DOSBox: Der Launcher startet %2 direkt, nicht in DOSBox.</translation>
    </message>
    <message>
        <source>Write %1=dosbox.</source>
        <translation>Schreiben Sie %1=dosbox.</translation>
    </message>
    <message>
        <source>DOSBox for Windows is missing: on Windows the Start button of slot %1 does nothing.</source>
        <translation>DOSBox für Windows fehlt: Unter Windows tut die Start-Schaltfläche von Platz %1 nichts.</translation>
    </message>
    <message>
        <source>DOSBox for Windows is missing: on Windows the Start buttons of slots %1 do nothing.</source>
        <translation>DOSBox für Windows fehlt: Unter Windows tun die Start-Schaltflächen der Plätze %1 nichts.</translation>
    </message>
    <message>
        <source>Put DOSBox 0.74 (dosbox.exe and its files) into the folder %1.</source>
        <translation>Legen Sie DOSBox 0.74 (dosbox.exe und seine Dateien) in den Ordner %1.</translation>
    </message>
    <message>
        <source>DOSBox&apos;s licence is missing, and the launcher&apos;s About box sends players to DosBoxEULA.txt in the DOSBox folder.</source>
        <translation>Die Lizenz von DOSBox fehlt, und das Info-Fenster des Launchers verweist die Spieler auf DosBoxEULA.txt im DOSBox-Ordner.</translation>
    </message>
    <message>
        <source>Put the licence DOSBox comes with (the GNU GPL) there under that name.</source>
        <translation>Legen Sie die Lizenz, mit der DOSBox geliefert wird (die GNU GPL), unter diesem Namen dort ab.</translation>
    </message>
    <message>
        <source>The value is empty: the manual button opens the Manuals folder instead of a manual.</source>
        <translation>Der Wert ist leer: Die Handbuch-Schaltfläche öffnet den Ordner Manuals statt eines Handbuchs.</translation>
    </message>
    <message>
        <source>The value is empty, and there is no Manuals folder: the manual button fails (Windows shows an error).</source>
        <translation>Der Wert ist leer, und es gibt keinen Ordner Manuals: Die Handbuch-Schaltfläche schlägt fehl (Windows meldet einen Fehler).</translation>
    </message>
    <message>
        <source>Name the manual&apos;s file.</source>
        <translation>Geben Sie die Datei des Handbuchs an.</translation>
    </message>
    <message>
        <source>  Linux shows:        %1</source>
        <translation>  Linux zeigt:        %1</translation>
    </message>
    <message>
        <source>  Linux runs:         %1</source>
        <translation>  Linux startet:      %1</translation>
    </message>
    <message>
        <source>  Linux directory:    %1</source>
        <translation>  Linux-Ordner:       %1</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>Fehler: %1: %2</translation>
    </message>
    <message>
        <source>warning: %1: %2</source>
        <translation>Warnung: %1: %2</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>  Windows file:       %1</source>
        <translation>  Windows-Datei:      %1</translation>
    </message>
    <message>
        <source>  Windows directory:  %1</source>
        <translation>  Windows-Ordner:     %1</translation>
    </message>
    <message>
        <source>  Windows parameters:</source>
        <translation>  Windows-Parameter:</translation>
    </message>
    <message>
        <source>  Windows parameters: %1</source>
        <translation>  Windows-Parameter:  %1</translation>
    </message>
    <message>
        <source>%1 stands for the compilation&apos;s folder on the player&apos;s Windows machine, %2 for its short (8.3) form and %3 for its drive letter.</source>
        <translation>%1 steht für den Ordner der Sammlung auf dem Windows-Rechner des Spielers, %2 für seine Kurzform (8.3) und %3 für seinen Laufwerksbuchstaben.</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the name of a device</source>
        <translation>den Namen eines Geräts</translation>
    </message>
    <message>
        <source>one of &lt; &gt; : &quot; / \ | ? *</source>
        <translation>eines der Zeichen &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>a dot or blank at its end</source>
        <translation>einen Punkt oder ein Leerzeichen am Ende</translation>
    </message>
    <message>
        <source>it holds a NUL character, where the launcher&apos;s reading of it would end</source>
        <translation>er enthält ein NUL-Zeichen, an dem der Launcher ihn zu lesen aufhören würde</translation>
    </message>
    <message>
        <source>it holds a line break, which would end the value in the file</source>
        <translation>er enthält einen Zeilenumbruch, der den Wert in der Datei beenden würde</translation>
    </message>
    <message>
        <source>it is %1 characters long and must be written in quotes, as it begins or ends with a blank or a quote; the launcher then reads at most %2</source>
        <translation>er ist %1 Zeichen lang und muss in Anführungszeichen stehen, da er mit einem Leerzeichen oder Anführungszeichen beginnt oder endet; der Launcher liest dann höchstens %2</translation>
    </message>
    <message>
        <source>it is %1 characters long; the launcher reads at most %2</source>
        <translation>er ist %1 Zeichen lang; der Launcher liest höchstens %2</translation>
    </message>
    <message>
        <source>the file is in UTF-8 or UTF-16 (it begins with a byte-order mark); it must be converted to Windows-1252 first</source>
        <translation>die Datei ist in UTF-8 oder UTF-16 geschrieben (sie beginnt mit einer Bytereihenfolge-Markierung); sie muss zuerst nach Windows-1252 umgewandelt werden</translation>
    </message>
    <message>
        <source>[%1] is not a section name the launcher can find</source>
        <translation>[%1] ist kein Abschnittsname, den der Launcher finden kann</translation>
    </message>
    <message>
        <source>it is not a key name the launcher can find</source>
        <translation>er ist kein Schlüsselname, den der Launcher finden kann</translation>
    </message>
    <message>
        <source>
FOLDER may also be a disc image: an .iso, or a .cue sheet (or the .bin beside it).
Its compilation is checked as the player&apos;s Windows reads the disc (its Joliet tree,
or the plain ISO 9660 tree where it has none) and as DOSBox on Linux reads it (the
plain tree), in one report. UDF trees are not read, and other kinds of image
(.chd, .mds, .nrg, ...) are refused.
</source>
        <translation>
ORDNER kann auch ein Abbild einer CD sein: eine .iso oder ein .cue-Blatt (oder die
.bin daneben). Die Sammlung darauf wird so geprüft, wie das Windows des Spielers die
CD liest (ihren Joliet-Baum oder, wo sie keinen hat, den einfachen ISO-9660-Baum),
und so, wie DOSBox unter Linux sie liest (den einfachen Baum), in einem Bericht.
UDF-Bäume werden nicht gelesen, andere Arten von Abbild (.chd, .mds, .nrg, ...)
werden abgelehnt.
</translation>
    </message>
    <message>
        <source>The disc has no volume label: Windows shows it as a nameless CD drive, and a Linux desktop mounts it under a made-up name.</source>
        <translation>Die CD hat keine Datenträgerbezeichnung: Windows zeigt sie als namenloses CD-Laufwerk, und ein Linux-Desktop hängt sie unter einem ausgedachten Namen ein.</translation>
    </message>
    <message>
        <source>Give the image a label, such as the compilation&apos;s name in capitals.</source>
        <translation>Geben Sie dem Abbild eine Bezeichnung, etwa den Namen der Sammlung in Großbuchstaben.</translation>
    </message>
    <message>
        <source>The image holds %1 MB of data, and a CD holds %2 MB (%3 sectors of 2048 bytes): it does not fit on a CD.</source>
        <translation>Das Abbild enthält %1 MB Daten, und auf eine CD passen %2 MB (%3 Sektoren zu 2048 Bytes): Es passt nicht auf eine CD.</translation>
    </message>
    <message>
        <source>Make the compilation smaller, or publish it on a DVD.</source>
        <translation>Machen Sie die Sammlung kleiner, oder veröffentlichen Sie sie auf einer DVD.</translation>
    </message>
    <message>
        <source>%1 is not among the disc&apos;s plain ISO 9660 names, and is no DOS name (up to eight letters or digits, and an extension of up to three): the image has no Joliet tree, so Windows sees only those names, and does not find it.</source>
        <translation>%1 ist keiner der einfachen ISO-9660-Namen der CD und kein DOS-Name (bis zu acht Buchstaben oder Ziffern und eine Endung aus bis zu drei): Das Abbild hat keinen Joliet-Baum, also sieht Windows nur diese Namen und findet es nicht.</translation>
    </message>
    <message>
        <source>Make the image with a Joliet tree (xorriso&apos;s &quot;-joliet on&quot;, genisoimage&apos;s &quot;-J&quot;), or give it a DOS name.</source>
        <translation>Erstellen Sie das Abbild mit einem Joliet-Baum (bei xorriso »-joliet on«, bei genisoimage »-J«), oder geben Sie ihm einen DOS-Namen.</translation>
    </message>
    <message>
        <source>On Linux, DOSBox mounts the image and reads its plain ISO 9660 tree, not the Joliet tree Windows reads.</source>
        <translation>Unter Linux hängt DOSBox das Abbild ein und liest dessen einfachen ISO-9660-Baum, nicht den Joliet-Baum, den Windows liest.</translation>
    </message>
    <message>
        <source>Disc image %1: checked as Windows reads it (its Joliet tree) and as DOSBox on Linux reads it (its plain ISO 9660 tree).</source>
        <translation>CD-Abbild %1: geprüft, wie Windows es liest (seinen Joliet-Baum) und wie DOSBox unter Linux es liest (seinen einfachen ISO-9660-Baum).</translation>
    </message>
    <message>
        <source>Disc image %1: it has no Joliet tree, so Windows reads its plain ISO 9660 tree, as DOSBox on Linux does.</source>
        <translation>CD-Abbild %1: Es hat keinen Joliet-Baum, also liest Windows seinen einfachen ISO-9660-Baum, wie DOSBox unter Linux.</translation>
    </message>
</context>
</TS>
