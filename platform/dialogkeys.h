#pragma once

class QAbstractButton;

// Makes the button its window's default button (Enter and Return press it) or its cancel button
// (Esc presses it), wherever the focus is in the window. One button may be both.
void SetDefaultButton(QAbstractButton* button);
void SetCancelButton(QAbstractButton* button);
