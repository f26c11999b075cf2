<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Message</name>
    <message>
        <source>Compilation name</source>
        <translation>Name der Sammlung</translation>
    </message>
    <message>
        <source>Number of slots</source>
        <translation>Anzahl der Plätze</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Slot %1 title</source>
        <translation>Titel von Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 kind</source>
        <translation>Art von Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 folder</source>
        <translation>Ordner von Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 program</source>
        <translation>Programm von Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 parameters</source>
        <translation>Parameter von Platz %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Pelldrake.ini must be converted to Windows-1252 first (Edit, Convert to Windows-1252)</source>
        <translation>Pelldrake.ini muss zuerst in Windows-1252 umgewandelt werden (Bearbeiten, In Windows-1252 umwandeln)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character of Windows-1252, the only one the launcher reads</source>
        <translation>„%1“ ist kein Zeichen von Windows-1252, der einzigen Codierung, die der Launcher liest</translation>
    </message>
    <message>
        <source>a later line of a key: the launcher reads the first</source>
        <translation>eine spätere Zeile eines Schlüssels: Der Launcher liest die erste</translation>
    </message>
    <message>
        <source>the launcher never reads this key</source>
        <translation>der Launcher liest diesen Schlüssel nie</translation>
    </message>
    <message>
        <source>the launcher has seven slots</source>
        <translation>der Launcher hat sieben Plätze</translation>
    </message>
    <message>
        <source>slot %1 is not shown: the compilation shows %2</source>
        <translation>Platz %1 wird nicht angezeigt: Die Sammlung zeigt %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>a name is needed</source>
        <translation>ein Name ist nötig</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character of Windows-1252, in which the launcher names its files</source>
        <translation>„%1“ ist kein Zeichen von Windows-1252, in dem der Launcher seine Dateien benennt</translation>
    </message>
    <message>
        <source>Windows does not allow it as a name: it has %1</source>
        <translation>Windows erlaubt ihn nicht als Namen: Er hat %1</translation>
    </message>
    <message>
        <source>DOSBox enters the game&apos;s folder by its DOS name: up to eight letters or digits, without blanks</source>
        <translation>DOSBox betritt den Ordner des Spiels über seinen DOS-Namen: bis zu acht Buchstaben oder Ziffern, ohne Leerzeichen</translation>
    </message>
    <message>
        <source>the compilation holds that name already (Windows does not tell names apart by case)</source>
        <translation>die Sammlung enthält diesen Namen schon (Windows unterscheidet Namen nicht nach Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <source>Pelldrake.ini is written in UTF-8, but the launcher reads Windows-1252: it would show each character beyond ASCII as two or three others (%1 for %2).</source>
        <translation>Pelldrake.ini ist in UTF-8 geschrieben, aber der Launcher liest Windows-1252: Er würde jedes Zeichen jenseits von ASCII als zwei oder drei andere anzeigen (%1 statt %2).</translation>
    </message>
    <message>
        <source>Pelldrake.ini is written in UTF-8 with a byte-order mark, but the launcher reads Windows-1252: Windows is known to read the mark as part of the first line, which hides a [Launcher] header standing there.</source>
        <translation>Pelldrake.ini ist in UTF-8 mit Bytereihenfolge-Markierung geschrieben, aber der Launcher liest Windows-1252: Windows liest die Markierung bekanntlich als Teil der ersten Zeile, was eine dort stehende Überschrift [Launcher] verbirgt.</translation>
    </message>
    <message>
        <source>Pelldrake.ini is written in UTF-16: the launcher reads it, but shows every character Windows-1252 lacks as &quot;?&quot;, and the launcher&apos;s own tools and older Windows versions may not read it at all.</source>
        <translation>Pelldrake.ini ist in UTF-16 geschrieben: Der Launcher liest sie, zeigt aber jedes Zeichen, das Windows-1252 fehlt, als „?“, und die eigenen Werkzeuge des Launchers und ältere Windows-Versionen lesen sie womöglich gar nicht.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>&amp;Remove the Copy</source>
        <translation>Kopie &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep the Copy</source>
        <translation>Kopie &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>StudioCommandLine</name>
    <message>
        <source>Usage: %1 [FOLDER]
Edits the compilation in FOLDER (its Pelldrake.ini, as the launcher reads it), shows
it as the player will see it and checks it as you type. Without FOLDER, opens on a
start page: New compilation, Open, and the compilations opened last.

  -h, --help     show this help and end
      --version  show the version and end
</source>
        <translation>Aufruf: %1 [ORDNER]
Bearbeitet die Sammlung in ORDNER (ihre Pelldrake.ini, wie der Launcher sie liest), zeigt
sie so, wie der Spieler sie sehen wird, und prüft sie beim Tippen. Ohne ORDNER öffnet es eine
Startseite: Neue Sammlung, Öffnen und die zuletzt geöffneten Sammlungen.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::CompilationForm</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Convert to Windows-1252</source>
        <translation>In Windows-1252 umwandeln</translation>
    </message>
    <message>
        <source>Compilation name</source>
        <translation>Name der Sammlung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Compilation &amp;name:</source>
        <translation>&amp;Name der Sammlung:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Choose the manual</source>
        <translation>Handbuch auswählen</translation>
    </message>
    <message>
        <source>&amp;Manual (in Manuals):</source>
        <translation>&amp;Handbuch (in Manuals):</translation>
    </message>
    <message>
        <source>Edit the compilation&apos;s name</source>
        <translation>Namen der Sammlung bearbeiten</translation>
    </message>
    <message>
        <source>Edit the manual</source>
        <translation>Handbuch bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add a slot</source>
        <translation>&amp;Platz hinzufügen</translation>
    </message>
    <message>
        <source>Add a slot</source>
        <translation>Platz hinzufügen</translation>
    </message>
    <message>
        <source>Add a &amp;game from a folder...</source>
        <translation>&amp;Spiel aus einem Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Keys the launcher does not show (kept as they are):</source>
        <translation>Schlüssel, die der Launcher nicht zeigt (bleiben, wie sie sind):</translation>
    </message>
    <message>
        <source>Keys the launcher does not show</source>
        <translation>Schlüssel, die der Launcher nicht zeigt</translation>
    </message>
    <message>
        <source>It must be converted to Windows-1252 before it can be saved.</source>
        <translation>Sie muss in Windows-1252 umgewandelt werden, bevor sie gespeichert werden kann.</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::CopyProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling: what was copied is taken away again...</source>
        <translation>Wird abgebrochen: Was schon kopiert war, wird wieder entfernt...</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::FileActions</name>
    <message>
        <source>Open a compilation</source>
        <translation>Sammlung öffnen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no Pelldrake.ini: it is no compilation yet. Make a new compilation there? Nothing it holds is replaced. (No opens it as it is, empty.)</source>
        <translation>»%1« enthält keine Pelldrake.ini: Es ist noch keine Sammlung. Dort eine neue Sammlung anlegen? Nichts, was der Ordner enthält, wird ersetzt. (Nein öffnet ihn, wie er ist, leer.)</translation>
    </message>
    <message>
        <source>The compilation cannot be saved here:
%1</source>
        <translation>Die Sammlung kann hier nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>File, Save a copy to... puts it into a new folder.</source>
        <translation>Datei, Kopie speichern unter... legt sie in einen neuen Ordner.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1: %2.</source>
        <translation>Nichts wurde gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>The compilation has errors the player would meet:

%1

Save anyway?</source>
        <translation>Die Sammlung hat Fehler, auf die der Spieler stoßen würde:

%1

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Pelldrake.ini was changed outside the studio since it was read. Overwrite it with the studio&apos;s values, or reload it and give up the studio&apos;s changes?</source>
        <translation>Pelldrake.ini wurde außerhalb des Studios geändert, seit sie gelesen wurde. Mit den Werten des Studios überschreiben oder neu laden und die Änderungen im Studio verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save a copy to a new folder</source>
        <translation>Kopie in einen neuen Ordner speichern</translation>
    </message>
    <message>
        <source>Copying the compilation to %1...</source>
        <translation>Die Sammlung wird nach %1 kopiert...</translation>
    </message>
    <message>
        <source>A folder for the new compilation</source>
        <translation>Ein Ordner für die neue Sammlung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a compilation already: its Pelldrake.ini stays as it is. Open that compilation?</source>
        <translation>»%1« enthält schon eine Sammlung: Ihre Pelldrake.ini bleibt, wie sie ist. Diese Sammlung öffnen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not empty. Make the compilation there anyway, beside what it holds? Nothing it holds is replaced.</source>
        <translation>»%1« ist nicht leer. Die Sammlung trotzdem dort anlegen, neben dem, was der Ordner enthält? Nichts davon wird ersetzt.</translation>
    </message>
    <message>
        <source>The compilation&apos;s name:</source>
        <translation>Name der Sammlung:</translation>
    </message>
    <message>
        <source>The compilation needs a name: the launcher shows it as its title.</source>
        <translation>Die Sammlung braucht einen Namen: Der Launcher zeigt ihn als seinen Titel.</translation>
    </message>
    <message>
        <source>No compilation was made: %1.</source>
        <translation>Es wurde keine Sammlung angelegt: %1.</translation>
    </message>
    <message>
        <source>These were there already and are left as they were: %1.</source>
        <translation>Diese waren schon da und bleiben, wie sie waren: %1.</translation>
    </message>
    <message>
        <source>The compilation was made without %1: the studio&apos;s Windows programs were not found in %2. Copy the launcher there by hand.</source>
        <translation>Die Sammlung wurde ohne %1 angelegt: Die Windows-Programme des Studios wurden in %2 nicht gefunden. Kopieren Sie den Launcher von Hand hinein.</translation>
    </message>
    <message>
        <source>The compilation has unsaved changes. Save them?</source>
        <translation>Die Sammlung hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>What was copied into the compilation stays there either way:
%1</source>
        <translation>Was in die Sammlung kopiert wurde, bleibt in jedem Fall dort:
%1</translation>
    </message>
    <message>
        <source>The compilation cannot be opened: %1.</source>
        <translation>Die Sammlung kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The disc image is made of the compilation as it is saved, and it has unsaved changes. Save them first?</source>
        <translation>Das Disc-Image wird aus der Sammlung gemacht, wie sie gespeichert ist, und sie hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>No disc image was made: %1.</source>
        <translation>Es wurde kein Disc-Image erstellt: %1.</translation>
    </message>
    <message>
        <source>%1 becomes %2</source>
        <translation>%1 wird zu %2</translation>
    </message>
    <message>
        <source>DOS and DOSBox read the image&apos;s plain ISO 9660 tree, whose names are 8.3 names of A-Z, 0-9 and _. These names change there:
%1</source>
        <translation>DOS und DOSBox lesen den einfachen ISO-9660-Baum des Images, dessen Namen 8.3-Namen aus A-Z, 0-9 und _ sind. Diese Namen ändern sich dort:
%1</translation>
    </message>
    <message>
        <source>Slot %1 (%2): DOSBox will not find %3 from the image, where it is %4.</source>
        <translation>Platz %1 (%2): DOSBox findet %3 im Image nicht, dort heißt es %4.</translation>
    </message>
    <message>
        <source>Give these folders and programs 8.3 names of A-Z, 0-9 and _ to start them from the image.</source>
        <translation>Geben Sie diesen Ordnern und Programmen 8.3-Namen aus A-Z, 0-9 und _, damit sie vom Image starten.</translation>
    </message>
    <message>
        <source>Make the disc image anyway?</source>
        <translation>Das Disc-Image trotzdem erstellen?</translation>
    </message>
    <message>
        <source>Making the disc image %1...</source>
        <translation>Das Disc-Image %1 wird erstellt...</translation>
    </message>
    <message>
        <source>Cancelling: the disc image is not made...</source>
        <translation>Wird abgebrochen: Das Disc-Image wird nicht erstellt...</translation>
    </message>
    <message>
        <source>The disc image %1 was made, but cannot be checked: %2.</source>
        <translation>Das Disc-Image %1 wurde erstellt, kann aber nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>Error - %1: %2</source>
        <translation>Fehler - %1: %2</translation>
    </message>
    <message>
        <source>Warning - %1: %2</source>
        <translation>Warnung - %1: %2</translation>
    </message>
    <message>
        <source>The disc image %1 was made.</source>
        <translation>Das Disc-Image %1 wurde erstellt.</translation>
    </message>
    <message>
        <source>The check of the image finds nothing to fix.</source>
        <translation>Die Prüfung des Images findet nichts zu beheben.</translation>
    </message>
    <message>
        <source>The check of the image finds what the player would meet:

%1</source>
        <translation>Die Prüfung des Images findet, worauf der Spieler stoßen würde:

%1</translation>
    </message>
    <message>
        <source>The check of the image finds:

%1</source>
        <translation>Die Prüfung des Images findet:

%1</translation>
    </message>
    <message>
        <source>Make a disc image</source>
        <translation>Ein Disc-Image erstellen</translation>
    </message>
    <message>
        <source>Disc images (*.iso)</source>
        <translation>Disc-Images (*.iso)</translation>
    </message>
    <message>
        <source>The disc image cannot go into the compilation&apos;s own folder: it would be written into the image. Choose another folder.</source>
        <translation>Das Disc-Image kann nicht in den Ordner der Sammlung selbst: Es würde in das Image geschrieben. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>File (%1)</source>
        <translation>Datei (%1)</translation>
    </message>
    <message>
        <source>Windows reads the image&apos;s Joliet tree, whose names have up to %1 characters. These names are cut there, and Windows finds them only under the cut name:
%2</source>
        <translation>Windows liest den Joliet-Baum des Images, dessen Namen bis zu %1 Zeichen haben. Diese Namen werden dort gekürzt, und Windows findet sie nur unter dem gekürzten Namen:
%2</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::FindingsPanel</name>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Error - %1: cannot be saved: %2.</source>
        <translation>Fehler - %1: kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>File (%1)</source>
        <translation>Datei (%1)</translation>
    </message>
    <message>
        <source>Error - %1: %2</source>
        <translation>Fehler - %1: %2</translation>
    </message>
    <message>
        <source>Warning - %1: %2</source>
        <translation>Warnung - %1: %2</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::Importer</name>
    <message>
        <source>The compilation&apos;s manual</source>
        <translation>Das Handbuch der Sammlung</translation>
    </message>
    <message>
        <source>The launcher shows at most seven games: remove one first.</source>
        <translation>Der Launcher zeigt höchstens sieben Spiele: Entfernen Sie zuerst eines.</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Der Ordner des Spiels</translation>
    </message>
    <message>
        <source>The game&apos;s folder in the compilation (a DOS name, for DOSBox):</source>
        <translation>Der Ordner des Spiels in der Sammlung (ein DOS-Name, für DOSBox):</translation>
    </message>
    <message>
        <source>The game&apos;s folder in the compilation:</source>
        <translation>Der Ordner des Spiels in der Sammlung:</translation>
    </message>
    <message>
        <source>The game was not added: %1.</source>
        <translation>Das Spiel wurde nicht hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>Add the game %1</source>
        <translation>Spiel %1 hinzufügen</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>%1 wird kopiert...</translation>
    </message>
    <message>
        <source>%1, and what was copied is removed again. Make what cannot be read readable, or take it out of the game&apos;s folder, and add the game again</source>
        <translation>%1, und was schon kopiert war, wird wieder entfernt. Machen Sie lesbar, was nicht gelesen werden kann, oder nehmen Sie es aus dem Ordner des Spiels, und fügen Sie das Spiel erneut hinzu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used: %2.</source>
        <translation>„%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The manual&apos;s name in Manuals:</source>
        <translation>Der Name des Handbuchs in Manuals:</translation>
    </message>
    <message>
        <source>The manual was not copied: %1.</source>
        <translation>Das Handbuch wurde nicht kopiert: %1.</translation>
    </message>
    <message>
        <source>Choose the manual</source>
        <translation>Handbuch auswählen</translation>
    </message>
    <message>
        <source>Undo &quot;%1&quot;? The folder &quot;%2&quot; (%3) was copied into the compilation for it, and would stay there unused, to ship with the compilation. Remove the copy as well? Redo cannot bring it back then.</source>
        <translation>„%1“ rückgängig machen? Der Ordner „%2“ (%3) wurde dafür in die Sammlung kopiert und bliebe dort ungenutzt, um mit der Sammlung ausgeliefert zu werden. Die Kopie auch entfernen? Wiederherstellen kann sie dann nicht zurückbringen.</translation>
    </message>
    <message>
        <source>Undo &quot;%1&quot;? The file &quot;%2&quot; (%3) was copied into the compilation for it, and would stay there unused, to ship with the compilation. Remove the copy as well? Redo cannot bring it back then.</source>
        <translation>„%1“ rückgängig machen? Die Datei „%2“ (%3) wurde dafür in die Sammlung kopiert und bliebe dort ungenutzt, um mit der Sammlung ausgeliefert zu werden. Die Kopie auch entfernen? Wiederherstellen kann sie dann nicht zurückbringen.</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::PicturePanel</name>
    <message>
        <source>Picture (gameart.bmp)</source>
        <translation>Bild (gameart.bmp)</translation>
    </message>
    <message>
        <source>&amp;Import a picture...</source>
        <translation>Bild &amp;importieren...</translation>
    </message>
    <message>
        <source>Fit: whole, on a background</source>
        <translation>Einpassen: ganz, auf einem Hintergrund</translation>
    </message>
    <message>
        <source>Fill: cropped to the frame</source>
        <translation>Füllen: auf den Rahmen zugeschnitten</translation>
    </message>
    <message>
        <source>As it is: cut or bare</source>
        <translation>Wie es ist: abgeschnitten oder mit Rand</translation>
    </message>
    <message>
        <source>Picture framing</source>
        <translation>Einpassung des Bildes</translation>
    </message>
    <message>
        <source>Frame the picture</source>
        <translation>Bild einpassen</translation>
    </message>
    <message>
        <source>F&amp;raming:</source>
        <translation>&amp;Einpassung:</translation>
    </message>
    <message>
        <source>Background colour...</source>
        <translation>Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose the background colour</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Show more of the picture&apos;s left</source>
        <translation>Mehr vom linken Rand des Bildes zeigen</translation>
    </message>
    <message>
        <source>Show more of the picture&apos;s right</source>
        <translation>Mehr vom rechten Rand des Bildes zeigen</translation>
    </message>
    <message>
        <source>Show more of the picture&apos;s top</source>
        <translation>Mehr vom oberen Rand des Bildes zeigen</translation>
    </message>
    <message>
        <source>Show more of the picture&apos;s bottom</source>
        <translation>Mehr vom unteren Rand des Bildes zeigen</translation>
    </message>
    <message>
        <source>An imported picture, written as gameart.bmp at the next save.</source>
        <translation>Ein importiertes Bild, beim nächsten Speichern als gameart.bmp geschrieben.</translation>
    </message>
    <message>
        <source>gameart.bmp as it is in the folder; an imported picture takes its place at the next save.</source>
        <translation>gameart.bmp, wie sie im Ordner liegt; ein importiertes Bild tritt beim nächsten Speichern an ihre Stelle.</translation>
    </message>
    <message>
        <source>Import a picture</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read.</source>
        <translation>»%1« kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is cut off: its %2 data ends before the picture does. Nothing was imported; import the whole file.</source>
        <translation>»%1« ist abgeschnitten: Seine %2-Daten enden vor dem Bild. Nichts wurde importiert; importieren Sie die ganze Datei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no picture the studio can read (PNG, JPEG, GIF or BMP).</source>
        <translation>»%1« ist kein Bild, das das Studio lesen kann (PNG, JPEG, GIF oder BMP).</translation>
    </message>
    <message>
        <source>Import the picture</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>Bild verschieben</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::PreviewHost</name>
    <message>
        <source>Preview of the launcher</source>
        <translation>Vorschau des Launchers</translation>
    </message>
    <message>
        <source>Try slot %1</source>
        <translation>Platz %1 ausprobieren</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::SlotEditor</name>
    <message>
        <source>Direct start</source>
        <translation>Direkter Start</translation>
    </message>
    <message>
        <source>DOSBox</source>
        <translation>DOSBox</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move up slot %1</source>
        <translation>Platz %1 nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move down slot %1</source>
        <translation>Platz %1 nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove slot %1</source>
        <translation>Platz %1 entfernen</translation>
    </message>
    <message>
        <source>Move slot %1 up</source>
        <translation>Platz %1 nach oben verschieben</translation>
    </message>
    <message>
        <source>Move slot %1 down</source>
        <translation>Platz %1 nach unten verschieben</translation>
    </message>
    <message>
        <source>the DOS command, such as GAME.EXE</source>
        <translation>der DOS-Befehl, etwa GAME.EXE</translation>
    </message>
    <message>
        <source>the program or document to open</source>
        <translation>das zu öffnende Programm oder Dokument</translation>
    </message>
    <message>
        <source>Windows runs: %1
Linux runs: %2</source>
        <translation>Windows startet: %1
Linux startet: %2</translation>
    </message>
    <message>
        <source>Edit slot %1 title</source>
        <translation>Titel von Platz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit slot %1 kind</source>
        <translation>Art von Platz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit slot %1 folder</source>
        <translation>Ordner von Platz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit slot %1 program</source>
        <translation>Programm von Platz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit slot %1 parameters</source>
        <translation>Parameter von Platz %1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::SlotTry</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying slot %1 added to the compilation&apos;s folder:

%2</source>
        <translation>Das Ausprobieren von Platz %1 hat dem Ordner der Sammlung hinzugefügt:

%2</translation>
    </message>
    <message>
        <source>Trying slot %1 changed what was there before, which the studio cannot undo:

%2</source>
        <translation>Das Ausprobieren von Platz %1 hat geändert, was vorher da war, was das Studio nicht rückgängig machen kann:

%2</translation>
    </message>
    <message>
        <source>It also changed what was there before, which the studio cannot undo:

%1</source>
        <translation>Es hat auch geändert, was vorher da war, was das Studio nicht rückgängig machen kann:

%1</translation>
    </message>
    <message>
        <source>Remove what it added, so that it does not ship?</source>
        <translation>Entfernen, was es hinzugefügt hat, damit es nicht ausgeliefert wird?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::StartPage</name>
    <message>
        <source>&amp;New compilation...</source>
        <translation>&amp;Neue Sammlung...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Recently opened compilations</source>
        <translation>Zuletzt geöffnete Sammlungen</translation>
    </message>
    <message>
        <source>&amp;Recently opened:</source>
        <translation>&amp;Zuletzt geöffnet:</translation>
    </message>
    <message>
        <source>Make a new compilation, or open one.</source>
        <translation>Legen Sie eine neue Sammlung an, oder öffnen Sie eine.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keine</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::StudioDocument</name>
    <message>
        <source>&apos;%1&apos; does not exist</source>
        <translation>»%1« existiert nicht</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>»%1« ist kein Ordner</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2</source>
        <translation>»%1« kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): the compilation is shown read-only.</source>
        <translation>%1 kann nicht gelesen werden (%2): Die Sammlung wird schreibgeschützt gezeigt.</translation>
    </message>
    <message>
        <source>The folder</source>
        <translation>Der Ordner</translation>
    </message>
    <message>
        <source>This folder cannot be written to (a disc, or no permission): the compilation is shown read-only.</source>
        <translation>In diesen Ordner kann nicht geschrieben werden (ein Datenträger oder keine Berechtigung): Die Sammlung wird schreibgeschützt gezeigt.</translation>
    </message>
    <message>
        <source>gameart.bmp is not shown: %1. An imported picture takes its place at the next save.</source>
        <translation>gameart.bmp wird nicht gezeigt: %1. Ein importiertes Bild tritt beim nächsten Speichern an ihre Stelle.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1: %2.</source>
        <translation>Nichts wurde gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>Pelldrake.ini was not saved: %1.</source>
        <translation>Pelldrake.ini wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Pelldrake.ini was saved, but gameart.bmp was not: %1.</source>
        <translation>Pelldrake.ini wurde gespeichert, gameart.bmp aber nicht: %1.</translation>
    </message>
    <message>
        <source>Saved, but %1: the file may be lost if the system stops now. Save again, or check the disk.</source>
        <translation>Gespeichert, aber %1: Die Datei kann verloren gehen, wenn das System jetzt stehen bleibt. Speichern Sie erneut, oder prüfen Sie den Datenträger.</translation>
    </message>
    <message>
        <source>No copy was saved: %1: %2.</source>
        <translation>Es wurde keine Kopie gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>No copy was saved: Pelldrake.ini could not be read, and a copy without it would lose it.</source>
        <translation>Es wurde keine Kopie gespeichert: Pelldrake.ini konnte nicht gelesen werden, und eine Kopie ohne sie würde sie verlieren.</translation>
    </message>
    <message>
        <source>No copy was saved: %1.</source>
        <translation>Es wurde keine Kopie gespeichert: %1.</translation>
    </message>
    <message>
        <source>The copy in %1 lacks what could not be read:
%2

The studio stays on %3.</source>
        <translation>Der Kopie in %1 fehlt, was nicht gelesen werden konnte:
%2

Das Studio bleibt bei %3.</translation>
    </message>
    <message>
        <source>The copy was saved, but cannot be opened: %1.</source>
        <translation>Die Kopie wurde gespeichert, kann aber nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>the compilation needs a name</source>
        <translation>die Sammlung braucht einen Namen</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be written in Windows-1252</source>
        <translation>der Name „%1“ kann nicht in Windows-1252 geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a compilation already</source>
        <translation>»%1« enthält schon eine Sammlung</translation>
    </message>
</context>
<context>
    <name>pelldrake::studio::StudioWindow</name>
    <message>
        <source>Findings, errors first:</source>
        <translation>Befunde, Fehler zuerst:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New compilation...</source>
        <translation>&amp;Neue Sammlung...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save a &amp;copy to...</source>
        <translation>&amp;Kopie speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Convert to &amp;Windows-1252</source>
        <translation>In Windows-1252 &amp;umwandeln</translation>
    </message>
    <message>
        <source>As the player will see it:</source>
        <translation>So wird der Spieler es sehen:</translation>
    </message>
    <message>
        <source>Preview of the launcher</source>
        <translation>Vorschau des Launchers</translation>
    </message>
    <message>
        <source>no compilation</source>
        <translation>keine Sammlung</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keine</translation>
    </message>
    <message>
        <source>Pelldrake.ini holds &quot;%1&quot;, which Windows-1252 does not have. Replace it first.</source>
        <translation>Pelldrake.ini enthält „%1“, das es in Windows-1252 nicht gibt. Ersetzen Sie es zuerst.</translation>
    </message>
    <message>
        <source>Convert to Windows-1252</source>
        <translation>In Windows-1252 umwandeln</translation>
    </message>
    <message>
        <source>Make &amp;disc image...</source>
        <translation>&amp;Disc-Image erstellen...</translation>
    </message>
</context>
</TS>
