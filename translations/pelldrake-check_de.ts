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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot check %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot check %2: its path cannot be determined
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Pelldrake.ini: the player sees an empty launcher, without caption or games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the launcher&apos;s INI file into the compilation&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelldrake.ini is a folder, not a file: the player sees an empty launcher, without caption or games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelldrake.ini cannot be read, which the launcher takes for no file: the player sees an empty launcher, without caption or games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no %1 in the compilation&apos;s folder: on Windows the player has nothing to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the Windows launcher beside Pelldrake.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is written in UTF-16 without a byte-order mark: Windows reads it as 8-bit text and finds nothing in it, so the player sees an empty launcher. Save it as ANSI (Windows-1252).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file begins with a UTF-8 byte-order mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows may not skip it: it then reads the mark as part of the first line, which hides the [Launcher] header there, so the player sees an empty launcher, and reads letters beyond ASCII as Windows-1252, which garbles them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows may not skip it: it then reads the mark as part of the first line, and reads letters beyond ASCII as Windows-1252, which garbles them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the file as ANSI (Windows-1252), without the mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no [Launcher] section, where the launcher reads all its values: the player sees an empty launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sections it has are %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the header [Launcher] above the keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second [Launcher] section begins in line %1: the launcher reads only the first (line %2), so it never reads %3 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move them into the first section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key stands in line %1, before the first section header, where the launcher never reads it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key stands in line %1, in section [%2], where the launcher never reads it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move it into the [Launcher] section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The launcher has slots 1 to 7 only: it never reads %1, and the player never sees that game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The launcher never reads this key (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is probably %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It reads Name, NumButtons, GameManual and, for each slot n from 1 to 7, GamenName, GamenProg, GamenPath, GamenExe and GamenCmd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key is given %1 times, in lines %2: the launcher reads only the first, %3, and never %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the lines that are wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player sees no game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player sees slot 1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player sees slots 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last slot with keys is slot %1: write NumButtons=%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1 has no keys, which shows an empty frame whose Start button opens the compilation&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slots %1 have no keys, which shows an empty frame whose Start button opens the compilation&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key is missing, so the launcher counts 0 slots: the player sees no game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumButtons is %1, which the launcher reads as 0: the player sees no game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the number of games in digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumButtons is %1: the player sees no game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the empty slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumButtons is %1, but the launcher has seven slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumButtons is %1, which the launcher reads as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumButtons is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, and %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A compilation holds at most seven games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the number alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is %1 characters long, and the launcher reads only the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorten it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is written in UTF-8: the Windows launcher reads it as Windows-1252 and gets %1 instead of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is written in UTF-8: the Windows launcher reads it as Windows-1252 and shows %1 instead of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Pelldrake.ini as ANSI (Windows-1252).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1252 has no %1 at all: write it differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1252 has no %1 at all: write them differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds characters that Windows-1252 lacks: the launcher reads &quot;?&quot; in their place (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write them differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title is about %1 pixels wide in the standard Windows dialog font, and its frame has room for about %2 (an estimate from the font&apos;s average character widths, within 20 pixels): the end of the title is probably cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is empty: the launcher window has no caption, and a second launcher of the compilation is no longer refused, since the name guards against it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Name to the compilation&apos;s title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 has keys, but NumButtons is %2: the player never sees this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise NumButtons or remove the slot&apos;s keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a PNG file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a JPEG file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a GIF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): the player sees only its top-left part; %3 pixels on the right are cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): the player sees only its top-left part; %4 pixels at the bottom are cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): the player sees only its top-left part; %3 pixels on the right and %4 pixels at the bottom are cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): a band of %3 pixels on the right of the frame stays without picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): a band of %4 pixels at the bottom of the frame stays without picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 pixels, and its frame in the launcher is %2 (at the standard Windows dialog font): a band of %3 pixels on the right and a band of %4 pixels at the bottom of the frame stay without picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture: the player sees a plain background where the picture belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the compilation&apos;s picture there, %1 pixels, as a BMP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is a folder, not a file: the player sees a plain background where the picture belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: the player sees a plain background where the picture belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than 64 MiB, more than the launcher loads: the player sees a plain background where the picture belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it in its frame&apos;s size, %1 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is no BMP file the launcher can show (damaged, or another format under a .bmp name): the player sees a plain background where the picture belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it as a BMP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is a BMP file with a %1-byte header, a variant that Windows does not load: the player sees a plain background where the picture belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it again as a plain Windows BMP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale or crop it to %1 pixels (in Pelldrake Studio: Import a picture..., framed to fit or to fill).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale it to %1 pixels (in Pelldrake Studio: Import a picture..., framed to fit or to fill).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows gives no file or folder the name of a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension), a name with one of &lt; &gt; : &quot; / \ | ? *, or one that ends in a dot or a blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the game&apos;s folder %2 has a name that Windows cannot open: a player on Windows cannot copy or unpack it, and the game misses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the game&apos;s folder %2 have names that Windows cannot open: a player on Windows cannot copy or unpack them, and the game misses them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot name a file or folder on Windows, so the manual button fails there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 (empty) is used by no game, the manual or DOSBox, yet it ships with the compilation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 (%2) is used by no game, the manual or DOSBox, yet it ships with the compilation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 (at least %2) is used by no game, the manual or DOSBox, yet it ships with the compilation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove it unless the players need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no extension, so Windows does not know what to open it with: a player without one is asked which program to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every Windows has a program for &quot;%1&quot; files, as for %2: a player without one is asked which program to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a program or a common kind of document (a web page, a text, a picture).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist: Start fails (Windows shows an error).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the game there or correct the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist: the manual button fails (Windows shows an error).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the manual there or correct the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder: Start opens it in Explorer instead of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder: the manual button opens it in Explorer instead of the manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a DOS program, which 64-bit Windows cannot run: Start fails for most players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start it in DOSBox: %1=dosbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a 16-bit Windows program, which 64-bit Windows cannot run: Start fails for most players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no program (it lacks a program&apos;s header): Windows refuses to start it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start fails (Windows shows an error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start opens DOSBox, which cannot enter the folder and closes again at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not the game&apos;s folder: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s folder %1 does not exist: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the folder&apos;s name or add the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is empty: Start opens the game&apos;s folder in Explorer instead of starting the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds a double quote, which ends the quoted command the launcher hands DOSBox on Windows: DOSBox gets a broken command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds &quot;%&quot;: on Windows DOSBox reads %...% in its commands as a variable and replaces it, so the game gets another command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoid the percent sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a DOS name (up to eight letters or digits without blanks, and an extension of up to three): on Windows the launcher hands the folder to DOSBox&apos;s cd as it is, cd fails, and the game never starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are not DOS names (up to eight letters or digits without blanks, and an extension of up to three): on Windows the launcher hands the folder to DOSBox&apos;s cd as it is, cd fails, and the game never starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the folder to a DOS name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is empty: DOSBox has no game to run and ends at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the game&apos;s program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no program DOSBox can run: DOS runs only .COM, .EXE and .BAT files, and the game never starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a DOS name (up to eight letters or digits, and an extension of up to three): DOSBox does not find the program, and the game never starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename it to a DOS name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the folder %2: DOSBox finds nothing to run, and the game never starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of %1 is in the folder %2: DOSBox finds nothing to run, and the game never starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command DOSBox runs (Exe, a blank and Cmd) is %1 characters long, and DOS takes at most %2: the game gets its parameters cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorten them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot has no title: the player sees an empty frame above its Start button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the game&apos;s title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prog is %1, and only &quot;dosbox&quot; exactly, in small letters, starts a game in DOSBox: the launcher starts %2 directly, not in DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1=dosbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox for Windows is missing: on Windows the Start button of slot %1 does nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox for Windows is missing: on Windows the Start buttons of slots %1 do nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put DOSBox 0.74 (dosbox.exe and its files) into the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox&apos;s licence is missing, and the launcher&apos;s About box sends players to DosBoxEULA.txt in the DOSBox folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the licence DOSBox comes with (the GNU GPL) there under that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is empty: the manual button opens the Manuals folder instead of a manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is empty, and there is no Manuals folder: the manual button fails (Windows shows an error).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the manual&apos;s file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Linux shows:        %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Linux runs:         %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Linux directory:    %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Windows file:       %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Windows directory:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Windows parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Windows parameters: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands for the compilation&apos;s folder on the player&apos;s Windows machine, %2 for its short (8.3) form and %3 for its drive letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
