#include "cMousePointer.h"

#include <QCursor>
#include <QGuiApplication>

cMousePointer::~cMousePointer() {
    if (m_overriding)
        QGuiApplication::restoreOverrideCursor();
}

Qt::CursorShape cMousePointer::Pointer() {
    if (const QCursor* cursor = QGuiApplication::overrideCursor())
        return cursor->shape();
    return Qt::ArrowCursor;
}

void cMousePointer::SetPointer(Qt::CursorShape shape) {
    m_saved = Pointer();
    // One entry on the override stack per object, so releasing it always brings back what was
    // there before this object touched the pointer.
    if (m_overriding) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        m_overriding = true;
    }
}
