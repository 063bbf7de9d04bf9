// zo_PaintViewOnSurface: draws a window's view tree onto the window's image surface.
#pragma once

class zan_CView;
class zan_win_CImageSurface;

/// Draws the view, when there is one, and its sub-views onto the surface through a paint canvas.
void zo_PaintViewOnSurface(zan_win_CImageSurface& ioSurface, zan_CView* iView);
