<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FOLDER | IMAGE]
Shows the games of the compilation in FOLDER (default: the current folder) or
on the disc IMAGE (an .iso, or a .cue with its .bin) and starts them directly
or in DOSBox. Without either, where the current folder holds no Pelldrake.ini,
asks for the compilation&apos;s folder or disc image.

  -h, --help     show this help and end
      --version  show the version and end
</source>
        <translation>Aufruf: %1 [ORDNER | ABBILD]
Zeigt die Spiele der Sammlung in ORDNER (Vorgabe: der aktuelle Ordner) oder auf
dem Disc-ABBILD (eine .iso, oder eine .cue mit ihrer .bin) und startet sie direkt
oder in DOSBox. Ohne beides fragt es nach dem Ordner oder Abbild der Sammlung,
wenn der aktuelle Ordner keine Pelldrake.ini enthält.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>cannot open the disc image &apos;%1&apos;: %2</source>
        <translation>das Abbild »%1« kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option »%1«</translation>
    </message>
    <message>
        <source>only one folder can be given</source>
        <translation>es kann nur ein Ordner angegeben werden</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos;: %2</source>
        <translation>der Ordner »%1« kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>there is no Pelldrake.ini in &apos;%1&apos;</source>
        <translation>in »%1« gibt es keine Pelldrake.ini</translation>
    </message>
</context>
<context>
    <name>CompilationChooser</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>There is no Pelldrake.ini in &quot;%1&quot;. Choose the folder of a compilation: the one that holds Pelldrake.ini.</source>
        <translation>In „%1“ gibt es keine Pelldrake.ini. Wählen Sie den Ordner einer Sammlung: den, der die Pelldrake.ini enthält.</translation>
    </message>
    <message>
        <source>Pelldrake: the compilation&apos;s folder or disc image</source>
        <translation>Pelldrake: Ordner oder Abbild der Sammlung</translation>
    </message>
    <message>
        <source>Disc images (*.iso *.cue *.bin)</source>
        <translation>Disc-Abbilder (*.iso *.cue *.bin)</translation>
    </message>
    <message>
        <source>There is no Pelldrake.ini on &quot;%1&quot;, or the disc image cannot be read. Choose the disc image of a compilation, or its folder: the one that holds Pelldrake.ini.</source>
        <translation>Auf „%1“ gibt es keine Pelldrake.ini, oder das Abbild kann nicht gelesen werden. Wählen Sie das Abbild einer Sammlung oder ihren Ordner: den, der die Pelldrake.ini enthält.</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>cannot open the display that DISPLAY or WAYLAND_DISPLAY names</source>
        <translation>die Anzeige, die DISPLAY oder WAYLAND_DISPLAY nennt, kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>ImageCopy</name>
    <message>
        <source>Copying the game from the disc image...</source>
        <translation>Das Spiel wird aus dem Abbild kopiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>StartProblem</name>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens folders. Install one, such as a file manager.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet Ordner. Installieren Sie eines, etwa einen Dateimanager.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens web pages. Install one, such as a web browser.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet Webseiten. Installieren Sie eines, etwa einen Webbrowser.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens PDF documents. Install one, such as a PDF viewer.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet PDF-Dokumente. Installieren Sie eines, etwa einen PDF-Betrachter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens text files. Install one, such as a text editor.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet Textdateien. Installieren Sie eines, etwa einen Texteditor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens pictures. Install one, such as an image viewer.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet Bilder. Installieren Sie eines, etwa einen Bildbetrachter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens word processor documents. Install one, such as a word processor.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet Textverarbeitungsdokumente. Installieren Sie eines, etwa eine Textverarbeitung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens files without an extension. Install one.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet Dateien ohne Endung. Installieren Sie eines.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: no program on this computer opens &quot;%2&quot; files. Install one.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet „%2“-Dateien. Installieren Sie eines.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The parameters &quot;%1&quot; of &quot;%2&quot; cannot be read: a quote is not closed.</source>
        <translation>Die Parameter „%1“ von „%2“ können nicht gelesen werden: Ein Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Windows program, and Wine was not found. Install the wine package to run it.</source>
        <translation>„%1“ ist ein Windows-Programm, und Wine wurde nicht gefunden. Installieren Sie das Paket wine, um es auszuführen.</translation>
    </message>
    <message>
        <source>No program was found to open &quot;%1&quot;. Install the xdg-utils package.</source>
        <translation>Es wurde kein Programm gefunden, das „%1“ öffnet. Installieren Sie das Paket xdg-utils.</translation>
    </message>
    <message>
        <source>The game cannot be started in DOSBox: its folder or command holds characters that DOSBox cannot take.</source>
        <translation>Das Spiel kann nicht in DOSBox gestartet werden: Sein Ordner oder Befehl enthält Zeichen, die DOSBox nicht annehmen kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the disc image as DOSBox reads it: DOSBox sees the disc&apos;s ISO 9660 names, 8.3 names in capitals.</source>
        <translation>„%1“ ist nicht auf dem Abbild, wie DOSBox es liest: DOSBox sieht die ISO-9660-Namen der Disc, 8.3-Namen in Großbuchstaben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be started: it could not be copied out of the disc image. %2</source>
        <translation>„%1“ kann nicht gestartet werden: Es konnte nicht aus dem Abbild kopiert werden. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be started.</source>
        <translation>„%1“ kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Wine could not run &quot;%1&quot;: it ended at once. Check that Wine is set up, for instance by running winecfg once.</source>
        <translation>Wine konnte „%1“ nicht ausführen: Es endete sofort. Prüfen Sie, ob Wine eingerichtet ist, etwa indem Sie winecfg einmal ausführen.</translation>
    </message>
    <message>
        <source>DOSBox (&quot;%1&quot;) could not be started: %2.</source>
        <translation>DOSBox („%1“) konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started: %2.</source>
        <translation>„%1“ konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>DOSBox was not found. Install the dosbox package of your distribution, or DOSBox from Flatpak (flatpak install flathub io.github.dosbox-staging), or the Snap dosbox-x (snap install dosbox-x), or put a DOSBox for Linux into dosbox-0.74.</source>
        <translation>DOSBox wurde nicht gefunden. Installieren Sie das Paket dosbox Ihrer Distribution, DOSBox aus Flatpak (flatpak install flathub io.github.dosbox-staging) oder das Snap dosbox-x (snap install dosbox-x), oder legen Sie ein DOSBox für Linux in dosbox-0.74 ab.</translation>
    </message>
    <message>
        <source>DOSBox from the Snap ended at once: it may not see &quot;%1&quot;. A Snap sees no hidden folder in your home folder and nothing outside it unless allowed with &quot;snap connect dosbox-x:removable-media&quot;. Move the compilation to a visible folder of your home folder, or install another DOSBox.</source>
        <translation>DOSBox aus dem Snap wurde sofort beendet: Es sieht „%1“ womöglich nicht. Ein Snap sieht keinen versteckten Ordner in Ihrem persönlichen Ordner und nichts außerhalb davon, es sei denn, es wurde mit „snap connect dosbox-x:removable-media“ erlaubt. Verschieben Sie die Zusammenstellung in einen sichtbaren Ordner Ihres persönlichen Ordners oder installieren Sie ein anderes DOSBox.</translation>
    </message>
</context>
</TS>
