#pragma once

#include <any>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace skidline {

/// A table that an importer fills row by row.
class CsvConfigBase {
public:
    virtual ~CsvConfigBase() = default;

    virtual const std::type_info& RowType() const = 0;
    /// Replaces the table's rows. A row of another type is skipped with a warning.
    virtual void ApplyRows(const std::vector<std::any>& rows) = 0;

protected:
    template <class Row>
    static std::vector<Row> RowsOfType(const std::vector<std::any>& rows, std::string_view logTag) {
        std::vector<Row> accepted;
        for (const std::any& row : rows) {
            if (const Row* match = std::any_cast<Row>(&row)) {
                accepted.push_back(*match);
            } else {
                WarnOfForeignRow(row, logTag);
            }
        }
        return accepted;
    }

private:
    static void WarnOfForeignRow(const std::any& row, std::string_view logTag);
};

}  // namespace skidline
