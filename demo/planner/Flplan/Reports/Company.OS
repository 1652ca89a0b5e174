*FLT    *RTG                
TRAVENOR AIRWAYS - SHORT FLIGHT PLAN                        *SEQ  

FLIGHT *FLT     DATE *DATE       AIRCRAFT *ACFT           
FLEET  *FLE                      CRUISE   *CR  *CL        
DEST   *DST     STD  *STD        STA      *STA            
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
Lines after the end mark are the operator's notes and are never read.
