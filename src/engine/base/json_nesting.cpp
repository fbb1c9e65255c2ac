/*
 * A single pass keeps a running bracket depth and steps over strings and comments whole, since
 * brackets inside them open nothing.
 */
#include "engine/base/json_nesting.h"

#include <stdexcept>
#include <string>

namespace skidline {

void RefuseDeepNesting(std::string_view json) {
    int depth = 0;
    for (size_t at = 0; at < json.size(); ++at) {
        switch (json[at]) {
            case '[':
            case '{':
                if (++depth > kDeepestJsonNesting)
                    throw std::length_error("nested deeper than " + std::to_string(kDeepestJsonNesting) +
                                            " levels");
                break;
            case ']':
            case '}': --depth; break;
            case '"':  // To the closing quote, over escaped ones.
                // A backslash adds one extra step, so an escaped quote does not end the string and
                // a bracket after it stays uncounted.
                for (++at; at < json.size() && json[at] != '"'; ++at) at += json[at] == '\\';
                break;
            case '/':  // Assets may hold comments.
                if (json.substr(at, 2) == "//") {
                    at = json.find('\n', at);
                } else if (json.substr(at, 2) == "/*") {
                    at = json.find("*/", at + 2);
                    if (at != std::string_view::npos) ++at;
                }
                // The end-of-text marker must not reach the loop's `++at`, which would wrap it to
                // 0 and scan everything again.
                if (at == std::string_view::npos) return;
                break;
            default: break;
        }
    }
}

}  // namespace skidline
