  ; word
colorvideo 0
InitialMap n5000/w03500 1000 ortho
DUMPFILE 1957
RunMaximized x
DataFolder C:\DAFIF

   
