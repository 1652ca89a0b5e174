*FLT    *RTG                
TRAVENOR AIRWAYS - SHORT PBR PLAN                           *SEQ  
!PBR

FLIGHT *FLT     DATE *DATE       AIRCRAFT *ACFT           
DEST   *DST     PBR  *PST        STA      *STA            
DIST   *GD  NM  GC   *GC %       ESAD     *ES  NM  WC *WC 
UNITS  WT *W    FUEL *F          BLOCK    *BT             
!WARN
!NOTES
!SYS
/END
