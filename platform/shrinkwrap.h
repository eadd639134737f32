#pragma once

class TForm;

// Fits a run-time window around its controls: the union of the controls' rectangles, moved
// to the client origin, becomes the client area. The client area's new size holds at once,
// also while the window is hidden, so that anchors set afterwards measure against it.
void ShrinkWrap(TForm* form);
