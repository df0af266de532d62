/*
 * Keeps the set-up opener in a function-local static, so ApriSetup calls whatever SetApriSetup
 * stored last.
 */
#include "ApriSetup.h"

namespace {

std::function<void()>& ApriSetupCorrente() {
    static std::function<void()> opener;
    return opener;
}

} // namespace

void ApriSetup() {
    if (ApriSetupCorrente())
        ApriSetupCorrente()();
}

void SetApriSetup(std::function<void()> opener) {
    ApriSetupCorrente() = std::move(opener);
}
