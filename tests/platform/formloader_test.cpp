// The description loader: creation by class name, settings by property name, references
// resolved by name once all components exist, and loud failure on anything unknown.
#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/formloader.h"
#include "platform/menu.h"
#include "platform/standardclasses.h"

namespace {

using namespace Description;

// The MEMBER properties make the two fields writable by name through Qt's meta-object, and
// Q_INVOKABLE makes the handler callable by name in the same way.
class TTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TMenuItem* Item1 MEMBER Item1)
    Q_PROPERTY(TMainMenu* Menu1 MEMBER Menu1)
public:
    TMenuItem* Item1 = nullptr;
    TMainMenu* Menu1 = nullptr;
    QStringList calls;
    // Keeps the sender's name, so the test sees both that the handler ran and which component
    // raised the event.
    Q_INVOKABLE void Item1Click(QObject* sender) { calls.append(sender->objectName()); }
};

// TTestForm is not registered here: the form object already exists when it is loaded, and only its
// components are created by class name.
ComponentClasses Classes() {
    ComponentClasses classes;
    RegisterStandardClasses(classes);
    return classes;
}

// The failure cases below spoil this description by index: settings[1] is Menu, settings[2] is
// WindowState, components[1] is Item1 and its settings[1] is OnClick. Changing the order here
// would make them spoil something else.
Form Valid() {
    return Form{"TTestForm",
                "TestForm",
                {{"Caption", QStringLiteral("Test")},
                 {"Menu", QVariant::fromValue(Ref{"menu1"})},  // resolved after creation
                 {"WindowState", QStringLiteral("wsMaximized")}},
                {{"TMainMenu", "Menu1", "", {}},
                 {"TMenuItem",
                  "Item1",
                  "Menu1",
                  {{"Caption", QStringLiteral("&Item")},
                   {"OnClick", QVariant::fromValue(Handler{"Item1Click"})}}}}};
}

TEST(FormLoader, BuildsComponentsSettingsReferencesAndFields) {
    TTestForm form;
    bool created = false;
    // Set before the load, because the event comes during it; the flag keeps what the field held
    // at that moment.
    form.SetOnCreate([&](QObject*) { created = form.Item1 != nullptr; });
    LoadForm(&form, Valid(), Classes());
    EXPECT_EQ(form.objectName(), "TestForm");
    EXPECT_EQ(form.Caption(), "Test");
    EXPECT_EQ(form.WindowState(), Controls::wsMaximized);
    ASSERT_NE(form.Menu1, nullptr);
    // The description refers to menu1 while the component is called Menu1, so this also shows that
    // references are resolved ignoring case.
    EXPECT_EQ(form.Menu(), form.Menu1);
    ASSERT_NE(form.Item1, nullptr);
    EXPECT_EQ(form.Menu1->Item(0), form.Item1);
    EXPECT_EQ(form.Item1->Caption(), "&Item");
    EXPECT_TRUE(created) << "OnCreate runs after the fields are bound";
    // Goes through the handler that the description gave only by name, with the item itself as the
    // sender.
    form.Item1->Click();
    EXPECT_EQ(form.calls, QStringList{"Item1"});
}

TEST(FormLoader, FailsLoudlyOnWhatItDoesNotKnow) {
    struct Case {
        const char* what;
        std::function<void(Form&)> spoil;
        const char* message;
    };
    // Each case breaks one thing in a description that otherwise loads, so the message can be
    // matched in full. Renaming Item1 to Item2, for example, leaves a valid component but nothing
    // for the form's Item1 field.
    const Case cases[] = {
        {"unknown class", [](Form& f) { f.components[1].className = "TNoSuchItem"; },
         "Class TNoSuchItem not found"},
        {"unknown property",
         [](Form& f) {
             f.components[1].settings.append({"Colour", 1});
         },
         "Property Item1.Colour does not exist"},
        {"unknown reference",
         [](Form& f) { f.settings[1].value = QVariant::fromValue(Ref{"Menu9"}); },
         "Component Menu9 named by TestForm.Menu not found"},
        {"reference of the wrong class",
         [](Form& f) { f.settings[1].value = QVariant::fromValue(Ref{"Item1"}); },
         "Item1 is not of the class that TestForm.Menu needs"},
        {"unknown enumeration value",
         [](Form& f) { f.settings[2].value = QStringLiteral("wsHuge"); },
         "Invalid value for TestForm.WindowState"},
        {"unknown handler",
         [](Form& f) { f.components[1].settings[1].value = QVariant::fromValue(Handler{"Nope"}); },
         "Method Nope for Item1.OnClick not found in TestForm"},
        {"unknown parent", [](Form& f) { f.components[1].parent = "Menu2"; },
         "Parent Menu2 of Item1 not found"},
        {"duplicate name (ignoring case)", [](Form& f) { f.components[1].name = "MENU1"; },
         "A component named MENU1 already exists"},
        {"field without component", [](Form& f) { f.components[1].name = "Item2"; },
         "Field Item1 of TestForm has no component"},
        {"wrong form class", [](Form& f) { f.className = "TOtherForm"; },
         "Form class TOtherForm does not match"},
    };
    for (const Case& c : cases) {
        // The description and the form are new for each case, since spoiling edits the description
        // in place and whatever a failed load did to the form must not reach the next case.
        Form description = Valid();
        c.spoil(description);
        TTestForm form;
        try {
            LoadForm(&form, description, Classes());
            ADD_FAILURE() << c.what << ": loaded without complaint";
        } catch (const EDescriptionError& error) {
            // Only the loader's own error type is caught; another exception would leave the loop
            // and fail the test.
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
    }
}

}  // namespace

#include "formloader_test.moc"
