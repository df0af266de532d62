#pragma once

#include <Qt>

// A scoped change of the application's pointer: the first write shows the new shape over whatever
// was shown; destruction shows again what was shown before. A pointer that was never written
// leaves everything as it was.
class cMousePointer {
public:
    cMousePointer() = default;
    ~cMousePointer();
    cMousePointer(const cMousePointer&) = delete;
    cMousePointer& operator=(const cMousePointer&) = delete;

    // The shape the application shows now (the arrow when nothing overrides it).
    static Qt::CursorShape Pointer();
    void SetPointer(Qt::CursorShape shape);
    void SetWait() { SetPointer(Qt::WaitCursor); }

    // The shape shown before the last write; -1 when nothing was written.
    int SavedShape() const { return m_saved; }

private:
    int m_saved = -1;
    bool m_overriding = false;
};
