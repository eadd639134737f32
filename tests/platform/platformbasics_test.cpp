// The small pieces of the platform layer: exact-class test, component names, window messages,
// the error report of the application object.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "platform/application.h"
#include "platform/components.h"
#include "platform/exactclass.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/windowmessage.h"

namespace {

// Q_OBJECT gives this class a staticMetaObject and a class name of its own. Without it the object
// would report TForm's, and a test on the meta-object could not tell it from its base. As the
// class is defined in a source file, its meta-object code comes in through the .moc include at the
// end.
class RealDerivedForm : public TForm {
    Q_OBJECT
};

TEST(ExactClass, MatchesOnlyTheClassItself) {
    TForm form;
    QLabel label;
    RealDerivedForm derived;
    EXPECT_TRUE(IsExactClass<TForm>(&form));
    EXPECT_TRUE(IsExactClass(&form, TForm::staticMetaObject));
    EXPECT_FALSE(IsExactClass<TForm>(&label));
    EXPECT_FALSE(IsExactClass<TForm>(nullptr));
    EXPECT_FALSE(IsExactClass<TForm>(&derived)) << "a derived class does not match its base";
    EXPECT_TRUE(IsExactClass<RealDerivedForm>(&derived));
}

TEST(ExactClass, ClassNamedInDataMatchesIgnoringCase) {
    TForm form;
    RealDerivedForm derived;
    for (const char* name : {"TForm", "tform", "TFORM"})
        EXPECT_TRUE(IsExactClassNamed(&form, name)) << name;
    EXPECT_FALSE(IsExactClassNamed(&form, "TFor"));
    EXPECT_FALSE(IsExactClassNamed(&derived, "TForm"));
    EXPECT_TRUE(IsExactClassNamed(&derived, "realderivedform"));
    EXPECT_FALSE(IsExactClassNamed(nullptr, "TForm"));
}

TEST(ComponentNames, SmallestFreeNumberIgnoringCase) {
    QObject owner;
    EXPECT_EQ(UniqueComponentName(&owner, "InputHeader"), "InputHeader1");
    auto* taken = new QObject(&owner);
    taken->setObjectName("inputheader1");
    SetComponentOwner(taken, &owner);
    auto* third = new QObject(&owner);
    third->setObjectName("InputHeader3");
    SetComponentOwner(third, &owner);
    // The names compare without regard to case, so inputheader1 takes number 1 and InputHeader3
    // takes 3. The search gives the gap, 2, not one more than the highest. After the delete below,
    // 1 is the smallest free number again.
    EXPECT_EQ(UniqueComponentName(&owner, "InputHeader"), "InputHeader2");
    EXPECT_EQ(FindComponent(&owner, "INPUTHEADER3"), third);
    delete taken;
    EXPECT_EQ(UniqueComponentName(&owner, "InputHeader"), "InputHeader1")
        << "a destroyed component frees its name";
}

TEST(ComponentNames, OwnerDestroysComponentsWithoutAParent) {
    auto owner = std::make_unique<QObject>();
    // With no QObject parent, only the link made by SetComponentOwner can bring this object down
    // with its owner. QPointer turns null when its object is destroyed, so the last check touches
    // no freed memory.
    QPointer<QObject> orphan = new QObject;
    SetComponentOwner(orphan, owner.get());
    EXPECT_EQ(ComponentOwner(orphan), owner.get());
    owner.reset();
    EXPECT_TRUE(orphan.isNull());
}

class MessageCounter : public QObject {
public:
    bool event(QEvent* event) override {
        // The event type has to be checked before the static_cast, which itself checks nothing.
        // Other events go on to QObject.
        if (event->type() != WindowMessage::EventType()) return QObject::event(event);
        auto* message = static_cast<WindowMessage*>(event);
        received.append({message->Msg, message->WParam, message->LParam});
        // The sender gets this value back as the return value of SendWindowMessage, 42 in the test
        // below.
        message->Result = 42;
        return true;
    }
    struct Seen {
        unsigned msg;
        quintptr wParam;
        qintptr lParam;
    };
    QList<Seen> received;
};

TEST(WindowMessage, IsDeliveredSynchronouslyWithItsNumberAndParameters) {
    EXPECT_EQ(WM_OPENFIRSTPOPUP, 0x04A2u);
    MessageCounter target;
    EXPECT_EQ(SendWindowMessage(&target, WM_OPENFIRSTPOPUP), 42);
    ASSERT_EQ(target.received.size(), 1) << "delivered before SendWindowMessage returns";
    EXPECT_EQ(target.received[0].msg, WM_OPENFIRSTPOPUP);
    EXPECT_EQ(target.received[0].wParam, 0u);
    EXPECT_EQ(target.received[0].lParam, 0);
}

TEST(Application, ErrorEscapingAHandlerIsReportedAndTheLoopGoesOn) {
    QStringList reports;
    // The responder answers in place of a user, so exec() does not wait on a box. It holds reports
    // by reference and is therefore taken out again before the test returns.
    SetMessageBoxResponder([&](const QString& text, const QString&, unsigned flags) {
        reports.append(text);
        EXPECT_EQ(flags & MB_ICONSTOP, unsigned(MB_ICONSTOP));
        return int(IDOK);
    });
    bool later = false;
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("Not enough timers available"); });
    // The timers fall due at 0, 5 and 20 ms: the throw comes first, this one runs only if the loop
    // outlived it, and the last ends exec().
    QTimer::singleShot(5, qApp, [&] { later = true; });
    QTimer::singleShot(20, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    SetMessageBoxResponder(nullptr);
    EXPECT_EQ(reports, QStringList{"Not enough timers available"});
    EXPECT_TRUE(later);
}

}  // namespace

#include "platformbasics_test.moc"
