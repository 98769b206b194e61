/*
 * Keeps the installed provider in a function-local static, made on first use, which owns it until
 * it is replaced or removed.
 */
#include "services/ServiceProvider.h"

namespace Services {

namespace {
std::unique_ptr<ServiceProvider>& Slot() {
    static std::unique_ptr<ServiceProvider> provider;
    return provider;
}
}  // namespace

void ServiceProvider::Install(std::unique_ptr<ServiceProvider> provider) { Slot() = std::move(provider); }

void ServiceProvider::Uninstall() { Slot().reset(); }

ServiceProvider* ServiceProvider::Installed() { return Slot().get(); }

}  // namespace Services
