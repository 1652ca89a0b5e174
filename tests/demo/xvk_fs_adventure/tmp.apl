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
obsh1=101
navq2=0
adfq=0
clralt=180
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

