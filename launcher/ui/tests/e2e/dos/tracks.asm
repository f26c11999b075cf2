; TRACKS.COM - asks MSCDEX what a DOS game that looks for its CD sees: the CD-ROM drives, and on
; the first one the disc's tracks, each a data or an audio track, then plays a second of the
; first audio track. It writes what it found to C:\TRACKS.TXT, a line each, for a test to read:
;   DRIVES 1
;   DRIVE D
;   TRACKS 1 2                     lowest and highest track
;   LEADOUT 00:13:40               where the disc ends (minutes:seconds:frames, 75 a second)
;   TRACK 1 DATA 00:02:00          each track's kind and start
;   TRACK 2 AUDIO 00:06:27
;   PLAY 2 PLAYING AT TRACK 2      the drive busy playing, its position in that track
; With no CD-ROM drive the file says NO CD-ROM DRIVE; a request the drive refused ends it with
; ERROR, the request's code and the status byte the driver returned.
        org     100h

        mov     di, report              ; the report grows at di (ES = DS in a .COM program)
        cld

        mov     ax, 1500h               ; MSCDEX: number of CD-ROM drives in bx, first in cx
        xor     bx, bx
        int     2Fh
        test    bx, bx
        jnz     .drives
        mov     si, no_drive
        call    put_string
        jmp     write_report
.drives:
        mov     [drive], cx             ; 0 is A:
        mov     si, drives_word
        call    put_string
        mov     al, bl
        call    put_number
        call    put_line_end
        mov     si, drive_word
        call    put_string
        mov     al, [drive]
        add     al, 'A'
        stosb
        call    put_line_end

        mov     byte [control], 0Ah     ; IOCTL input "audio disk info"
        call    ioctl_input
        jc      write_report
        mov     si, tracks_word
        call    put_string
        mov     al, [control + 1]       ; lowest track
        mov     [track], al
        call    put_number
        mov     al, ' '
        stosb
        mov     al, [control + 2]       ; highest track
        mov     [last_track], al
        call    put_number
        call    put_line_end
        mov     si, leadout_word
        call    put_string
        mov     si, control + 3         ; lead-out as Red Book: frame, second, minute
        call    put_time
        call    put_line_end

.next_track:
        mov     byte [control], 0Bh     ; IOCTL input "audio track info" of track [track]
        mov     al, [track]
        mov     [control + 1], al
        call    ioctl_input
        jc      write_report
        mov     si, track_word
        call    put_string
        mov     al, [track]
        call    put_number
        mov     si, data_word
        test    byte [control + 6], 40h ; control info: bit 6 set on a data track
        jnz     .kind
        mov     si, audio_word
        cmp     byte [audio_track], 0   ; the first audio track is the one played below
        jne     .kind
        mov     al, [track]
        mov     [audio_track], al
        mov     ax, [control + 2]
        mov     [audio_start], ax
        mov     ax, [control + 4]
        mov     [audio_start + 2], ax
.kind:
        call    put_string
        mov     si, control + 2         ; start as Red Book: frame, second, minute
        call    put_time
        call    put_line_end
        mov     al, [track]
        cmp     al, [last_track]
        jae     .play
        inc     byte [track]
        jmp     .next_track

.play:
        cmp     byte [audio_track], 0
        je      write_report
        mov     si, play_word
        call    put_string
        mov     al, [audio_track]
        call    put_number
        call    clear_request
        mov     byte [request + 2], 84h ; "play audio"
        mov     byte [request + 13], 1  ; addressed in Red Book time
        mov     ax, [audio_start]
        mov     [request + 14], ax
        mov     ax, [audio_start + 2]
        mov     [request + 16], ax
        mov     word [request + 18], 75 ; one second
        call    send_request
        jc      write_report

        mov     byte [control], 0Ch     ; IOCTL input "audio Q-channel info": where it is now
        call    ioctl_input
        jc      write_report
        mov     si, playing_word
        test    byte [request + 4], 02h ; status "busy": audio is playing
        jnz     .busy
        mov     si, silent_word
.busy:
        call    put_string
        mov     al, [control + 2]       ; the track playing, in BCD
        mov     dl, al
        and     dl, 0Fh
        mov     cl, 4
        shr     al, cl
        mov     bl, 10
        mul     bl
        add     al, dl
        call    put_number
        call    put_line_end

        call    clear_request           ; "stop audio", not to leave the drive playing
        mov     byte [request + 2], 85h
        call    send_request

write_report:
        mov     ah, 3Ch                 ; create C:\TRACKS.TXT
        xor     cx, cx
        mov     dx, file_name
        int     21h
        jc      .done
        mov     bx, ax
        mov     cx, di
        sub     cx, report
        mov     dx, report
        mov     ah, 40h                 ; write the report
        int     21h
        mov     ah, 3Eh                 ; close
        int     21h
.done:
        mov     ax, 4C00h
        int     21h

; Sends an IOCTL input request with the control block at [control]; carry set if refused.
ioctl_input:
        call    clear_request
        mov     byte [request + 2], 03h ; "IOCTL input"
        mov     word [request + 14], control ; where the control block is, as a far address
        mov     [request + 16], cs
        mov     word [request + 18], control_length
        ; fall through

; Sends the request at [request] to the drive through MSCDEX ("send device driver request");
; if its status has the error bit, writes an ERROR line and sets carry.
send_request:
        mov     ax, 1510h
        mov     cx, [drive]
        mov     bx, request
        int     2Fh
        test    byte [request + 4], 80h ; status: error, its code in the low byte
        jz      .ok
        mov     si, error_word
        call    put_string
        mov     al, [request + 2]
        call    put_number
        mov     al, ' '
        stosb
        mov     al, [request + 3]
        call    put_number
        call    put_line_end
        stc
        ret
.ok:
        clc
        ret

; Zeroes the request header and gives it its length.
clear_request:
        push    di
        mov     di, request
        mov     cx, request_length
        xor     al, al
        rep     stosb
        pop     di
        mov     byte [request], request_length
        ret

; Appends the zero-ended string at si.
put_string:
        lodsb
        test    al, al
        jz      .end
        stosb
        jmp     put_string
.end:
        ret

; Appends al (0-255) in decimal.
put_number:
        xor     ah, ah
        mov     bl, 10
        xor     cx, cx
.divide:
        div     bl                      ; al = quotient, ah = the last digit
        push    ax
        inc     cx
        xor     ah, ah
        test    al, al
        jnz     .divide
.digit:
        pop     ax
        mov     al, ah
        add     al, '0'
        stosb
        loop    .digit
        ret

; Appends al (0-99) as two digits.
put_two_digits:
        xor     ah, ah
        mov     bl, 10
        div     bl
        add     ax, '00'
        stosw                           ; al, the tens, first
        ret

; Appends the Red Book time at si (frame, second, minute) as minutes:seconds:frames.
put_time:
        mov     al, [si + 2]
        call    put_two_digits
        mov     al, ':'
        stosb
        mov     al, [si + 1]
        call    put_two_digits
        mov     al, ':'
        stosb
        mov     al, [si]
        jmp     put_two_digits

put_line_end:
        mov     ax, 0A0Dh
        stosw
        ret

file_name       db      "C:\TRACKS.TXT", 0
no_drive        db      "NO CD-ROM DRIVE", 13, 10, 0
drives_word     db      "DRIVES ", 0
drive_word      db      "DRIVE ", 0
tracks_word     db      "TRACKS ", 0
leadout_word    db      "LEADOUT ", 0
track_word      db      "TRACK ", 0
data_word       db      " DATA ", 0
audio_word      db      " AUDIO ", 0
play_word       db      "PLAY ", 0
playing_word    db      " PLAYING AT TRACK ", 0
silent_word     db      " NOT PLAYING AT TRACK ", 0
error_word      db      "ERROR ", 0

drive           dw      0
track           db      0
last_track      db      0
audio_track     db      0
audio_start     dd      0

request_length  equ     26
request         times request_length db 0
control_length  equ     11
control         times control_length db 0

report:                                 ; the report's text, after the program
