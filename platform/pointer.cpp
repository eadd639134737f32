#include "platform/pointer.h"

#include <QCursor>

namespace {
PointerSource& Source() {
    static PointerSource source;
    return source;
}
}  // namespace

QPoint PointerScreenPos() {
    return Source() ? Source()() : QCursor::pos();
}

void SetPointerSource(PointerSource source) {
    Source() = std::move(source);
}
