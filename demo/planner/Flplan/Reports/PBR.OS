*FLT    *RTG                
TRAVENOR AIRWAYS - SHORT PBR PLAN                           *SEQ  
!PBR

FLIGHT *FLT     DATE *DATE       AIRCRAFT *ACFT           
DEST   *DST     PBR  *PST        ETA      *STA            
DIST   *GD  NM  GC   *GC %       ESAD     *ES  NM  WC *WC 
UNITS  WT *W    FUEL *F                                   

FUEL   TRIP *DF    *DT    CONT *RR    *RT                
       FRES *FR    *FT    TAXI *TX                       
       COMP *CF    *CT    HOLD *HF    *HT                
       EROP *EF    *ET    BLOCK *MB   *BT                
!WARN
!NOTES
!SYS
/END
