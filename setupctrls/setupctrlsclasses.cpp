/*
 * Registers the kit's five component types with the given registry; a further type needs its own
 * line here to be loaded by class name.
 */
#include "setupctrls/setupctrlsclasses.h"

#include "platform/formloader.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/setupsupporter.h"
#include "setupctrls/threejumper.h"

void RegisterSetupCtrls(ComponentClasses& classes) {
    classes.Register<TBoardImage>();
    classes.Register<TBoardHighlight>();
    classes.Register<TRadioPanel>();
    classes.Register<TThreeJumper>();
    classes.Register<TSetupSupporter>();
}
