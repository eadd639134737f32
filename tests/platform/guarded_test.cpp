// Errors that handlers of ours raise stop where Qt called the handler: they go to the standard
// error report and never travel through Qt's signal or event code.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <functional>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/stdctrls.h"
#include "platform/timerwindow.h"
#include "platform/windowmessage.h"

namespace {

TEST(Guarded, ErrorsFromHandlersStopWhereQtCalledThem) {
    QStringList reports;
    // Answers the error report in place of a dialog, which would wait for a user.
    SetMessageBoxResponder([&](const QString& text, const QString&, unsigned flags) {
        reports.append(text);
        // The mask leaves other flags, such as the choice of buttons, out of the comparison.
        EXPECT_EQ(flags & MB_ICONSTOP, unsigned(MB_ICONSTOP));
        return int(IDOK);
    });
    // An int carries no message, so its report is the general text, while the std::runtime_error
    // below is reported with its own.
    const TNotifyEvent raiseAnyValue = [](QObject*) { throw 42; };
    const TNotifyEvent raiseStandard = [](QObject*) { throw std::runtime_error("handler failed"); };
    struct Case {
        const char* where;
        std::function<void(const TNotifyEvent&)> run;
    };
    // Each case attaches the handler and then sets it off by a different route: an action's
    // signal, a change of state, an event sent to a window, and a form's closing.
    const Case cases[] = {
        {"menu entry chosen",
         [](const TNotifyEvent& raise) {
             TMenuItem item(nullptr);
             item.SetOnClick(raise);
             item.Action()->trigger();
         }},
        {"radio button checked by code",
         [](const TNotifyEvent& raise) {
             TRadioButton button;
             button.SetOnClick(raise);
             button.setChecked(true);
         }},
        {"timer window message",
         [](const TNotifyEvent& raise) {
             TTimerWindow window([&](WindowMessage&) { raise(nullptr); });
             WindowMessage message(WM_TIMER, 1, 0);
             QCoreApplication::sendEvent(&window, &message);
         }},
        {"form closed",
         [](const TNotifyEvent& raise) {
             TForm form;
             form.SetOnClose(raise);
             form.show();
             form.Close();
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [raise, report] : {std::pair{raiseAnyValue, QString("Unknown error")},
                                            std::pair{raiseStandard, QString("handler failed")}}) {
            reports.clear();
            EXPECT_NO_THROW(c.run(raise)) << c.where;
            // No event loop runs in between, so the report must be made before the call returns.
            // Comparing with a list of one catches a lost error as well as one reported twice.
            EXPECT_EQ(reports, QStringList{report}) << c.where;
        }
    }
    // The responder refers to the local list of reports, so it is removed before that list goes
    // away.
    SetMessageBoxResponder(nullptr);
}

}  // namespace
