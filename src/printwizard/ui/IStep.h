#pragma once

#include <QString>

// One page of the print wizard as the frame sees it. The frame shows the header texts, locks Back
// on forward-only pages, runs Initialize once on the first visit and Enter on every visit, and asks
// Validate before leaving the page forward.
class IStep {
public:
    virtual ~IStep() = default;

    virtual QString AHeader() const = 0;
    virtual QString ADescription() const = 0;
    virtual bool ForwardOnly() const = 0;
    virtual void Enter() = 0;
    virtual void Initialize() = 0;
    virtual bool Validate() = 0;
};
