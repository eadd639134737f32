#pragma once

#include <QString>
#include <Qt>

class QPlainTextEdit;
class QPushButton;
class QRect;
class QWidget;
class TForm;

// Pieces shared by the windows that the support component builds at run time.

// A window of the main window (closed with it) with a sizeable frame, kept on top.
constexpr Qt::WindowFlags kSupportWindowFlags = Qt::Window | Qt::WindowStaysOnTopHint;

// Names the window, makes it a component of the main window and gives it a new window's size
// (320 by 240, frame included) until it is laid out.
void SetUpSupportWindow(TForm* window, TForm* mainWindow, const QString& name,
                        const QString& caption);

// A read-only memo with a vertical scroll bar, its lines wrapping at its width.
QPlainTextEdit* NewMemo(TForm* window, const QString& name, const QRect& bounds);

// A Close button: the window's cancel button, first in the tab order.
QPushButton* NewCloseButton(TForm* window, const QRect& bounds);

// After the layout: the memo keeps its distances to all four edges, the button its distance
// to the bottom edge and its horizontal centre's proportion of the width.
void AnchorMemoAndButton(QWidget* memo, QWidget* button);
