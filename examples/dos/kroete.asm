; KROETE.COM - the sample compilation's DOS game: it greets the player, writes PLAYED.TXT in
; its folder with the parameters it got (so a test can see that it ran and how), and ends
; after a key press or about five seconds, so DOSBox's "exit" brings the launcher back.
        org     100h

        mov     dx, greeting
        mov     ah, 09h                 ; print "$"-terminated string
        int     21h

        ; The command tail: its length at 80h, its bytes from 81h, ended by a CR.
        xor     ch, ch
        mov     cl, [80h]
        mov     [tail_length], cx

        mov     ah, 3Ch                 ; create PLAYED.TXT
        xor     cx, cx
        mov     dx, file_name
        int     21h
        jc      wait_for_player
        mov     bx, ax

        mov     ah, 40h                 ; write the fixed line
        mov     cx, record_length
        mov     dx, record
        int     21h
        mov     ah, 40h                 ; then the parameters as given
        mov     cx, [tail_length]
        mov     dx, 81h
        int     21h
        mov     ah, 40h
        mov     cx, 2
        mov     dx, line_end
        int     21h
        mov     ah, 3Eh                 ; close
        int     21h

wait_for_player:
        mov     dx, farewell
        mov     ah, 09h
        int     21h

        xor     ah, ah                  ; BIOS tick count (18.2 per second) in cx:dx
        int     1Ah
        mov     [start_tick], dx
.poll:
        mov     ah, 01h                 ; key waiting?
        int     16h
        jnz     .key
        xor     ah, ah
        int     1Ah
        sub     dx, [start_tick]
        cmp     dx, 91                  ; about five seconds
        jb      .poll
        jmp     done
.key:
        xor     ah, ah                  ; take the key
        int     16h
done:
        mov     ax, 4C00h
        int     21h

greeting        db      "Kroete im Nebel - ein Spiel der Thornquill-Sammlung", 13, 10, "$"
farewell        db      "Gespielt! Zurueck zum Launcher mit einer Taste...", 13, 10, "$"
file_name       db      "PLAYED.TXT", 0
record          db      "KROETE ran with:"
record_length   equ     $ - record
line_end        db      13, 10
tail_length     dw      0
start_tick      dw      0
