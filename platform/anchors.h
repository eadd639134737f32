#pragma once

#include "platform/controltypes.h"

class QWidget;

// Keeps a control's distances to its parent's edges when the parent is resized. Anchored to
// left and right, the control stretches; to right only, it keeps its distance to the right edge;
// to neither, its horizontal centre stays at the same proportion of the parent's width. The same
// holds vertically. Distances are taken when the anchors are set and again whenever code moves
// or resizes the control while its parent keeps its size.
void SetAnchors(QWidget* control, Controls::TAnchors anchors);

// Keeps the control's distances for its parent's present size now, also while Qt holds back the
// parent's resize event until it is shown.
void ApplyAnchors(QWidget* control);

// Takes the control's distances again from where it stands, against its parent's present size,
// also while Qt holds back the parent's resize event until it is shown.
void MeasureAnchors(QWidget* control);

// Left and top unless set otherwise.
Controls::TAnchors Anchors(const QWidget* control);
