#include "standardclasses.h"

#include "formloader.h"
#include "menu.h"
#include "stdctrls.h"

void RegisterStandardClasses(ComponentClasses& classes) {
    classes.Register<TMainMenu>();
    classes.Register<TMenuItem>();
    classes.Register<TLabel>();
    classes.Register<TImage>();
    classes.Register<TRadioButton>();
}
