; Control file of the track and chart plotter ORTELIA. The set-up tool XVK_DSET writes
; ortelia.ctl from this template and fills in the installation's folders.
PS13Dir             PS1\PS13\
PS12Dir             PS1\PS12\
NatTrackDir         C:\ORTELIA
NatFileType         HTML
InitialMap          N5000/W03500  1000  Lambert
Distance            NM
AutoRedraw          0
ColorVideo          1
ColorPrinter        1
MessageLineFont
MapFont             Arial
MapFontVideoSize    7
MapFontPrinterSize  6
RunMaximized        1
RouteDir            C:\ORTELIA\ROUTES
DataFolder          C:\ORTELIA\
