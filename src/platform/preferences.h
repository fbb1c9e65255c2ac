#pragma once

#include <string>
#include <string_view>

namespace skidline {

/// Small values that outlast the run. They reach the disk on `Flush`, with every save of the player record,
/// on losing the focus and on quitting; what a frame flushes lands together with the record's save of that
/// frame. Reading a key that is absent or of another type gives the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    virtual void Flush() = 0;
};

}  // namespace skidline
