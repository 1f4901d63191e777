#include "holidays/storage/DbError.h"
#include "holidays/storage/Table.h"
#include "platform/MessageBox.h"

namespace quorvel {

DbStatus ReportDbError(DbStatus status) {
    if (status == StatusOk) {
        return StatusOk;
    }
    const DbErrorInfo& info = lastDbError();
    std::string text;
    if (info.status == status) {
        text = "  ERROR " + info.text;
        for (const std::string& context : info.context) {
            if (!context.empty()) {
                text += "\r\n    " + context;
            }
        }
    } else {
        text = "  ERROR " + dbStatusText(status);
    }
    showMessage(text, "BDE Error", MbOk | MbIconExclamation);
    return status;
}

} // namespace quorvel
