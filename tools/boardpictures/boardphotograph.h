#pragma once

#include <QImage>

// The photograph of the USB-TR16-LX board from straight above, 600 x 536 pixels at scale 1; at
// scale 2 the same scene drawn with twice the pixels each way, for high-density screens.
QImage RenderBoardPhotograph(int scale = 1);
