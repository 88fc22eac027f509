#include "model/batch_designs.h"

#include <algorithm>
#include <string_view>

namespace habcalc {
namespace {

// A remark that names a design starts with this; the blanks after it are no part of the name.
constexpr std::string_view kRemarkNameMark = "name:";
constexpr std::string_view kRemarkBlanks = " \t\r\v\f";

// A remark "name: TEXT" names the design; the name is TEXT without the blanks before it.
std::optional<std::string> declaredName(std::string_view remark) {
    if (!remark.starts_with(kRemarkNameMark)) {
        return std::nullopt;
    }
    remark.remove_prefix(kRemarkNameMark.size());
    remark.remove_prefix(std::min(remark.find_first_not_of(kRemarkBlanks), remark.size()));
    return std::string(remark);
}

}  // namespace

BatchDesignReader::BatchDesignReader(std::streambuf& source, const InputNumbers& start)
    : lines_(source, start) {}

std::optional<BatchDesignLine> BatchDesignReader::next() {
    while (std::optional<BatchLine> line = lines_.next()) {
        switch (line->kind) {
            case BatchLineKind::kTooLong:
                return BatchDesignLine{line->number, line->kind, line->read, {}};
            case BatchLineKind::kNoProfile:
                if (line->hasRemark) {
                    pendingName_ = declaredName(line->remark).value_or(pendingName_);
                }
                continue;
            case BatchLineKind::kProfile:
            case BatchLineKind::kUnreadable:
                break;
        }
        std::string name = declaredName(line->remark).value_or(line->remark);
        if (name.empty()) {
            name = std::move(pendingName_);
        }
        pendingName_.clear();
        return BatchDesignLine{line->number, line->kind, line->read, std::move(name)};
    }
    return std::nullopt;
}

}  // namespace habcalc
