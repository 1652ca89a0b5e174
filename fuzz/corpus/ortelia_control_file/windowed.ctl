; The plotter opened in a window of its own size, with its own status-line face.
RunMaximized        0
MessageLineFont     Arial
PS13Dir             PS1\PS13
