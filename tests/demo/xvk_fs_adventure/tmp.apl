TITLE "TVA_52 - KBOS to EIDW"
description "ATC-Controlled Flight from BOSTON LOGAN"
description " to DUBLIN"
description " Alternate: EINN"
description " - Cruise Alt : FL350 - Aircraft : A320-DEM-TVA / REG. : TV-DEMA"
description " -- generated with XVK_FS2003 V 1.0.0 by the Travenor flight planning suite"


; ======
; [INIT]
; ======
DECLARE clralt       ; cleared Altitude (FL)
DECLARE crualt       ; Cruise Altitude (FL)
DECLARE galt         ; Over Ground Altitude  (/100Ft)
DECLARE ga           ; Over Ground Altitude  (/25Ft)
DECLARE transalt     ; Transition Alt.  (FL)
DECLARE altok        ; Flag ALTITUDE reached
DECLARE ahdg         ; Auto - HDG
DECLARE hflag        ; Flag - HDG - fout
DECLARE navtyp       ; 0=Dep.grd. 1=Sid/Dep. 2=Routing 3=Star/App 4=Dest.Grd.
DECLARE comf         ; Comfrequenz
DECLARE comfold      ; alte Comfrequenz
DECLARE comnext      ; neuer Comtyp   ; 0=Center 1=Dep 2=App 3=Tower 4=AFIS
DECLARE comold       ; alter Comtyp   ; 5=Appmissed 6=Apron 7=Ground
DECLARE rwy          ; RWY aktuell    ; aktuelle RWY
DECLARE lcr          ; LCR aktuell    ; aktuelle LCR
DECLARE crwy         ; Cross RWY 
DECLARE clcr         ; Cross LCR 
DECLARE crosscond    ; Cross conditional Flag Dest. APT: 1=cross 0=not
DECLARE fmess        ; Flag Fehlermeldung: 1=Timer 2=init 3=repeat
DECLARE bmess        ; Flag Fehlermeldung: Readback
DECLARE wmess        ; Flag Waypoint-aisgebe
DECLARE kmess        ; Flag Kontaktmeldung: 2=init 1=report
DECLARE xmess        ; Flag spezielle Meldung!
DECLARE rmess        ; Flag Readback: 1=[R] pressed
DECLARE crmess       ; Flag Cruise Alt.
DECLARE smess        ; Flag security message
DECLARE rep          ; Flag Repeat      
DECLARE om           ; Flag Outer     1=Report Outer!
DECLARE chmess       ; Flag Chatter!
DECLARE scrollmode   ; Mode Scrollen..
DECLARE scrollit     ; Flag Scrollen..
DECLARE sayit        ; Flag Sagen..
DECLARE fstatus      ; Auto-Status [F]
DECLARE tstatus      ; Tuningstatus [E]
DECLARE altnstatus   ; Alternate status
DECLARE navq1        ; Nav1 - Frequenz
DECLARE obsh1        ; Obs1 -   
DECLARE navq2        ; Nav2 -   
DECLARE obsh2        ; Obs2 -   
DECLARE adfq         ; ADF  -   
DECLARE timeinit     ; TIMER: Init-Flag
DECLARE timelast     ; TIMER: Endzeit
DECLARE time0        ; TIMER: Startzeit
DECLARE timeakt      ; TIMER: aktuelle Zeit
DECLARE kradio       ; Flag squawk OK
DECLARE fcount       ; Fehlerzaehler
DECLARE fvelo        ; Fehlerflag Velocity
DECLARE falt         ; Fehlerflag Altitude
DECLARE rcount       ; Fehlerzaehler
DECLARE rvelo        ; Fehlerflag Velocity Readback
DECLARE ralt         ; Fehlerflag Altitude Readback
DECLARE rs           ; Fehlerflag =s Readback
DECLARE palt         ; Plane Altitude (FL)
DECLARE lalt         ; Plane Altitude leaving - Readback
DECLARE rc           ; Course Readback       
DECLARE fnav1        ; Fehlerflag Nav1 (ILS)
DECLARE final        ; Final 0-5: ICPT-InstILS-Cont.Twr-Land-OnGrd-Missed
DECLARE ldis         ; Distanz Landing
DECLARE ch           ; Chatter-Nr.
DECLARE chx          ; Chatter-Nr.-x
DECLARE aex          ; Chatter-Airline excluded
DECLARE al           ; Chatter-Airline
DECLARE an           ; Chatter-Airline-NR
DECLARE aa           ; Chatter-Altitude
DECLARE ah           ; Chatter-Heading
DECLARE rand         ; Randomize-Flag 
DECLARE chrand       ; Chatter-Randomize(-Flag)
DECLARE chaton       ; Chatter-ON/OFF-Flag
DECLARE aldnxt       ; Chatter-Airline-next
DECLARE nrdnxt       ; Chatter-Airline-NR-last
DECLARE alanxt       ; Chatter-Airline-next
DECLARE nranxt       ; Chatter-Airline-NR-last
DECLARE alalst       ; Chatter-Airline-next
DECLARE nralst       ; Chatter-Airline-NR-last
DECLARE chcomfa      ; Chatter-Comfrequenz-Approach
DECLARE chcomft      ; Chatter-Comfrequenz-Tower
DECLARE chcomfg      ; Chatter-Comfrequenz-Ground/Apron
DECLARE chcomnx      ; Chatter-Comnextnr: 6/7 s.o.
DECLARE comwset      ; Waveset-Com Nr: 1/2 
DECLARE chbkset      ; Chatterwaveset RB Nr: 3/4 
DECLARE checkl       ; Current-Checklist
DECLARE checkold     ; Last-Checklist
DECLARE checkinit    ; Init-Nr-Checklistpoint
DECLARE failflag     ; Failure armed 1=V1 cut / 2=Fire engine / 3=Decompression
DECLARE failpres     ; Failure preselect (key_emerg)
DECLARE failinit     ; Failure init  (Forced Landing direct sub!)
DECLARE englr        ; Engine: 0=left 1=right
DECLARE fuel         ; Fuel left l/r (aux+main)
DECLARE v1           ; Aircraft-V1
DECLARE vr           ; Aircraft-V rotate
DECLARE v2           ; Aircraft-V2
DECLARE vtof         ; Speedflag TakeOff
DECLARE adif         ; AP-ALT Differenz
DECLARE adfl         ; AP-ALT Flag
DECLARE autok        ; Auto K-Press Flag
DECLARE jump         ; Jump Flag
DECLARE alert        ; Flag Alerters ON!
DECLARE inmax        ; Maximum inrange
DECLARE inmin        ; Minimum inrange
DECLARE acfttype     ; XVK Aircraft Type (LSMH)

acfttype=1
crualt=35000
checkl=-1
failflag=0
tstatus=1
scrollmode=0
scrollit=scrollmode
chaton=1
alert=1

; ----------------------------------
gosub init
if scrollit then
  scroll "Welcome to this ATC-controlled flight from ",
  scroll "BOSTON LOGAN to DUBLIN"
endif
play "w5_hash"
play "w2_welft"
play "w2_k"
play "w2_b"
play "w2_o"
play "w2_s"
WAIT PLAY
play "w2_to"
play "w2_e"
play "w2_i"
play "w2_d"
play "w2_w"
WAIT PLAY
wait 3,keypress

gosub setup

; ************************************
checkl=10
scroll "Press Ctrl+I for COCKPIT checklist.."
   wait 5
; ************************************

; -------------------
;      [OFFICE]
; -------------------
comnext=4
comf=121.650
comwset=int(2*random)+1
sayit=comwset
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02,comf+0.02) != 1  or  kmess>0
  if kmess=1 and inrange(com_freq, comf-0.02,comf+0.02) = 1 then
    if scrollit then
      gosub scrollair
      scroll "- For CLEARANCE !"
    endif
    gosub sayair0
    play "w0_forcl"
    wait 5,keypress
    kmess=0
  endif
  if fmess then
    gosub comset
    if sayit=1 then
      gosub sayair1
      play "w1_rep"
      play "w1_wrdy"
      play "w1_forcl"
    endif
    if sayit=2 then
      gosub sayair2
      play "w2_rep"
      play "w2_wrdy"
      play "w2_forcl"
    endif
    if scrollit then
      gosub scrollair
      scroll " -- report when ready for CLEARANCE ! "
    endif
    wait 5,keypress
    kmess=2
    fmess=0
  else
    gosub tuning
  endif
endwhile
navtyp=-2

; -------------------
;    [CLEARANCE]
; -------------------
navq1=0
obsh1=220
navq2=0
adfq=0
clralt=150
comnext=6
comf=121.825
rwy=22
lcr=3
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02,comf+0.02) != 1  or trans_freq != q or fmess > 0 or rmess<3
  if fmess then
    if scrollit then
      gosub scrollair
      scroll "- cleared to DUBLIN ",
      scroll "via BOS5 Departure - ",
    endif
  play "w5_hash"
    if sayit=1 then
      gosub sayair1
      play "w1_clred"
      play "w1_to"
      play "w1_e"
      play "w1_i"
      play "w1_d"
      play "w1_w"
      WAIT PLAY
      play "w1_via"
      play "w1_b"
      play "w1_o"
      play "w1_s"
      play "w1_5"
      play "w1_dep"
      WAIT PLAY
    endif
    if sayit=2 then
      gosub sayair2
      play "w2_clred"
      play "w2_to"
      play "w2_e"
      play "w2_i"
      play "w2_d"
      play "w2_w"
      WAIT PLAY
      play "w2_via"
      play "w2_b"
      play "w2_o"
      play "w2_s"
      play "w2_5"
      play "w2_dep"
      WAIT PLAY
    endif
    gosub clearance
  elseif rmess=2 then
    if scrollit then
      gosub scrollair
      scroll "- cleared to DUBLIN ",
    endif
    gosub sayair0
    play "w0_clred"
    play "w0_to"
    play "w0_e"
    play "w0_i"
    play "w0_d"
    play "w0_w"
    WAIT PLAY
    gosub clearance2
  else
    gosub tuning
  endif
endwhile

navtyp=0     ; No Pushback
gosub startup
chaton=1
chx=0


; --------------------
;      COM-GRD
; --------------------
comnext=7
comf=121.900
gosub comset


; -----------------
;      TAXI
; -----------------
xmess=2
rwy=22
lcr=3
; TAXI2K (Travenor demo library): taxi to the departure runway
; taxi via the given route

; --------------------
;      COM-TWR
; --------------------
comnext=3
comf=128.800
gosub comset


; ---------------------------
;      LINEUP-TAKEOFF
; ---------------------------
navq1=0
obsh1=220
navq2=0
adfq=0
rwy=22
lcr=3
clralt=150
transalt=180
ahdg=220
v1=130
vr=140
v2=150
vtof=0
gosub grounddep

chaton=1


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=150
gosub wpinit

; -------------------------
;        HDG to ALT
; -------------------------
o=0
j=0

; -------------------------
;      COM-Departure
; -------------------------
comnext=1
comf=133.000
gosub comset
navtyp=2


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=150
gosub wpinit
o=0
j=0
; -------------------
;   VECTOR: OS22A
while ground_distance(042.30000,-071.06000)>2*velocity/100
  h=radial(042.30000,-071.06000)
  gosub fcheck
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=150
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(042.35730,-070.98970)>2*velocity/100
  h=radial(042.35730,-070.98970)
  If jump = 1 Then
    jump = 2
    Set_Position 042.35730,-070.98970,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "BOS"
    endif
    If rmess = 2 Then
      play "w0_b"
      play "w0_o"
      play "w0_s"
    else
      If sayit = 1 Then
        play "w1_b"
        play "w1_o"
        play "w1_s"
      endif
      If sayit = 2 Then
        play "w2_b"
        play "w2_o"
        play "w2_s"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=0
comf=133.550
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "KZBW",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_k"
    play "w0_z"
    play "w0_b"
    play "w0_w"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "KZBW",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_k"
  play "w1_z"
  play "w1_b"
  play "w1_w"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_k"
  play "w2_z"
  play "w2_b"
  play "w2_w"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=3       ; Rout
chcomfa=118.650


; -------------------------
;        WAYPOINT
; -------------------------
navq1=117.10
obsh1=30
navq2=0
adfq=0
clralt=150
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(043.42556,-070.61361)>2*velocity/100
  h=radial(043.42556,-070.61361)
  If jump = 1 Then
    jump = 2
    Set_Position 043.42556,-070.61361,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "ENE"
    endif
    If rmess = 2 Then
      play "w0_e"
      play "w0_n"
      play "w0_e"
    else
      If sayit = 1 Then
        play "w1_e"
        play "w1_n"
        play "w1_e"
      endif
      If sayit = 2 Then
        play "w2_e"
        play "w2_n"
        play "w2_e"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=114.80
obsh1=57
navq2=117.10
adfq=0
clralt=280
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(044.84194,-068.87389)>2*velocity/100
  h=radial(044.84194,-068.87389)
  If jump = 1 Then
    jump = 2
    Set_Position 044.84194,-068.87389,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "BGR"
    endif
    If rmess = 2 Then
      play "w0_b"
      play "w0_g"
      play "w0_r"
    else
      If sayit = 1 Then
        play "w1_b"
        play "w1_g"
        play "w1_r"
      endif
      If sayit = 2 Then
        play "w2_b"
        play "w2_g"
        play "w2_r"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=0
comf=134.750
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "CZQM",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_c"
    play "w0_z"
    play "w0_q"
    play "w0_m"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "CZQM",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_c"
  play "w1_z"
  play "w1_q"
  play "w1_m"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_c"
  play "w2_z"
  play "w2_q"
  play "w2_m"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=3       ; Rout
chcomfa=122.150


; -------------------------
;        WAYPOINT
; -------------------------
navq1=113.50
obsh1=94
navq2=114.80
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(045.32000,-065.89000)>2*velocity/100
  h=radial(045.32000,-065.89000)
  If jump = 1 Then
    jump = 2
    Set_Position 045.32000,-065.89000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "YSJ"
    endif
    If rmess = 2 Then
      play "w0_y"
      play "w0_s"
      play "w0_j"
    else
      If sayit = 1 Then
        play "w1_y"
        play "w1_s"
        play "w1_j"
      endif
      If sayit = 2 Then
        play "w2_y"
        play "w2_s"
        play "w2_j"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=117.30
obsh1=63
navq2=113.50
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(046.20000,-064.66000)>2*velocity/100
  h=radial(046.20000,-064.66000)
  If jump = 1 Then
    jump = 2
    Set_Position 046.20000,-064.66000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "YQM"
    endif
    If rmess = 2 Then
      play "w0_y"
      play "w0_q"
      play "w0_m"
    else
      If sayit = 1 Then
        play "w1_y"
        play "w1_q"
        play "w1_m"
      endif
      If sayit = 2 Then
        play "w2_y"
        play "w2_q"
        play "w2_m"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=0
comf=124.650
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "CZQX",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_c"
    play "w0_z"
    play "w0_q"
    play "w0_x"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "CZQX",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_c"
  play "w1_z"
  play "w1_q"
  play "w1_x"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_c"
  play "w2_z"
  play "w2_q"
  play "w2_x"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=3       ; Rout
chcomfa=122.800


; -------------------------
;        WAYPOINT
; -------------------------
navq1=113.10
obsh1=77
navq2=117.30
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(048.57000,-058.66000)>2*velocity/100
  h=radial(048.57000,-058.66000)
  If jump = 1 Then
    jump = 2
    Set_Position 048.57000,-058.66000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "YJT"
    endif
    If rmess = 2 Then
      play "w0_y"
      play "w0_j"
      play "w0_t"
    else
      If sayit = 1 Then
        play "w1_y"
        play "w1_j"
        play "w1_t"
      endif
      If sayit = 2 Then
        play "w2_y"
        play "w2_j"
        play "w2_t"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=112.70
obsh1=102
navq2=113.10
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(048.97028,-054.67278)>2*velocity/100
  h=radial(048.97028,-054.67278)
  If jump = 1 Then
    jump = 2
    Set_Position 048.97028,-054.67278,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "YQX"
    endif
    If rmess = 2 Then
      play "w0_y"
      play "w0_q"
      play "w0_x"
    else
      If sayit = 1 Then
        play "w1_y"
        play "w1_q"
        play "w1_x"
      endif
      If sayit = 2 Then
        play "w2_y"
        play "w2_q"
        play "w2_x"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=112.70
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(049.50000,-052.00000)>2*velocity/100
  h=radial(049.50000,-052.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 049.50000,-052.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "ELSIR"
    endif
    If rmess = 2 Then
      play "w0_e"
      play "w0_l"
      play "w0_s"
      play "w0_i"
      play "w0_r"
    else
      If sayit = 1 Then
        play "w1_e"
        play "w1_l"
        play "w1_s"
        play "w1_i"
        play "w1_r"
      endif
      If sayit = 2 Then
        play "w2_e"
        play "w2_l"
        play "w2_s"
        play "w2_i"
        play "w2_r"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(050.00000,-050.00000)>2*velocity/100
  h=radial(050.00000,-050.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 050.00000,-050.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "5050N"
    endif
    If rmess = 2 Then
      play "w0_5"
      play "w0_0"
      play "w0_5"
      play "w0_0"
      play "w0_n"
    else
      If sayit = 1 Then
        play "w1_5"
        play "w1_0"
        play "w1_5"
        play "w1_0"
        play "w1_n"
      endif
      If sayit = 2 Then
        play "w2_5"
        play "w2_0"
        play "w2_5"
        play "w2_0"
        play "w2_n"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=350
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(052.00000,-040.00000)>2*velocity/100
  h=radial(052.00000,-040.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 052.00000,-040.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "5240N"
    endif
    If rmess = 2 Then
      play "w0_5"
      play "w0_2"
      play "w0_4"
      play "w0_0"
      play "w0_n"
    else
      If sayit = 1 Then
        play "w1_5"
        play "w1_2"
        play "w1_4"
        play "w1_0"
        play "w1_n"
      endif
      If sayit = 2 Then
        play "w2_5"
        play "w2_2"
        play "w2_4"
        play "w2_0"
        play "w2_n"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=0
comf=134.850
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "EGGX",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_e"
    play "w0_g"
    play "w0_g"
    play "w0_x"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "EGGX",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_e"
  play "w1_g"
  play "w1_g"
  play "w1_x"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_e"
  play "w2_g"
  play "w2_g"
  play "w2_x"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=3       ; Rout
chcomfa=119.100


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=370
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(053.00000,-030.00000)>2*velocity/100
  h=radial(053.00000,-030.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 053.00000,-030.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "5330N"
    endif
    If rmess = 2 Then
      play "w0_5"
      play "w0_3"
      play "w0_3"
      play "w0_0"
      play "w0_n"
    else
      If sayit = 1 Then
        play "w1_5"
        play "w1_3"
        play "w1_3"
        play "w1_0"
        play "w1_n"
      endif
      If sayit = 2 Then
        play "w2_5"
        play "w2_3"
        play "w2_3"
        play "w2_0"
        play "w2_n"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=370
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(054.00000,-020.00000)>2*velocity/100
  h=radial(054.00000,-020.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 054.00000,-020.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "5420N"
    endif
    If rmess = 2 Then
      play "w0_5"
      play "w0_4"
      play "w0_2"
      play "w0_0"
      play "w0_n"
    else
      If sayit = 1 Then
        play "w1_5"
        play "w1_4"
        play "w1_2"
        play "w1_0"
        play "w1_n"
      endif
      If sayit = 2 Then
        play "w2_5"
        play "w2_4"
        play "w2_2"
        play "w2_0"
        play "w2_n"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=370
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(054.00000,-015.00000)>2*velocity/100
  h=radial(054.00000,-015.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 054.00000,-015.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "DOGAL"
    endif
    If rmess = 2 Then
      play "w0_d"
      play "w0_o"
      play "w0_g"
      play "w0_a"
      play "w0_l"
    else
      If sayit = 1 Then
        play "w1_d"
        play "w1_o"
        play "w1_g"
        play "w1_a"
        play "w1_l"
      endif
      If sayit = 2 Then
        play "w2_d"
        play "w2_o"
        play "w2_g"
        play "w2_a"
        play "w2_l"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=0
comf=131.200
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "EISN",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_e"
    play "w0_i"
    play "w0_s"
    play "w0_n"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "EISN",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_e"
  play "w1_i"
  play "w1_s"
  play "w1_n"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_e"
  play "w2_i"
  play "w2_s"
  play "w2_n"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=3       ; Rout
chcomfa=119.500

chaton=1
chx=0
chcomft=118.600

; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=370
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(054.00000,-010.00000)>2*velocity/100
  h=radial(054.00000,-010.00000)
  If jump = 1 Then
    jump = 2
    Set_Position 054.00000,-010.00000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "TOLMA"
    endif
    If rmess = 2 Then
      play "w0_t"
      play "w0_o"
      play "w0_l"
      play "w0_m"
      play "w0_a"
    else
      If sayit = 1 Then
        play "w1_t"
        play "w1_o"
        play "w1_l"
        play "w1_m"
        play "w1_a"
      endif
      If sayit = 2 Then
        play "w2_t"
        play "w2_o"
        play "w2_l"
        play "w2_m"
        play "w2_a"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=0
comf=124.250
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "EGPX",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_e"
    play "w0_g"
    play "w0_p"
    play "w0_x"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "EGPX",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_e"
  play "w1_g"
  play "w1_p"
  play "w1_x"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_e"
  play "w2_g"
  play "w2_p"
  play "w2_x"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=3       ; Rout
chcomfa=120.700


; -------------------------
;        WAYPOINT
; -------------------------
navq1=117.20
obsh1=79
navq2=0
adfq=0
clralt=270
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(054.66278,-006.22833)>2*velocity/100
  h=radial(054.66278,-006.22833)
  If jump = 1 Then
    jump = 2
    Set_Position 054.66278,-006.22833,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "BEL"
    endif
    If rmess = 2 Then
      play "w0_b"
      play "w0_e"
      play "w0_l"
    else
      If sayit = 1 Then
        play "w1_b"
        play "w1_e"
        play "w1_l"
      endif
      If sayit = 2 Then
        play "w2_b"
        play "w2_e"
        play "w2_l"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile

play "w5_andsc"
WAIT PLAY

; -------------------
while ground_distance(053.42130,-006.27007)>40
  h=radial(053.43000,-006.10000)
  gosub fcheck
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=2
comf=121.100
rwy=28
lcr=0
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "EIDW",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_e"
    play "w0_i"
    play "w0_d"
    play "w0_w"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "EIDW",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_e"
  play "w1_i"
  play "w1_d"
  play "w1_w"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_e"
  play "w2_i"
  play "w2_d"
  play "w2_w"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=4       ; Approach

; *********************************************
checkl=6
scroll "Press Ctrl+I for APPROACH checklist.."
  WAIT 5
; *********************************************

gosub chinit
altnstatus=1
chcomfa=119.350

if altnstatus=2 then
  goto alternate
endif

final:


; -------------------------
;   INITIONAL/FINAL-FIX
; -------------------------
navq1=108.90
obsh1=0
navq2=117.20
adfq=0
obsh1=280
clralt=30
om=1
k=108.90
r=11
ldis=4
gosub mancont
chcomft=118.600
chcomfg=121.800
chcomnx=7
final=1
gosub fininit
o=0
j=0
; -------------------
;   VECTOR: DW28F
while ground_distance(053.43000,-006.10000)>2*velocity/100
  h=radial(053.43000,-006.10000)
  gosub fcheck
  gosub fout
endwhile

; ---------------------
;      [LANDING]
; ---------------------
navq1=108.90
obsh1=0
navq2=108.90
adfq=0
obsh1=280
o=280
j=0
final=2
gosub wpinit
fmess=1
while final<6
  gosub radio
  If On_ground Then
    final=6
  Else
    if j>-1 then
      h=radial(053.42500,-006.16000)
    endif
    If final=3 Then
      j=0
      comnext=3
      comf=118.600
      gosub comset
;       *********************************************
        checkl=7
        scroll "Press Ctrl+I for FINAL checklist.."
        wait 5
;       *********************************************
      final=4
      navtyp=5
      rmess=0
      kmess=2
      fmess=2
    endif
  endif
  gosub finchek
  gosub finout
  if chaton then
    on navtyp gosub cht0, cht0, cht2, cht3, cht4, cht5, cht6, cht7
  endif
endwhile

if final=8 then
  goto misap
endif

; *********************************************
checkl=8
scroll "Press Ctrl+I for AFTER LANDING checklist.."
   wait 5
; *********************************************

play "w5_bye; "
WAIT PLAY
navtyp=7
gosub touchdown
    

if crosscond=1 then
  goto welcome
endif


welcome:

; --------------------
;      COM-APR
; --------------------
comnext=6
comf=121.875
gosub comset

; -------------------
;     [WELCOME]
; -------------------
xmess=1
gosub groundinit

; *********************************************
checkl=9
scroll "Press Ctrl+I for PARKING checklist.."
   wait 5
; *********************************************

while xmess       ; never ending!
  if fmess=1 then
    if scrollit then
       gosub scrollair
      scroll "Welcome to DUBLIN Airport - Taxi to Stand  "
    endif
    play "w5_hash"
    WAIT PLAY
    if sayit=1 then
      play "w1_welct"
      WAIT PLAY
      play "w1_e"
      play "w1_i"
      play "w1_d"
      play "w1_w"
      play "w1_aptxi"
      play "w1_ramp"
      WAIT PLAY
    endif
    if sayit=2 then
      play "w2_welct"
      WAIT PLAY
      play "w2_e"
      play "w2_i"
      play "w2_d"
      play "w2_w"
      play "w2_aptxi"
      play "w2_ramp"
      WAIT PLAY
    endif
    fmess=0
    rmess=1
    gosub readback
    wait 7,keypress
  elseif rmess=2 then
    if scrollit then
      scroll " - Taxiing to Stand  "
       gosub scrollair
      scroll
    endif
      play "w0_aptxi"
      play "w0_ramp"
      WAIT PLAY
    gosub sayair0
    rmess=3
  endif
  if parking_brakes and xmess=1 then
    xmess=2
    scroll "  --  This concludes your ATC-controlled Flight - Good bye ! "
    WAIT PLAY
    if sayit=1 then
      play "w1_endav"
      WAIT PLAY
    else
      play "w2_endav"
      WAIT PLAY
    endif
    wait 8
    scroll "  >>> Choose other adventures or terminate this task with Ctrl+Q Key ..."
;    end
  endif
endwhile

; -------------------------------------------
; !!! end manually !!! ----------------------
; -------------------------------------------


misap:

navq1=108.90
obsh1=280
adfq=0
h=280
o=280
ahdg=280
clralt=30
xmess=1
navtyp=6
autopilot_approach_hold=0
autopilot_localizer_hold=0
if fstatus=1 then
  autopilot_master=1
  autopilot_heading_hold=1
  autopilot_heading=ahdg
  autopilot_altitude_hold=1
  autopilot_altitude=clralt*100
endif
gosub wpinit
; -------------------
while rmess<3
  gosub fcheck
  if wmess then
    if scrollit or rmess=2 then
      gosub scrollair
      scroll " - Confirmed missed Approach - Climb on runway heading "
    endif
    if rmess=2 then
      play "w0_ga.wav"
      WAIT PLAY
      gosub sayair0
    else
      play "w5_hash"
      WAIT PLAY
      if sayit=1 then
        gosub sayair1
        play "w1_ga"
        WAIT PLAY
      endif
      if sayit=2 then
        gosub sayair2
        play "w2_ga"
        WAIT PLAY
      endif
    endif
    wait 8,keypress
    wmess=2
  endif
  gosub fout
  if xmess then

; *********************************************
checkl=3
scroll "Press Ctrl+I for CLIMB checklist.."
   wait 5
; *********************************************

    xmess=0
  endif
endwhile

gosub chinit


; ----------------------
;   Back to Approach
; ----------------------
comnext=5
comf=121.100
gosub comset

navtyp=4
transalt=050


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=108.90
adfq=0
clralt=30
rwy=28
lcr=0
gosub wpinit

; -------------------------
;        TURN - HDG
; -------------------------
o=280
j=1
clralt=30
; -------------------
while plane_alt/100<10-3 or inrange(plane_heading+10,o,o+20)=0
  gosub fcheck
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=30
rwy=28
lcr=0
gosub wpinit
o=0
j=0
; -------------------
;   VECTOR: DUB
while ground_distance(053.42194,-006.30472)>2*velocity/100
  h=radial(053.42194,-006.30472)
  gosub fcheck
  gosub fout
endwhile

if altnstatus<2 then
  altnstatus=2
  goto final
endif

; *************************************
;          A L T E R N A T E !
; *************************************

alternate:
final=0
navtyp=3
gosub groundinit
while rmess<3
  if fmess then
    if scrollit then
      gosub scrollair
      scroll " - Proceed to EINN"
    endif
    if sayit=1 then
      gosub sayair1
      play "w1_prcto"
      play "w1_e"
      play "w1_i"
      play "w1_n"
      play "w1_n"
      WAIT PLAY
    endif
    if sayit=2 then
      gosub sayair2
      play "w2_prcto"
      play "w2_e"
      play "w2_i"
      play "w2_n"
      play "w2_n"
      WAIT PLAY
    endif
    fmess=0
    rmess=1
    gosub readback
    wait 3,keypress
  elseif rmess=2 then
    if scrollit then
      scroll " - Proceeding to EINN ",
      gosub scrollair
      scroll
    endif
    play "w0_prctb"
    play "w0_e"
    play "w0_i"
    play "w0_n"
    play "w0_n"
      WAIT PLAY
    gosub sayair0
    rmess=3
    wait 3,keypress
  else
    gosub tuning
  endif
endwhile

chaton=1
chx=0
chcomft=118.600

; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=120
rwy=24
lcr=0
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(051.84278,-008.48333)>2*velocity/100
  h=radial(051.84278,-008.48333)
  If jump = 1 Then
    jump = 2
    Set_Position 051.84278,-008.48333,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "CRK"
    endif
    If rmess = 2 Then
      play "w0_c"
      play "w0_r"
      play "w0_k"
    else
      If sayit = 1 Then
        play "w1_c"
        play "w1_r"
        play "w1_k"
      endif
      If sayit = 2 Then
        play "w2_c"
        play "w2_r"
        play "w2_k"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile

; -------------------
while ground_distance(052.70200,-008.92482)>40
  h=radial(052.72028,-008.88528)
  gosub fcheck
  gosub fout
endwhile


; ----------------------------
;     COM-Radar/Approach
; ----------------------------
comnext=2
comf=120.200
rwy=24
lcr=0
gosub groundinit
; -------------------
while inrange(com_freq, comf-0.02, comf+0.02) != 1
  gosub contact
endwhile
comwset=3-comwset
sayit=comwset
gosub groundinit
rmess=3
while kmess>0
  If tstatus And kmess > 1 Then
    wait 2
    kmess = 1
  endif
  if kmess=1 then
    lalt=int((plane_alt+50)/100)
    if scrollit then
      scroll "EINN",
      on comnext gosub cot0,cot1,cot2,cot3,cot4
      gosub scrollair
      scroll " with you at ",
      gosub scrolllalt
      scroll " ..."
    endif 
    play "w0_e"
    play "w0_i"
    play "w0_n"
    play "w0_n"
    on comnext gosub com0,com1,com2,com3,com4
    WAIT PLAY
    gosub sayair0
    play "w0_withy"
    play "w0_at"
    gosub sayaltbk
    wait 5
    kmess=0
  endif
  gosub withyou
endwhile
if scrollit then
  gosub scrollhello
  gosub scrollair
  scroll "EINN",
  on comnext gosub cot0,cot1,cot2,cot3,cot4
endif 
if sayit=1 then
  gosub sayhello1
  gosub sayair1
  play "w1_e"
  play "w1_i"
  play "w1_n"
  play "w1_n"
  on comnext gosub com10,com11,com12,com13,com14
  WAIT PLAY
endif 
if sayit=2 then
  gosub sayhello2
  gosub sayair2
  play "w2_e"
  play "w2_i"
  play "w2_n"
  play "w2_n"
  on comnext gosub com20,com21,com22,com23,com24
  WAIT PLAY
endif 
navtyp=4       ; Approach

; *********************************************
checkl=6
scroll "Press Ctrl+I for APPROACH checklist.."
  WAIT 5
; *********************************************

gosub chinit
altnstatus=1
chcomfa=118.900


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=30
rwy=24
lcr=0
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(052.72028,-008.88528)>2*velocity/100
  h=radial(052.72028,-008.88528)
  If jump = 1 Then
    jump = 2
    Set_Position 052.72028,-008.88528,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "SHA"
    endif
    If rmess = 2 Then
      play "w0_s"
      play "w0_h"
      play "w0_a"
    else
      If sayit = 1 Then
        play "w1_s"
        play "w1_h"
        play "w1_a"
      endif
      If sayit = 2 Then
        play "w2_s"
        play "w2_h"
        play "w2_a"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile

play "w5_andsc"
WAIT PLAY


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=30
rwy=24
lcr=0
gosub wpinit
o=0
j=0
; -------------------
while ground_distance(052.75000,-008.80000)>2*velocity/100
  h=radial(052.75000,-008.80000)
  If jump = 1 Then
    jump = 2
    Set_Position 052.75000,-008.80000,100*clralt
    wait 5
  endif
  gosub fcheck
  If wmess = 1 Then
    gosub expect
    If scrollit Then
      scroll "NN24F"
    endif
    If rmess = 2 Then
      play "w0_n"
      play "w0_n"
      play "w0_2"
      play "w0_4"
      play "w0_f"
    else
      If sayit = 1 Then
        play "w1_n"
        play "w1_n"
        play "w1_2"
        play "w1_4"
        play "w1_f"
      endif
      If sayit = 2 Then
        play "w2_n"
        play "w2_n"
        play "w2_2"
        play "w2_4"
        play "w2_f"
      endif
    endif
    wait 4, KeyPress
    wmess = 2
  endif
  gosub fout
endwhile

finala:


; -------------------------
;   INITIONAL/FINAL-FIX
; -------------------------
navq1=109.50
obsh1=0
navq2=0
adfq=0
obsh1=240
clralt=30
om=0
k=109.50
r=11
ldis=4
gosub mancont
chcomft=118.700
chcomfg=121.800
chcomnx=7
final=1
gosub fininit
o=0
j=0
; -------------------
;   VECTOR: SHA
while ground_distance(052.72028,-008.88528)>2*velocity/100
  h=radial(052.72028,-008.88528)
  gosub fcheck
  gosub fout
endwhile

; ---------------------
;      [LANDING - ALT]
; ---------------------
navq1=109.50
obsh1=0
navq2=109.50
adfq=0
obsh1=240
o=240
j=0
final=2
gosub wpinit
fmess=1
while final<6
  gosub radio
  If On_ground Then
    final=6
  Else
    if j>-1 then
      h=radial(052.75000,-008.80000)
    endif
    If final=3 Then
      j=0
      comnext=3
      comf=118.700
      gosub comset
;       *********************************************
        checkl=7
        scroll "Press Ctrl+I for FINAL checklist.."
        wait 5
;       *********************************************
      final=4
      navtyp=5
      rmess=0
      kmess=2
      fmess=2
    endif
  endif
  gosub finchek
  gosub finout
  if chaton then
    on navtyp gosub cht0, cht0, cht2, cht3, cht4, cht5, cht6, cht7
  endif
endwhile

if final=8 then
  goto misapa
endif

; *********************************************
checkl=8
scroll "Press Ctrl+I for AFTER LANDING checklist.."
   wait 5
; *********************************************

play "w5_bye; "
WAIT PLAY
navtyp=7
gosub touchdown


if crosscond=1 then
  goto welcomea
endif


welcomea:

; --------------------
;      COM-GRD - ALT
; --------------------
comnext=7
comf=121.800
gosub comset

; -------------------
;     [WELCOME]
; -------------------
xmess=1
gosub groundinit

; *********************************************
checkl=9
scroll "Press Ctrl+I for PARKING checklist.."
   wait 5
; *********************************************

while xmess       ; never ending!
  if fmess=1 then
    if scrollit then
       gosub scrollair
      scroll "Welcome to SHANNON Airport - Taxi to Stand  "
    endif
    play "w5_hash"
    WAIT PLAY
    if sayit=1 then
      play "w1_welct"
      WAIT PLAY
      play "w1_e"
      play "w1_i"
      play "w1_n"
      play "w1_n"
      play "w1_aptxi"
      play "w1_ramp"
      WAIT PLAY
    endif
    if sayit=2 then
      play "w2_welct"
      WAIT PLAY
      play "w2_e"
      play "w2_i"
      play "w2_n"
      play "w2_n"
      play "w2_aptxi"
      play "w2_ramp"
      WAIT PLAY
    endif
    fmess=0
    rmess=1
    gosub readback
    wait 7,keypress
  elseif rmess=2 then
    if scrollit then
      scroll " - Taxiing to Stand  "
       gosub scrollair
      scroll
    endif
      play "w0_aptxi"
      play "w0_ramp"
      WAIT PLAY
    gosub sayair0
    rmess=3
  endif
  if parking_brakes and xmess=1 then
    xmess=2
    scroll "  --  This concludes your ATC-controlled Flight - Good bye ! "
    WAIT PLAY
    if sayit=1 then
      play "w1_endav"
      WAIT PLAY
    else
      play "w2_endav"
      WAIT PLAY
    endif
    wait 8
    scroll "  >>> Choose other adventures or terminate this task with Ctrl+Q Key ..."
;    end
  endif
endwhile

; -------------------------------------------
; !!! end manually !!! ----------------------
; -------------------------------------------


misapa:

navq1=109.50
obsh1=240
adfq=0
h=240
o=240
ahdg=240
clralt=30
xmess=1
navtyp=6
autopilot_approach_hold=0
autopilot_localizer_hold=0
if fstatus=1 then
  autopilot_master=1
  autopilot_heading_hold=1
  autopilot_heading=ahdg
  autopilot_altitude_hold=1
  autopilot_altitude=clralt*100
endif
gosub wpinit
; -------------------
while rmess<3
  gosub fcheck
  if wmess then
    if scrollit or rmess=2 then
      gosub scrollair
      scroll " - Confirmed missed Approach - Climb on runway heading "
    endif
    if rmess=2 then
      play "w0_ga.wav"
      WAIT PLAY
      gosub sayair0
    else
      play "w5_hash"
      WAIT PLAY
      if sayit=1 then
        gosub sayair1
        play "w1_ga"
        WAIT PLAY
      endif
      if sayit=2 then
        gosub sayair2
        play "w2_ga"
        WAIT PLAY
      endif
    endif
    wait 8,keypress
    wmess=2
  endif
  gosub fout
  if xmess then

; *********************************************
checkl=3
scroll "Press Ctrl+I for CLIMB checklist.."
   wait 5
; *********************************************

    xmess=0
  endif
endwhile

gosub chinit


; ----------------------
;   Back to Approach
; ----------------------
comnext=5
comf=120.200
gosub comset

navtyp=4
transalt=050


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=109.50
adfq=0
clralt=30
rwy=24
lcr=0
gosub wpinit

; -------------------------
;        TURN - HDG
; -------------------------
o=240
j=1
clralt=30
; -------------------
while plane_alt/100<10-3 or inrange(plane_heading+10,o,o+20)=0
  gosub fcheck
  gosub fout
endwhile


; -------------------------
;        WAYPOINT
; -------------------------
navq1=0
obsh1=0
navq2=0
adfq=0
clralt=30
rwy=24
lcr=0
gosub wpinit
o=0
j=0
; -------------------
;   VECTOR: SHN
while ground_distance(052.72500,-008.87500)>2*velocity/100
  h=radial(052.72500,-008.87500)
  gosub fcheck
  gosub fout
endwhile

goto finala

; ----------------------------------
;            SUB2K (Travenor demo library)
; ----------------------------------

init:
return

setup:
return

groundinit:
return

comset:
return

tuning:
return

clearance:
return

clearance2:
return

startup:
return

dirdep:
return

grounddep:
return

wpinit:
return

radio:
return

readback:
return

fcheck:
return

fout:
return

fininit:
return

finchek:
return

finout:
return

touchdown:
return

chinit:
return

mancont:
return

expect:
return

contact:
return

withyou:
return

sayaltbk:
return

sayhello1:
return

sayhello2:
return

scrollhello:
return

scrolllalt:
return

com0:
return

com1:
return

com2:
return

com3:
return

com4:
return

com10:
return

com11:
return

com12:
return

com13:
return

com14:
return

com20:
return

com21:
return

com22:
return

com23:
return

com24:
return

cot0:
return

cot1:
return

cot2:
return

cot3:
return

cot4:
return

cht0:
return

cht2:
return

cht3:
return

cht4:
return

cht5:
return

cht6:
return

cht7:
return

; ----------------------------------
;            SUB FLIGHT
; ----------------------------------

scrollair:
  scroll "TRAVENOR AIRWAYS 52 ",
return

sayair0:
  play "w0__tva"
  play "w0_5"
  play "w0_2"
  WAIT PLAY
return

sayair1:
  play "w1__tva"
  play "w1_5"
  play "w1_2"
  WAIT PLAY
return

sayair2:
  play "w2__tva"
  play "w2_5"
  play "w2_2"
  WAIT PLAY
return

; end

