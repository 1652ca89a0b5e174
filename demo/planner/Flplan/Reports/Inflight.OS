*FLT    *RTG                
TRAVENOR AIRWAYS - SHORT INFLIGHT PLAN                      *SEQ  
!INFLT

FLIGHT *FLT     DATE *DATE       AIRCRAFT *ACFT           
FLEET  *FLE                      CRUISE   *CR  *CL        
DEST   *DST     FROM *PST        STA      *STA            
DIST   *GD  NM  GC   *GC %       ESAD     *ES  NM  WC *WC 
UNITS  WT *W    FUEL *F          BLOCK    *BT             

ROUTE VIA :
!VIA
LEVELS :
!PROF
!WARN
!NOTES
!SYS
/END
