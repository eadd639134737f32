#pragma once

#include "platform/controltypes.h"

class QWidget;

// Places the control against its parent's edges, now and whenever the parent is resized or an
// aligned sibling changes (Qt tells a hidden parent of its new size once it is shown). The
// parent's aligned controls are laid out in the order their Align was set: alTop ones stacked
// down from the top edge and alBottom ones up from the bottom edge, each as wide as the room
// left and keeping its height; then alLeft and alRight ones in the height left over, keeping
// their widths; then alClient ones fill what is left. A hidden control takes no room. alNone
// leaves the control where it is and takes it out of the layout.
void SetControlAlign(QWidget* control, Controls::TAlign align);
Controls::TAlign ControlAlign(const QWidget* control);

// Lays out the parent's aligned controls again.
void AlignControls(QWidget* parent);
