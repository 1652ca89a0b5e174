*FLT    *RTG                
TRAVENOR AIRWAYS - SHORT INFLIGHT PLAN                      *SEQ  
!INFLT

FLIGHT *FLT     DATE *DATE       AIRCRAFT *ACFT           
FLEET  *FLE                      CRUISE   *CR  *CL        
DEST   *DST     FROM *PST        ETA      *STA            
DIST   *GD  NM  GC   *GC %       ESAD     *ES  NM  WC *WC 
UNITS  WT *W    FUEL *F                                   

FUEL   TRIP *DF    *DT    CONT *RR    *RT                
       FRES *FR    *FT    ALTN *DA    *TA                
       ALT2 *DB    *TB    ALT3 *DC    *TC                
       COMP *CF    *CT    HOLD *HF    *HT                
       EROP *EF    *ET    BLOCK *MB   *BT                

ROUTE VIA :
!VIA
LEVELS :
!PROF
!WARN
!NOTES
!SYS
/END
