/*
 * Owns the one installed presenter in a function-local static; installing another destroys the one
 * before, so a pointer from Installed must not be kept across that.
 */
#include "services/AdPresenter.h"

namespace Services {

namespace {
std::unique_ptr<AdPresenter>& Slot() {
    static std::unique_ptr<AdPresenter> presenter;
    return presenter;
}
}  // namespace

void AdPresenter::Install(std::unique_ptr<AdPresenter> presenter) { Slot() = std::move(presenter); }

void AdPresenter::Uninstall() { Slot().reset(); }

AdPresenter* AdPresenter::Installed() { return Slot().get(); }

}  // namespace Services
