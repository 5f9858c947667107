#pragma once

#include "core/application_info.h"

#include <QString>

#include <string_view>

namespace tipor3 {

// ApplicationInfo's texts for the toolkit.
inline QString applicationText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tipor3
