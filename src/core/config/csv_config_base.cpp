/*
 * Logs the type name of a row that `RowsOfType` skipped, or an empty name if the `std::any` held
 * nothing.
 */
#include "core/config/csv_config_base.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace skidline {

void CsvConfigBase::WarnOfForeignRow(const std::any& row, std::string_view logTag) {
    Log::Warning("[{}] Получена строка неправильного типа: {}", logTag,
                 row.has_value() ? TypeName(row.type()) : "");
}

}  // namespace skidline
