#pragma once

#include <QString>

// A long operation that runs under the modal progress window. The default bodies describe an
// operation without cancel button and with the window's default texts.
class IModalProcess {
public:
    virtual ~IModalProcess() = default;
    virtual bool AbortAllowed() const { return false; }
    virtual QString WindowCaption() const { return {}; } // empty = default caption
    virtual QString WindowText() const { return {}; }    // empty = default text
    virtual void Execute() = 0;
    virtual void Abort() {}
};
