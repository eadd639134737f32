#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/controltypes.h"

#include <QMenuBar>

class QAction;
class QMenu;
class TMenuItem;

// Something that takes child components when a description names it as their parent.
class ComponentHost {
public:
    virtual ~ComponentHost() = default;
    // Takes the child; false when the child is of a kind this host cannot hold.
    virtual bool AdoptChild(QObject* child) = 0;
};

// The menu bar of a form, a non-visual component holding the top-level items.
class TMainMenu : public QObject, public ComponentHost {
    Q_OBJECT
public:
    explicit TMainMenu(QObject* owner);
    ~TMainMenu() override;

    int Count() const { return items_.size(); }
    TMenuItem* Item(int index) const { return items_.value(index); }
    void Insert(int index, TMenuItem* item);
    void Add(TMenuItem* item) { Insert(Count(), item); }

    QMenuBar* Bar() const { return bar_; }
    bool AdoptChild(QObject* child) override;

private:
    QPointer<QMenuBar> bar_;
    QList<TMenuItem*> items_;
};

// A menu item. Caption is kept exactly as set; lookups compare against it, never against what
// the toolkit displays. A top-level item carries a submenu that holds its entries.
class TMenuItem : public QObject, public ComponentHost {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)
public:
    explicit TMenuItem(QObject* owner);
    ~TMenuItem() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    int Count() const { return items_.size(); }
    TMenuItem* Item(int index) const { return items_.value(index); }
    void Insert(int index, TMenuItem* item);
    void Add(TMenuItem* item) { Insert(Count(), item); }
    TMenuItem* Parent() const { return parentItem_; }

    // Raises OnClick with this item as Sender, as choosing the item does.
    void Click();

    QAction* Action() const;
    bool AdoptChild(QObject* child) override;

private:
    friend class TMainMenu;
    QMenu* Submenu();

    QString caption_;
    bool checked_ = false;
    TNotifyEvent onClick_;
    QList<TMenuItem*> items_;
    TMenuItem* parentItem_ = nullptr;
    QAction* action_;
    std::unique_ptr<QMenu> submenu_;
};
