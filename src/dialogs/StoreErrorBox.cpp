#include "dialogs/StoreErrorBox.h"

#include "platform/MessageBox.h"

namespace quorvel {

bool reportStoreError(const StoreStatus& error) {
    if (!error)
        return false;
    showMessage(storeErrorMessage(*error), StoreErrorCaption, MbOk | MbIconExclamation);
    return true;
}

} // namespace quorvel
