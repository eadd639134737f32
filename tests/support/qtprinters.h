/*
 * Prints Qt values as text through PrintTo overloads, which GoogleTest finds by argument-dependent
 * lookup because they stand in the global namespace as Qt's classes do.
 */
#pragma once

// Readable failure messages for Qt values in GoogleTest assertions.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{";
    // The separator goes before each entry but the first: a and b print as {"a", "b"}, an empty
    // list as {}.
    for (int i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << "}";
}

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

inline void PrintTo(const QMargins& m, std::ostream* os) {
    *os << "margins " << m.left() << "/" << m.top() << "/" << m.right() << "/" << m.bottom();
}
