/*
 * Rethrows the exception in flight to tell fatal from ordinary ones, and turns mangled type names
 * into readable ones.
 */
#include "engine/base/errors.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/log.h"

namespace skidline {

void LogCurrentException(std::string_view context) {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", context, error.what());
    }
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; it returns null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace skidline
