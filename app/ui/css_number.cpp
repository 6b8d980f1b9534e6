#include "app/ui/css_number.h"

#include "app/core/number_format.h"

namespace velmora {

std::string cssNumber(double value) { return formatNumber(value); }

std::string px(double value) { return cssNumber(value) + "px"; }

}  // namespace velmora
