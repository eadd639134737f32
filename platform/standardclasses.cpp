#include "standardclasses.h"

#include "formloader.h"
#include "menu.h"
#include "popupmenu.h"
#include "stdctrls.h"
#include "timer.h"

void RegisterStandardClasses(ComponentClasses& classes) {
    classes.Register<TMainMenu>();
    classes.Register<TMenuItem>();
    classes.Register<TPopupMenu>();
    classes.Register<TLabel>();
    classes.Register<TImage>();
    classes.Register<TRadioButton>();
    classes.Register<TTimer>();
}
