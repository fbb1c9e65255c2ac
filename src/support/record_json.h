#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace skidline {

class JsonAsset;

/// Walks a plain record to read or write it as JSON, so that its fields are listed only once:
///
///     void ChestSaveData::Describe(RecordFields& field) {
///         field("state", state);
///         field("endTime", endTime);
///     }
///
/// A field is a bool, int, int64, float, double, string, enumeration (stored as its integer), another record,
/// or a vector or `shared_ptr` of these. Reading leaves a field that the text lacks as it is.
class RecordFields {
public:
    virtual ~RecordFields() = default;

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!EnterMember(key)) return;
        Visit(value);
        Leave();
    }

    /// Keeps a key's place in the format: written as the given JSON text, ignored on reading.
    virtual void Placeholder(std::string_view key, std::string_view json) = 0;

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Scalar(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            Scalar(value);
        } else {
            BeginObject();
            value.Describe(*this);
            EndObject();
        }
    }

    template <class T>
    void Visit(std::shared_ptr<T>& entry) {
        if (!entry) entry = std::make_shared<T>();
        Visit(*entry);
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        if (const auto stored = BeginList()) list.assign(*stored, T{});
        for (size_t i = 0; i < list.size(); ++i) {
            EnterItem(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = list[i];
                Scalar(flag);
                list[i] = flag;
            } else {
                Visit(list[i]);
            }
            Leave();
        }
        EndList();
    }

private:
    virtual bool EnterMember(std::string_view key) = 0;
    virtual void EnterItem(size_t index) = 0;
    virtual void Leave() = 0;
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    /// The stored length, when reading.
    virtual std::optional<size_t> BeginList() = 0;
    virtual void EndList() = 0;

    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(int& value) = 0;
    virtual void Scalar(std::int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;
};

namespace detail {
using RecordWalk = std::function<void(RecordFields&)>;
std::string WriteJson(const RecordWalk& walk);
bool ReadStoredJson(std::string_view text, std::string* problem, const RecordWalk& walk);
void ReadAssetJson(const JsonAsset& json, const RecordWalk& walk);
}  // namespace detail

/// Compact JSON with the keys in the order of `Describe`.
template <class Record>
std::string ToJson(const Record& record) {
    return detail::WriteJson([&](RecordFields& writer) { writer.Visit(const_cast<Record&>(record)); });
}

/// Reads what the game stored; unknown keys are ignored. Gives nothing, and says why in `problem`, when the
/// text is not JSON or holds a value of the wrong type.
template <class Record>
std::optional<Record> FromJson(std::string_view text, std::string* problem = nullptr) {
    Record record{};
    if (!detail::ReadStoredJson(text, problem, [&](RecordFields& reader) { reader.Visit(record); }))
        return {};
    return record;
}

/// Reads what a person wrote: an unknown key or a wrong type is a `FatalError` naming file and entry.
template <class Record>
Record FromAsset(const JsonAsset& json) {
    Record record{};
    detail::ReadAssetJson(json, [&](RecordFields& reader) { reader.Visit(record); });
    return record;
}

}  // namespace skidline
