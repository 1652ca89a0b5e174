*FLT    *RTG                
TRAVENOR AIRWAYS - SHORT FLIGHT PLAN                        *SEQ  

FLIGHT *FLT     DATE *DATE       AIRCRAFT *ACFT           
FLEET  *FLE                      CRUISE   *CR  *CL        
DEST   *DST     STD  *STD        ETA      *STA            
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
Lines after the end mark are the operator's notes and are never read.
