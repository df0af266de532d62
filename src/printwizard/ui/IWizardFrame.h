#pragma once

// What the pages drive of the wizard's frame, through ModGlobalFogliatore: the frame implements it,
// so the global state needs nothing of the frame's window.
class IWizardFrame {
public:
    virtual ~IWizardFrame() = default;
    // Enabled state of Back, Next and Exit.
    virtual void EnableButtons(bool back, bool next, bool exit) = 0;
    // What pressing Next does on the current page, Validate included.
    virtual void GoForward() = 0;
    // Closes the frame without a question.
    virtual void QuitWizard() = 0;
    // Brings the frame to the front.
    virtual void Activate() = 0;
};
