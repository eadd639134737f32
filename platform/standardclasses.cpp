/*
 * Registers the menu, label, picture, radio button and timer types with a class table, which has
 * to happen before a description naming them loads.
 */
#include "platform/standardclasses.h"

#include "platform/formloader.h"
#include "platform/menu.h"
#include "platform/popupmenu.h"
#include "platform/stdctrls.h"
#include "platform/timer.h"

void RegisterStandardClasses(ComponentClasses& classes) {
    classes.Register<TMainMenu>();
    classes.Register<TMenuItem>();
    classes.Register<TPopupMenu>();
    classes.Register<TLabel>();
    classes.Register<TImage>();
    classes.Register<TRadioButton>();
    classes.Register<TTimer>();
}
