#pragma once

#include <QImage>

// The photograph of the USB-TR16-LX board from straight above, 600 x 536 pixels.
QImage RenderBoardPhotograph();
