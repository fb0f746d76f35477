#include "PercentField.h"

#include "PercentPass.h"

namespace removal {

bool ReplacePercentField(std::string& block, std::size_t lineStart, NewPercentage& percentage) {
    PercentPass::Buffers buffers;
    PercentPass pass(block, "", buffers);
    const bool changed = pass.ReplacePercentField(lineStart, percentage);
    pass.Finish();
    return changed;
}

}  // namespace removal
