#include "system/file_replacement.h"

namespace habcalc {

FileWriteResult writeAndClose(OwnedDescriptor& file,
                              const std::function<void(std::ostream&)>& write) {
    DescriptorOutput buffer(file.get());
    std::ostream out(&buffer);
    write(out);
    out.flush();
    if (buffer.error()) {
        return {FileWriteStep::kWrite, buffer.error()};
    }
    if (const std::error_code closing = file.close()) {
        return {FileWriteStep::kWrite, closing};
    }
    return {FileWriteStep::kDone, {}};
}

}  // namespace habcalc
